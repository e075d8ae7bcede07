// Two sources of the same five brines, checked against each other: the named fluids 111 to 115
// ("Temper -10°C" to "Temper -55°C", three points each) and grades 1 to 5 of the third graded
// brine series (LoadBrineGradesC: cubics in temperature from the freezing point up). Both come
// from the Aspen Temper series (CoolProp AS10 to AS55; entry 111 and grade 1 as published), so
// a grade's cubics, evaluated at the named entry's own temperatures, give its point values to
// within 0.6 % for grades 1 to 4 and 4 % for grade 5.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "properties/library/named_fluids.h"
#include "properties/loaders/brine_loaders.h"
#include "properties/loaders/fluid_data_table.h"

namespace dravomant {
namespace {

// Highest temperature of every Aspen Temper grade's source [°C]; the grades hold from their
// freezing point (field 2) up to here.
constexpr double kGradeUpperLimit = 30;

struct PropertyPair {
    const char* name;
    int namedCode;       // property code of NamedFluidValue
    int firstCubicField; // c3 of the property's cubic in a brine entry
    bool logarithmic;    // the cubic gives ln(μ [Pa·s]); compared as μ itself
};

const PropertyPair kProperties[] = {
    {"viscosity", 1, 3, true},
    {"density", 2, 7, false},
    {"heat capacity", 3, 11, false},
    {"conductivity", 4, 15, false},
};

struct GradeCase {
    int namedFluid;
    int gradeEntry;                       // entry of the table after LoadBrineGradesC (grade + 1)
    double grade;                         // field 1
    double freezingPoint;                 // field 2 [°C]
    std::array<double, 3> temperatures;   // the named entry's t1, t2, t3 [°C]
    double tolerance;                     // relative
};

const GradeCase kGrades[] = {
    {111, 2, 1, -10, {30, 10, -10}, 0.006},
    {112, 3, 2, -20, {30, 0, -20}, 0.006},
    {113, 4, 3, -30, {30, 0, -30}, 0.006},
    {114, 5, 4, -40, {30, -10, -40}, 0.006},
    {115, 6, 5, -55, {30, -10, -55}, 0.04},
};

// p(t) = c3·t³ + c2·t² + c1·t + c0 from the four cells starting at `firstField`.
double Cubic(const FluidDataTable& table, int entry, int firstField, double t) {
    const auto c = [&](int k) { return FluidDataCell(table, entry, firstField + k).AsNumber(); };
    return ((c(0) * t + c(1)) * t + c(2)) * t + c(3);
}

TEST(NamedTemperBrinesTest, NamedEntriesAndTheirGradesNameTheSameBrine) {
    auto table = std::make_unique<FluidDataTable>();
    LoadBrineGradesC(*table);
    for (const auto& c : kGrades) {
        SCOPED_TRACE(testing::Message() << "named fluid " << c.namedFluid);
        EXPECT_EQ(FluidDataCell(*table, c.gradeEntry, 1).AsNumber(), c.grade);
        EXPECT_EQ(FluidDataCell(*table, c.gradeEntry, 2).AsNumber(), c.freezingPoint);
        // The name carries the grade's freezing point: "Temper -10°C" is the -10 °C grade.
        const std::string name = NamedFluidValue(c.namedFluid, 0, 1, 1).RawText();
        EXPECT_EQ(name.rfind("Temper " + std::to_string(static_cast<int>(c.freezingPoint)) + "°C", 0), 0U) << name;
    }
}

TEST(NamedTemperBrinesTest, GradeCubicsMeetTheNamedPoints) {
    auto table = std::make_unique<FluidDataTable>();
    LoadBrineGradesC(*table);
    for (const auto& c : kGrades) {
        for (const double t : c.temperatures) {
            // Every point of the named entry lies where the grade's cubics hold.
            ASSERT_GE(t, c.freezingPoint) << c.namedFluid;
            ASSERT_LE(t, kGradeUpperLimit) << c.namedFluid;
            for (const auto& p : kProperties) {
                SCOPED_TRACE(testing::Message() << "named fluid " << c.namedFluid << ", " << p.name << " at " << t << " °C");
                const double named = NamedFluidValue(c.namedFluid, t, p.namedCode, 0).AsNumber();
                const double cubic = Cubic(*table, c.gradeEntry, p.firstCubicField, t);
                const double grade = p.logarithmic ? std::exp(cubic) : cubic;
                ASSERT_GT(named, 0);
                EXPECT_LE(std::abs(grade / named - 1), c.tolerance) << "grade gives " << grade << ", named entry " << named;
            }
        }
    }
}

}  // namespace
}  // namespace dravomant

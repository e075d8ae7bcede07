// The temperatures at which the tables of refrigerants 1 to 23 hold data.
#include "properties/refrigerants/refrigerant_range.h"

#include <gtest/gtest.h>

#include "properties/medium.h"
#include "properties/refrigerants/superheated_vapour.h"
#include "state/run_state.h"
#include "support/hottest_vapour.h"

namespace dravomant {
namespace {

TEST(SaturationTableSpan, FromTheFirstToTheLastPointOfEachTable) {
    struct Case {
        int medium;
        double lowest, highest;
    };
    const Case cases[] = {
        {1, -50, 80},  {4, 0, 360},   {5, -50, 25},          {7, -123.15, 86.85}, {13, -140, -60},
        {15, -100, 90}, {21, -120, 10}, {22, -80, 140}, {23, -80, 130},
    };
    for (const auto& c : cases) {
        const auto span = SaturationTableSpan(static_cast<std::int16_t>(c.medium));
        ASSERT_TRUE(span.has_value()) << c.medium;
        EXPECT_EQ(span->lowest, c.lowest) << c.medium;
        EXPECT_EQ(span->highest, c.highest) << c.medium;
    }
    for (const int none : {0, 24, 30, -1, 201, 202}) {
        EXPECT_FALSE(SaturationTableSpan(static_cast<std::int16_t>(none)).has_value()) << none;
    }
    // Every refrigerant has one, and its table rises.
    for (int medium = 1; medium <= 23; ++medium) {
        const auto span = SaturationTableSpan(static_cast<std::int16_t>(medium));
        ASSERT_TRUE(span.has_value()) << medium;
        EXPECT_LT(span->lowest, span->highest) << medium;
    }
}

TEST(CondensingSpan, FromTheVapourGridsFirstRowToTheTablesTopOrOneRowStepBeyondTheGridsLastRow) {
    struct Case {
        int medium;
        double lowest, highest;
    };
    // Water's vapour grid starts at 45.81 °C and propane's at −60 °C, above their saturation
    // tables (0 and −123.15 °C); ammonia's table (−50 °C) starts above its grid (−60 °C). Water's
    // grid ends at 295.06 °C, a row step of 19.42 K above 275.64 °C, below its table's 360 °C:
    // its span ends at 314.48 °C. Propane's ends at 80 °C, a step of 10 K: its table's 86.85 °C
    // lies within the step.
    const Case cases[] = {
        {1, -50, 80},    {2, -50, 60},    {3, -50, 60},    {4, 45.81, 314.48}, {5, -50, 25},   {6, -60, 60},
        {7, -60, 86.85}, {8, -70, 10},    {9, -60, 60},    {10, -60, 60},      {11, -60, 60},  {12, -58.15, 55.05},
        {13, -140, -60}, {14, -60, 60},   {15, -100, 90},  {16, -70, 30},      {17, -90, 60},  {18, -90, 60},
        {19, -90, 60},   {20, -90, 60},   {21, -120, 10},  {22, -80, 140},     {23, -80, 130},
    };
    for (const auto& c : cases) {
        const auto span = CondensingSpan(static_cast<std::int16_t>(c.medium));
        ASSERT_TRUE(span.has_value()) << c.medium;
        EXPECT_EQ(span->lowest, c.lowest) << c.medium;
        EXPECT_NEAR(span->highest, c.highest, 1e-12) << c.medium;
        if (c.medium != 4) {
            EXPECT_EQ(span->highest, SaturationTableSpan(static_cast<std::int16_t>(c.medium))->highest) << c.medium;
        }
    }
    for (const int none : {0, 24, -1, 201, 202}) {
        EXPECT_FALSE(CondensingSpan(static_cast<std::int16_t>(none)).has_value()) << none;
        EXPECT_FALSE(CondensingSpan(MediumId{none}).has_value()) << none;
    }
    EXPECT_EQ(CondensingSpan(MediumId{4})->lowest, 45.81);
}

TEST(CondensingSpan, ItsLowestIsTheFirstCondensingTemperatureWithSuperheatedVapourData) {
    // At the span's lowest the vapour 20 K above condensing rises above the saturated vapour by
    // more than 1 kJ/kg, as the condenser reads it (SuperheatEnthalpyRise); where the vapour grid
    // sets the lowest, just below it the tables hold only the saturated vapour, whatever the
    // superheat: a desuperheating zone there gives up nothing.
    for (int medium = 1; medium <= 23; ++medium) {
        ResetRun();
        const auto span = CondensingSpan(static_cast<std::int16_t>(medium));
        ASSERT_TRUE(span.has_value()) << medium;
        const auto rise = [&](double condensing) {  // kJ/kg
            return Num(SuperheatEnthalpyRise(condensing + 20, condensing, medium));
        };
        EXPECT_GT(rise(span->lowest), 1) << medium;
        if (span->lowest > SaturationTableSpan(static_cast<std::int16_t>(medium))->lowest) {
            EXPECT_EQ(rise(span->lowest - 0.01), 0) << medium;
        }
    }
}

TEST(HottestTabulatedVapour, TheLastColumnOfTheSuperheatGrid) {
    struct Case {
        const char* what;
        int medium;
        double saturation, hottest;
    };
    const Case cases[] = {
        {"ammonia tabulates 120 K of superheat", 1, 35, 155},
        {"at a row", 1, 30, 150},
        {"held beyond the last row", 1, 90, 200},
        {"held below the first row", 1, -70, 60},
        {"water's columns are fixed per row", 4, 99.63, 400},
        {"water between rows 99.63 and 120.23 °C", 4, 110, 400 + 100 * (110 - 99.63) / (120.23 - 99.63)},
        {"R14", 13, -100, 20},
    };
    for (const auto& c : cases) {
        const auto hottest = testing::HottestTabulatedVapour(static_cast<std::int16_t>(c.medium), c.saturation);
        ASSERT_TRUE(hottest.has_value()) << c.what;
        EXPECT_NEAR(*hottest, c.hottest, 1e-9) << c.what;
    }
    EXPECT_FALSE(testing::HottestTabulatedVapour(0, 35).has_value());
    EXPECT_FALSE(testing::HottestTabulatedVapour(24, 35).has_value());
}

}  // namespace
}  // namespace dravomant

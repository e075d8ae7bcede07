/*
 * Checks that the Nusselt and friction loaders copy the sixteen coefficient fields for a size and
 * plate type into the run state, and that the single-cell lookups read the same tables. Each load
 * case resets the run, sets PlateType5Flag, then runs both loaders. LoadedSet reads the fields
 * back in one fixed order, so each expected array lines up with it index by index. Failure cases
 * start from a good size 5 type 1 load and check two things: every error leaves both loaders, and
 * no field is changed.
 */
#include "thermal/coefficient_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"

namespace dravomant {
namespace {

// The sixteen loaded fields in a fixed order: plate turbulent (factor, Re, Pr), plate laminar,
// shell turbulent, shell laminar, then friction plate turbulent, shell turbulent, plate
// laminar, shell laminar.
std::array<double, 16> LoadedSet() {
    // The array holds copies of the run-state fields, so a snapshot taken before a failing load
    // can be compared with one taken after it.
    const RunState& r = dravomant::Run();
    return {r.PlateTurbulentFactor,    r.PlateTurbulentReExponent, r.PlateTurbulentPrExponent,
            r.PlateLaminarFactor,      r.PlateLaminarReExponent,   r.PlateLaminarPrExponent,
            r.ShellTurbulentFactor,    r.ShellTurbulentReExponent, r.ShellTurbulentPrExponent,
            r.ShellLaminarFactor,      r.ShellLaminarReExponent,   r.ShellLaminarPrExponent,
            r.PlateTurbulentFriction,  r.ShellTurbulentFriction,   r.PlateLaminarFriction,
            r.ShellLaminarFriction};
}

// ResetRun comes first so that no value from an earlier case can carry into this one. The flag
// must be set before the loaders run, because the cases show that it changes which rows they read.
void Load(const ValueCell& size, const ValueCell& type, std::int16_t flag) {
    ResetRun();
    dravomant::Run().PlateType5Flag = flag;
    LoadNusseltCoefficients(dravomant::Run(), size, type);
    LoadFrictionCoefficients(dravomant::Run(), size, type);
}

// Size and type are ValueCells, so a case can pass whole numbers, fractions or text. An expected
// array written as {} is value-initialised to sixteen zeros.
struct LoadCase {
    const char* name;
    ValueCell size, type;
    std::int16_t flag;
    std::array<double, 16> expected;
};

TEST(CoefficientTables, LoadsTheSetOfSizeAndPlateType) {
    // Traced from the cases: under the flag, type 1 keeps its plate-side Nusselt fields but takes
    // its shell side and friction from the type 5 row, so 0.1231 becomes 0.0493. Type 3 moves to
    // type 6, which size 3 lacks, leaving zeros. Type 2 is unchanged. Fractional sizes round half
    // to even, so 2.5 reads size 2 and 3.5 reads size 4. Text such as "9" is converted to a
    // number.
    const LoadCase cases[] = {
        {"size 3 type 1", 3, 1, 0,
         {0.1121, 0.72, 0.42, 0.32, 0.48, 0.33, 0.1231, 0.72, 0.42, 0.34, 0.48, 0.33,
          0.428, 0.71, 7.95, 11.4}},
        {"size 3 type 1 computed for type 5: shell side and friction from the type 5 row", 3, 1, 1,
         {0.1121, 0.72, 0.42, 0.32, 0.48, 0.33, 0.0493, 0.72, 0.42, 0.136, 0.48, 0.33,
          0.428, 0.107, 7.95, 1.71}},
        {"size 3 type 3 under the flag addresses type 6, which size 3 lacks", 3, 3, 1,
         {0.0538, 0.72, 0.42, 0.1536, 0.48, 0.33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"flag with type 2 uses no offset", 5, 2, 1,
         {0.1674, 0.64, 0.34, 0.2171, 0.48, 0.33, 0.1674, 0.64, 0.34, 0.2171, 0.48, 0.33,
          0.109, 0.0838, 2.3, 2.7}},
        {"size 6 type 1 under the flag takes the type 5 plate friction", 6, 1, 1,
         {0.2564, 0.64, 0.34, 0.3325, 0.48, 0.33, 0.1026, 0.64, 0.34, 0.133, 0.48, 0.33,
          0.0985, 0.035, 6.1, 0.6641}},
        {"size 14 type 3 under the flag takes the type 6 laminar friction", 14, 3, 1,
         {0.2896, 0.64, 0.34, 0.4512, 0.48, 0.33, 0.1545, 0.64, 0.34, 0.2406, 0.48, 0.33,
          0.2023, 0.055, 2.8444, 7.3405}},
        {"size 7 type 7 under the flag takes the type 8 row", 7, 7, 1,
         {0.1732, 0.64, 0.34, 0.2246, 0.48, 0.33, 0.0694, 0.64, 0.34, 0.0899, 0.48, 0.33,
          0.016, 0.014, 0.486, 0.4}},
        {"size 8 has no data: all zero", 8, 1, 0, {}},
        {"size 4 type 3 has no data: all zero", 4, 3, 0, {}},
        {"size 2.5 reads the size 2 rows", 2.5, 1, 0,
         {0.0625, 0.8, 0.4, 0.32, 0.48, 0.33, 0.0625, 0.8, 0.4, 0.32, 0.48, 0.33,
          0.648, 1.2312, 4.32, 8.208}},
        {"size 3.5 reads the size 4 rows", 3.5, 2, 0,
         {0.1115, 0.75, 0.34, 0.2171, 0.48, 0.33, 0.1115, 0.75, 0.34, 0.2171, 0.48, 0.33,
          0.0822, 0.1579, 1.4331, 4.2057}},
        {"size and plate type as texts read as numbers", "9", "4", 0,
         {0.1884, 0.64, 0.34, 0.2443, 0.48, 0.33, 0.1884, 0.64, 0.34, 0.2443, 0.48, 0.33,
          0.0538, 0.0618, 3.0975, 3.5585}},
    };
    for (const auto& c : cases) {
        Load(c.size, c.type, c.flag);
        const auto got = LoadedSet();
        // EXPECT_EQ on doubles demands exact copies of the table literals. The message gives the
        // case name and the index into the LoadedSet order, so a mismatch points to one field.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.expected[i]) << c.name << " field " << i;
    }
}

struct LoadFailureCase {
    const char* name;
    ValueCell size, type;
    ErrorKind expected;
};

TEST(CoefficientTables, LoadFailuresReachTheCallerAndChangeNoField) {
    const LoadFailureCase cases[] = {
        {"missing size", MissingValue, 1, ErrorKind::Overflow},
        {"missing plate type", 3, MissingValue, ErrorKind::Overflow},
        {"size 15", 15, 1, ErrorKind::SubscriptOutOfRange},
        {"size -1", -1, 1, ErrorKind::SubscriptOutOfRange},
        {"plate type 11", 3, 11, ErrorKind::SubscriptOutOfRange},
        {"size that is not a number", "abc", 1, ErrorKind::TypeMismatch},
    };
    for (const auto& c : cases) {
        // Each case starts from a good load so that the fields are non-zero. A partial write by a
        // failing loader would then show up in the comparison.
        Load(5, 1, 0);
        const auto before = LoadedSet();
        // Both loaders get the same bad input, and each must raise on its own.
        for (int loader = 0; loader < 2; ++loader) {
            try {
                if (loader == 0) LoadNusseltCoefficients(dravomant::Run(), c.size, c.type);
                else LoadFrictionCoefficients(dravomant::Run(), c.size, c.type);
                // Reached only if the loader returned normally, which fails the case.
                ADD_FAILURE() << c.name << ": no error";
            } catch (const RunTimeError& e) {
                // A missing size or type gives Overflow. Size 15, size -1 and plate type 11 fall
                // outside the tables and give SubscriptOutOfRange. Text that is not a number gives
                // TypeMismatch.
                EXPECT_EQ(e.Kind(), c.expected) << c.name;
            }
        }
        // Comparing the whole snapshot shows that neither loader wrote any field before raising.
        EXPECT_EQ(LoadedSet(), before) << c.name;
    }
}

TEST(CoefficientTables, NusseltCellLookup) {
    // The lookup returns the cell itself, so combinations that were never written report IsEmpty
    // rather than reading as 0.
    EXPECT_TRUE(NusseltCoefficient(2, 3, 1, 1, 1).IsEmpty()) << "regime 2 is never written";
    EXPECT_TRUE(NusseltCoefficient(1, 3, 1, 0, 1).IsEmpty()) << "side 0 is never written";
    EXPECT_TRUE(NusseltCoefficient(1, 3, 6, 1, 1).IsEmpty()) << "size 3 has no type 6";
    // This is the same 0.2406 that the loader puts into ShellLaminarFactor for size 14, type 3
    // under the flag, which reads the type 6 row.
    EXPECT_EQ(Num(NusseltCoefficient(0, 14, 6, 2, 1)), 0.2406);
    EXPECT_EQ(Num(NusseltCoefficient(1, 4, 5, 2, 2)), 0.75);
    try {
        // k 4 lies outside the array and raises, rather than returning an empty cell as an
        // unwritten combination does.
        NusseltCoefficient(1, 3, 1, 1, 4);
        ADD_FAILURE() << "k 4 must fail";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::SubscriptOutOfRange);
    }
    try {  // every index is converted before any bound is tested
        NusseltCoefficient(1, 15, MissingValue, 1, 1);
        ADD_FAILURE() << "must fail";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Overflow);
    }
}

TEST(CoefficientTables, FrictionAndBoilingCells) {
    EXPECT_EQ(FrictionCoefficient(9, 3, 4), 14.1907);
    // FrictionCoefficient returns a plain number, so an entry-less cell and k 0 both read as 0.0.
    // Only k 5, outside the array, raises.
    EXPECT_EQ(FrictionCoefficient(9, 7, 1), 0.0);
    EXPECT_EQ(FrictionCoefficient(9, 3, 0), 0.0);
    EXPECT_THROW(FrictionCoefficient(9, 3, 5), RunTimeError);
    EXPECT_EQ(BoilingCoefficient(6, 1, 4), 2.9837);
    EXPECT_EQ(BoilingCoefficient(2, 4, 3), 1.3651);
    EXPECT_EQ(BoilingCoefficient(9, 3, 1), 3.2941);
    // Size 5 type 8 has no boiling data at any of the four k positions.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(BoilingCoefficient(5, 8, k), 0.0) << "size 5 type 8 k " << k;
    EXPECT_THROW(BoilingCoefficient(3, 1, 5), RunTimeError);
    // A missing size raises rather than being read as size 0.
    EXPECT_THROW(BoilingCoefficient(MissingValue, 1, 1), RunTimeError);
}

}  // namespace
}  // namespace dravomant

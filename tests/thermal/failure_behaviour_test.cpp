// What each thermal and pressure-drop routine gives when its calculation fails: a fixed value,
// an empty cell, or the run-time error itself for the caller's handler. The duty solvers decide
// on exactly this, so every routine is listed once here.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "run/transfer_reader.h"
#include "thermal/channel_flow.h"
#include "thermal/channel_law.h"
#include "thermal/coefficient_tables.h"
#include "thermal/gas_pressure_drop.h"
#include "thermal/mean_temperature.h"
#include "thermal/plate_geometry.h"
#include "thermal/port_distribution.h"
#include "thermal/pressure_drop.h"
#include "thermal/two_phase_pressure_drop.h"

namespace dravomant {
namespace {

// The three ways a routine can end a failed calculation. Each case names one, and the loop checks
// only the part of the result that belongs to it.
enum class Outcome { Value, Empty, Raises };

// The call is wrapped in a closure so that one table can hold routines with different signatures.
struct FailureCase {
    const char* name;
    std::function<ValueCell()> call;
    Outcome outcome;
    double value = 0;                          // for Outcome::Value
    ErrorKind error = ErrorKind::Overflow;     // for Outcome::Raises
};

// The helpers fill the fields in declaration order. Raises passes 0 for value so that the error
// lands in the last field. GivesEmpty keeps the defaults, which an Empty outcome never reads.
FailureCase Gives(const char* name, std::function<ValueCell()> call, double value) {
    return {name, std::move(call), Outcome::Value, value};
}
FailureCase GivesEmpty(const char* name, std::function<ValueCell()> call) {
    return {name, std::move(call), Outcome::Empty};
}
FailureCase Raises(const char* name, std::function<ValueCell()> call, ErrorKind error) {
    return {name, std::move(call), Outcome::Raises, 0, error};
}

// Run before every case, so state that one case changes, such as PlateType5Flag, does not leak
// into the next. The run then holds the size 5 type 1 coefficients for the routines that read it.
void PrepareSize5Type1() {
    ResetRun();
    SetMessageTexts();
    FillPlateGeometry(dravomant::Run());
    LoadNusseltCoefficients(dravomant::Run(), 5, 1);
    LoadFrictionCoefficients(dravomant::Run(), 5, 1);
}

TEST(FailureBehaviour, EachRoutineFailsAsItsCallersExpect) {
    // Coefficient and exponent arguments shared by the ChannelNusselt cases. In each case a
    // different argument is made invalid.
    const double a = 0.2699, b = 0.64, c = 0.34, d = 0.35, e = 0.48, f = 0.33;
    // Read from the cases: every channel-law failure gives 1. For the same temperatures,
    // CounterflowLmtd returns an empty cell while PlainLmtd raises InvalidArgument. Errors from
    // the two-phase drop, the gas shell side and the coefficient tables reach the caller. The port
    // model returns 0 when it fails before its plain drop is formed, and returns that drop,
    // 10428.39 Pa here, when it fails after.
    const FailureCase cases[] = {
        // Channel law: 1.
        Gives("Nusselt law, negative Prandtl number", [&] { return ChannelNusselt(5, 1, 1, 1, 50, -1, a, b, c, d, e, f); }, 1),
        Gives("Nusselt law, negative Reynolds number in the laminar law",
              [&] { return ChannelNusselt(5, 1, 1, 1, -5, 3, a, b, c, d, e, f); }, 1),
        Gives("Nusselt law, 0 to a negative power", [&] { return ChannelNusselt(5, 1, 1, 1, 0, 3, a, b, c, d, -0.5, f); }, 1),
        Gives("Nusselt law, a text argument", [&] { return ChannelNusselt(5, 1, 1, 1, "x", 3, a, b, c, d, e, f); }, 1),
        // Mean temperature differences.
        GivesEmpty("counter-flow mean, one end difference 0", [] { return CounterflowLmtd(60, 40, 30, 60); }),
        Raises("plain mean, one end difference 0", [] { return PlainLmtd(60, 40, 30, 60); }, ErrorKind::InvalidArgument),
        Gives("correction factor, t1 = t3", [] { ValueCell t1 = 20, t4 = 40; return LmtdCorrectionFactor(t1, 60, 20, t4); }, 0),
        Gives("factor validity, t1 = t3", [] { ValueCell t1 = 20, t4 = 40; return CorrectionFactorValid(t1, 60, 20, t4); }, 0),
        Gives("multi-zone mean, 20 zones", [] { return MultipassMeanTempDiff(20, 80, 60, 20, 40); }, 0),
        Gives("multi-zone mean, 0 zones", [] { return MultipassMeanTempDiff(0, 80, 60, 20, 40); }, 0),
        Gives("evaporator mean, end differences of opposite sign",
              [] { return EvaporatorMeanTempDiff(-5, 7, 0, 1, 0); }, 0),
        Gives("evaporator mean, a medium the properties reject", [] { return EvaporatorMeanTempDiff(12, 7, 0, 40, 0); }, 0),
        GivesEmpty("approach test, a text argument", [] { return TemperatureApproachTooClose(30, "x", 10, 28); }),
        Gives("approach test, equal inlets", [] { return TemperatureApproachTooClose(30, 20, 30, 25); }, 1),
        GivesEmpty("zone iteration, t1 = t2", [] {
            // A default-constructed cell is passed as the capacity argument. Only the returned
            // cell is checked.
            ValueCell capacity;
            return ZoneIteration(80, 80, 20, 40, capacity);
        }),
        // Two-phase drop: the error reaches the caller.
        Raises("two-phase drop, density 0", [] { return TwoPhasePressureDrop(dravomant::Run(), 5, 1, 100, 1, 1, 2, 0.00001, 0); },
               ErrorKind::DivisionByZero),
        Raises("two-phase drop, plate type row 11 of size 3",
               [] { dravomant::Run().PlateType5Flag = 1; return TwoPhasePressureDrop(dravomant::Run(), 3, 1, 100, 1, 10, 2, 0.00001, 20); },
               ErrorKind::SubscriptOutOfRange),
        Gives("two-phase drop, size 3 plate type without cells", [] { return TwoPhasePressureDrop(dravomant::Run(), 3, 1, 100, 1, 6, 2, 0.00001, 20); }, 0),
        // Channel kernels.
        Raises("channels per pass, zero passes", [] { return ChannelsPerPass(50, 0, 1); }, ErrorKind::DivisionByZero),
        Gives("channel mass flow, two plates leave no channel", [] { return ChannelMassFlow(36, 2, 1, 1, 1000); }, 0),
        Gives("channel friction drop, density 0", [] { return ChannelFrictionDrop(dravomant::Run(), 5, 10, 50, 1, 1, 1, 0.001, 0); }, 0),
        Gives("channel friction drop, negative viscosity", [] { return ChannelFrictionDrop(dravomant::Run(), 5, 10, 50, 1, 1, 1, -0.001, 1000); }, 0),
        Gives("channel flow from drop, negative drop", [] { return LiquidChannelFlowFromDrop(dravomant::Run(), 5, -1, 1, 1, 0.001, 1000); }, 0),
        Raises("shell nozzle velocity, inlet argument 0", [] { return ShellNozzleVelocity(36, 0.1, 0, 0.38, 0.3); },
               ErrorKind::DivisionByZero),
        Raises("shell nozzle drop, density 0", [] { return ShellNozzleDrop(10, 50, 1, 0.1, 2, 0.38, 0.3, 0); },
               ErrorKind::DivisionByZero),
        // Port model: the value held at the failure.
        Gives("port model, port diameter 0: before the plain drop",
              [] { return PortDistributionDrop(dravomant::Run(), MissingValue, 2, 5, 1, 50, 1, 0.556, 0, 0.0042, 1, 5, 0.001, 1000); }, 0),
        Gives("port model, zero passes",
              [] { return PortDistributionDrop(dravomant::Run(), MissingValue, 2, 5, 1, 50, 0, 0.556, 0.105, 0.0042, 1, 5, 0.001, 1000); }, 0),
        Gives("port model, failure after the plain drop returns it",
              [] { return PortDistributionDrop(dravomant::Run(), "x", 2, 5, 1, 50, 1, 0.556, 0.105, 0.0042, 1, 5, 0.001, 1000); },
              10428.39453936949),
        Raises("gas channel law, plate type without friction factor",
               [] { return GasChannelFlowFromDropFixed(3, 0.3, 0.055, 0.0042, 4, 100, 1.2); }, ErrorKind::DivisionByZero),
        // Gas shell side: the error reaches the caller.
        Raises("gas shell side, size 14 has no channel width",
               [] { return GasShellPressureDrop(14, 1, 60, 2, 1.6, 0.1, 2, 0.1, 0.000018, 1.2, 9999, 9999, 3); },
               ErrorKind::DivisionByZero),
        Raises("gas shell side, shell diameter equal to the plate diameter",
               [] { return GasShellPressureDrop(3, 1, 60, 2, 0.3, 0.1, 2, 0.1, 0.000018, 1.2, 9999, 9999, 3); },
               ErrorKind::DivisionByZero),
        Raises("gas shell side, negative mode",
               [] { return GasShellPressureDrop(3, 1, 60, 2, 0.38, 0.1, 2, 0.1, 0.000018, 1.2, 9999, 9999, -1); },
               ErrorKind::InvalidArgument),
        Raises("bypass polynomial, plate type 256", [] { return GasBypassPolynomial(0.08, 0.04, 256); },
               ErrorKind::InvalidArgument),
        // Entry: an empty value.
        GivesEmpty("pressure-drop entry, nozzle diameter 0",
                   [] { return PressureDrop(dravomant::Run(), MissingValue, 2, 5, 10, 50, 590, 1, 1, 2, 1, 0, 2, 0.001, 1000); }),
        // Coefficient tables: the error reaches the caller.
        Raises("Nusselt coefficient, k 4", [] { return NusseltCoefficient(1, 3, 1, 1, 4); }, ErrorKind::SubscriptOutOfRange),
        Raises("friction loader, missing size",
               [] { LoadFrictionCoefficients(dravomant::Run(), MissingValue, 1); return ValueCell(); }, ErrorKind::Overflow),
    };
    for (const auto& fc : cases) {
        // Fresh state for each case, since several calls read or change the shared run.
        PrepareSize5Type1();
        std::optional<ValueCell> result;
        std::optional<ErrorKind> error;
        // Only a RunTimeError is caught, and it leaves result unset. Any other exception escapes
        // the loop and fails the whole test.
        try {
            result = fc.call();
        } catch (const RunTimeError& e) {
            error = e.Kind();
        }
        switch (fc.outcome) {
            case Outcome::Value:
                // ASSERT stops the test at the first case that raised where a value was expected,
                // so *result is never read from an empty optional.
                ASSERT_TRUE(result.has_value()) << fc.name << ": raised instead of a value";
                EXPECT_FALSE(result->IsEmpty()) << fc.name;
                // The tolerance is relative above 1 and 1e-9 absolute below it, so expected zeros
                // are still compared. For the port drop, 10428.39 gives about 1.04e-5.
                EXPECT_NEAR(Num(*result), fc.value, 1e-9 * std::max(1.0, fc.value)) << fc.name;
                break;
            case Outcome::Empty:
                ASSERT_TRUE(result.has_value()) << fc.name << ": raised instead of an empty cell";
                // An empty cell is a returned result, not a raised error.
                EXPECT_TRUE(result->IsEmpty()) << fc.name;
                break;
            case Outcome::Raises:
                // error is set only by the catch above.
                ASSERT_TRUE(error.has_value()) << fc.name << ": no error reached the caller";
                EXPECT_EQ(*error, fc.error) << fc.name;
                break;
        }
    }
}

}  // namespace
}  // namespace dravomant

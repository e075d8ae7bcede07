/*
 * Completes a duty's missing temperatures, flows and capacity from its heat balance, and tests
 * whether its temperatures are ordered as a heat exchange needs. LiquidHeatBalance balances hot
 * against cold stream through the shared capacity, and RefrigerantHeatBalance balances the plate
 * stream against the refrigerant's heat per kilogram. Both work on the run-state transfer values
 * in two passes and fill only values that are missing. The strict tests need every temperature,
 * while the stated ones compare only given values.
 */
#include "duties/common/heat_balance.h"

#include "duties/common/shared_exchanger.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"
#include "base/units.h"

namespace dravomant {

namespace {

// The six process values of the balance seen as hot and cold stream, with their specific heats.
struct Streams {
    double hotIn, hotOut, coldIn, coldOut;  // °C
    double hotFlow, coldFlow;               // kg/s
    double hotCp, coldCp;                   // J/(kg·K)
};

// Runs the eight balance rules once. Q is the run-state Capacity [W].
void ApplyBalanceRules(Streams& s, ValueCell& capacity) {
    // The capacity cell is read anew at each test, so a capacity set by rule 7 stops rule 8 and
    // feeds the other rules in a second pass.
    const auto q = [&] { return Num(capacity); };
    if (IsMissing(s.hotIn) && IsGiven(s.hotOut) && IsGiven(q()) && IsGiven(s.hotFlow))
        s.hotIn = Checked(s.hotOut + Div(q(), Checked(s.hotFlow * s.hotCp)));
    if (IsMissing(s.hotOut) && IsGiven(s.hotIn) && IsGiven(q()) && IsGiven(s.hotFlow))
        s.hotOut = Checked(s.hotIn - Div(q(), Checked(s.hotFlow * s.hotCp)));
    if (IsMissing(s.coldIn) && IsGiven(s.coldOut) && IsGiven(q()) && IsGiven(s.coldFlow))
        s.coldIn = Checked(s.coldOut - Div(q(), Checked(s.coldFlow * s.coldCp)));
    if (IsMissing(s.coldOut) && IsGiven(s.coldIn) && IsGiven(q()) && IsGiven(s.coldFlow))
        s.coldOut = Checked(s.coldIn + Div(q(), Checked(s.coldFlow * s.coldCp)));
    if (IsMissing(s.hotFlow) && IsGiven(q()) && IsGiven(s.hotIn) && IsGiven(s.hotOut))
        s.hotFlow = Div(q(), Checked((s.hotIn - s.hotOut) * s.hotCp));
    if (IsMissing(s.coldFlow) && IsGiven(q()) && IsGiven(s.coldOut) && IsGiven(s.coldIn))
        s.coldFlow = Div(q(), Checked((s.coldOut - s.coldIn) * s.coldCp));
    // The hot stream fixes the capacity first; the cold stream does so only where the hot one
    // cannot.
    if (IsMissing(q()) && IsGiven(s.hotFlow) && IsGiven(s.hotIn) && IsGiven(s.hotOut))
        capacity = Checked((s.hotIn - s.hotOut) * s.hotFlow * s.hotCp);
    if (IsMissing(q()) && IsGiven(s.coldFlow) && IsGiven(s.coldOut) && IsGiven(s.coldIn))
        capacity = Checked((s.coldOut - s.coldIn) * s.coldFlow * s.coldCp);
}

}  // namespace

void LiquidHeatBalance() {
    TransferData& d = Run().Transfer;
    struct SideCells {
        ValueCell& inlet;
        ValueCell& outlet;
        ValueCell& flow;
        const ValueCell& specificHeat;
    };
    SideCells plate{d.PlateInletTemp, d.PlateOutletTemp, d.PlateFlowRate, d.PlateSpecHeat};
    SideCells shell{d.ShellInletTemp, d.ShellOutletTemp, d.ShellFlowRate, d.ShellSpecHeat};
    // Binds the plate or shell cells as hot or cold by HotSide, so the write-back below reaches
    // whichever side is hot.
    const HotAndCold<SideCells> streams = HotAndColdOf(d.HotSide, plate, shell);
    ValueCell& hotIn = streams.hot.inlet;
    ValueCell& hotOut = streams.hot.outlet;
    ValueCell& coldIn = streams.cold.inlet;
    ValueCell& coldOut = streams.cold.outlet;
    ValueCell& hotFlow = streams.hot.flow;
    ValueCell& coldFlow = streams.cold.flow;
    const ValueCell& hotCp = streams.hot.specificHeat;
    const ValueCell& coldCp = streams.cold.specificHeat;

    Streams s{Num(hotIn), Num(hotOut), Num(coldIn), Num(coldOut),
              Num(hotFlow), Num(coldFlow), Num(hotCp), Num(coldCp)};
    // The second pass lets a value completed late in the first feed an earlier rule.
    ApplyBalanceRules(s, d.Capacity);
    // Example: hot 80→60 °C at 2 kg/s and cp 4000 gives Q = 160000 W in pass one (rule 7); pass
    // two then gives cold 20 °C at 4 kg/s an outlet of 20 + 160000/16000 = 30 °C.
    ApplyBalanceRules(s, d.Capacity);

    // What the balance completed is computed with as completed, unrounded (the answer rounds it
    // only where it states it); a value the host gave is computed with and written back as given.
    const auto complete = [](ValueCell& cell, double completed) {
        // Only a missing cell is filled, so a host value is never overwritten even where the
        // balance would give another.
        if (IsMissing(Num(cell))) cell = completed;
    };
    complete(hotIn, s.hotIn);
    complete(hotOut, s.hotOut);
    complete(coldIn, s.coldIn);
    complete(coldOut, s.coldOut);
    complete(hotFlow, s.hotFlow);
    complete(coldFlow, s.coldFlow);
}

void RefrigerantHeatBalance(PlateStreamChange plate, const std::function<std::optional<double>()>& refrigerantHeat) {
    TransferData& d = Run().Transfer;
    const bool warms = plate == PlateStreamChange::Warms;
    try {
        const std::optional<double> heat = refrigerantHeat();  // J/kg
        // Plate temperatures are worked on in copies and written back only after both rounds, so a
        // run-time error leaves them as the host gave them.
        ValueCell inlet = d.PlateInletTemp;
        ValueCell outlet = d.PlateOutletTemp;
        // Example (warms): refrigerant flow 0.2 kg/s at 200000 J/kg gives Q = 40000 W in round
        // one; round two completes a 30 °C plate inlet at 2 kg/s and cp 4000 to an outlet of 30 +
        // 40000/8000 = 35 °C.
        for (int round = 0; round < 2; ++round) {
            const double cp = Num(d.PlateSpecHeat);
            auto pi = [&] { return Num(inlet); };
            auto po = [&] { return Num(outlet); };
            auto q = [&] { return Num(d.Capacity); };
            auto mp = [&] { return Num(d.PlateFlowRate); };
            auto ms = [&] { return Num(d.ShellFlowRate); };
            auto change = [&] { return warms ? po() - pi() : pi() - po(); };
            if (IsMissing(po()) && IsGiven(pi()) && IsGiven(q()) && IsGiven(mp())) {
                const double shift = Div(q(), Checked(mp() * cp));
                outlet = Checked(warms ? pi() + shift : pi() - shift);
            }
            if (IsMissing(pi()) && IsGiven(po()) && IsGiven(q()) && IsGiven(mp())) {
                const double shift = Div(q(), Checked(mp() * cp));
                inlet = Checked(warms ? po() - shift : po() + shift);
            }
            if (IsMissing(q()) && IsGiven(pi()) && IsGiven(po()) && IsGiven(mp())) {
                d.Capacity = Checked(warms ? change() * mp() * cp : mp() * cp * change());
            }
            // The refrigerant fixes the capacity only where the plate stream could not; without a
            // heat value neither this rule nor the shell-flow rule runs.
            if (heat && IsMissing(q()) && IsGiven(ms())) d.Capacity = Checked(*heat * ms());
            if (IsMissing(mp()) && IsGiven(pi()) && IsGiven(po()) && IsGiven(q())) {
                d.PlateFlowRate = Div(q(), Checked(change() * cp));
            }
            if (heat && IsMissing(ms()) && IsGiven(q())) d.ShellFlowRate = Div(q(), *heat);
        }
        d.PlateInletTemp = inlet;
        d.PlateOutletTemp = outlet;
    } catch (const RunTimeError&) {
        RecordError(4);
    }
}

// Needs all four temperatures, strictly ordered for either side as hot: plate 80→60 with shell
// 20→50 passes; shell 20→85 fails, as the cold outlet passes the hot inlet.
bool LiquidTemperaturesPlausible(double pi, double po, double si, double so) {
    if (!IsGiven(pi) || !IsGiven(po) || !IsGiven(si) || !IsGiven(so)) return false;
    const bool plateHot = pi > po && pi > so && po > si && so > si;
    const bool shellHot = si > so && si > po && so > pi && po > pi;
    return plateHot || shellHot;
}

namespace {

// a ≥ b where both are given; true where either is not (the comparison cannot be made).
bool AtLeastWhereStated(double a, double b) { return !IsGiven(a) || !IsGiven(b) || a >= b; }

}  // namespace

// The lower bound is included, the upper excluded.
bool StatedTemperature(double celsius) { return celsius >= kAbsoluteZeroC && celsius < kLargestStatedFigure; }

bool StatedTemperature(const ValueCell& celsius) {
    try {
        return StatedTemperature(Num(celsius));
    } catch (const RunTimeError&) {
        return false;
    }
}

// The same two orderings, but equality is allowed and each comparison is skipped where either
// value is missing, so four missing values pass.
bool StatedLiquidTemperaturesPlausible(double pi, double po, double si, double so) {
    const bool plateHot = AtLeastWhereStated(pi, po) && AtLeastWhereStated(pi, so) && AtLeastWhereStated(po, si) &&
                          AtLeastWhereStated(so, si);
    const bool shellHot = AtLeastWhereStated(si, so) && AtLeastWhereStated(si, po) && AtLeastWhereStated(so, pi) &&
                          AtLeastWhereStated(po, pi);
    return plateHot || shellHot;
}

// The condensing temperature must not lie below either plate temperature, and where both are given
// the plate stream must warm strictly.
bool CondenserTemperaturesPlausible(double plateInlet, double plateOutlet, double condTemp) {
    const bool bothGiven = IsGiven(plateInlet) && IsGiven(plateOutlet);
    return !(condTemp < plateInlet || condTemp < plateOutlet || (bothGiven && plateInlet >= plateOutlet));
}

// Equality passes here: plate 30→30 °C under 30 °C condensing is accepted.
bool StatedCondenserTemperaturesPlausible(double plateInlet, double plateOutlet, double condTemp) {
    return AtLeastWhereStated(condTemp, plateInlet) && AtLeastWhereStated(condTemp, plateOutlet) &&
           AtLeastWhereStated(plateOutlet, plateInlet);
}

// The mirror of the condenser test: evaporating temperature not above either plate temperature,
// and the plate stream strictly cooling.
bool EvaporatorTemperaturesPlausible(double plateInlet, double plateOutlet, double evapTemp) {
    const bool bothGiven = IsGiven(plateInlet) && IsGiven(plateOutlet);
    return !(evapTemp > plateInlet || evapTemp > plateOutlet || (bothGiven && plateOutlet >= plateInlet));
}

bool StatedEvaporatorTemperaturesPlausible(double plateInlet, double plateOutlet, double evapTemp) {
    return AtLeastWhereStated(plateInlet, evapTemp) && AtLeastWhereStated(plateOutlet, evapTemp) &&
           AtLeastWhereStated(plateInlet, plateOutlet);
}

void CheckLiquidTemperatures() {
    bool plausible = false;
    try {
        const TransferData& d = Run().Transfer;
        plausible = StatedLiquidTemperaturesPlausible(Num(d.PlateInletTemp), Num(d.PlateOutletTemp),
                                                      Num(d.ShellInletTemp), Num(d.ShellOutletTemp));
    } catch (const RunTimeError&) {
    }
    // A value that cannot be read as a number leaves plausible false and so also records error 4.
    if (!plausible) RecordError(4);
}

void CheckRefrigerantTemperatures(const ValueCell& saturationTemp, StatedRefrigerantTemperaturesTest plausible) {
    bool passes = false;
    try {
        const TransferData& d = Run().Transfer;
        // The stated condenser or evaporator test is passed in, so one check serves both duties.
        passes = plausible(Num(d.PlateInletTemp), Num(d.PlateOutletTemp), Num(saturationTemp));
    } catch (const RunTimeError&) {
    }
    if (!passes) RecordError(4);
}

}  // namespace dravomant

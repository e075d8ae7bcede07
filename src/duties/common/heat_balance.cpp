#include "duties/common/heat_balance.h"

#include "duties/common/shared_exchanger.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "state/run_state.h"
#include "base/error_list.h"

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
    if (IsMissing(q()) && IsGiven(s.hotFlow) && IsGiven(s.hotIn) && IsGiven(s.hotOut))
        capacity = Checked((s.hotIn - s.hotOut) * s.hotFlow * s.hotCp);
    if (IsMissing(q()) && IsGiven(s.coldFlow) && IsGiven(s.coldOut) && IsGiven(s.coldIn))
        capacity = Checked((s.coldOut - s.coldIn) * s.coldFlow * s.coldCp);
}

void RoundCell(ValueCell& cell, int decimals) { cell = RoundHalfEven(Num(cell), decimals); }

}  // namespace

void LiquidHeatBalance() {
    TransferData& d = Run().Transfer;
    const bool shellHot = ShellSideIsHot(d.HotSide);
    ValueCell& hotIn = shellHot ? d.ShellInletTemp : d.PlateInletTemp;
    ValueCell& hotOut = shellHot ? d.ShellOutletTemp : d.PlateOutletTemp;
    ValueCell& coldIn = shellHot ? d.PlateInletTemp : d.ShellInletTemp;
    ValueCell& coldOut = shellHot ? d.PlateOutletTemp : d.ShellOutletTemp;
    ValueCell& hotFlow = shellHot ? d.ShellFlowRate : d.PlateFlowRate;
    ValueCell& coldFlow = shellHot ? d.PlateFlowRate : d.ShellFlowRate;
    const ValueCell& hotCp = shellHot ? d.ShellSpecHeat : d.PlateSpecHeat;
    const ValueCell& coldCp = shellHot ? d.PlateSpecHeat : d.ShellSpecHeat;

    Streams s{Num(hotIn), Num(hotOut), Num(coldIn), Num(coldOut),
              Num(hotFlow), Num(coldFlow), Num(hotCp), Num(coldCp)};
    // The second pass lets a value completed late in the first feed an earlier rule.
    ApplyBalanceRules(s, d.Capacity);
    ApplyBalanceRules(s, d.Capacity);

    hotIn = RoundHalfEven(s.hotIn, 2);
    hotOut = RoundHalfEven(s.hotOut, 2);
    coldIn = RoundHalfEven(s.coldIn, 2);
    coldOut = RoundHalfEven(s.coldOut, 2);
    hotFlow = s.hotFlow;
    coldFlow = s.coldFlow;

    RoundCell(d.PlateInletTemp, 2);
    RoundCell(d.PlateOutletTemp, 2);
    RoundCell(d.ShellInletTemp, 2);
    RoundCell(d.ShellOutletTemp, 2);
    RoundCell(d.Capacity, 0);
    RoundCell(d.ShellFlowRate, 2);
    RoundCell(d.PlateFlowRate, 2);
}

void RestoreBalanceValuesAsGiven(TransferData& d) {
    const TransferData& given = Run().TransferAsRead;
    d.PlateInletTemp = given.PlateInletTemp;
    d.PlateOutletTemp = given.PlateOutletTemp;
    d.ShellInletTemp = given.ShellInletTemp;
    d.ShellOutletTemp = given.ShellOutletTemp;
    d.PlateFlowRate = given.PlateFlowRate;
    d.ShellFlowRate = given.ShellFlowRate;
}

bool LiquidTemperaturesPlausible(double pi, double po, double si, double so) {
    const bool plateHot = pi > po && pi > so && po > si && so > si;
    const bool shellHot = si > so && si > po && so > pi && po > pi;
    return plateHot || shellHot;
}

bool LiquidTemperaturesPlausible() {
    try {
        const TransferData& d = Run().Transfer;
        return LiquidTemperaturesPlausible(Num(d.PlateInletTemp), Num(d.PlateOutletTemp), Num(d.ShellInletTemp),
                                           Num(d.ShellOutletTemp));
    } catch (const RunTimeError&) {
        return false;
    }
}

void CheckLiquidTemperatures() {
    if (!LiquidTemperaturesPlausible()) RecordError(4);
}

}  // namespace dravomant

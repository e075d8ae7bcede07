// Round trips of designs through ratings, on the real executable. A fixed-seed generator draws
// duties of the four kinds (liquid/liquid, condenser, evaporator, liquid/gas) over sizes 3 to 6,
// pass counts, plate types, refrigerants and fouling; each is designed (Operation 0), and the
// unit the design found (size, plate type, passes, plate count, connection and shell nozzles as
// the design answered) is rated (Operation 2) at the design's streams:
//   - at the design's inlets and flows, the unit transfers at least the design duty (less half a
//     unit of the rated capacity's last printed digit): the design's plates carry its duty;
//   - rated again with the design's outlets and a capacity (the design's × 1/3, × 1, × 3) left
//     in the input, as a host does that switches a design to a rating, it finds the same
//     capacity: the rating solves the outlets and replaces what was left in;
//   - a condenser rated for its condensing temperature at the design duty and plate
//     temperatures condenses no warmer than designed, an evaporator rated for its evaporating
//     temperature evaporates no colder (half a unit of the printed 0.01 K allowed);
//   - a liquid/liquid unit solves each of its twelve performance cases (two of the six stream
//     values, two flows and four temperatures, unknown), a liquid/gas unit its cases of the hot
//     inlet with the cold outlet and of the hot outlet with the cold inlet, around the operating
//     point it reaches at the design's inlets and flows, where each case has that very point as a
//     solution, and around the design point; a case without a result has no operating point in the
//     range the rating searches, which the test decides by scanning the case's free parameter and
//     rating each candidate with both inlets and flows given (see RatePerformanceCases);
//   - units of every pass pair, rated at the design's inlets with either flow scaled from a
//     hundredth to ten times the design's, have a result every time: two streams entering at
//     different temperatures with positive flows always have an operating point;
//   - the example's liquid/liquid unit, in one and in three passes a side, rated for outlets that
//     meet or cross (cases 2, 6, 8, 10, 12) has a result where a fine scan of case-1 ratings finds
//     an operating point, and only there, its answer a point that case 1 reproduces.
// Every answer keeps the rules of a duty answer (support/answer_rules.h); every rating that has an
// operating point has a result. A drawn duty whose design has no result is skipped and counted;
// most designs must have one, so that no test passes on nothing.
//
// The design's streams are drawn so that they come back exactly: flows with two decimals and
// temperatures with two, as the answers print them, the capacity in whole kW, and each side's
// cp chosen (to six decimals) so that flow × cp × temperature change is that capacity. A rating
// then starts from the very streams the design sized for, and no rounding of a printed figure
// can make it fall short.
//
// Work is counted, not timed: 25 duties of each kind; 60 liquid/liquid and 60 liquid/gas duties
// designed and rated once to find 24 units of each for the performance cases, 40 candidates
// scanned for each case without a result; 50 duties of each of the two kinds for the scaled flows;
// six rows of outlets that meet or cross, 120 candidates scanned for each of their five cases
// (some 10,000 runs in all), each run with the transfer folder's generous process timeout.
// The runs go three at a time on worker threads, each worker in its own transfer folder; the
// findings are reported afterwards, each with the whole input and answer of the run.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/units.h"
#include "duties/common/stated_values.h"
#include "support/answer_rules.h"
#include "support/split_mix64.h"
#include "support/transfer_folder.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

constexpr int kDutiesPerKind = 25;
constexpr std::size_t kPerformanceUnits = 24;
constexpr int kPerformanceUnitsDrawn = 60;
constexpr int kFlowPairDuties = 50;
// The machine is shared: three runs at a time.
constexpr int kWorkers = 3;

// The capacities a host may leave in a rating input that it switched from a design, as
// fractions of the design capacity.
constexpr double kLeftInCapacityFactors[] = {1.0 / 3.0, 1.0, 3.0};
constexpr const char* kLeftInCapacityNames[] = {"x 1/3", "x 1", "x 3"};

// ---------------------------------------------------------------------------------------------
// Drawing the duties

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A value to two decimals, as the answers print flows and temperatures.
double Hundredths(double value) { return std::round(value * 100) / 100; }

// A water-like liquid: dynamic viscosity [Pa·s], density [kg/m³], conductivity [W/(m·K)].
struct Liquid {
    std::string viscosity, density, conductivity;
};

Liquid DrawLiquid(SplitMix64& g) {
    return {Fixed(g.Between(0.0004, 0.0013), 6), Fixed(g.Between(960, 1040), 1), Fixed(g.Between(0.55, 0.66), 3)};
}

// An air-like gas.
Liquid DrawGas(SplitMix64& g) {
    return {Fixed(g.Between(1.7e-5, 2.6e-5), 7), Fixed(g.Between(0.7, 1.3), 3), Fixed(g.Between(0.024, 0.036), 4)};
}

// One stream of a duty: flow [kg/s], inlet and outlet [°C] to two decimals, and the cp [J/(kg·K)]
// that makes flow × cp × |outlet − inlet| the duty's capacity.
struct Stream {
    double flow;
    double inlet;
    double outlet;
    std::string cp;
};

// The stream of `capacity` [kW] between two temperatures, its flow near capacity / (cp × change)
// for a cp near `typicalCp`, to two decimals, and the cp made exact for that flow.
Stream StreamOf(double capacity, double inlet, double outlet, double typicalCp) {
    const double change = std::fabs(outlet - inlet);
    const double flow = std::max(0.05, Hundredths(1000 * capacity / (typicalCp * change)));
    return {flow, inlet, outlet, Fixed(1000 * capacity / (flow * change), 6)};
}

void AddStream(std::vector<Element>& e, const std::string& side, const Stream& s, const Liquid& l) {
    e.push_back({side, "Flow_Rate_kg_s", Fixed(s.flow, 2)});
    e.push_back({side, "Inlet_Temp_C", Fixed(s.inlet, 2)});
    e.push_back({side, "Outlet_Temp_C", Fixed(s.outlet, 2)});
    e.push_back({side, "Dyn_viscosity_kg_ms", l.viscosity});
    e.push_back({side, "Density_kg_m3", l.density});
    e.push_back({side, "Spec_Heat_J_kgK", s.cp});
    e.push_back({side, "Conduct_W_mK", l.conductivity});
}

enum class Kind { LiquidLiquid, Condenser, Evaporator, LiquidGas };

// The duty whose rules state a kind's figures.
DutyKind DutyKindOf(Kind kind) {
    switch (kind) {
        case Kind::LiquidLiquid: return DutyKind::Liquid;
        case Kind::Condenser: return DutyKind::Condenser;
        case Kind::Evaporator: return DutyKind::Evaporator;
        case Kind::LiquidGas: return DutyKind::LiquidGas;
    }
    return DutyKind::Liquid;
}

const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::LiquidLiquid: return "liquid/liquid";
        case Kind::Condenser: return "condenser";
        case Kind::Evaporator: return "evaporator";
        case Kind::LiquidGas: return "liquid/gas";
    }
    return "";
}

struct Duty {
    Kind kind;
    int number;                   // within its kind, from 1
    std::vector<Element> design;  // the design input
    bool shellHot = false;        // Hot_side 2: the shell stream is the hot one
};

constexpr int kSizes[] = {3, 4, 5, 6};

// Plate-side and shell-side passes of the two-stream duties: one shell pass, and equal counts.
constexpr std::pair<int, int> kPassPairs[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 3}, {4, 4}};
// Of a liquid/gas duty: a gas takes few shell passes within its small pressure drop.
constexpr std::pair<int, int> kGasPassPairs[] = {{1, 1}, {2, 1}, {3, 1}, {2, 2}};
// Every pair of pass counts a liquid/liquid unit is built with, and those of a liquid/gas unit
// that its gas's pressure drop allows.
constexpr std::pair<int, int> kEveryPassPair[] = {
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 1}, {3, 2}, {3, 3},
    {3, 4}, {3, 5}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
constexpr std::pair<int, int> kEveryGasPassPair[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 3}, {4, 1}};

// The mass flow range [kg/s] of a water stream through the plates of each size (3, 4, 5, 6).
constexpr std::pair<double, double> kLiquidFlow[] = {{0.8, 4}, {2, 9}, {4, 14}, {8, 25}};
// The cooling or chilled water of a condenser or evaporator, by size.
constexpr std::pair<double, double> kRefrigerantDutyFlow[] = {{2, 10}, {5, 18}, {8, 28}, {14, 45}};
// The gas of a liquid/gas duty, by size.
constexpr std::pair<double, double> kGasFlow[] = {{0.1, 0.4}, {0.2, 0.7}, {0.3, 0.9}, {0.4, 1.2}};
// Shell nozzles [DN] of a liquid shell stream, and of a gas (the size's largest), by size.
constexpr const char* kLiquidShellDn[] = {"65", "100", "125", "200"};
constexpr const char* kGasShellDn[] = {"250", "350", "350", "500"};

std::vector<Element> General(int application, double capacity, std::size_t sizeIndex, SplitMix64& g) {
    return {{"general", "Application", std::to_string(application)},
            {"general", "Operation", "0"},
            {"general", "Capacity_kw", Fixed(capacity, 0)},
            {"general", "Size", std::to_string(kSizes[sizeIndex])},
            {"general", "Fouling_factor_m2K_W", g.Below(2) == 0 ? "0" : "2E-05"}};
}

// A liquid/liquid duty of one of the pass pairs. The hot outlet lies above the cold outlet by
// `separation` (a range, as a fraction of the hot stream's temperature change).
template <std::size_t N>
Duty DrawLiquidLiquid(SplitMix64& g, int number, const std::pair<int, int> (&passPairs)[N],
                      std::pair<double, double> separation) {
    const std::size_t size = g.Below(4);
    const auto [platePasses, shellPasses] = passPairs[g.Below(N)];
    const bool shellHot = g.Below(3) == 0;
    const double hotFlow = Hundredths(g.Between(kLiquidFlow[size].first, kLiquidFlow[size].second));
    const double hotChange = Hundredths(g.Between(8, 25));
    const double hotIn = Hundredths(g.Between(60, 95));
    const double hotOut = hotIn - hotChange;
    const double apart = std::min(g.Between(separation.first, separation.second) * hotChange, hotOut - 10);
    const double coldOut = Hundredths(hotOut - apart);
    const double coldIn = Hundredths(coldOut - std::min(g.Between(8, 25), coldOut - 2));
    const double capacity = std::max(1.0, std::round(hotFlow * g.Between(3800, 4200) * hotChange / 1000));
    const Stream hot{hotFlow, hotIn, hotOut, Fixed(1000 * capacity / (hotFlow * hotChange), 6)};
    const Stream cold = StreamOf(capacity, coldIn, coldOut, g.Between(3800, 4200));
    Duty duty{Kind::LiquidLiquid, number, General(1, capacity, size, g), shellHot};
    duty.design.push_back({"general", "Hot_side", shellHot ? "2" : "1"});
    auto& e = duty.design;
    e.push_back({"plate_side", "Plate_type", std::to_string(1 + g.Below(2))});
    e.push_back({"plate_side", "Number_of_passes", std::to_string(platePasses)});
    e.push_back({"plate_side", "Max_Press_drop_kPa", Fixed(g.Between(60, 150), 0)});
    AddStream(e, "plate_side", shellHot ? cold : hot, DrawLiquid(g));
    e.push_back({"shell_side", "Number_of_passes", std::to_string(shellPasses)});
    e.push_back({"shell_side", "Max_Press_drop_kPa", Fixed(g.Between(60, 150), 0)});
    AddStream(e, "shell_side", shellHot ? hot : cold, DrawLiquid(g));
    e.push_back({"shell_side", "DN_inlet", kLiquidShellDn[size]});
    e.push_back({"shell_side", "DN_outlet", kLiquidShellDn[size]});
    return duty;
}

// A liquid/gas duty of one of the pass pairs: mostly a hot gas heating water (Hot_side 2), else
// hot water heating air.
template <std::size_t N>
Duty DrawLiquidGas(SplitMix64& g, int number, const std::pair<int, int> (&passPairs)[N]) {
    const std::size_t size = g.Below(4);
    const auto [platePasses, shellPasses] = passPairs[g.Below(N)];
    const bool shellHot = g.Below(3) != 0;
    const double gasFlow = Hundredths(g.Between(kGasFlow[size].first, kGasFlow[size].second));
    double gasIn = 0, gasOut = 0, liquidIn = 0, liquidOut = 0;
    if (shellHot) {
        liquidIn = Hundredths(g.Between(10, 40));
        liquidOut = Hundredths(liquidIn + g.Between(3, 15));
        gasIn = Hundredths(g.Between(120, 280));
        gasOut = Hundredths(gasIn - std::min(g.Between(40, 150), gasIn - liquidOut - 15));
    } else {
        liquidIn = Hundredths(g.Between(60, 95));
        liquidOut = Hundredths(liquidIn - g.Between(3, 15));
        gasIn = Hundredths(g.Between(-10, 15));
        gasOut = Hundredths(gasIn + std::min(g.Between(20, 60), liquidOut - gasIn - 10));
    }
    const double gasChange = std::fabs(gasOut - gasIn);
    const double capacity = std::max(1.0, std::round(gasFlow * g.Between(1005, 1030) * gasChange / 1000));
    const Stream gas{gasFlow, gasIn, gasOut, Fixed(1000 * capacity / (gasFlow * gasChange), 6)};
    const Stream liquid = StreamOf(capacity, liquidIn, liquidOut, g.Between(3900, 4200));
    Duty duty{Kind::LiquidGas, number, General(4, capacity, size, g), shellHot};
    duty.design.push_back({"general", "Hot_side", shellHot ? "2" : "1"});
    auto& e = duty.design;
    e.push_back({"plate_side", "Plate_type", std::to_string(1 + g.Below(2))});
    e.push_back({"plate_side", "Number_of_passes", std::to_string(platePasses)});
    e.push_back({"plate_side", "Max_Press_drop_kPa", Fixed(g.Between(40, 100), 0)});
    AddStream(e, "plate_side", liquid, DrawLiquid(g));
    e.push_back({"shell_side", "Number_of_passes", std::to_string(shellPasses)});
    e.push_back({"shell_side", "Max_Press_drop_kPa", Fixed(g.Between(3, 8), 1)});
    AddStream(e, "shell_side", gas, DrawGas(g));
    e.push_back({"shell_side", "DN_inlet", kGasShellDn[size]});
    e.push_back({"shell_side", "DN_outlet", kGasShellDn[size]});
    return duty;
}

// The refrigerants: 1 ammonia, 2 R22, 3 R134a, and the superheat [K] range of the vapour each
// typically enters a condenser with.
constexpr std::pair<double, double> kVapourSuperheat[] = {{30, 70}, {15, 40}, {5, 25}};

// A condenser cooled by water on the plate side.
Duty DrawCondenser(SplitMix64& g, int number) {
    const std::size_t size = g.Below(4);
    const int medium = 1 + static_cast<int>(g.Below(3));
    const double condensing = Hundredths(g.Between(30, 45));
    const double waterIn = Hundredths(g.Between(15, condensing - 10));
    const double waterOut = Hundredths(waterIn + std::min(g.Between(3, 8), condensing - 3 - waterIn));
    const double flow = Hundredths(g.Between(kRefrigerantDutyFlow[size].first, kRefrigerantDutyFlow[size].second));
    const double capacity = std::max(1.0, std::round(flow * g.Between(4100, 4200) * (waterOut - waterIn) / 1000));
    const Stream water{flow, waterIn, waterOut, Fixed(1000 * capacity / (flow * (waterOut - waterIn)), 6)};
    const auto superheat = kVapourSuperheat[medium - 1];
    Duty duty{Kind::Condenser, number, General(2, capacity, size, g)};
    auto& e = duty.design;
    e.push_back({"plate_side", "Plate_type", std::to_string(1 + g.Below(2))});
    e.push_back({"plate_side", "Number_of_passes", std::to_string(1 + g.Below(3))});
    e.push_back({"plate_side", "Max_Press_drop_kPa", Fixed(g.Between(40, 100), 0)});
    AddStream(e, "plate_side", water, DrawLiquid(g));
    const double vapourIn = condensing + g.Between(superheat.first, superheat.second);
    e.push_back({"shell_side", "T_vapor_IN_condenser_C", Fixed(vapourIn, 1)});
    e.push_back({"shell_side", "CondTemp_C", Fixed(condensing, 2)});
    e.push_back({"shell_side", "T_subcooled_condenser_C", Fixed(condensing - g.Between(0.5, 4), 2)});
    e.push_back({"shell_side", "Medium_no", std::to_string(medium)});
    return duty;
}

// An evaporator chilling water on the plate side; the liquid refrigerant arrives from a
// condenser at CondTemp_C.
Duty DrawEvaporator(SplitMix64& g, int number) {
    const std::size_t size = g.Below(4);
    const int medium = 1 + static_cast<int>(g.Below(3));
    const double waterIn = Hundredths(g.Between(8, 20));
    const double waterOut = Hundredths(waterIn - g.Between(3, 7));
    const double evaporating = Hundredths(waterOut - g.Between(3, 8));
    const double flow = Hundredths(g.Between(kRefrigerantDutyFlow[size].first, kRefrigerantDutyFlow[size].second));
    const double capacity = std::max(1.0, std::round(flow * g.Between(4100, 4200) * (waterIn - waterOut) / 1000));
    const Stream water{flow, waterIn, waterOut, Fixed(1000 * capacity / (flow * (waterIn - waterOut)), 6)};
    Duty duty{Kind::Evaporator, number, General(3, capacity, size, g)};
    auto& e = duty.design;
    e.push_back({"plate_side", "Plate_type", std::to_string(1 + g.Below(2))});
    e.push_back({"plate_side", "Number_of_passes", std::to_string(1 + g.Below(3))});
    e.push_back({"plate_side", "Max_Press_drop_kPa", Fixed(g.Between(40, 100), 0)});
    AddStream(e, "plate_side", water, DrawLiquid(g));
    e.push_back({"shell_side", "Max_Press_drop_kPa", "20"});
    e.push_back({"shell_side", "EvapTemp_C", Fixed(evaporating, 2)});
    e.push_back({"shell_side", "evaporator_superheat_K", "0"});
    e.push_back({"shell_side", "CondTemp_C", Fixed(g.Between(30, 45), 2)});
    e.push_back({"shell_side", "Medium_no", std::to_string(medium)});
    return duty;
}

// ---------------------------------------------------------------------------------------------
// Running and checking

// One run of the executable and what it answered.
struct Run {
    std::string input;
    std::string output;  // empty when the run wrote no answer
    int status = -1;
    TransferOutput answer;
    std::vector<std::string> violations;

    std::optional<double> Number(const std::string& key) const {
        const auto it = answer.values.find(key);
        if (it == answer.values.end()) return std::nullopt;
        char* end = nullptr;
        const double value = std::strtod(it->second.c_str(), &end);
        if (end == it->second.c_str() || *end != '\0') return std::nullopt;
        return value;
    }
    // A result: plates above 0 and no error 103.
    bool HasResult() const {
        const auto plates = Number("plate_side/Number_of_plates");
        return plates && *plates > 0 && !answer.HasError(103);
    }
};

Run RunInput(const TransferFolder& folder, const std::vector<Element>& input) {
    Run run;
    run.input = TransferInput(input);
    folder.WriteInput(run.input);
    std::error_code ec;
    fs::remove(folder.output(), ec);
    run.status = folder.RunUnchecked({folder.folder().string()});
    if (fs::is_regular_file(folder.output(), ec)) {
        run.output = folder.Output();
        run.answer = ParseOutput(run.output);
        run.violations = AnswerRuleViolations(run.input, run.output);
    }
    return run;
}

// An expectation a run did not meet.
struct Finding {
    int run;                  // which run of the duty's round trips, from 1
    std::string trip;         // which rating of the unit: "plain rating", "case 6 at the operating point", ...
    std::string expectation;  // what it missed: "a result", "rule 3", "the same capacity", ...
    std::string detail;
    std::string input, output;
};

// What the round trips of one drawn duty found.
struct Trips {
    bool designed = false;
    int runs = 0;
    std::map<std::string, int> runsByTrip;
    std::string designedAs;  // the design's type designation and capacity, for the messages
    std::vector<Finding> findings;
    // For the twelve performance cases: whether the unit's operating point qualifies, and its
    // plain rating.
    bool wellPosed = false;
    Run plain;
    Run design;
};

class Rater {
public:
    Rater(const TransferFolder& folder, Trips& trips) : folder_(folder), trips_(trips) {}

    Run RunOf(const std::vector<Element>& input, const std::string& trip) {
        ++trips_.runs;
        ++trips_.runsByTrip[trip];
        return RunInput(folder_, input);
    }

    void Note(const std::string& trip, const std::string& expectation, const std::string& detail, const Run& run) {
        trips_.findings.push_back({trips_.runs, trip, expectation, detail, run.input, run.output});
    }

    // Each broken rule is a finding; so is a run that answered nothing. Returns whether the
    // answer has a result, noting a rating that has none.
    bool Answered(const Run& run, const std::string& trip, bool resultExpected) {
        if (run.status != 0 || run.output.empty()) {
            const std::string written = run.output.empty() ? ", no TransOUT.xml" : "";
            Note(trip, "an answer", "exit status " + std::to_string(run.status) + written, run);
            return false;
        }
        for (const auto& v : run.violations) Note(trip, v.substr(0, v.find(':')), v, run);
        if (run.HasResult()) return true;
        if (resultExpected) {
            std::string errors;
            for (const auto& line : run.answer.errorLines) errors += " [" + line + "]";
            Note(trip, "a result", "Number_of_plates " + run.answer.Text("plate_side/Number_of_plates") + errors, run);
        }
        return false;
    }

private:
    const TransferFolder& folder_;
    Trips& trips_;
};

// The unit the design found, as a rating input: the design input at Operation 2 with the size,
// plate type, passes, plate count, connection and shell nozzles the design answered.
std::vector<Element> RatedUnit(const Duty& duty, const Run& design) {
    const auto& a = design.answer;
    Changes unit = {{"general/Operation", "2"},
                    {"general/Size", a.Text("general/Size")},
                    {"plate_side/Plate_type", a.Text("plate_side/Plate_type")},
                    {"plate_side/Number_of_passes", a.Text("plate_side/Number_of_passes")},
                    {"plate_side/Number_of_plates", a.Text("plate_side/Number_of_plates")},
                    {"plate_side/End_Plate_No", a.Text("plate_side/End_Plate_No")}};
    if (duty.kind == Kind::LiquidLiquid || duty.kind == Kind::LiquidGas) {
        unit["shell_side/Number_of_passes"] = a.Text("shell_side/Number_of_passes");
    }
    for (const char* key : {"shell_side/DN_inlet", "shell_side/DN_outlet"}) {
        if (a.Has(key)) unit[key] = a.Text(key);
    }
    return Changed(duty.design, unit);
}

// The answered value of `key` for an input: "" (left out) when the answer lacks it.
std::string Answered(const Run& run, const std::string& key) {
    return run.answer.Has(key) ? run.answer.Text(key) : std::string();
}

// Half a unit of the last digit of a capacity [kW] as the duty prints it (StatedCapacityHalfUnitW):
// whole kW, to the watt for liquid/gas, two significant digits where that leaves fewer.
double CapacityHalfUnitKw(Kind kind, double kw) {
    return StatedCapacityHalfUnitW(DutyKindOf(kind), kw * kWPerKw) / kWPerKw;
}

// The design's capacity times a factor, as a host might leave it in.
std::string CapacityTimes(const Run& design, double factor) {
    return Fixed(design.Number("general/Capacity_kw").value_or(0) * factor, 3);
}

// The plain rating of a two-stream unit: the unit at the design's inlets and flows, its outlets
// and capacity left out.
std::vector<Element> PlainRatingInput(const Duty& duty, const Run& design) {
    Changes streams = {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}};
    for (const char* key : {"plate_side/Flow_Rate_kg_s", "plate_side/Inlet_Temp_C", "shell_side/Flow_Rate_kg_s",
                            "shell_side/Inlet_Temp_C"}) {
        streams[key] = Answered(design, key);
    }
    return Changed(RatedUnit(duty, design), streams);
}

// The plain rating of a two-stream unit and, with `leftIn`, the ratings with the design's outlets
// and capacity left in. Returns the plain rating.
Run RateTwoStreamUnit(const Duty& duty, const Run& design, Rater& rater, bool leftIn) {
    const auto plainInput = PlainRatingInput(duty, design);
    Run plain = rater.RunOf(plainInput, "plain rating");
    if (!rater.Answered(plain, "plain rating", true)) return plain;
    const double designCapacity = design.Number("general/Capacity_kw").value_or(0);
    const double rated = plain.Number("general/Capacity_kw").value_or(-1);
    if (!(rated >= designCapacity - CapacityHalfUnitKw(duty.kind, rated))) {
        rater.Note("plain rating", "at least the design capacity",
                   "Capacity_kw " + plain.answer.Text("general/Capacity_kw") + " below the design's " +
                       design.answer.Text("general/Capacity_kw"),
                   plain);
    }
    for (std::size_t f = 0; leftIn && f < std::size(kLeftInCapacityFactors); ++f) {
        const std::string trip = std::string("outlets and capacity ") + kLeftInCapacityNames[f] + " left in";
        const Changes leftInValues = {
            {"general/Capacity_kw", CapacityTimes(design, kLeftInCapacityFactors[f])},
            {"plate_side/Outlet_Temp_C", Answered(design, "plate_side/Outlet_Temp_C")},
            {"shell_side/Outlet_Temp_C", Answered(design, "shell_side/Outlet_Temp_C")}};
        const auto input = Changed(plainInput, leftInValues);
        const Run run = rater.RunOf(input, trip);
        if (!rater.Answered(run, trip, true)) continue;
        if (run.answer.Text("general/Capacity_kw") != plain.answer.Text("general/Capacity_kw")) {
            rater.Note(trip, "the plain rating's capacity",
                       "Capacity_kw " + run.answer.Text("general/Capacity_kw") + " where the plain rating found " +
                           plain.answer.Text("general/Capacity_kw"),
                       run);
        }
    }
    return plain;
}

// The capacity rating of a condenser or evaporator at the design's plate flow and inlet and its
// saturation temperature, with the outlet and capacity left in too; then the rating of the
// saturation temperature (`saturationKey`) at the design's capacity and plate temperatures, which
// must come out no worse than designed: `noWorse(rated, designed)`.
void RateRefrigerantUnit(const Duty& duty, const Run& design, Rater& rater, const std::string& saturationKey,
                         const std::string& saturationName, const std::function<bool(double, double)>& noWorse) {
    const std::vector<Element> unit = RatedUnit(duty, design);
    Changes streams = {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}};
    for (const char* key : {"plate_side/Flow_Rate_kg_s", "plate_side/Inlet_Temp_C", "shell_side/CondTemp_C",
                            "shell_side/EvapTemp_C", "shell_side/T_vapor_IN_condenser_C",
                            "shell_side/T_subcooled_condenser_C"}) {
        if (design.answer.Has(key)) streams[key] = Answered(design, key);
    }
    const auto plainInput = Changed(unit, streams);
    const Run plain = rater.RunOf(plainInput, "capacity rating");
    if (rater.Answered(plain, "capacity rating", true)) {
        const double designCapacity = design.Number("general/Capacity_kw").value_or(0);
        const double rated = plain.Number("general/Capacity_kw").value_or(-1);
        if (!(rated >= designCapacity - CapacityHalfUnitKw(duty.kind, rated))) {
            rater.Note("capacity rating", "at least the design capacity",
                       "Capacity_kw " + plain.answer.Text("general/Capacity_kw") + " below the design's " +
                           design.answer.Text("general/Capacity_kw"),
                       plain);
        }
        for (std::size_t f = 0; f < std::size(kLeftInCapacityFactors); ++f) {
            const std::string trip = std::string("capacity rating, outlet and capacity ") + kLeftInCapacityNames[f] +
                                     " left in";
            const Changes leftInValues = {
                {"general/Capacity_kw", CapacityTimes(design, kLeftInCapacityFactors[f])},
                {"plate_side/Outlet_Temp_C", Answered(design, "plate_side/Outlet_Temp_C")}};
            const auto input = Changed(plainInput, leftInValues);
            const Run run = rater.RunOf(input, trip);
            if (!rater.Answered(run, trip, true)) continue;
            if (run.answer.Text("general/Capacity_kw") != plain.answer.Text("general/Capacity_kw")) {
                rater.Note(trip, "the capacity rating's capacity",
                           "Capacity_kw " + run.answer.Text("general/Capacity_kw") +
                               " where the capacity rating found " + plain.answer.Text("general/Capacity_kw"),
                           run);
            }
        }
    }
    const std::string trip = saturationName + " rating";
    const Changes atTheDesignDuty = {{saturationKey, ""},
                                     {"plate_side/Flow_Rate_kg_s", ""},
                                     {"general/Capacity_kw", Answered(design, "general/Capacity_kw")},
                                     {"plate_side/Outlet_Temp_C", Answered(design, "plate_side/Outlet_Temp_C")}};
    const auto input = Changed(plainInput, atTheDesignDuty);
    const Run run = rater.RunOf(input, trip);
    if (!rater.Answered(run, trip, true)) return;
    const auto rated = run.Number(saturationKey);
    const auto designed = design.Number(saturationKey);
    if (!rated || !designed || !noWorse(*rated, *designed)) {
        rater.Note(trip, "no worse than designed",
                   saturationName + " " + run.answer.Text(saturationKey) + " against the design's " +
                       design.answer.Text(saturationKey),
                   run);
    }
}

// Designs a duty and runs its round trips (of a two-stream unit without the ratings that leave
// the design's outlets and capacity in, unless `leftIn`); a design without a result is skipped.
Trips RoundTrips(const TransferFolder& folder, const Duty& duty, bool leftIn = true) {
    Trips trips;
    Rater rater(folder, trips);
    trips.design = rater.RunOf(duty.design, "design");
    const Run& design = trips.design;
    const bool designed = rater.Answered(design, "design", false);
    if (!designed) return trips;
    trips.designed = true;
    trips.designedAs =
        design.answer.Text("general/KVDX_Type") + ", " + design.answer.Text("general/Capacity_kw") + " kW";
    switch (duty.kind) {
        case Kind::LiquidLiquid:
        case Kind::LiquidGas:
            trips.plain = RateTwoStreamUnit(duty, design, rater, leftIn);
            break;
        case Kind::Condenser:
            // More area condenses at a lower temperature.
            RateRefrigerantUnit(duty, design, rater, "shell_side/CondTemp_C", "condensing temperature",
                                [](double rated, double designed) {
                                    return rated <= designed + StatedTemperatureHalfUnit();
                                });
            break;
        case Kind::Evaporator:
            // More area evaporates at a higher temperature.
            RateRefrigerantUnit(duty, design, rater, "shell_side/EvapTemp_C", "evaporating temperature",
                                [](double rated, double designed) {
                                    return rated >= designed - StatedTemperatureHalfUnit();
                                });
            break;
    }
    return trips;
}

// ---------------------------------------------------------------------------------------------
// The twelve performance cases of a liquid/liquid unit

enum class Side { Hot, Cold };
enum class Quantity { Inlet, Outlet, Flow };

struct Unknown {
    Side side;
    Quantity quantity;
};

struct PerformanceCase {
    int number;
    Unknown first, second;
};

// The two unknowns of each case; everything else is given, the capacity left out.
constexpr PerformanceCase kPerformanceCases[] = {
    {1, {Side::Hot, Quantity::Outlet}, {Side::Cold, Quantity::Outlet}},
    {2, {Side::Hot, Quantity::Inlet}, {Side::Cold, Quantity::Inlet}},
    {3, {Side::Hot, Quantity::Inlet}, {Side::Cold, Quantity::Outlet}},
    {4, {Side::Hot, Quantity::Outlet}, {Side::Cold, Quantity::Inlet}},
    {5, {Side::Cold, Quantity::Outlet}, {Side::Cold, Quantity::Flow}},
    {6, {Side::Cold, Quantity::Inlet}, {Side::Cold, Quantity::Flow}},
    {7, {Side::Hot, Quantity::Outlet}, {Side::Hot, Quantity::Flow}},
    {8, {Side::Hot, Quantity::Inlet}, {Side::Hot, Quantity::Flow}},
    {9, {Side::Hot, Quantity::Outlet}, {Side::Cold, Quantity::Flow}},
    {10, {Side::Hot, Quantity::Inlet}, {Side::Cold, Quantity::Flow}},
    {11, {Side::Cold, Quantity::Outlet}, {Side::Hot, Quantity::Flow}},
    {12, {Side::Cold, Quantity::Inlet}, {Side::Hot, Quantity::Flow}},
};

std::string KeyOf(const Duty& duty, Unknown u) {
    const bool plate = (u.side == Side::Hot) != duty.shellHot;
    const std::string section = plate ? "plate_side/" : "shell_side/";
    switch (u.quantity) {
        case Quantity::Inlet: return section + "Inlet_Temp_C";
        case Quantity::Outlet: return section + "Outlet_Temp_C";
        case Quantity::Flow: return section + "Flow_Rate_kg_s";
    }
    return section;
}

// The six stream values of an answer.
constexpr const char* kStreamKeys[] = {"plate_side/Flow_Rate_kg_s", "plate_side/Inlet_Temp_C",
                                       "plate_side/Outlet_Temp_C",  "shell_side/Flow_Rate_kg_s",
                                       "shell_side/Inlet_Temp_C",   "shell_side/Outlet_Temp_C"};

// Whether a unit's twelve cases are well posed around its operating point, the plain rating's
// six stream values (itself case 1). The point must be one: the plain rating has a result whose
// streams both carry its capacity within 1 % (a rating that misses that is reported as such).
// And the hot outlet lies clear of the cold outlet, by at least a third of the hot stream's
// temperature change: case 2 (both inlets unknown at given flows and outlets) solves
//   Q · (1 − ε · (1 + C_min/C_max)) = ε · C_min · (Th,out − Tc,out),
// and at the operating point ε · (1 + C_min/C_max) = ΔT_sum / (ΔT_sum + Th,out − Tc,out), ΔT_sum
// the two streams' temperature changes; outlets well apart keep that factor away from 1, so that
// the rounding of the printed outlets moves the inlets found but little. Outlets that cross (a
// unit with much more area than its duty needs reaches such a point) are as well posed as
// outlets that do not.
bool WellPosed(const Duty& duty, const Run& plain) {
    if (!plain.HasResult()) return false;
    const auto capacity = plain.Number("general/Capacity_kw");
    for (const char* side : {"plate_side/", "shell_side/"}) {
        const auto flow = plain.Number(std::string(side) + "Flow_Rate_kg_s");
        const auto cp = plain.Number(std::string(side) + "Spec_Heat_J_kgK");
        const auto in = plain.Number(std::string(side) + "Inlet_Temp_C");
        const auto out = plain.Number(std::string(side) + "Outlet_Temp_C");
        if (!capacity || !flow || !cp || !in || !out) return false;
        if (!(std::fabs(*flow * *cp * std::fabs(*out - *in) / 1000 - *capacity) <= 0.01 * *capacity)) return false;
    }
    const auto hotIn = plain.Number(KeyOf(duty, {Side::Hot, Quantity::Inlet}));
    const auto hotOut = plain.Number(KeyOf(duty, {Side::Hot, Quantity::Outlet}));
    const auto coldOut = plain.Number(KeyOf(duty, {Side::Cold, Quantity::Outlet}));
    if (!hotIn || !hotOut || !coldOut) return false;
    return std::fabs(*hotOut - *coldOut) >= (*hotIn - *hotOut) / 3;
}

// Whether a case's solution lies within the temperatures given around the design point: the
// unknown outlet of cases 5, 7, 9 and 11 lies between the two inlets given, whatever the area.
bool SolvedWithinTheGivenTemperatures(int number) { return number == 5 || number == 7 || number == 9 || number == 11; }

// The six stream values in the order hot inlet, hot outlet, cold inlet, cold outlet, hot flow,
// cold flow.
using Streams = std::array<double, 6>;

std::size_t IndexOf(Unknown u) {
    const std::size_t stream = u.side == Side::Hot ? 0 : 1;
    switch (u.quantity) {
        case Quantity::Inlet: return 2 * stream;
        case Quantity::Outlet: return 2 * stream + 1;
        case Quantity::Flow: return 4 + stream;
    }
    return 0;
}

constexpr Unknown kStreamValues[] = {{Side::Hot, Quantity::Inlet},  {Side::Hot, Quantity::Outlet},
                                     {Side::Cold, Quantity::Inlet}, {Side::Cold, Quantity::Outlet},
                                     {Side::Hot, Quantity::Flow},   {Side::Cold, Quantity::Flow}};

// The range a rating searches, as the documentation states it: unknown temperatures between
// absolute zero and 1000 °C; where one stream is given whole, the other's unknown flow at most
// 1000 times the given one's.
constexpr double kAbsoluteZero = -273.15;      // °C
constexpr double kHottestSolved = 1000;        // °C
constexpr double kLargestFlowRatio = 1000;
// Candidates of a case's free parameter scanned where its rating has no result.
constexpr int kScanCandidates = 40;

// A case's states along its free parameter, from the four values it works from: the duty Q where
// both flows are known or one follows from the duty, else the temperature change of the stream
// whose flow is unknown (the other stream, given whole, fixing Q).
class CaseModel {
public:
    CaseModel(const PerformanceCase& c, const Streams& known, double hotCp, double coldCp)
        : known_(known), cp_{hotCp, coldCp} {
        for (const Unknown u : {c.first, c.second}) unknown_[IndexOf(u)] = true;
        for (std::size_t s = 0; s < 2; ++s) {
            changing_[s] = unknown_[4 + s] && (unknown_[2 * s] || unknown_[2 * s + 1]);
        }
        if (changing_[0]) duty_ = (known[3] - known[2]) * known[5] * coldCp;
        if (changing_[1]) duty_ = (known[0] - known[1]) * known[4] * hotCp;
    }

    bool ByChange() const { return changing_[0] || changing_[1]; }

    // The six values and the duty at p.
    Streams At(double p, double& duty) const {
        Streams v = known_;
        duty = ByChange() ? duty_ : p;
        for (std::size_t s = 0; s < 2; ++s) {
            const bool hot = s == 0;
            const double change = changing_[s] ? p : duty / (known_[4 + s] * cp_[s]);
            if (unknown_[2 * s]) v[2 * s] = hot ? known_[1] + change : known_[3] - change;       // inlet
            if (unknown_[2 * s + 1]) v[2 * s + 1] = hot ? known_[0] - change : known_[2] + change;  // outlet
            if (unknown_[4 + s]) {
                const double streamChange = changing_[s] ? p : std::fabs(known_[2 * s] - known_[2 * s + 1]);
                v[4 + s] = duty / (cp_[s] * streamChange);
            }
        }
        return v;
    }

    // The first and last candidate of the range.
    std::pair<double, double> Range() const {
        double last = INFINITY;
        for (std::size_t s = 0; s < 2; ++s) {
            const bool hot = s == 0;
            // An unknown temperature rises (hot inlet, cold outlet) or falls (hot outlet, cold inlet)
            // from its stream's other temperature.
            for (const bool inlet : {true, false}) {
                if (!unknown_[2 * s + (inlet ? 0 : 1)]) continue;
                const double from = known_[2 * s + (inlet ? 1 : 0)];
                const bool rises = hot == inlet;
                const double room = rises ? kHottestSolved - from : from - kAbsoluteZero;
                last = std::min(last, changing_[s] ? room : room * known_[4 + s] * cp_[s]);
            }
        }
        if (!ByChange()) return {last * 1e-6, last};
        const std::size_t s = changing_[0] ? 0 : 1;
        return {duty_ / (cp_[s] * kLargestFlowRatio * known_[5 - s]), last};
    }

private:
    Streams known_;
    std::array<double, 2> cp_;
    std::array<bool, 6> unknown_{};
    std::array<bool, 2> changing_{};
    double duty_ = 0;
};

std::string Precise(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The sign of what the unit transfers at a candidate's inlets and flows less what the candidate's
// streams exchange (its case-1 rating against its duty), where the printed figures decide it:
// +1, −1, or 0 where they do not. A candidate whose inlets let no heat flow transfers nothing.
int TransferSide(const Duty& duty, const Run& rating, const Streams& v, double candidateDuty, double hotCp,
                 double coldCp) {
    const auto Figure = [&](Unknown u) { return rating.Number(KeyOf(duty, u)); };
    if (!rating.HasResult()) return rating.answer.HasError(104) && v[0] <= v[2] ? -1 : 0;
    const auto capacity = rating.Number("general/Capacity_kw");
    const auto hotOut = Figure({Side::Hot, Quantity::Outlet});
    const auto coldOut = Figure({Side::Cold, Quantity::Outlet});
    if (!capacity || !hotOut || !coldOut) return 0;
    const double half = StatedCapacityHalfUnitW(DutyKindOf(duty.kind), kWPerKw * *capacity);  // W
    const double tHalf = StatedTemperatureHalfUnit();                                       // K
    double low = kWPerKw * *capacity - half, high = kWPerKw * *capacity + half;
    const double hotRate = v[4] * hotCp, coldRate = v[5] * coldCp;
    low = std::max({low, hotRate * (v[0] - *hotOut - tHalf), coldRate * (*coldOut - tHalf - v[2])});
    high = std::min({high, hotRate * (v[0] - *hotOut + tHalf), coldRate * (*coldOut + tHalf - v[2])});
    if (low > candidateDuty) return 1;
    if (high < candidateDuty) return -1;
    return 0;
}

// The specific heats [J/(kg·K)] of the hot and the cold stream of a unit's input.
std::pair<double, double> SpecificHeats(const Duty& duty, const std::vector<Element>& unit) {
    const auto cp = [&](const char* side) -> double {
        for (const auto& e : unit) {
            if (e.section == side && e.name == "Spec_Heat_J_kgK") return std::stod(e.value);
        }
        return NAN;
    };
    return {cp(duty.shellHot ? "shell_side" : "plate_side"), cp(duty.shellHot ? "plate_side" : "shell_side")};
}

// The rating input of both inlets and flows (case 1) of the unit at six stream values.
std::vector<Element> BothInletsAndFlows(const Duty& duty, const std::vector<Element>& unit, const Streams& v) {
    Changes inlets = {{"general/Capacity_kw", ""},
                      {KeyOf(duty, {Side::Hot, Quantity::Outlet}), ""},
                      {KeyOf(duty, {Side::Cold, Quantity::Outlet}), ""}};
    for (const Unknown u : {Unknown{Side::Hot, Quantity::Inlet}, Unknown{Side::Cold, Quantity::Inlet},
                            Unknown{Side::Hot, Quantity::Flow}, Unknown{Side::Cold, Quantity::Flow}}) {
        inlets[KeyOf(duty, u)] = Precise(v[IndexOf(u)]);
    }
    return Changed(unit, inlets);
}

// Whether a case of the unit has an operating point in the range its rating searches, decided by
// the model and not by the rating of that case: the case's free parameter is scanned over the
// range in `candidates` states in equal ratios, each candidate rated with both inlets and flows
// given (case 1). Where one candidate's unit transfers more than its streams exchange and the
// next one's less, or the reverse, an operating point lies between them: the two candidates,
// described. Empty where the scan shows none.
std::string OperatingPointSeen(const Duty& duty, const std::vector<Element>& unit, const PerformanceCase& c,
                               const Streams& known, Rater& rater, int candidates) {
    const auto [hotCp, coldCp] = SpecificHeats(duty, unit);
    const CaseModel model(c, known, hotCp, coldCp);
    const auto [first, last] = model.Range();
    if (!(first > 0 && last > first)) return "";
    const std::string scan = "case scan";
    int previousSide = 0;
    std::string previous;
    for (int k = 0; k < candidates; ++k) {
        const double p = first * std::pow(last / first, static_cast<double>(k) / (candidates - 1));
        double candidateDuty = 0;
        const Streams v = model.At(p, candidateDuty);
        const Run run = rater.RunOf(BothInletsAndFlows(duty, unit, v), scan);
        rater.Answered(run, scan, !(v[0] <= v[2]));
        const int side = TransferSide(duty, run, v, candidateDuty, hotCp, coldCp);
        if (side == 0) continue;
        const std::string shown = "candidate " + Precise(p) + " (duty " + Precise(candidateDuty) + " W, rated " +
                                  run.answer.Text("general/Capacity_kw") + " kW)";
        if (previousSide != 0 && side != previousSide) {
            return "the unit transfers " + std::string(previousSide > 0 ? "more" : "less") +
                   " than its streams exchange at " + previous + " and " + (side > 0 ? "more" : "less") + " at " +
                   shown;
        }
        previousSide = side;
        previous = shown;
    }
    return "";
}

// A case of the unit without a result: where the scan of its free parameter (OperatingPointSeen,
// kScanCandidates states) shows an operating point, the case should have found it.
void ExpectNoOperatingPoint(const Duty& duty, const std::vector<Element>& unit, const PerformanceCase& c,
                            const Streams& known, const std::string& trip, const Run& caseRun, Rater& rater) {
    const std::string seen = OperatingPointSeen(duty, unit, c, known, rater, kScanCandidates);
    if (!seen.empty()) rater.Note(trip, "no result only where no operating point exists", seen, caseRun);
}

// Rates the unit through its cases (for a liquid/liquid unit all twelve, case 1 being the plain
// rating; for a liquid/gas unit the hot inlet with the cold outlet, case 4, and the hot outlet
// with the cold inlet, case 3) around two points:
//   - its operating point, where each case has the operating point itself as a solution: each
//     must give a result where the point is well posed (WellPosed);
//   - the design point (the design's six stream values), which a unit with more area than its
//     duty needs does not reach. Cases 5, 7, 9 and 11 have a solution there all the same, within
//     the given temperatures: the unknown flow moves continuously from a duty the unit exceeds
//     (the design point's own flow: the plain rating transfers at least the design duty) to
//     one it cannot reach, and each must give a result.
// Every other case either has a result, which keeps every rule, or has no operating point in
// the range the rating searches: its free parameter scanned over that range, candidate by
// candidate rated with both inlets and flows given, never shows the unit's transfer crossing the
// heat the candidate's streams exchange (ExpectNoOperatingPoint). Case 2 has none once
// ε · (1 + C_min/C_max) passes 1; cases 6 and 8 none once an unlimited flow of the one stream at
// its given outlet already carries the other beyond its given outlet; cases 3, 4, 10 and 12 none
// where the inlet they need lies beyond 1000 °C.
void RatePerformanceCases(const Duty& duty, Trips& trips, Rater& rater, const std::vector<int>& cases) {
    const Run& design = trips.design;
    const Run& plain = trips.plain;
    const std::vector<Element> unit = Changed(RatedUnit(duty, design), {{"general/Capacity_kw", ""}});
    for (const Run* point : {&plain, &design}) {
        const bool operating = point == &plain;
        Changes values;
        Streams known{};
        for (const Unknown u : kStreamValues) {
            const std::string key = KeyOf(duty, u);
            values[key] = Answered(*point, key);
            known[IndexOf(u)] = point->Number(key).value_or(NAN);
        }
        for (const auto& c : kPerformanceCases) {
            if (std::find(cases.begin(), cases.end(), c.number) == cases.end()) continue;
            Changes input = values;
            input[KeyOf(duty, c.first)] = "";
            input[KeyOf(duty, c.second)] = "";
            const std::string trip =
                "case " + std::to_string(c.number) + (operating ? " at the operating point" : " at the design point");
            const bool resultExpected = operating ? trips.wellPosed
                                                  : duty.kind == Kind::LiquidLiquid &&
                                                        SolvedWithinTheGivenTemperatures(c.number);
            const Run run = rater.RunOf(Changed(unit, input), trip);
            if (rater.Answered(run, trip, resultExpected) || resultExpected || run.answer.HasError(104)) continue;
            ExpectNoOperatingPoint(duty, unit, c, known, trip, run, rater);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The tests

// Runs `work(worker folder, index)` for indices 0 .. count − 1 on the worker threads.
void OnWorkers(std::size_t count, const std::function<void(const TransferFolder&, std::size_t)>& work) {
    std::vector<std::unique_ptr<TransferFolder>> folders;
    for (int w = 0; w < kWorkers; ++w) folders.push_back(std::make_unique<TransferFolder>("_" + std::to_string(w)));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (std::size_t i = next++; i < count; i = next++) work(*folders[static_cast<std::size_t>(w)], i);
        });
    }
    for (auto& worker : workers) worker.join();
}

// Reports every finding with the whole input and answer; prints, for each kind of run, how many
// runs there were, how many missed an expectation, and how many missed each.
void Report(const std::vector<Duty>& duties, const std::vector<Trips>& trips) {
    struct Tally {
        int runs = 0;
        std::set<std::pair<std::size_t, int>> missed;  // (duty, run)
        std::map<std::string, std::set<std::pair<std::size_t, int>>> byExpectation;
    };
    std::map<std::string, Tally> tallies;
    int runs = 0;
    for (std::size_t i = 0; i < duties.size(); ++i) {
        runs += trips[i].runs;
        for (const auto& [trip, n] : trips[i].runsByTrip) tallies[trip].runs += n;
        for (const auto& f : trips[i].findings) {
            tallies[f.trip].missed.insert({i, f.run});
            tallies[f.trip].byExpectation[f.expectation].insert({i, f.run});
            ADD_FAILURE() << NameOf(duties[i].kind) << " duty " << duties[i].number << " (designed "
                          << (trips[i].designedAs.empty() ? "without a result" : trips[i].designedAs) << "), " << f.trip
                          << ": expected " << f.expectation << "\n  " << f.detail << "\n--- TransIN.xml ---\n"
                          << f.input << "--- TransOUT.xml ---\n"
                          << f.output;
        }
    }
    std::printf("%d runs\n", runs);
    for (const auto& [trip, tally] : tallies) {
        std::printf("  %s: %zu of %d runs missed an expectation\n", trip.c_str(), tally.missed.size(), tally.runs);
        for (const auto& [expectation, missed] : tally.byExpectation) {
            std::printf("      %3zu x %s\n", missed.size(), expectation.c_str());
        }
    }
}

// Designs the drawn duties of one kind and rates each designed unit.
void RoundTripsOfKind(Kind kind, std::uint64_t seed) {
    SplitMix64 g(seed);
    std::vector<Duty> duties;
    for (int n = 1; n <= kDutiesPerKind; ++n) {
        switch (kind) {
            case Kind::LiquidLiquid: duties.push_back(DrawLiquidLiquid(g, n, kPassPairs, {1.0 / 3.0, 1.5})); break;
            case Kind::Condenser: duties.push_back(DrawCondenser(g, n)); break;
            case Kind::Evaporator: duties.push_back(DrawEvaporator(g, n)); break;
            case Kind::LiquidGas: duties.push_back(DrawLiquidGas(g, n, kGasPassPairs)); break;
        }
    }
    std::vector<Trips> trips(duties.size());
    OnWorkers(duties.size(),
              [&](const TransferFolder& folder, std::size_t i) { trips[i] = RoundTrips(folder, duties[i]); });
    const auto designed = std::count_if(trips.begin(), trips.end(), [](const Trips& t) { return t.designed; });
    std::printf("%s: %td of %zu drawn duties designed\n", NameOf(kind), designed, duties.size());
    // Most drawn duties are designable: the round trips do not pass on nothing.
    EXPECT_GE(designed * 5, static_cast<std::ptrdiff_t>(duties.size()) * 4)
        << designed << " of " << duties.size() << " designs have a result";
    Report(duties, trips);
}

TEST(RatingRoundTrip, LiquidLiquidUnitsRateTheirDesignDuty) { RoundTripsOfKind(Kind::LiquidLiquid, 0x11D0A11E5ULL); }
TEST(RatingRoundTrip, CondensersRateTheirDesignDuty) { RoundTripsOfKind(Kind::Condenser, 0xC0DE5A7E2ULL); }
TEST(RatingRoundTrip, EvaporatorsRateTheirDesignDuty) { RoundTripsOfKind(Kind::Evaporator, 0xE7A90A7E3ULL); }
TEST(RatingRoundTrip, LiquidGasUnitsRateTheirDesignDuty) { RoundTripsOfKind(Kind::LiquidGas, 0x6A5E4ULL); }

// The performance cases of the first designed units of drawn duties: each case around the unit's
// operating point and around its design point (RatePerformanceCases). The outlets of the
// liquid/liquid duties are drawn from a third of the hot stream's change apart to three times it,
// so that the units' operating points are of every kind: well posed for every case, with outlets
// that nearly meet or that cross.
void PerformanceCasesOfKind(Kind kind, std::uint64_t seed, const std::vector<int>& cases) {
    SplitMix64 g(seed);
    std::vector<Duty> duties;
    for (int n = 1; n <= kPerformanceUnitsDrawn; ++n) {
        duties.push_back(kind == Kind::LiquidGas ? DrawLiquidGas(g, n, kGasPassPairs)
                                                 : DrawLiquidLiquid(g, n, kPassPairs, {1.0 / 3.0, 3.0}));
    }
    std::vector<Trips> trips(duties.size());
    OnWorkers(duties.size(), [&](const TransferFolder& folder, std::size_t i) {
        trips[i] = RoundTrips(folder, duties[i], false);
        trips[i].wellPosed = trips[i].designed && WellPosed(duties[i], trips[i].plain);
    });
    std::vector<std::size_t> units;
    for (std::size_t i = 0; i < duties.size() && units.size() < kPerformanceUnits; ++i) {
        if (trips[i].designed && trips[i].plain.HasResult()) units.push_back(i);
    }
    const auto wellPosed = std::count_if(units.begin(), units.end(), [&](std::size_t i) { return trips[i].wellPosed; });
    std::printf("%zu designed units of %zu drawn duties, %td of them well posed\n", units.size(), duties.size(),
                wellPosed);
    ASSERT_EQ(units.size(), kPerformanceUnits) << "too few designed units";
    // Both kinds of operating point are rated: where every case must find it, and where the rounding
    // of the printed values may leave a case without one.
    EXPECT_GE(wellPosed * 3, static_cast<std::ptrdiff_t>(kPerformanceUnits)) << "too few well-posed units";
    OnWorkers(units.size(), [&](const TransferFolder& folder, std::size_t u) {
        Rater rater(folder, trips[units[u]]);
        RatePerformanceCases(duties[units[u]], trips[units[u]], rater, cases);
    });
    std::vector<Duty> rated;
    std::vector<Trips> ratedTrips;
    for (std::size_t i : units) {
        rated.push_back(duties[i]);
        ratedTrips.push_back(trips[i]);
    }
    Report(rated, ratedTrips);
}

TEST(RatingRoundTrip, LiquidLiquidUnitsSolveEveryPerformanceCaseThatHasAnOperatingPoint) {
    PerformanceCasesOfKind(Kind::LiquidLiquid, 0x12CA5E5ULL, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

TEST(RatingRoundTrip, LiquidGasUnitsSolveEachCaseThatHasAnOperatingPoint) {
    // The hot inlet with the cold outlet (case 4), the hot outlet with the cold inlet (case 3).
    PerformanceCasesOfKind(Kind::LiquidGas, 0x6A5C45E5ULL, {3, 4});
}

// ---------------------------------------------------------------------------------------------
// Outlets that meet or cross

// Candidates of the fine scan that decides whether a case has an operating point.
constexpr int kFineScanCandidates = 120;

// Half a unit of the last digit to which a rating states a solved temperature or flow, by the rule
// the answer states it by: the hundredth, and for a flow below 0.1 kg/s half a unit of its second
// significant digit (StatedFlowHalfUnit).
double StatedHalfUnit(Quantity quantity, double value) {
    return quantity == Quantity::Flow ? StatedFlowHalfUnit(value) : StatedTemperatureHalfUnit();
}

// What keeps a rating's answer of a case from stating an operating point of the unit; empty when
// it states one. Rated with both inlets and flows (case 1) as the answer states them, the unit
// must give the answer's outlets. The case's two solved values are stated to their last digit
// only, so the case-1 ratings run at each corner of the box half a unit either side of them; in
// counter flow each outlet rises or falls steadily with each inlet and flow, so the outlets at the
// corners bound those of every point in the box, and each outlet the answer states must lie
// within them, widened by half a hundredth (the case-1 answers' own rounding).
std::string NotReproduced(const Duty& duty, const std::vector<Element>& unit, const PerformanceCase& c,
                          const Run& answer, Rater& rater) {
    Streams stated{};
    for (const Unknown u : kStreamValues) stated[IndexOf(u)] = answer.Number(KeyOf(duty, u)).value_or(NAN);
    const std::size_t hotOut = IndexOf({Side::Hot, Quantity::Outlet});
    const std::size_t coldOut = IndexOf({Side::Cold, Quantity::Outlet});
    std::pair<double, double> bounds[2] = {{INFINITY, -INFINITY}, {INFINITY, -INFINITY}};  // hot, cold outlet
    for (const double first : {-1.0, 1.0}) {
        for (const double second : {-1.0, 1.0}) {
            Streams v = stated;
            v[IndexOf(c.first)] += first * StatedHalfUnit(c.first.quantity, stated[IndexOf(c.first)]);
            v[IndexOf(c.second)] += second * StatedHalfUnit(c.second.quantity, stated[IndexOf(c.second)]);
            const std::string trip = "case 1 at the answer";
            const Run run = rater.RunOf(BothInletsAndFlows(duty, unit, v), trip);
            if (!rater.Answered(run, trip, true)) return "no case-1 result at its inlets and flows";
            for (const std::size_t outlet : {hotOut, coldOut}) {
                const double rated = run.Number(KeyOf(duty, kStreamValues[outlet])).value_or(NAN);
                auto& [low, high] = bounds[outlet == hotOut ? 0 : 1];
                low = std::min(low, rated);
                high = std::max(high, rated);
            }
        }
    }
    std::string missed;
    for (const std::size_t outlet : {hotOut, coldOut}) {
        const auto [low, high] = bounds[outlet == hotOut ? 0 : 1];
        const double half = StatedTemperatureHalfUnit();
        if (!(stated[outlet] >= low - half - 1e-9 && stated[outlet] <= high + half + 1e-9)) {
            missed += std::string(outlet == hotOut ? " hot" : " cold") + " outlet " + Precise(stated[outlet]) +
                      " outside the " + Precise(low) + " to " + Precise(high) + " that case 1 gives";
        }
    }
    return missed;
}

// A unit rated for outlets that meet or cross, the hot outlet at or below the cold outlet: each
// case that works from both outlets (2, 6, 8, 10, 12), around six stream values of which it takes
// four. An end difference then opens where the search starts: the unit transfers nothing there,
// but the counter-flow mean of an end difference ε falls only like 1/ln(1/ε), so that right beyond
// the start it may transfer more than the streams exchange already, and unless a crossing from
// less to more lies clear of the start (a trickle of the stream whose flow is solved, leaving at
// the other stream's inlet) the operating point is the crossing from more to less further on.
// Whether a case has an operating point is decided by
// the fine scan of its free parameter (OperatingPointSeen), which must find what the row says it
// finds: the rating must answer there, with a point that case 1 reproduces (NotReproduced), and
// answer 103 where the scan finds none.
struct MeetingOutlets {
    const char* what;
    bool threePasses;             // the design's pack in three passes a side
    Streams values;               // hot inlet, outlet, cold inlet, outlet [°C], hot flow, cold flow [kg/s]
    std::vector<int> withAPoint;  // the cases the scan finds an operating point for
};

void RateMeetingOutlets(const std::vector<MeetingOutlets>& rows) {
    const Duty duty{Kind::LiquidLiquid, 1, GoldenInput("liquid-liquid-design")};
    Trips designTrips;
    const TransferFolder designFolder("_design");
    Rater designRater(designFolder, designTrips);
    const Run design = designRater.RunOf(duty.design, "design");
    ASSERT_TRUE(design.HasResult()) << design.output;
    ASSERT_EQ(design.answer.Text("general/KVDX_Type"), "3KK-36/1/1");
    const std::vector<Element> onePass = Changed(RatedUnit(duty, design), {{"general/Capacity_kw", ""}});
    const std::vector<Element> threePasses =
        Changed(onePass, {{"plate_side/Number_of_passes", "3"}, {"shell_side/Number_of_passes", "3"}});
    std::vector<Duty> duties(rows.size(), duty);
    std::vector<Trips> trips(rows.size());
    OnWorkers(rows.size(), [&](const TransferFolder& folder, std::size_t i) {
        const MeetingOutlets& row = rows[i];
        trips[i].designedAs = row.what;
        Rater rater(folder, trips[i]);
        const std::vector<Element>& unit = row.threePasses ? threePasses : onePass;
        Changes values;
        for (const Unknown u : kStreamValues) values[KeyOf(duty, u)] = Precise(row.values[IndexOf(u)]);
        for (const auto& c : kPerformanceCases) {
            if (c.number != 2 && c.number != 6 && c.number != 8 && c.number != 10 && c.number != 12) continue;
            Changes input = values;
            input[KeyOf(duty, c.first)] = "";
            input[KeyOf(duty, c.second)] = "";
            const std::string trip = "case " + std::to_string(c.number);
            const Run run = rater.RunOf(Changed(unit, input), trip);
            const std::string seen = OperatingPointSeen(duty, unit, c, row.values, rater, kFineScanCandidates);
            const bool named =
                std::find(row.withAPoint.begin(), row.withAPoint.end(), c.number) != row.withAPoint.end();
            if (seen.empty() == named) {
                rater.Note(trip,
                           named ? "the scan finds the operating point the row names"
                                 : "no operating point, as the row says",
                           seen, run);
            }
            if (!rater.Answered(run, trip, !seen.empty())) {
                if (seen.empty() && !run.answer.HasError(103)) rater.Note(trip, "103", "no result without 103", run);
                continue;
            }
            if (seen.empty()) {
                rater.Note(trip, "103 where the scan finds no operating point",
                           "Capacity_kw " + run.answer.Text("general/Capacity_kw"), run);
            }
            const std::string missed = NotReproduced(duty, unit, c, run, rater);
            if (!missed.empty()) rater.Note(trip, "an operating point that case 1 reproduces", missed, run);
        }
    });
    Report(duties, trips);
}

TEST(RatingRoundTrip, OutletsThatMeetOrCrossAnswerWhereTheUnitHasAnOperatingPoint) {
    RateMeetingOutlets({
        // Hot water entering at 69.22 °C with 1.914 kg/s of cold water leaves the example's
        // 3KK-36/1/1 at 50 °C, the cold water at 49.99 °C (240 kW).
        {"equal outlets of 50 °C", false, {69.22, 50, 20, 50, 2.98, 1.914}, {6, 8, 10, 12}},
        {"the hot outlet 0.1 K below the cold outlet", false, {69.22, 49.9, 20, 50, 2.98, 1.914}, {6, 8, 10, 12}},
        // No hot inlet up to 1000 °C with any cold flow brings the cold water so far past the hot
        // outlet, nor any cold inlet and hot flow, nor any pair of inlets.
        {"the hot outlet 5 K below the cold outlet", false, {69.22, 45, 20, 50, 2.98, 1.914}, {6, 8}},
        // The same pack in three passes a side: hot water entering at 80 °C with 6 kg/s against
        // 13.94 kg/s of cold from 20 °C leaves at 38.08 °C, the cold water at 38.09 °C (1054 kW).
        {"three passes a side, equal outlets of 38.1 °C", true, {80, 38.1, 20, 38.1, 6, 13.94}, {6, 8, 10, 12}},
        {"three passes a side, the hot outlet 0.1 K below the cold", true, {80, 38, 20, 38.1, 6, 13.94},
         {2, 6, 8, 10, 12}},
        {"three passes a side, the hot outlet 4 K below the cold", true, {80, 36, 20, 40, 6, 13.94}, {6, 8}},
    });
}

// The flows by which a unit's design flows are scaled, one side at a time.
constexpr double kFlowFactors[] = {0.01, 0.03, 0.1, 0.3, 3, 10};

// Designed units of every pass pair rated at their design's inlets with either flow scaled from
// a hundredth to ten times the design's: two streams entering at different temperatures with
// positive flows always have an operating point, so every rating has a result.
void FlowPairsOfKind(Kind kind, std::uint64_t seed) {
    SplitMix64 g(seed);
    std::vector<Duty> duties;
    for (int n = 1; n <= kFlowPairDuties; ++n) {
        duties.push_back(kind == Kind::LiquidGas ? DrawLiquidGas(g, n, kEveryGasPassPair)
                                                 : DrawLiquidLiquid(g, n, kEveryPassPair, {1.0 / 3.0, 3.0}));
    }
    std::vector<Trips> trips(duties.size());
    OnWorkers(duties.size(), [&](const TransferFolder& folder, std::size_t i) {
        Trips& t = trips[i];
        Rater rater(folder, t);
        t.design = rater.RunOf(duties[i].design, "design");
        if (!rater.Answered(t.design, "design", false)) return;
        t.designed = true;
        t.designedAs = t.design.answer.Text("general/KVDX_Type");
        const std::vector<Element> plain = PlainRatingInput(duties[i], t.design);
        for (const char* flowKey : {"plate_side/Flow_Rate_kg_s", "shell_side/Flow_Rate_kg_s"}) {
            const double flow = t.design.Number(flowKey).value_or(NAN);
            for (const double factor : kFlowFactors) {
                const std::string trip = "both inlets and flows, one flow scaled";
                const Run run = rater.RunOf(Changed(plain, {{flowKey, Precise(flow * factor)}}), trip);
                rater.Answered(run, trip, true);
            }
        }
    });
    const auto designed = std::count_if(trips.begin(), trips.end(), [](const Trips& t) { return t.designed; });
    std::printf("%s: %td of %zu drawn duties designed\n", NameOf(kind), designed, duties.size());
    EXPECT_GE(designed * 2, static_cast<std::ptrdiff_t>(duties.size())) << "too few designs to rate";
    std::set<std::pair<int, int>> passPairs;
    for (std::size_t i = 0; i < duties.size(); ++i) {
        if (!trips[i].designed) continue;
        const auto passes = [&](const char* side) {
            return static_cast<int>(trips[i].design.Number(std::string(side) + "/Number_of_passes").value_or(0));
        };
        passPairs.insert({passes("plate_side"), passes("shell_side")});
    }
    std::printf("%zu pass pairs designed\n", passPairs.size());
    Report(duties, trips);
}

TEST(RatingRoundTrip, LiquidLiquidUnitsRateEveryFlowPairAtTheirDesignInlets) {
    FlowPairsOfKind(Kind::LiquidLiquid, 0xF10A9A125ULL);
}

TEST(RatingRoundTrip, LiquidGasUnitsRateEveryFlowPairAtTheirDesignInlets) {
    FlowPairsOfKind(Kind::LiquidGas, 0xF10A6A5ULL);
}

}  // namespace
}  // namespace dravomant::testing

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
//   - a liquid/liquid unit solves each of the twelve performance cases, two of the six stream
//     values (two flows, four temperatures) unknown, around the operating point it reaches at
//     the design's inlets and flows, where each case has that very point as a solution; around
//     the design point it solves the cases that have a solution there within the given
//     temperatures for a unit with more area than its duty needs, and answers the others
//     without a result or with one that keeps every rule (see RatePerformanceCases).
// Every answer keeps the rules of a duty answer (support/answer_rules.h); every rating has a
// result. A drawn duty whose design has no result is skipped and counted; most designs must
// have one, so that no test passes on nothing.
//
// The design's streams are drawn so that they come back exactly: flows with two decimals and
// temperatures with two, as the answers print them, the capacity in whole kW, and each side's
// cp chosen (to six decimals) so that flow × cp × temperature change is that capacity. A rating
// then starts from the very streams the design sized for, and no rounding of a printed figure
// can make it fall short.
//
// Work is counted, not timed: 25 duties of each kind, and 100 liquid/liquid duties designed and
// rated once to find 12 units whose operating point is well posed for the twelve performance
// cases (some 1,000 runs in all), each run with the transfer folder's generous process timeout.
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

#include "support/answer_rules.h"
#include "support/split_mix64.h"
#include "support/transfer_folder.h"
#include "support/transfer_output.h"

namespace dravomant::testing {
namespace {

constexpr int kDutiesPerKind = 25;
constexpr std::size_t kPerformanceUnits = 12;
constexpr int kPerformanceUnitsDrawn = 100;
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

// A liquid/gas duty: mostly a hot gas heating water (Hot_side 2), else hot water heating air.
Duty DrawLiquidGas(SplitMix64& g, int number) {
    const std::size_t size = g.Below(4);
    const auto [platePasses, shellPasses] = kGasPassPairs[g.Below(std::size(kGasPassPairs))];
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

// Half a unit of the last digit of the rated capacity as the duty prints it: whole kW, and to the
// watt for liquid/gas.
double CapacityRounding(Kind kind) { return kind == Kind::LiquidGas ? 0.005 : 0.5; }

// The design's capacity times a factor, as a host might leave it in.
std::string CapacityTimes(const Run& design, double factor) {
    return Fixed(design.Number("general/Capacity_kw").value_or(0) * factor, 3);
}

// The plain rating of a two-stream unit and, with `leftIn`, the ratings with the design's outlets
// and capacity left in. Returns the plain rating.
Run RateTwoStreamUnit(const Duty& duty, const Run& design, Rater& rater, bool leftIn) {
    const std::vector<Element> unit = RatedUnit(duty, design);
    Changes streams = {{"general/Capacity_kw", ""}, {"plate_side/Outlet_Temp_C", ""}, {"shell_side/Outlet_Temp_C", ""}};
    for (const char* key : {"plate_side/Flow_Rate_kg_s", "plate_side/Inlet_Temp_C", "shell_side/Flow_Rate_kg_s",
                            "shell_side/Inlet_Temp_C"}) {
        streams[key] = Answered(design, key);
    }
    const auto plainInput = Changed(unit, streams);
    Run plain = rater.RunOf(plainInput, "plain rating");
    if (!rater.Answered(plain, "plain rating", true)) return plain;
    const double designCapacity = design.Number("general/Capacity_kw").value_or(0);
    const double rated = plain.Number("general/Capacity_kw").value_or(-1);
    if (!(rated >= designCapacity - CapacityRounding(duty.kind))) {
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
        if (!(rated >= designCapacity - CapacityRounding(duty.kind))) {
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
                                [](double rated, double designed) { return rated <= designed + 0.005; });
            break;
        case Kind::Evaporator:
            // More area evaporates at a higher temperature.
            RateRefrigerantUnit(duty, design, rater, "shell_side/EvapTemp_C", "evaporating temperature",
                                [](double rated, double designed) { return rated >= designed - 0.005; });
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

// Rates the unit through the twelve cases (case 1 is the plain rating) around two points:
//   - its operating point, where each case has the operating point itself as a solution: each
//     must give a result;
//   - the design point (the design's six stream values), which a unit with more area than its
//     duty needs does not reach. Cases 5, 7, 9 and 11 have a solution there all the same, within
//     the given temperatures: the unknown flow moves continuously from a duty the unit exceeds
//     (the design point's own flow: the plain rating transfers at least the design duty) to
//     one it cannot reach, and each must give a result. The other cases may have none (case 2
//     once ε · (1 + C_min/C_max) passes 1, which the operating point's crossing outlets show;
//     cases 6 and 8 once an unlimited flow of the one stream at its given outlet already
//     carries the other beyond its given outlet), or one far beyond the given temperatures
//     (cases 3, 4, 10 and 12 as ε nears 1: case 3 asks a hot inlet of some 2000 °C of a unit
//     that rates four times its design duty); they may answer without a result, but a result
//     they give keeps every rule.
void RatePerformanceCases(const TransferFolder& folder, const Duty& duty, Trips& trips) {
    Rater rater(folder, trips);
    const Run& design = trips.design;
    const Run& plain = trips.plain;
    const std::vector<Element> unit = Changed(RatedUnit(duty, design), {{"general/Capacity_kw", ""}});
    for (const Run* point : {&plain, &design}) {
        const bool operating = point == &plain;
        Changes values;
        for (const char* key : kStreamKeys) values[key] = Answered(*point, key);
        for (const auto& c : kPerformanceCases) {
            if (c.number == 1) continue;  // the plain rating
            Changes input = values;
            input[KeyOf(duty, c.first)] = "";
            input[KeyOf(duty, c.second)] = "";
            const std::string trip =
                "case " + std::to_string(c.number) + (operating ? " at the operating point" : " at the design point");
            const bool resultExpected = operating || SolvedWithinTheGivenTemperatures(c.number);
            rater.Answered(rater.RunOf(Changed(unit, input), trip), trip, resultExpected);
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
            case Kind::LiquidGas: duties.push_back(DrawLiquidGas(g, n)); break;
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

// The twelve performance cases, on the first well-posed units of the drawn liquid/liquid duties;
// their outlets are drawn well apart (the hot outlet above the cold by 1.5 to 3 times the hot
// stream's change), which keeps most operating points of the designed units well posed.
TEST(RatingRoundTrip, LiquidLiquidUnitsSolveEveryPerformanceCase) {
    SplitMix64 g(0x12CA5E5ULL);
    std::vector<Duty> duties;
    for (int n = 1; n <= kPerformanceUnitsDrawn; ++n) {
        duties.push_back(DrawLiquidLiquid(g, n, kPassPairs, {1.5, 3.0}));
    }
    std::vector<Trips> trips(duties.size());
    OnWorkers(duties.size(), [&](const TransferFolder& folder, std::size_t i) {
        trips[i] = RoundTrips(folder, duties[i], false);
        trips[i].wellPosed = trips[i].designed && WellPosed(duties[i], trips[i].plain);
    });
    std::vector<std::size_t> units;
    for (std::size_t i = 0; i < duties.size(); ++i) {
        if (trips[i].wellPosed) units.push_back(i);
    }
    int searchRuns = 0;
    for (const auto& t : trips) searchRuns += t.runs;
    std::printf("%zu well-posed units of %zu drawn duties (%d runs)\n", units.size(), duties.size(), searchRuns);
    if (units.size() > kPerformanceUnits) units.resize(kPerformanceUnits);
    ASSERT_EQ(units.size(), kPerformanceUnits) << "too few designed units whose operating point is well posed";
    OnWorkers(units.size(), [&](const TransferFolder& folder, std::size_t u) {
        RatePerformanceCases(folder, duties[units[u]], trips[units[u]]);
    });
    std::vector<Duty> rated;
    std::vector<Trips> ratedTrips;
    for (std::size_t i : units) {
        rated.push_back(duties[i]);
        ratedTrips.push_back(trips[i]);
    }
    Report(rated, ratedTrips);
}

}  // namespace
}  // namespace dravomant::testing

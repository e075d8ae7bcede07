#include "support/answer_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/run_error.h"
#include "base/units.h"
#include "construction/min_plates.h"
#include "construction/plate_limit_and_price.h"
#include "duties/common/duty_routes.h"
#include "duties/common/stated_values.h"
#include "properties/data/refrigerant_saturation_data.h"
#include "properties/medium.h"
#include "properties/data/superheat_tables_data.h"
#include "properties/refrigerants/superheated_vapour.h"
#include "thermal/coefficient_tables.h"
#include "thermal/plate_data.h"

namespace dravomant::testing {
namespace {

// The value the reader gives an element the input left out.
constexpr double kMissing = 1e35;
// A computed figure of this magnitude or more stands for a value nothing completed.
constexpr double kNoFigure = 1e30;
// An input value counts as given below this (the engine's reading of a value not given).
constexpr double kGivenBelow = 1e34;
// The closest a condenser's or evaporator's plate outlet comes to the saturation temperature [K]:
// a rating whose unit could carry more states its pinch there.
constexpr double kSaturationApproach = 0.1;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Lines split at CR, LF or CRLF, as the reader splits them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        lines.push_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

// The text between the last `open` before the first `close` that follows it, within the first
// 100 characters of the line: how the reader takes a tag and a value from an input line.
std::string TextBetween(std::string_view line, char open, char close) {
    std::size_t lastOpen = 0, lastClose = 0, i = 0;
    while (true) {
        if (i >= 100 || i == line.size()) break;
        if (lastOpen > 0 && lastClose > lastOpen && line[i - 1] == close) break;
        ++i;
        if (line[i - 1] == open) lastOpen = i;
        if (line[i - 1] == close) lastClose = i;
    }
    if (i >= 100 || lastClose < lastOpen + 1) return {};
    return std::string(line.substr(lastOpen, lastClose - lastOpen - 1));
}

// An input value as the program reads it: commas taken as points, then the engine's lenient
// reading (blanks skipped, the number read up to the first character that cannot continue it,
// "abc" and "" as 0); nothing for a number beyond a double.
std::optional<double> ReadInputNumber(std::string_view text) {
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const std::optional<double> value = ReadLenientNumber(pointed);
    if (!value) return std::nullopt;
    // The reader keeps 15 significant digits; where that rounding leaves the range of a double
    // the value stands as it was.
    char rounded[40];
    std::snprintf(rounded, sizeof rounded, "%.14e", *value);
    return ReadLenientNumber(rounded).value_or(*value);
}

// A figure of the answer: its value and half a unit of its last printed digit.
struct Figure {
    double value;
    double half;
};

// A number as the program prints it ("300", ".24", "-.5", "7E-06", "2.79151943462898E+35");
// nothing for a text.
std::optional<Figure> ReadFigure(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    int digits = 0, decimals = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits, ++decimals;
    }
    if (digits == 0) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        const std::size_t start = ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t digitsStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == digitsStart) return std::nullopt;
        exponent = std::atoi(std::string(text.substr(start, i - start)).c_str());
    }
    if (i != text.size()) return std::nullopt;
    const auto value = ReadLenientNumber(text);
    if (!value) return std::nullopt;
    return Figure{*value, 0.5 * std::pow(10.0, exponent - decimals)};
}

using Interval = ValueRange;

// Half a unit of the last digit an answer states a capacity [kW] to: whole kW (the liquid/gas
// duty's to the watt), the second significant digit where that rounding keeps fewer than two
// (below 10 kW; the liquid/gas duty's below 10 W).
double CapacityHalfUnit(double kw, bool liquidGas) {
    const int decimals = liquidGas ? 3 : 0;
    const double magnitude = std::fabs(kw);
    if (magnitude > 0 && magnitude < std::pow(10.0, 1 - decimals)) {
        return 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 1);
    }
    return 0.5 * std::pow(10.0, -decimals);
}

// Half a unit of the last digit an answer states a flow [kg/s] to: 0.01 kg/s, the second
// significant digit below 0.1 kg/s.
double FlowHalfUnit(double flow) {
    const double magnitude = std::fabs(flow);
    if (magnitude > 0 && magnitude < 0.1) return 0.5 * std::pow(10.0, std::floor(std::log10(magnitude)) - 1);
    return 0.005;
}

// The smallest range holding both.
Interval Hull(const Interval& a, const Interval& b) { return {std::min(a.low, b.low), std::max(a.high, b.high)}; }

// Two numbers the same to the digits the writer keeps (15 significant digits).
bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-13 * std::max(std::fabs(a), std::fabs(b)); }

Interval Around(const Figure& f) { return {f.value - f.half, f.value + f.half}; }

Interval Times(const Interval& a, const Interval& b) {
    const double p[] = {a.low * b.low, a.low * b.high, a.high * b.low, a.high * b.high};
    return {*std::min_element(std::begin(p), std::end(p)), *std::max_element(std::begin(p), std::end(p))};
}

Interval Magnitude(const Interval& a) {
    if (a.low <= 0 && a.high >= 0) return {0, std::max(-a.low, a.high)};
    return {std::min(std::fabs(a.low), std::fabs(a.high)), std::max(std::fabs(a.low), std::fabs(a.high))};
}

// Half a unit of the 15th significant digit of a value: the writer keeps no more, whatever the
// decimals a figure is rounded to.
double FifteenDigitHalf(double value) {
    if (value == 0 || !std::isfinite(value)) return 0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 14);
}

// The logarithmic mean of the two end differences of a counter-flow pair [K], each end the hot
// stream's temperature less the cold one's there: (x − y) / ln(x/y), written as
// (x − y) / ln(1 + (x − y)/y) so that ends that nearly agree keep their digits; equal ends give
// the end itself (its limit). An end not above 0 gives 0, the limit as an end closes: the mean
// grows with each end, from 0 where one closes.
double LogMeanOfEnds(double x, double y) {
    if (!(x > 0) || !(y > 0)) return 0;
    if (x == y) return x;
    return (x - y) / std::log1p((x - y) / y);
}

// The mean temperature difference [K] of a pack whose pass counts differ, from the sum of the two
// counter-flow end differences Σ = (t_hot,in − t_cold,out) + (t_hot,out − t_cold,in) and the
// changes of the streams combined, D = √(Δt_hot² + Δt_cold²): the counter-flow mean
// L = (x − y)/ln(x/y) times the factor of one pass against two, the arrangement whose factor a
// pack of unequal pass counts takes, symmetric in the two streams,
//   F(R, P) = S/(R − 1) · ln((1 − P)/(1 − P·R)) / ln((2 − P(R + 1 − S))/(2 − P(R + 1 + S))),
//   R = Δt_hot/Δt_cold, P = Δt_cold/(t_hot,in − t_cold,in), S = √(R² + 1).
// (1 − P)/(1 − P·R) is x/y, the logarithm L divides by; x − y = Δt_cold·(R − 1); S·Δt_cold = D; and
// 2 − P(R + 1 ∓ S) is (Σ ± D)/(t_hot,in − t_cold,in). So
//   ΔTm = L × F = D / ln((Σ + D)/(Σ − D)).
// Equal heat-capacity rates (R = 1, equal ends) are no special case of it: the R − 1 of the
// factor and the logarithm of the counter-flow mean vanish together there, and at R = 1 it is
// F(1, P) = √2·P/(1 − P) / ln((2 − P(2 − √2))/(2 − P(2 + √2))) times the end difference. Where
// neither stream changes (D = 0) it is Σ/2, the common end difference. It grows with Σ and falls
// with D; where Σ <= D no pass arrangement of this kind reaches the temperatures (the factor has
// no value) and it is 0, its limit at Σ = D.
double UnequalPassesMeanOf(double endSum, double changes) {
    if (!(endSum > 0) || !(endSum > changes)) return 0;
    if (changes == 0) return endSum / 2;
    // ln((Σ + D)/(Σ − D)) = ln(1 + 2D/(Σ − D)): a small D keeps its digits.
    return changes / std::log1p(2 * changes / (endSum - changes));
}

// The refrigerant's heat per kilogram between the states an answer states (rule 12), and ranges
// that hold it over the ranges of those states' temperatures.

void RequireRefrigerant(int medium) {
    if (medium < 1 || medium > 23) Raise(ErrorKind::InvalidArgument);
}

// The latent heat h'' − h' [J/kg] at t [°C].
double LatentHeat(int medium, double t) {
    return Checked(Num(SaturatedVapourEnthalpy(t, medium)) - Num(SaturatedLiquidEnthalpy(t, medium)));
}

// The temperatures [°C] of the saturation table of refrigerant `medium`: h', h'' and cp' run
// straight between them and on along the end segments beyond.
std::vector<double> SaturationTableTemperatures(int medium) {
    std::vector<double> temperatures;
    for (const SaturationPoint& point : RefrigerantSaturationPoints[static_cast<std::size_t>(medium)]) {
        temperatures.push_back(point[0]);
    }
    return temperatures;
}

void Widen(Interval& range, double value) { range = Hull(range, {value, value}); }

constexpr Interval kNoValues = {INFINITY, -INFINITY};

// The values over `range` of a function that runs straight between the `corners`: its extremes
// lie at the range's ends and at the corners inside it.
template <class Function>
Interval OverStraightPieces(const Function& f, const Interval& range, const std::vector<double>& corners) {
    Interval values = kNoValues;
    Widen(values, Checked(f(range.low)));
    Widen(values, Checked(f(range.high)));
    for (const double t : corners) {
        if (t > range.low && t < range.high) Widen(values, Checked(f(t)));
    }
    return values;
}

// The rise [J/kg] above their own saturated vapour that the superheated-vapour tables give a
// vapour, read here from the tables' cells and the grid they were computed at: row r of
// refrigerant `medium` holds the saturated vapour (column 0) and six superheated states at its
// saturation temperature's pressure, at the superheats [K] of their grid temperatures above the
// row's saturation temperature (20 to 120 K, or for water whatever its fixed temperatures give).
// On each row the rise runs straight between those superheats and on along the last segment
// beyond; between two rows it runs straight in the saturation temperature, each row read at the
// same superheat. Between two rows and two successive superheats of either row it is therefore
// bilinear in (saturation temperature, superheat), and its extremes over a box of the two lie at
// the box's corners and at the rows' superheats inside it.
struct SuperheatRow {
    double saturation;         // [°C]
    std::vector<double> knots; // superheats [K], rising from 0
    std::vector<double> rises; // [kJ/kg] at the knots, 0 at the first
};

SuperheatRow RowOfTables(int medium, std::size_t r) {
    const auto& temperatures = SuperheatDataGrid[static_cast<std::size_t>(medium - 1)][r];
    const auto& enthalpies = SuperheatEnthalpyBlocks[static_cast<std::size_t>(medium - 1)][r];
    SuperheatRow row{temperatures[0], {}, {}};
    for (std::size_t c = 0; c < temperatures.size(); ++c) {
        row.knots.push_back(temperatures[c] - temperatures[0]);
        row.rises.push_back(enthalpies[c] - enthalpies[0]);
    }
    return row;
}

// The rise [kJ/kg] of a row at `superheat` [K]: straight between the knots about it, on along the
// first segment below the first and the last beyond the last.
double RiseOnRow(const SuperheatRow& row, double superheat) {
    std::size_t segment = 1;
    while (segment + 1 < row.knots.size() && row.knots[segment] < superheat) ++segment;
    const double from = row.knots[segment - 1], to = row.knots[segment];
    const double share = (superheat - from) / (to - from);
    return Checked(row.rises[segment - 1] + share * (row.rises[segment] - row.rises[segment - 1]));
}

// The rise [J/kg] over saturation temperatures `condensing` between two rows a and b of
// different saturation temperatures (beyond b where the range lies past the last row) and
// superheats from `leastSuperheat` to `mostSuperheat` [K]: its extremes over that box, each row's
// share straight in the saturation temperature; never below 0, as the engine never takes it so.
Interval RiseBetweenRows(const SuperheatRow& a, const SuperheatRow& b, const Interval& condensing,
                         double leastSuperheat, double mostSuperheat) {
    std::vector<double> superheats = {leastSuperheat, mostSuperheat};
    for (const SuperheatRow* row : {&a, &b}) {
        for (const double knot : row->knots) {
            if (knot > leastSuperheat && knot < mostSuperheat) superheats.push_back(knot);
        }
    }
    Interval rise = kNoValues;
    for (const double t : {condensing.low, condensing.high}) {
        const double share = (t - a.saturation) / (b.saturation - a.saturation);
        for (const double s : superheats) {
            const double onA = RiseOnRow(a, s), onB = RiseOnRow(b, s);
            Widen(rise, Checked((1 - share) * onA + share * onB));
        }
    }
    return {1000 * std::max(rise.low, 0.0), 1000 * std::max(rise.high, 0.0)};
}

// The rise [J/kg] over the states of saturation temperatures Tc in `condensing` (no row of the
// grid strictly inside) and vapour temperatures Tv in `vapour`, the superheat Tv − Tc taken over
// its whole range there. Below the grid's first row the tables hold the saturated vapour alone
// and the vapour no rise, nor does a vapour no warmer than Tc; at the first row itself the rise is
// the row's. Between rows of one saturation temperature (and past them, where the grid ends so) no
// rise is formed, nor any heat: the temperatures of the range at rows that lie before them hold
// the rest.
Interval RiseOver(int medium, const Interval& condensing, const Interval& vapour) {
    const std::size_t rows = SuperheatDataGrid[static_cast<std::size_t>(medium - 1)].size();
    std::vector<SuperheatRow> table;
    for (std::size_t r = 0; r < rows; ++r) table.push_back(RowOfTables(medium, r));
    const double leastSuperheat = std::max(vapour.low - condensing.high, 0.0);
    const double mostSuperheat = std::max(vapour.high - condensing.low, 0.0);
    const double firstRow = table.front().saturation;
    if (!(mostSuperheat > 0) || condensing.high < firstRow) return {0, 0};
    // The rows whose saturation temperatures bracket `part` (the last two beyond the last row).
    const auto riseOver = [&](const Interval& part) -> std::optional<Interval> {
        for (std::size_t b = 1; b < rows; ++b) {
            const SuperheatRow &lower = table[b - 1], &upper = table[b];
            const bool bracketed = part.low >= lower.saturation && (part.high <= upper.saturation || b + 1 == rows);
            if (bracketed && upper.saturation > lower.saturation) {
                return RiseBetweenRows(lower, upper, part, leastSuperheat, mostSuperheat);
            }
        }
        return std::nullopt;
    };
    if (condensing.low < firstRow) {
        const auto onGrid = riseOver({firstRow, condensing.high});
        return onGrid ? Hull(*onGrid, {0, 0}) : Interval{0, 0};
    }
    // A vapour that may be at its saturation takes the least superheat, 0, where every row holds no
    // rise.
    if (const auto whole = riseOver(condensing)) return *whole;
    Interval rise = {0, 0};
    for (const double t : {condensing.low, condensing.high}) {
        if (const auto atEnd = riseOver({t, t})) rise = Hull(rise, *atEnd);
    }
    return rise;
}

// The condenser's heat per kilogram [J/kg] over a piece of the condensing range without a row of
// the superheat grid inside it.
Interval CondenserHeatOverPiece(int medium, const Interval& vapour, const Interval& condensing,
                                const Interval& subcooled, const std::vector<double>& saturation) {
    const Interval latent = OverStraightPieces([&](double t) { return LatentHeat(medium, t); }, condensing, saturation);
    const Interval rise = RiseOver(medium, condensing, vapour);
    const Interval meanLiquid = {(condensing.low + subcooled.low) / 2, (condensing.high + subcooled.high) / 2};
    const Interval liquidHeat = OverStraightPieces(
        [&](double t) { return Num(SaturatedLiquidSpecificHeat(t, medium)); }, meanLiquid, saturation);
    const Interval subcooling = {condensing.low - subcooled.high, condensing.high - subcooled.low};
    const Interval liquid = Times(liquidHeat, subcooling);
    return {Checked(latent.low + rise.low + liquid.low), Checked(latent.high + rise.high + liquid.high)};
}

// The condensing range is cut into pieces no wider than this [K] (at most kMostPieces between two
// rows of the superheat grid): each term is bounded over a piece on its own, and pieces this
// narrow keep the terms' opposite movements with the condensing temperature from widening the sum.
constexpr double kPieceWidth = 0.01;
constexpr int kMostPieces = 32;

// A range widened by the rounding of the arithmetic that formed it and of the engine's own
// (a few units of the 16th digit): the heat the engine forms at a state within it lies inside.
Interval WithArithmeticRounding(const Interval& range) {
    const double rounding = 1e-12 * std::max(std::fabs(range.low), std::fabs(range.high));
    return {range.low - rounding, range.high + rounding};
}

std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// "TransIN.xml" as the reader takes it: section lines, element lines by tag and value, a later
// element replacing an earlier one. Keys are "section/name" in lower case (the reader matches
// names without regard to case).
std::map<std::string, std::string> ReadInputElements(const std::string& text) {
    std::map<std::string, std::string> elements;
    std::string section;
    for (const std::string_view line : Lines(text)) {
        const auto opens = std::count(line.begin(), line.end(), '<');
        const auto closes = std::count(line.begin(), line.end(), '>');
        const auto slashes = std::count(line.begin(), line.end(), '/');
        if (opens == 1 && closes == 1 && slashes == 0) {
            section = TextBetween(line, '<', '>');
        } else if (opens >= 2 && closes >= 2) {
            elements[Lower(section) + "/" + Lower(TextBetween(line, '<', '>'))] = TextBetween(line, '>', '<');
        }
    }
    return elements;
}

// "TransOUT.xml" as the writer forms it: element lines under their section lines and the
// "<ERROR>10n - text</ERROR>" lines of the error list.
struct Answer {
    struct Element {
        std::string name;  // "section/Name" as written
        std::string text;
    };
    std::map<std::string, Element> elements;  // by lower-case "section/name"
    std::vector<int> errors;
    std::vector<std::string> errorTexts;  // "102 - Minimum number ... ( 32)", in the order of `errors`
};

Answer ReadAnswer(const std::string& text) {
    Answer answer;
    std::string section;
    for (std::string_view line : Lines(text)) {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        line.remove_prefix(first);
        if (line.size() < 3 || line[0] != '<' || line[1] == '?') continue;
        const auto close = line.find('>');
        if (close == std::string_view::npos) continue;
        const std::string name(line.substr(1, close - 1));
        const auto closing = line.rfind("</");
        if (closing == std::string_view::npos || closing <= close) {
            if (name[0] != '/') section = name;
            continue;
        }
        const std::string value(line.substr(close + 1, closing - close - 1));
        if (name == "ERROR") {
            answer.errors.push_back(std::atoi(value.c_str()));
            answer.errorTexts.push_back(value);
        } else {
            answer.elements[Lower(section) + "/" + Lower(name)] = {section + "/" + name, value};
        }
    }
    return answer;
}

std::optional<double> InputValue(const std::map<std::string, std::string>& input, const std::string& key) {
    const auto it = input.find(key);
    if (it == input.end()) return kMissing;
    return ReadInputNumber(it->second);
}

DutyRoute RouteOf(const std::map<std::string, std::string>& input) {
    const auto application = InputValue(input, "general/application");
    if (!application) return DutyRoute::None;
    const auto operation = InputValue(input, "general/operation");
    const auto plates = InputValue(input, "plate_side/number_of_plates");
    // An Operation beyond a double fails the run (error 101); a plate count beyond one is no
    // count below 10000.
    if (!operation) return DutyRouteOf(*application, 0, 0) == DutyRoute::None ? DutyRoute::None : DutyRoute::Rating;
    return DutyRouteOf(*application, *operation, plates ? *plates : kMissing);
}

std::optional<DutyKind> DutyOf(const std::map<std::string, std::string>& input) {
    const auto application = InputValue(input, "general/application");
    if (!application) return std::nullopt;
    if (*application == 1) return DutyKind::Liquid;
    if (*application == 2) return DutyKind::Condenser;
    if (*application == 3 || *application == 31) return DutyKind::Evaporator;
    if (*application == 4) return DutyKind::LiquidGas;
    return std::nullopt;
}

RefrigerantRating RefrigerantRatingOf(const std::map<std::string, std::string>& input) {
    const std::optional<DutyKind> duty = DutyOf(input);
    const bool condenser = duty == DutyKind::Condenser;
    if (RouteOf(input) != DutyRoute::Rating || !(condenser || duty == DutyKind::Evaporator)) {
        return RefrigerantRating::NoRefrigerantRating;
    }
    const auto operation = InputValue(input, "general/operation");
    const auto inlet = InputValue(input, "plate_side/inlet_temp_c");
    const auto outlet = InputValue(input, "plate_side/outlet_temp_c");
    const auto saturation = InputValue(input, condenser ? "shell_side/condtemp_c" : "shell_side/evaptemp_c");
    const auto given = [](const std::optional<double>& v) { return v && *v < kGivenBelow; };
    // The pre-adjustment acts at Operation 2 and leaves everything where a value it compares is
    // no number a double holds.
    bool cleared = false;
    if (operation && *operation == 2 && inlet && saturation) {
        if (condenser) {
            const std::optional<double> known = given(inlet) ? inlet : outlet;
            cleared = given(known) && *saturation < *known;
        } else {
            cleared = given(inlet) && *saturation > *inlet;
        }
    }
    if (!given(saturation) || cleared) return RefrigerantRating::SaturationTemperature;
    // A plate inlet beyond a double is given, and refused.
    const bool inletGiven = !inlet || *inlet < kGivenBelow;
    return inletGiven ? RefrigerantRating::CapacityFromPlateInlet : RefrigerantRating::CapacityFromPlateOutlet;
}

// The answer states a Number_of_plates above 0: a result, or a plate count a failed run gave back.
bool HasResult(const Answer& answer) {
    const auto it = answer.elements.find("plate_side/number_of_plates");
    if (it == answer.elements.end()) return false;
    const auto plates = ReadFigure(it->second.text);
    return plates && plates->value > 0;
}

// Whether the run got past loading the plate data of the input's Size and Plate_type, as the run
// driver loads them (plate type 5 as 1): only then does a duty answer. A run that fails there
// (a size or plate type the tables have no row for, one not given) gives the input back with
// error 101, its Number_of_plates among it.
bool PlateDataLoads(const std::map<std::string, std::string>& input) {
    const auto size = InputValue(input, "general/size");
    const auto plateType = InputValue(input, "plate_side/plate_type");
    if (!size || !plateType) return false;
    const ValueCell type = *plateType == 5 ? 1 : *plateType;
    PlateData plate;
    try {
        LoadNusseltCoefficients(plate, *size, type);
        LoadFrictionCoefficients(plate, *size, type);
    } catch (const RunTimeError&) {
        return false;
    }
    return true;
}

bool HasErrorCode(const Answer& answer, int code) {
    return std::find(answer.errors.begin(), answer.errors.end(), code) != answer.errors.end();
}

// The answer's error 101 is the one its list price raises: the duty ran, and the price table has
// no column for the size the answer states (14), whose price fails with "Subscript out of range"
// after the duty found its unit (the duty's checks still run).
bool OnlyThePriceFailed(const std::map<std::string, std::string>& input, const Answer& answer) {
    const auto text = std::find_if(answer.errorTexts.begin(), answer.errorTexts.end(),
                                   [](const std::string& t) { return std::atoi(t.c_str()) == 101; });
    if (text == answer.errorTexts.end() || *text != "101 - Syntax errorSubscript out of range") return false;
    if (!PlateDataLoads(input)) return false;
    const auto size = answer.elements.find("general/size");
    const auto plates = answer.elements.find("plate_side/number_of_plates");
    if (size == answer.elements.end() || plates == answer.elements.end()) return false;
    const auto sizeFigure = ReadFigure(size->second.text);
    const auto platesFigure = ReadFigure(plates->second.text);
    if (!sizeFigure || !platesFigure) return false;
    try {
        ComputeListPrice(sizeFigure->value, platesFigure->value, 0, 0, 0, 0, 0);
    } catch (const RunTimeError& error) {
        return error.Kind() == ErrorKind::SubscriptOutOfRange;
    }
    return false;
}

// A result the rules hold: a Number_of_plates above 0 and no error 101 but the list price's. A
// plate count beside another failure (a run that ended with 101 before its duty gave one, giving
// back the host's count) is no result.
bool HasWholeResult(const std::map<std::string, std::string>& input, const Answer& answer) {
    return HasResult(answer) && (!HasErrorCode(answer, 101) || OnlyThePriceFailed(input, answer));
}

// The elements of the host's duty description: an answer without a result writes each one the
// input gave back as given (rule 8).
constexpr const char* kDutyDescription[] = {
    "general/application",           "general/operation",
    "general/capacity_kw",           "general/size",
    "general/hot_side",              "general/fouling_factor_m2k_w",
    "plate_side/plate_type",         "plate_side/number_of_passes",
    "plate_side/max_press_drop_kpa", "plate_side/flow_rate_kg_s",
    "plate_side/inlet_temp_c",       "plate_side/outlet_temp_c",
    "plate_side/dyn_viscosity_kg_ms", "plate_side/density_kg_m3",
    "plate_side/spec_heat_j_kgk",    "plate_side/conduct_w_mk",
    "plate_side/end_plate_no",       "shell_side/number_of_passes",
    "shell_side/max_press_drop_kpa", "shell_side/flow_rate_kg_s",
    "shell_side/evaptemp_c",         "shell_side/evaporator_superheat_k",
    "shell_side/t_vapor_in_condenser_c", "shell_side/condtemp_c",
    "shell_side/t_subcooled_condenser_c", "shell_side/inlet_temp_c",
    "shell_side/outlet_temp_c",      "shell_side/dyn_viscosity_kg_ms",
    "shell_side/density_kg_m3",      "shell_side/spec_heat_j_kgk",
    "shell_side/conduct_w_mk",       "shell_side/dn_inlet",
    "shell_side/dn_outlet",          "shell_side/number_of_inlets",
    "shell_side/number_of_outlets",
};

// The superheat [K] of a condenser's vapour inlet the host leaves out above CondTemp_C, and the
// most it computes with above it.
constexpr double kDefaultSuperheat = 100;

// The size a failed automatic selection states in place of one it found.
constexpr double kNoSelectedSize = 9999;

class RuleCheck {
public:
    RuleCheck(const std::string& transIn, const std::string& transOut)
        : input_(ReadInputElements(transIn)),
          answer_(ReadAnswer(transOut)),
          route_(RouteOf(input_)),
          application_(InputValue(input_, "general/application").value_or(kMissing)),
          priceFailed_(OnlyThePriceFailed(input_, answer_)) {}

    std::vector<std::string> Violations() {
        if (route_ == DutyRoute::None) return {};
        const bool result = HasResult(answer_);
        if (result && HasError(103)) {
            Report(1, "a result (" + Shown("plate_side/number_of_plates") + ") carries error 103");
        }
        // A result whose list price failed is held to every rule but the price's.
        if (HasWholeResult(input_, answer_)) {
            CheckResultFigures();
            CheckDesignation();
            CheckHeatBalance("plate_side", "the plate side");
            if (TwoLiquidStreams()) CheckHeatBalance("shell_side", "the shell side");
            CheckStreamsCarryTheCapacity();
            CheckCoefficientAreaAndMeanDifference();
            CheckMeanFromStatedTemperatures();
            if (Condenser() || Evaporator()) CheckRefrigerantBalance();
            CheckNozzleFlows();
            CheckGivenValues();
            CheckConstructionMinimum();
            CheckEqualPasses();
            CheckPressureDropLimits();
            CheckNoRefusalBesideTheResult();
        }
        CheckNothingNegativeUnlessGiven();
        if (!result) {
            CheckDutyDescriptionWrittenBack();
            CheckNoMarkerFigures();
            if (HasError(102)) {
                Report(10, "error 102 (too few plates for the construction) without a result (" +
                               Shown("plate_side/number_of_plates") + ")");
            }
        }
        CheckApproachTemperaturesStated();
        return violations_;
    }

private:
    void Report(int rule, const std::string& text) {
        violations_.push_back("rule " + std::to_string(rule) + ": " + text);
    }
    bool HasError(int code) const { return HasErrorCode(answer_, code); }
    const Answer::Element* ElementOf(const std::string& key) const {
        const auto it = answer_.elements.find(key);
        return it == answer_.elements.end() ? nullptr : &it->second;
    }
    std::optional<Figure> FigureOf(const std::string& key) const {
        const Answer::Element* e = ElementOf(key);
        return e ? ReadFigure(e->text) : std::nullopt;
    }
    // "section/Name text" for a message, or the key with "absent".
    std::string Shown(const std::string& key) const {
        const Answer::Element* e = ElementOf(key);
        return e ? e->name + " " + e->text : key + " absent";
    }
    // Whether the input gave this very value for the element.
    bool InputGave(const std::string& key, double value) const {
        if (input_.find(key) == input_.end()) return false;
        const auto given = InputValue(input_, key);
        return given && SameNumber(*given, value);
    }

    void CheckResultFigures() {
        // The unit transfers heat between two streams that flow: each of these quantities is
        // there, and a positive one is stated above 0 (to two significant digits where the
        // rounding of its unit would state none).
        std::vector<std::string> positive = {
            "general/capacity_kw",          "general/heat_transfer_area_m2",     "general/logaritmic_mean_t_k",
            "general/k-value_w_m2k",        "plate_side/flow_rate_kg_s",         "shell_side/flow_rate_kg_s",
            "shell_side/press_drop_kpa",    "plate_side/inlet_nozzle_flow_m3_s", "shell_side/inlet_nozzle_flow_m3_s",
            "shell_side/outlet_nozzle_flow_m3_s", "plate_side/press_drop_kpa"};
        for (const auto& key : positive) {
            const auto f = FigureOf(key);
            if (!f || !(f->value > 0)) Report(2, Shown(key) + " is not above 0");
        }
        // The demister velocities an evaporator computes where its shell has a demister (the other
        // duties compute none and write back what the host gave).
        for (const char* key : {"shell_side/dem_vel_m_s", "shell_side/allowed_dem_vel_m_s"}) {
            const auto f = FigureOf(key);
            if (Evaporator() && f && !(f->value > 0)) Report(2, Shown(key) + " is not above 0");
        }
        for (const char* key : {"plate_side/press_drop_kpa", "general/actual_fouling_factor_m2k_w", "general/list_price"}) {
            if (priceFailed_ && std::string_view(key) == "general/list_price") continue;
            const auto f = FigureOf(key);
            if (f && f->value < 0) Report(2, Shown(key) + " is below 0");
        }
        CheckMeanTemperatureDifference();
        for (const auto& [key, element] : answer_.elements) {
            const auto f = ReadFigure(element.text);
            if (f && std::fabs(f->value) >= kNoFigure && !InputGave(key, f->value)) {
                Report(2, element.name + " " + element.text + " is a computed figure of 1E30 or more");
            }
        }
    }

    // The mean temperature difference lies within the spread of the answer's temperatures: those
    // it computed, stated below 1E30, and those the host gave, stated as given, whatever their
    // magnitude (a plate inlet of 1E+30 °C, which the unit is computed with).
    void CheckMeanTemperatureDifference() {
        const auto lmtd = FigureOf("general/logaritmic_mean_t_k");
        if (!lmtd) return;
        double lowest = INFINITY, highest = -INFINITY;
        std::string shown;
        for (const char* key : {"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/inlet_temp_c",
                                "shell_side/outlet_temp_c", "shell_side/evaptemp_c", "shell_side/condtemp_c",
                                "shell_side/t_vapor_in_condenser_c", "shell_side/t_subcooled_condenser_c"}) {
            const auto t = FigureOf(key);
            if (!t) continue;
            if (!(t->value < kNoFigure) && !(InputGave(key, t->value) && GivenValue(key))) continue;
            // A figure of 1E30 or more holds the writer's 15 significant digits (trailing zeros
            // left off).
            const double half = std::fabs(t->value) >= kNoFigure ? std::min(t->half, FifteenDigitHalf(t->value)) : t->half;
            lowest = std::min(lowest, t->value - half);
            highest = std::max(highest, t->value + half);
            shown += (shown.empty() ? "" : ", ") + Shown(key);
        }
        const double spread = highest >= lowest ? highest - lowest : 0;
        if (lmtd->value - lmtd->half > spread) {
            Report(2, Shown("general/logaritmic_mean_t_k") + " exceeds the spread " + Number(spread) +
                          " K of the answer's temperatures (" + (shown.empty() ? "none" : shown) + ")");
        }
    }

    // "<size><letters>-<plates>/<plate passes>/<shell passes>", behind "<model number>/" for
    // Application 31; with End_Plate_No 2 wherever the plate side has more than one pass.
    void CheckDesignation() {
        const auto passes = FigureOf("plate_side/number_of_passes");
        const Answer::Element* type = ElementOf("general/kvdx_type");
        if (!type) {
            Report(2, "a result without KVDX_Type");
        } else {
            std::string_view text = type->text;
            const auto application = InputValue(input_, "general/application");
            bool readable = true;
            if (application && *application == 31) {
                const auto slash = text.find('/');
                readable = slash != std::string_view::npos;
                if (readable) text.remove_prefix(slash + 1);
            }
            // The size: a number as printed.
            std::size_t i = 0;
            if (i < text.size() && text[i] == '-') ++i;
            while (i < text.size() && (IsDigit(text[i]) || text[i] == '.')) ++i;
            if (i + 1 < text.size() && text[i] == 'E' && (text[i + 1] == '+' || text[i + 1] == '-')) {
                i += 2;
                while (i < text.size() && IsDigit(text[i])) ++i;
            }
            const auto size = ReadFigure(text.substr(0, i));
            while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') ++i;
            readable = readable && size && i < text.size() && text[i] == '-';
            std::vector<std::string_view> parts;
            if (readable) {
                std::string_view rest = text.substr(i + 1);
                for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
                    parts.push_back(rest.substr(0, slash));
                    rest.remove_prefix(slash + 1);
                }
                parts.push_back(rest);
            }
            const auto typePlates = parts.size() == 3 ? ReadFigure(parts[0]) : std::nullopt;
            const auto typePasses = parts.size() == 3 ? ReadFigure(parts[1]) : std::nullopt;
            if (!typePlates || !typePasses) {
                Report(2, "KVDX_Type " + type->text + " is no type designation");
            } else {
                const auto answerSize = FigureOf("general/size");
                const auto plates = FigureOf("plate_side/number_of_plates");
                if (!answerSize || answerSize->value != size->value) {
                    Report(2, "KVDX_Type " + type->text + " names another size than " + Shown("general/size"));
                }
                if (!plates || plates->value != typePlates->value) {
                    Report(2, "KVDX_Type " + type->text + " names another plate count than " +
                                  Shown("plate_side/number_of_plates"));
                }
                if (!passes || passes->value != typePasses->value) {
                    Report(2, "KVDX_Type " + type->text + " names another plate-side pass count than " +
                                  Shown("plate_side/number_of_passes"));
                }
            }
        }
        const auto endPlate = FigureOf("plate_side/end_plate_no");
        if (passes && passes->value > 1 && (!endPlate || endPlate->value != 2)) {
            Report(2, Shown("plate_side/end_plate_no") + " with " + Shown("plate_side/number_of_passes") +
                          ": a plate side of more than one pass is arrangement 2");
        }
    }

    // Applications 1 and 4: a liquid (or the gas) on each side, each carrying the capacity.
    bool TwoLiquidStreams() const { return application_ == 1 || application_ == 4; }
    bool Condenser() const { return application_ == 2; }
    bool Evaporator() const { return application_ == 3 || application_ == 31; }

    // The figures' texts for a message.
    std::string ShownAll(std::initializer_list<std::string> keys) const {
        std::string text;
        for (const auto& key : keys) text += (text.empty() ? "" : ", ") + Shown(key);
        return text;
    }

    // Whether the input gives a side's stream whole: its flow and both its temperatures.
    bool StreamGivenWhole(const std::string& side) const {
        return GivenValue(side + "/flow_rate_kg_s") && GivenValue(side + "/inlet_temp_c") &&
               GivenValue(side + "/outlet_temp_c");
    }

    // The duty [kW] a result computed with, as its stated capacity stands for it: the capacity
    // within half a unit of its last printed digit; but a design or a selection whose given
    // capacity (stated as given) meets another given set that fixes the duty (a stream given
    // whole, a condenser's or evaporator's refrigerant flow) computes with one duty within every
    // set, which need agree only within the rounding of the figures as an answer prints them: its
    // capacity stands for every duty within half a unit of the digit an answer states a capacity
    // to (whole kW, the liquid/gas duty's watt, the second significant digit where that rounding
    // keeps fewer than two). An Application 31 selection given 28.522285 kW beside 7.094 kg/s of
    // water from 60.3 to 59.361 °C computes with some 28.13 kW.
    Interval DutyComputedWith(const Figure& capacity) const {
        const Interval printed = Around(capacity);
        if (!SetsMayAgreeWithinRounding()) return printed;
        const double band = CapacityHalfUnit(capacity.value, application_ == 4);
        return Hull(printed, {capacity.value - band, capacity.value + band});
    }

    // A design or a selection given its capacity (stated as given) beside another set that fixes
    // the duty: a stream given whole, or a condenser's or evaporator's refrigerant flow.
    bool SetsMayAgreeWithinRounding() const {
        if (route_ != DutyRoute::Design && route_ != DutyRoute::Selection) return false;
        const auto given = GivenValue("general/capacity_kw");
        const auto stated = FigureOf("general/capacity_kw");
        if (!given || !stated || !SameNumber(*given, stated->value)) return false;
        return StreamGivenWhole("plate_side") || (TwoLiquidStreams() ? StreamGivenWhole("shell_side")
                                                                     : GivenValue("shell_side/flow_rate_kg_s").has_value());
    }

    // The refrigerant flow [kg/s] a result computed with, as its stated flow stands for it: within
    // half a unit of its last printed digit; but a design or a selection given the flow (stated as
    // given) beside another set that fixes the duty (the capacity, or the plate stream given whole)
    // computes with one duty within every set, which need agree only within the rounding of the
    // figures as an answer prints them: the flow stands for every flow within half a unit of the
    // digit an answer states a flow to (0.01 kg/s, the second significant digit below 0.1 kg/s),
    // whatever further digits it is given to. The evaporator example given .177 kg/s of ammonia
    // beside its water, 9.54 kg/s from 12 to 7 °C, computes with the water's 200 kW, which .182
    // kg/s carries.
    Interval RefrigerantFlowComputedWith(const Figure& flow) const {
        const Interval printed = Around(flow);
        if (route_ != DutyRoute::Design && route_ != DutyRoute::Selection) return printed;
        const auto given = GivenValue("shell_side/flow_rate_kg_s");
        if (!given || !SameNumber(*given, flow.value)) return printed;
        if (!GivenValue("general/capacity_kw") && !StreamGivenWhole("plate_side")) return printed;
        const double band = FlowHalfUnit(flow.value);
        return Hull(printed, {flow.value - band, flow.value + band});
    }

    // A figure of a stream given whole in the heat balance (rule 3): within its printed rounding,
    // and where the given sets need agree only within the rounding of the figures as an answer
    // prints them (SetsMayAgreeWithinRounding), a given value stated as given within that
    // rounding too, half a unit of 0.01 (a flow below 0.1 kg/s: of its second significant digit)
    // whatever further digits it is given to (59.361 °C stands for 59.356 .. 59.366 °C there).
    Interval StreamFigure(const std::string& side, const std::string& key, const Figure& f, double agreementHalf) const {
        const Interval printed = Around(f);
        const auto given = GivenValue(key);
        if (!SetsMayAgreeWithinRounding() || !StreamGivenWhole(side) || !given || !SameNumber(*given, f.value)) {
            return printed;
        }
        return Hull(printed, {f.value - agreementHalf, f.value + agreementHalf});
    }

    // Heat capacity flow m·cp [W/K] of one side from its printed flow and cp.
    std::optional<Interval> CapacityFlow(const std::string& side) const {
        const auto flow = FigureOf(side + "/flow_rate_kg_s");
        const auto cp = FigureOf(side + "/spec_heat_j_kgk");
        if (!flow || !cp) return std::nullopt;
        return Times(Around(*flow), Around(*cp));
    }

    // Rule 3: capacity [kW] against flow × cp × |outlet − inlet| / 1000 of one side.
    void CheckHeatBalance(const std::string& side, const std::string& sideName) {
        const auto capacity = FigureOf("general/capacity_kw");
        const auto streamCapacity = CapacityFlow(side);
        const auto inlet = FigureOf(side + "/inlet_temp_c");
        const auto outlet = FigureOf(side + "/outlet_temp_c");
        const std::string figures = ShownAll({"general/capacity_kw", side + "/flow_rate_kg_s",
                                              side + "/spec_heat_j_kgk", side + "/inlet_temp_c",
                                              side + "/outlet_temp_c"});
        if (!capacity || !streamCapacity || !inlet || !outlet) {
            Report(3, sideName + "'s heat balance lacks a figure (" + figures + ")");
            return;
        }
        const double temperatureHalf = StatedTemperatureHalfUnit();
        const Interval in = StreamFigure(side, side + "/inlet_temp_c", *inlet, temperatureHalf);
        const Interval out = StreamFigure(side, side + "/outlet_temp_c", *outlet, temperatureHalf);
        const auto flow = FigureOf(side + "/flow_rate_kg_s");
        const auto cp = FigureOf(side + "/spec_heat_j_kgk");
        const Interval mass = StreamFigure(side, side + "/flow_rate_kg_s", *flow, FlowHalfUnit(flow->value));
        const Interval change = Magnitude({out.low - in.high, out.high - in.low});
        Interval duty = Times(Times(mass, Around(*cp)), change);
        duty = {duty.low / 1000, duty.high / 1000};
        const Interval stated = DutyComputedWith(*capacity);
        if (duty.high < stated.low || duty.low > stated.high) {
            Report(3, sideName + " carries " + Number(duty.low) + " .. " + Number(duty.high) +
                          " kW, not the capacity (" + figures + ")");
        }
    }

    // Rule 5: the capacity [kW] is no more than the streams can carry between the temperatures
    // they enter with (Applications 1, 4), or the plate stream between its inlet and the
    // refrigerant's saturation temperature (condenser, evaporator).
    void CheckStreamsCarryTheCapacity() {
        const auto capacity = FigureOf("general/capacity_kw");
        const auto plateStream = CapacityFlow("plate_side");
        const auto plateInlet = FigureOf("plate_side/inlet_temp_c");
        std::optional<Interval> stream = plateStream;  // the limiting heat capacity flow [W/K]
        std::string otherKey;                           // the temperature the stream can reach
        if (TwoLiquidStreams()) {
            const auto shellStream = CapacityFlow("shell_side");
            stream = plateStream && shellStream
                         ? std::optional<Interval>(Interval{std::min(plateStream->low, shellStream->low),
                                                            std::min(plateStream->high, shellStream->high)})
                         : std::nullopt;
            otherKey = "shell_side/inlet_temp_c";
        } else if (Condenser()) {
            otherKey = "shell_side/condtemp_c";
        } else if (Evaporator()) {
            otherKey = "shell_side/evaptemp_c";
        } else {
            return;
        }
        const auto other = FigureOf(otherKey);
        std::string figures = ShownAll({"general/capacity_kw", "plate_side/flow_rate_kg_s",
                                        "plate_side/spec_heat_j_kgk", "plate_side/inlet_temp_c"});
        if (TwoLiquidStreams()) figures += ", " + ShownAll({"shell_side/flow_rate_kg_s", "shell_side/spec_heat_j_kgk"});
        figures += ", " + Shown(otherKey);
        if (!capacity || !stream || !plateInlet || !other) {
            Report(5, "the streams' carrying capacity lacks a figure (" + figures + ")");
            return;
        }
        const Interval in = Around(*plateInlet), reach = Around(*other);
        // The largest temperature change the limiting stream can undergo [K].
        double largestChange = 0;
        if (TwoLiquidStreams()) {
            largestChange = Magnitude({reach.low - in.high, reach.high - in.low}).high;
        } else if (Condenser()) {
            largestChange = std::max(0.0, reach.high - in.low);  // heated up to the condensing temperature
        } else {
            largestChange = std::max(0.0, in.high - reach.low);  // cooled down to the evaporating temperature
        }
        const double largestCarry = stream->high * largestChange / 1000;
        if (DutyComputedWith(*capacity).low > largestCarry) {
            Report(5, Shown("general/capacity_kw") + " exceeds the " + Number(largestCarry) +
                          " kW the streams can carry at most (" + figures + ")");
        }
    }

    // Rule 6: Q [kW] = K [W/(m²K)] × A [m²] × ΔTm [K] / 1000.
    void CheckCoefficientAreaAndMeanDifference() {
        const auto capacity = FigureOf("general/capacity_kw");
        const auto k = FigureOf("general/k-value_w_m2k");
        const auto area = FigureOf("general/heat_transfer_area_m2");
        const auto lmtd = FigureOf("general/logaritmic_mean_t_k");
        // Rule 2 names a coefficient, area or mean difference that is missing or cannot be.
        if (!capacity || !k || !area || !lmtd || k->value < 0 || !(area->value > 0) || !(lmtd->value > 0)) return;
        Interval transferred = Times(Times(Around(*k), Around(*area)), Around(*lmtd));
        transferred = {transferred.low / 1000, transferred.high / 1000};
        const Interval stated = DutyComputedWith(*capacity);
        if (transferred.high < stated.low || transferred.low > stated.high) {
            Report(6, "K x A x mean difference gives " + Number(transferred.low) + " .. " +
                          Number(transferred.high) + " kW, not the capacity (" +
                          ShownAll({"general/capacity_kw", "general/k-value_w_m2k", "general/heat_transfer_area_m2",
                                    "general/logaritmic_mean_t_k"}) +
                          ")");
        }
    }

    // A stated temperature [°C] as the interval of values the duty may have computed with. One
    // the input gave, stated as given, is the value computed with (within half a unit of its
    // last printed digit, and of the 0.01 K it is at least stated to: the writer leaves off
    // trailing zeros, "80" is 80.00). Any other was computed and stated to 0.01 K, or to further
    // decimals where that keeps it between temperatures it may not pass, or at such a given
    // temperature where it closes on it (a pinch): within 0.005 K of the value computed, whatever
    // digits it is printed with; a saturation temperature a rating solves (and the vapour inlet
    // a condenser computes from it) within a hundredth, the nearest inside the range searched.
    // No more than the writer's 15 significant digits resolve. None where the answer lacks it or
    // states a marker (rule 2 and the balances name those).
    std::optional<Interval> StatedTemperature(const std::string& key) const {
        const auto t = FigureOf(key);
        if (!t || !(std::fabs(t->value) < kGivenBelow)) return std::nullopt;
        const auto given = GivenValue(key);
        const bool solvedSaturation =
            SaturationTemperatureRating() && (key == "shell_side/condtemp_c" || key == "shell_side/evaptemp_c" ||
                                              key == "shell_side/t_vapor_in_condenser_c");
        const double rounding = (solvedSaturation ? 2 : 1) * StatedTemperatureHalfUnit();
        const double half = given && SameNumber(*given, t->value)
                                ? std::min(t->half, rounding)
                                : std::max(rounding, FifteenDigitHalf(t->value));
        return Interval{t->value - half, t->value + half};
    }

    // Half a unit of the last digit of a stated mean temperature difference [K]: the duty's
    // decimals (the condenser's 2, the others' 1), and two significant digits below 0.05 K; no
    // more than its printed digits give.
    double MeanTempDiffHalf(const Figure& mean) const {
        const int decimals = Condenser() ? 2 : 1;
        const double rounding = mean.value < kSignificantMeanTempDiffBelow
                                    ? 0.5 * std::pow(10.0, std::floor(std::log10(mean.value)) - 1)
                                    : HalfUnitAt(decimals);
        return std::min(mean.half, std::max(rounding, FifteenDigitHalf(mean.value)));
    }

    // The range [K] of the mean temperature difference of two streams over every value their
    // stated temperatures stand for: the counter-flow mean (each end's least and largest
    // difference), and the mean of unequal pass counts (the least end sum with the largest
    // changes, and the other way round: it grows with the one and falls with the other).
    struct StreamTemperatures {
        Interval hotIn, hotOut, coldIn, coldOut;
    };
    static Interval CounterflowRange(const StreamTemperatures& s) {
        return {LogMeanOfEnds(s.hotIn.low - s.coldOut.high, s.hotOut.low - s.coldIn.high),
                LogMeanOfEnds(s.hotIn.high - s.coldOut.low, s.hotOut.high - s.coldIn.low)};
    }
    // The sum Σ of the two end differences over those values.
    static Interval EndSum(const StreamTemperatures& s) {
        return {(s.hotIn.low - s.coldOut.high) + (s.hotOut.low - s.coldIn.high),
                (s.hotIn.high - s.coldOut.low) + (s.hotOut.high - s.coldIn.low)};
    }
    // The streams' changes combined, D = √(Δt_hot² + Δt_cold²), over those values.
    static Interval CombinedChanges(const StreamTemperatures& s) {
        const Interval hot = Magnitude({s.hotIn.low - s.hotOut.high, s.hotIn.high - s.hotOut.low});
        const Interval cold = Magnitude({s.coldOut.low - s.coldIn.high, s.coldOut.high - s.coldIn.low});
        return {std::hypot(hot.low, cold.low), std::hypot(hot.high, cold.high)};
    }
    static Interval UnequalPassesRange(const StreamTemperatures& s) {
        const Interval sum = EndSum(s), changes = CombinedChanges(s);
        return {UnequalPassesMeanOf(sum.low, changes.high), UnequalPassesMeanOf(sum.high, changes.low)};
    }
    // Whether some values the stated temperatures stand for lie where unequal pass counts reach
    // no such temperatures (Σ <= D).
    static bool UnequalPassesMayHaveNoMean(const StreamTemperatures& s) {
        return !(EndSum(s).low > CombinedChanges(s).high);
    }
    // The mean temperature difference [K] the two streams' stated temperatures give in the pass
    // arrangement of the answer (Applications 1 and 4), with their hot stream `s`:
    // - equal pass counts run in counter flow pass by pass: the counter-flow mean;
    // - unequal ones: the counter-flow mean times the factor of one pass against two;
    // - the liquid/gas design with equal counts by plate type: plate type 2 the counter-flow mean;
    //   plate types 1 and 3 (5 is computed as 1) in more than one pass the mean of the shell passes
    //   in series, each a zone of equal duty whose mean is its counter-flow mean times its factor,
    //   combined as n / Σ 1/ΔTm,i (the counter-flow mean where a zone has none); every other type,
    //   and one pass a side, the counter-flow mean times the factor, or the counter-flow mean where
    //   the factor has no value.
    // The mean of the passes in series is bounded, not formed: no zone's factor is 1 or more,
    // so it is at most the counter-flow mean (which is n / Σ 1/L_i of its zones, the streams'
    // temperatures changing alike along the duty); each zone's P = Δt_cold/n over its own inlet
    // difference is at most the whole pack's, and the factor falls as P grows at a given R, so it
    // is at least the counter-flow mean times the whole pack's factor; and each zone's mean, of
    // an end sum at least twice the smaller end difference and changes D/n, is at least that of
    // such a zone.
    Interval TwoStreamMeanRange(const StreamTemperatures& s) const {
        const auto platePasses = FigureOf("plate_side/number_of_passes");
        const auto shellPasses = FigureOf("shell_side/number_of_passes");
        const Interval counterflow = CounterflowRange(s);
        // Pass counts not stated leave either arrangement (rule 15 names a missing plate-side one).
        if (!platePasses || !shellPasses) return Hull(UnequalPassesRange(s), counterflow);
        if (platePasses->value != shellPasses->value) return UnequalPassesRange(s);
        if (!(application_ == 4 && route_ == DutyRoute::Design)) return counterflow;
        const auto plateType = FigureOf("plate_side/plate_type");
        const double type = plateType ? plateType->value : 0;
        if (type == 2) return counterflow;
        const Interval withFactor = UnequalPassesRange(s);
        if (platePasses->value > 1 && (type == 1 || type == 3 || type == 5)) {
            const double n = shellPasses->value;
            const double smallerEnd = std::min(s.hotIn.low - s.coldOut.high, s.hotOut.low - s.coldIn.high);
            const double zoneBound = UnequalPassesMeanOf(2 * smallerEnd, CombinedChanges(s).high / n);
            return {std::max(withFactor.low, zoneBound), counterflow.high};
        }
        return UnequalPassesMayHaveNoMean(s) ? Hull(withFactor, counterflow) : withFactor;
    }

    // Rule 17: the mean temperature difference is the one the stated temperatures give, within the
    // rounding of the stated figures: the range of the mean formed over every value the stated
    // temperatures stand for, widened by half a unit of the mean's last digit. An end difference
    // that may be 0 within that rounding (a pinch) leaves the mean only its upper bound: the
    // least formed there is 0. Where the answer's temperatures do not fix the mean (the
    // condenser's zones, the evaporator's raised outlet end, the liquid/gas passes in series) the
    // range is that of the bounds the temperatures give it.
    // - Condenser: the cooling liquid rises linearly with the duty from its inlet to its outlet,
    //   and the refrigerant, from the liquid end, rises from T_subcooled to CondTemp over the
    //   subcooling zone's share, stays there over the condensing zone's and rises to the vapour
    //   inlet over the desuperheating zone's. Whatever the shares, it lies at every point of the
    //   duty between the straight lines from T_subcooled to CondTemp and from CondTemp to
    //   T_vapor_IN; the zone-weighted mean Q / Σ Q_i/ΔTm,i is the mean of 1/ΔT over the duty,
    //   so it lies between the logarithmic means of those lines against the liquid,
    //   L(T_subcooled − T_in, CondTemp − T_out) and L(CondTemp − T_in, T_vapor_IN − T_out). A zone
    //   without duty drops out of the mean and out of neither bound.
    // - Evaporator: the logarithmic mean of the plate side against the evaporating temperature,
    //   its outlet end against the saturation temperature at the evaporating pressure raised by
    //   the shell-side pressure drop the answer states (never below EvapTemp_C): at most
    //   L(T_in − EvapTemp, T_out − EvapTemp), at least the mean with the outlet end raised by the
    //   largest drop the stated one stands for, from the refrigerant's tables.
    // At a condenser's or evaporator's rating pinch (the plate outlet within 0.1 K of the
    // saturation temperature, within rounding) the answer states the mean at which the unit's
    // own K carries the capacity, below the one of its temperatures: only the upper bound holds.
    void CheckMeanFromStatedTemperatures() {
        const auto mean = FigureOf("general/logaritmic_mean_t_k");
        if (!mean || !(mean->value > 0)) return;  // rule 2 names it
        std::optional<Interval> formed;
        std::string figures;
        if (TwoLiquidStreams()) {
            figures = ShownAll({"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/inlet_temp_c",
                                "shell_side/outlet_temp_c", "plate_side/number_of_passes",
                                "shell_side/number_of_passes"});
            const auto plateIn = StatedTemperature("plate_side/inlet_temp_c");
            const auto plateOut = StatedTemperature("plate_side/outlet_temp_c");
            const auto shellIn = StatedTemperature("shell_side/inlet_temp_c");
            const auto shellOut = StatedTemperature("shell_side/outlet_temp_c");
            if (!plateIn || !plateOut || !shellIn || !shellOut) return;  // rule 3 names them
            const StreamTemperatures plateHot{*plateIn, *plateOut, *shellIn, *shellOut};
            const StreamTemperatures shellHot{*shellIn, *shellOut, *plateIn, *plateOut};
            // The hot stream enters warmer; inlets that may be equal leave either.
            if (plateIn->low > shellIn->high) {
                formed = TwoStreamMeanRange(plateHot);
            } else if (shellIn->low > plateIn->high) {
                formed = TwoStreamMeanRange(shellHot);
            } else {
                formed = Hull(TwoStreamMeanRange(plateHot), TwoStreamMeanRange(shellHot));
            }
        } else if (Condenser()) {
            figures = ShownAll({"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/condtemp_c",
                                "shell_side/t_subcooled_condenser_c", "shell_side/t_vapor_in_condenser_c"});
            const auto in = StatedTemperature("plate_side/inlet_temp_c");
            const auto out = StatedTemperature("plate_side/outlet_temp_c");
            const auto cond = StatedTemperature("shell_side/condtemp_c");
            const auto subcooled = StatedTemperature("shell_side/t_subcooled_condenser_c");
            const auto vapour = StatedTemperature("shell_side/t_vapor_in_condenser_c");
            if (!in || !out || !cond || !subcooled || !vapour) return;  // rule 12 names them
            formed = Interval{LogMeanOfEnds(subcooled->low - in->high, cond->low - out->high),
                              LogMeanOfEnds(cond->high - in->low, vapour->high - out->low)};
            if (RatingPinch(cond->low - out->high)) formed->low = 0;
        } else if (Evaporator()) {
            figures = ShownAll({"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/evaptemp_c",
                                "shell_side/press_drop_kpa", "shell_side/medium_no"});
            const auto in = StatedTemperature("plate_side/inlet_temp_c");
            const auto out = StatedTemperature("plate_side/outlet_temp_c");
            const auto evap = StatedTemperature("shell_side/evaptemp_c");
            if (!in || !out || !evap) return;  // rule 5 names them
            formed = Interval{0, LogMeanOfEnds(in->high - evap->low, out->high - evap->low)};
            const auto raised = RaisedOutletEnd(evap->high);
            if (raised && !RatingPinch(out->low - evap->high)) {
                formed->low = LogMeanOfEnds(in->low - evap->high, out->low - *raised);
            }
        } else {
            return;
        }
        const double half = MeanTempDiffHalf(*mean);
        // Written so that a mean that cannot be formed (not a number) breaks the rule.
        if (!(mean->value + half >= formed->low && mean->value - half <= formed->high)) {
            Report(17, Shown("general/logaritmic_mean_t_k") + " is not the mean " + Number(formed->low) + " .. " +
                           Number(formed->high) + " K of the stated temperatures (" + figures + ")");
        }
    }

    // A condenser's or evaporator's rating whose plate outlet may lie within the closest approach
    // to the saturation temperature (0.1 K) given the rounding: `approach` is the least the stated
    // figures allow.
    bool RatingPinch(double approach) const { return route_ == DutyRoute::Rating && approach <= kSaturationApproach; }

    // The evaporator's outlet end [°C] at its highest: the saturation temperature at the pressure
    // of the evaporating temperature `evapTemp` raised by the largest shell-side pressure drop the
    // stated one stands for, never below `evapTemp`; none where the refrigerant's tables cannot
    // give it.
    std::optional<double> RaisedOutletEnd(double evapTemp) const {
        const auto medium = FigureOf("shell_side/medium_no");
        const auto drop = FigureOf("shell_side/press_drop_kpa");
        if (!medium || medium->value < 1 || medium->value > 23 || medium->value != std::floor(medium->value)) {
            return std::nullopt;
        }
        if (!drop || !(drop->value >= 0)) return std::nullopt;
        // The drop is stated to 0.1 kPa (two significant digits where that states none).
        const double dropHalf = std::min(drop->half, std::max(HalfUnitAt(1), FifteenDigitHalf(drop->value)));
        const int m = static_cast<int>(medium->value);
        try {
            const double pressure =
                Checked(Num(SaturationPressure(evapTemp, m)) + kPaPerKPa * (drop->value + dropHalf));
            return std::max(evapTemp, Num(SaturationTemperature(pressure, m)));
        } catch (const RunTimeError&) {
            return std::nullopt;
        }
    }

    // The refrigerant's temperatures the heat per kilogram is formed from: the condenser's vapour
    // inlet, condensing and subcooled temperatures; the evaporator's evaporating temperature and
    // the condensing temperature its liquid arrives at where the engine takes one as given (below
    // 1E+34), else none: the liquid arrives saturated at the evaporating temperature.
    std::vector<std::string> RefrigerantTemperatureKeys() const {
        if (Condenser()) {
            return {"shell_side/t_vapor_in_condenser_c", "shell_side/condtemp_c", "shell_side/t_subcooled_condenser_c"};
        }
        std::vector<std::string> keys = {"shell_side/evaptemp_c"};
        const auto arrival = FigureOf("shell_side/condtemp_c");
        if (arrival && arrival->value < kGivenBelow) keys.push_back("shell_side/condtemp_c");
        return keys;
    }

    // The stated refrigerant (1 to 23), none for another medium.
    std::optional<int> StatedRefrigerant() const {
        const auto medium = FigureOf("shell_side/medium_no");
        if (!medium || medium->value < 1 || medium->value > 23 || medium->value != std::floor(medium->value)) {
            return std::nullopt;
        }
        return static_cast<int>(medium->value);
    }

    // The heat per kilogram [J/kg] over every value the stated temperatures stand for: a range
    // holding the heat of each state within them. None where a temperature is not stated below
    // 1E+34; throws RunTimeError where the tables cannot form it.
    std::optional<Interval> RefrigerantHeatOverStated(int medium) const {
        std::vector<Interval> temps;
        for (const auto& key : RefrigerantTemperatureKeys()) {
            const auto t = FigureOf(key);
            if (!t || !(t->value < kGivenBelow)) return std::nullopt;
            temps.push_back(Around(*t));
        }
        if (Condenser()) return CondenserHeatOver(medium, temps[0], temps[1], temps[2]);
        return EvaporatorHeatOver(medium, temps[0],
                                  temps.size() > 1 ? std::optional<Interval>(temps[1]) : std::nullopt);
    }

    // Rule 18: a result states no error 104 (inputs refused), but an evaporator's whose refrigerant
    // may take up no heat between the states it states (rule 12's heat per kilogram not above 0
    // within the rounding of their figures): its refrigerant flow is then the one the solvers
    // sized with, beside 104.
    void CheckNoRefusalBesideTheResult() {
        if (!HasError(104)) return;
        if (Evaporator()) {
            if (const std::optional<int> medium = StatedRefrigerant()) {
                try {
                    const std::optional<Interval> heat = RefrigerantHeatOverStated(*medium);
                    if (heat && !(heat->low > 0)) return;
                } catch (const RunTimeError&) {
                }
            }
        }
        Report(18, "a result (" + Shown("plate_side/number_of_plates") + ", " + Shown("general/kvdx_type") +
                       ") carries error 104 (inputs refused)");
    }

    // Rule 12: capacity [kW] = refrigerant flow [kg/s] × heat per kilogram / 1000, the heat over
    // every value the printed temperatures stand for.
    void CheckRefrigerantBalance() {
        const std::optional<int> medium = StatedRefrigerant();
        if (!medium) return;
        const auto capacity = FigureOf("general/capacity_kw");
        const auto flow = FigureOf("shell_side/flow_rate_kg_s");
        const std::vector<std::string> keys = RefrigerantTemperatureKeys();
        std::vector<std::string> shownKeys = {"general/capacity_kw", "shell_side/flow_rate_kg_s", "shell_side/medium_no"};
        shownKeys.insert(shownKeys.end(), keys.begin(), keys.end());
        std::string figures;
        for (const auto& key : shownKeys) figures += (figures.empty() ? "" : ", ") + Shown(key);
        std::optional<Interval> heat;
        try {
            if (capacity && flow) heat = RefrigerantHeatOverStated(*medium);
        } catch (const RunTimeError&) {
            Report(12, "the refrigerant's heat per kilogram cannot be formed (" + figures + ")");
            return;
        }
        if (!heat) {
            Report(12, "the refrigerant's balance lacks a figure (" + figures + ")");
            return;
        }
        if (!(heat->high > 0)) {
            if (Evaporator() && HasError(104)) return;
            Report(12, "the refrigerant takes up no heat between the states stated (" + figures + ")");
            return;
        }
        const Interval carried = Times(RefrigerantFlowComputedWith(*flow), {heat->low / 1000, heat->high / 1000});
        const Interval stated = DutyComputedWith(*capacity);
        if (carried.high < stated.low || carried.low > stated.high) {
            Report(12, "the refrigerant carries " + Number(carried.low) + " .. " + Number(carried.high) +
                           " kW, not the capacity (" + figures + ")");
        }
    }

    // The specific volume [m³/kg] of a side's liquid from its printed Density_kg_m3.
    std::optional<Interval> VolumeOfDensity(const std::string& densityKey) const {
        const auto density = FigureOf(densityKey);
        if (!density) return std::nullopt;
        const Interval rho = Around(*density);
        if (!(rho.low > 0)) return std::nullopt;
        return Interval{1 / rho.high, 1 / rho.low};
    }

    // The specific volume [m³/kg] of the saturated refrigerant (liquid or vapour) at a printed
    // temperature, over the ends and the middle of its interval, from the engine's tables.
    std::optional<Interval> SaturatedVolume(bool vapour, int medium, const std::string& temperatureKey) const {
        const auto t = FigureOf(temperatureKey);
        if (!t || !(t->value < kGivenBelow)) return std::nullopt;
        double lowest = INFINITY, highest = -INFINITY;
        for (const double at : {t->value - t->half, t->value, t->value + t->half}) {
            try {
                const double volume = vapour ? Num(SaturatedVapourSpecificVolume(at, medium))
                                             : 1 / Num(SaturatedLiquidDensity(at, medium));
                lowest = std::min(lowest, volume);
                highest = std::max(highest, volume);
            } catch (const RunTimeError&) {
            }
        }
        if (!(highest >= lowest)) return std::nullopt;
        return Interval{lowest, highest};
    }

    // A nozzle's volume flow [m³/s] against the mass flow [kg/s] it passes times the specific
    // volume; `flow` is empty where the answer lacks a figure to form it from.
    void ExpectNozzleFlow(const std::string& nozzleKey, const std::optional<Interval>& flow,
                          const std::optional<Interval>& volume, const std::string& figuresShown) {
        const auto nozzle = FigureOf(nozzleKey);
        const std::string figures = Shown(nozzleKey) + ", " + figuresShown;
        if (!nozzle || !flow || !volume) {
            Report(13, "a nozzle flow lacks a figure (" + figures + ")");
            return;
        }
        const Interval carried = Times(*flow, *volume);
        const Interval stated = Around(*nozzle);
        if (carried.high < stated.low || carried.low > stated.high) {
            Report(13, Shown(nozzleKey) + " is not the flow's " + Number(carried.low) + " .. " +
                           Number(carried.high) + " m3/s (" + figures + ")");
        }
    }

    std::optional<Interval> StatedFlow(const std::string& flowKey) const {
        const auto flow = FigureOf(flowKey);
        if (!flow) return std::nullopt;
        return Around(*flow);
    }

    // The refrigerant an evaporator's shell evaporates [kg/s]: the capacity over the latent heat
    // at the evaporating temperature, stated to 0.01 kg/s (halves to even; a flow below 0.1 kg/s to
    // two significant digits), over every corner of the printed figures.
    std::optional<Interval> EvaporatedFlow(int medium) const {
        const auto capacity = FigureOf("general/capacity_kw");
        const auto te = FigureOf("shell_side/evaptemp_c");
        if (!capacity || !te || !(te->value < kGivenBelow)) return std::nullopt;
        const Interval duty = DutyComputedWith(*capacity);
        double lowest = INFINITY, highest = -INFINITY;
        for (const double at : {te->value - te->half, te->value, te->value + te->half}) {
            try {
                const double latent = Checked(Num(SaturatedVapourEnthalpy(at, medium)) -
                                              Num(SaturatedLiquidEnthalpy(at, medium)));
                if (!(latent > 0)) return std::nullopt;
                for (const double q : {duty.low, duty.high}) {
                    const double flow = 1000 * std::max(q, 0.0) / latent;
                    lowest = std::min(lowest, flow);
                    highest = std::max(highest, flow);
                }
            } catch (const RunTimeError&) {
            }
        }
        if (!(highest >= lowest)) return std::nullopt;
        // The rounding is monotone: the stated flow lies between the roundings of the two ends.
        return Interval{StatedAmount(lowest, 2), StatedAmount(highest, 2)};
    }

    // Rule 13: each nozzle passes the mass flow of its side.
    void CheckNozzleFlows() {
        const std::string plateFlow = "plate_side/flow_rate_kg_s";
        ExpectNozzleFlow("plate_side/inlet_nozzle_flow_m3_s", StatedFlow(plateFlow),
                         VolumeOfDensity("plate_side/density_kg_m3"),
                         ShownAll({plateFlow, "plate_side/density_kg_m3"}));
        const std::string shellFlow = "shell_side/flow_rate_kg_s";
        if (TwoLiquidStreams()) {
            for (const char* nozzle : {"shell_side/inlet_nozzle_flow_m3_s", "shell_side/outlet_nozzle_flow_m3_s"}) {
                ExpectNozzleFlow(nozzle, StatedFlow(shellFlow), VolumeOfDensity("shell_side/density_kg_m3"),
                                 ShownAll({shellFlow, "shell_side/density_kg_m3"}));
            }
            return;
        }
        const auto medium = FigureOf("shell_side/medium_no");
        if (!medium || medium->value < 1 || medium->value > 23 || medium->value != std::floor(medium->value)) return;
        const int m = static_cast<int>(medium->value);
        // Condenser: the refrigerant flow stated, vapour in and liquid out at the condensing
        // temperature. Evaporator: the refrigerant its shell evaporates, liquid in and vapour out at
        // the evaporating temperature (the flash gas of the liquid arriving from the condenser,
        // which the stated refrigerant flow carries as well, does not pass them).
        const std::string temperatureKey = Condenser() ? "shell_side/condtemp_c" : "shell_side/evaptemp_c";
        const std::optional<Interval> flow = Condenser() ? StatedFlow(shellFlow) : EvaporatedFlow(m);
        const std::string shown =
            Condenser() ? ShownAll({shellFlow, temperatureKey, "shell_side/medium_no"})
                        : ShownAll({"general/capacity_kw", temperatureKey, "shell_side/medium_no"});
        ExpectNozzleFlow("shell_side/inlet_nozzle_flow_m3_s", flow, SaturatedVolume(Condenser(), m, temperatureKey),
                         shown);
        ExpectNozzleFlow("shell_side/outlet_nozzle_flow_m3_s", flow, SaturatedVolume(!Condenser(), m, temperatureKey),
                         shown);
    }

    // Rule 15: the plates of a designed, selected or condenser-rated pack are shared equally by
    // the passes: a multiple of 2 x the passes (of the larger pass count of the two sides for
    // Applications 1 and 4), even for one pass.
    void CheckEqualPasses() {
        if (route_ == DutyRoute::Rating && !Condenser()) return;
        const auto plates = FigureOf("plate_side/number_of_plates");
        const auto platePasses = FigureOf("plate_side/number_of_passes");
        const std::string figures = ShownAll({"plate_side/number_of_plates", "plate_side/number_of_passes",
                                              "shell_side/number_of_passes"});
        if (!plates || !platePasses) {
            Report(15, "the plate count or the plate passes of a result are not stated (" + figures + ")");
            return;
        }
        double passes = platePasses->value;
        if (TwoLiquidStreams()) {
            const auto shellPasses = FigureOf("shell_side/number_of_passes");
            if (shellPasses) passes = std::max(passes, shellPasses->value);
        }
        const double multiple = passes >= 2 ? 2 * passes : 2;
        const double shares = plates->value / multiple;
        if (std::fabs(shares - std::round(shares)) > 1e-9) {
            Report(15, Shown("plate_side/number_of_plates") + " is no multiple of " + Number(multiple) +
                           ": its passes do not share the plates equally (" + figures + ")");
        }
    }

    // Rule 16: a design's or selection's pressure drops lie within the limits the input gave.
    void CheckPressureDropLimits() {
        if (route_ == DutyRoute::Rating) return;
        std::vector<std::string> sides = {"plate_side/"};
        if (TwoLiquidStreams()) sides.push_back("shell_side/");
        for (const auto& side : sides) {
            const auto limit = GivenValue(side + "max_press_drop_kpa");
            const auto drop = FigureOf(side + "press_drop_kpa");
            if (!limit || !drop) continue;
            if (drop->value - drop->half > *limit) {
                Report(16, Shown(side + "press_drop_kpa") + " exceeds the limit " + Shown(side + "max_press_drop_kpa"));
            }
        }
    }

    // Rule 14: Min_Nb_of_Plates is the construction minimum of the shell nozzles the answer
    // states, and error 102 stands exactly where the plate count lies below it, naming it.
    void CheckConstructionMinimum() {
        const std::string figures =
            ShownAll({"general/size", "shell_side/dn_inlet", "shell_side/number_of_inlets", "shell_side/dn_outlet",
                      "shell_side/number_of_outlets", "general/min_nb_of_plates", "plate_side/number_of_plates"});
        const auto size = FigureOf("general/size");
        const auto inletDn = FigureOf("shell_side/dn_inlet");
        const auto outletDn = FigureOf("shell_side/dn_outlet");
        const auto inlets = FigureOf("shell_side/number_of_inlets");
        const auto outlets = FigureOf("shell_side/number_of_outlets");
        if (!size || !inletDn || !outletDn || !inlets || !outlets) {
            Report(14, "the shell nozzles of a result are not stated (" + figures + ")");
            return;
        }
        // The minimum the construction sheets give the stated nozzles: none where they list no pipe.
        std::optional<double> minimum;
        try {
            const ValueCell forInlets = ConstructionMinPlates(size->value, 1, 1, inlets->value, inletDn->value,
                                                              application_);
            const ValueCell forOutlets = ConstructionMinPlates(size->value, 1, 1, outlets->value, outletDn->value,
                                                               application_);
            minimum = RoundHalfEven(std::max(Num(forInlets), Num(forOutlets)), 0);
        } catch (const RunTimeError&) {
        }
        const auto stated = FigureOf("general/min_nb_of_plates");
        if (minimum ? !stated || stated->value != *minimum : stated.has_value()) {
            Report(14, Shown("general/min_nb_of_plates") + " is not the construction minimum " +
                           (minimum ? Number(*minimum) : std::string("(none)")) + " of the shell nozzles stated (" +
                           figures + ")");
            return;
        }
        const auto plates = FigureOf("plate_side/number_of_plates");
        const bool shortOfMinimum = minimum && plates && plates->value < *minimum;
        if (shortOfMinimum != HasError(102)) {
            Report(14, std::string(shortOfMinimum ? "no" : "an") + " error 102 beside a plate count " +
                           (shortOfMinimum ? "below" : "not below") + " the construction minimum (" + figures + ")");
            return;
        }
        if (!shortOfMinimum) return;
        const std::string expected = "102 - Minimum number of plates less than construction requirement ( " +
                                     Number(*minimum) + ")";
        for (std::size_t i = 0; i < answer_.errors.size(); ++i) {
            if (answer_.errors[i] == 102 && answer_.errorTexts[i] != expected) {
                Report(14, "error 102 \"" + answer_.errorTexts[i] + "\" names another minimum than " +
                               Shown("general/min_nb_of_plates"));
            }
        }
    }

    // The input's value of an element when the input gave it: present, readable as the engine
    // reads it, and below 1E+34.
    std::optional<double> GivenValue(const std::string& key) const {
        if (input_.find(key) == input_.end()) return std::nullopt;
        const auto value = InputValue(input_, key);
        if (!value || !(*value < kGivenBelow)) return std::nullopt;
        return value;
    }

    // Whether the answer states the element as `value`, a value the input gave, to the digits the
    // writer keeps; reports it under `rule` otherwise.
    void ExpectWrittenAs(int rule, const std::string& key, double value) {
        const auto f = FigureOf(key);
        if (f && SameNumber(f->value, value)) return;
        const auto it = input_.find(key);
        Report(rule, Shown(key) + " is not the given " + Number(value) + " (input \"" + it->second + "\")");
    }

    // A condenser or evaporator rating of its saturation temperature: the input gives none, or one
    // the rating's pre-adjustment clears (RefrigerantRatingOf), which the answer then states as
    // solved.
    bool SaturationTemperatureRating() const {
        return RefrigerantRatingOf(input_) == RefrigerantRating::SaturationTemperature;
    }

    // Whether the input holds a value for the element that is no mark of a missing one: a given
    // number, or one beyond a double (1E400), which keeps its place among a rating's values.
    bool Written(const std::string& key) const {
        if (input_.find(key) == input_.end()) return false;
        const auto value = InputValue(input_, key);
        return !value || *value < kGivenBelow;
    }

    // The stream temperatures a rating works from beside the given inlets: a two-stream rating
    // given both flows, the first pair of temperatures the input writes (a value beyond a double
    // holds its place), in the order both inlets, the hot inlet and the cold outlet, the hot
    // outlet and the cold inlet, both outlets (Hot_side 2: the shell side hot); a condenser's or
    // evaporator's capacity rating without a plate inlet, the plate outlet. What else the input
    // holds the rating solves for.
    std::vector<std::string> RatedTemperaturesWorkedFrom() const {
        if (!TwoLiquidStreams()) {
            if (SaturationTemperatureRating() || GivenValue("plate_side/inlet_temp_c")) return {};
            return {"plate_side/outlet_temp_c"};
        }
        if (!GivenValue("plate_side/flow_rate_kg_s") || !GivenValue("shell_side/flow_rate_kg_s")) return {};
        const auto hotSide = GivenValue("general/hot_side");
        const std::string hot = hotSide && *hotSide == 2 ? "shell_side/" : "plate_side/";
        const std::string cold = hotSide && *hotSide == 2 ? "plate_side/" : "shell_side/";
        const std::pair<const char*, const char*> pairsInOrder[] = {
            {"inlet_temp_c", "inlet_temp_c"},
            {"inlet_temp_c", "outlet_temp_c"},
            {"outlet_temp_c", "inlet_temp_c"},
            {"outlet_temp_c", "outlet_temp_c"},
        };
        for (const auto& [hotEnd, coldEnd] : pairsInOrder) {
            if (Written(hot + hotEnd) && Written(cold + coldEnd)) return {hot + hotEnd, cold + coldEnd};
        }
        return {};
    }

    // The stream temperatures a rating sets aside, the input's besides those it works from: given
    // both flows and a pair, a two-stream rating's others; given the plate flow, a condenser's or
    // evaporator's capacity rating from its plate inlet, the plate outlet. It works without them,
    // and an answer without a result gives them back as written.
    std::vector<std::string> RatedTemperaturesSetAside() const {
        if (route_ != DutyRoute::Rating) return {};
        std::vector<std::string> setAside;
        if (!TwoLiquidStreams()) {
            if (RefrigerantRatingOf(input_) == RefrigerantRating::CapacityFromPlateInlet &&
                GivenValue("plate_side/flow_rate_kg_s") && Written("plate_side/outlet_temp_c")) {
                setAside.push_back("plate_side/outlet_temp_c");
            }
            return setAside;
        }
        const std::vector<std::string> workedFrom = RatedTemperaturesWorkedFrom();
        if (workedFrom.empty()) return setAside;
        for (const char* key : {"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/inlet_temp_c",
                                "shell_side/outlet_temp_c"}) {
            if (Written(key) && std::find(workedFrom.begin(), workedFrom.end(), key) == workedFrom.end()) {
                setAside.push_back(key);
            }
        }
        return setAside;
    }

    // Rule 7: the values the host gave that the route works from stand as given.
    void CheckGivenValues() {
        std::vector<std::string> keys = {"plate_side/inlet_temp_c", "plate_side/flow_rate_kg_s"};
        if (TwoLiquidStreams()) {
            keys.push_back("shell_side/inlet_temp_c");
            keys.push_back("shell_side/flow_rate_kg_s");
        }
        if (SaturationTemperatureRating()) keys.push_back("general/capacity_kw");
        if (route_ == DutyRoute::Rating) {
            for (const std::string& key : RatedTemperaturesWorkedFrom()) keys.push_back(key);
        }
        if (route_ != DutyRoute::Rating) {
            keys.push_back("general/capacity_kw");
            keys.push_back("plate_side/outlet_temp_c");
            if (TwoLiquidStreams()) keys.push_back("shell_side/outlet_temp_c");
            if (!TwoLiquidStreams()) keys.push_back("shell_side/flow_rate_kg_s");
            if (Condenser()) {
                keys.push_back("shell_side/condtemp_c");
                keys.push_back("shell_side/t_subcooled_condenser_c");
            }
            if (Evaporator()) {
                keys.push_back("shell_side/evaptemp_c");
                keys.push_back("shell_side/condtemp_c");
            }
        }
        for (const auto& key : keys) {
            if (const auto given = GivenValue(key)) ExpectWrittenAs(7, key, *given);
        }
        // A condenser's vapour is computed at most 100 K above its condensing temperature.
        const auto vapour = GivenValue("shell_side/t_vapor_in_condenser_c");
        const auto condTemp = GivenValue("shell_side/condtemp_c");
        if (route_ != DutyRoute::Rating && Condenser() && vapour && condTemp) {
            ExpectWrittenAs(7, "shell_side/t_vapor_in_condenser_c", std::min(*vapour, *condTemp + kDefaultSuperheat));
        }
    }

    // Rule 8: an answer without a result writes the duty description back as given.
    void CheckDutyDescriptionWrittenBack() {
        for (const char* key : kDutyDescription) {
            const auto given = GivenValue(key);
            if (!given) continue;
            if (std::string(key) == "general/size" && FailedSelection()) continue;
            ExpectWrittenAs(8, key, *given);
        }
    }

    // A failed automatic selection: Size 9999 and a designation "9999-..." ("/9999-..." for the
    // variant evaporator, which writes its model number and "/" in front, none for size 9999).
    bool FailedSelection() const {
        if (route_ != DutyRoute::Selection) return false;
        const auto size = FigureOf("general/size");
        const Answer::Element* type = ElementOf("general/kvdx_type");
        const char* designation = application_ == 31 ? "/9999-" : "9999-";
        return size && size->value == kNoSelectedSize && type && type->text.rfind(designation, 0) == 0;
    }

    // A figure of a balance as the duty computed with it: a value the input gave, stated as given,
    // is that value; any other stands for its printed rounding.
    Interval BalanceFigure(const std::string& key, const Figure& f) const {
        const auto given = GivenValue(key);
        if (given && SameNumber(*given, f.value)) return {*given, *given};
        // A figure of 1E30 or more holds the writer's 15 significant digits, whatever its quantity
        // is rounded to, with trailing zeros left off ("1.045E+30" is 1.04500000000000E+30).
        if (std::fabs(f.value) >= kNoFigure) {
            const double half = std::min(f.half, FifteenDigitHalf(f.value));
            return {f.value - half, f.value + half};
        }
        return Around(f);
    }

    // Whether the heat balance of `side` completes the figure of `key` from the other figures the
    // answer states: the capacity against what the side carries, the plate side's (and for
    // Applications 1 and 4 the shell side's) flow × cp × |outlet − inlet|, or a condenser's or
    // evaporator's refrigerant flow × heat per kilogram (rule 12's range), within their rounding.
    // `key` is the capacity, a flow or a stream temperature of that balance; each other figure of
    // it is stated below 1E+34 and, where 1E30 or more, `accounted` for (given, or so completed).
    bool BalanceCompletes(const std::string& side, const std::string& key,
                          const std::set<std::string>& accounted) const {
        const bool refrigerant = side == "shell_side" && !TwoLiquidStreams();
        const std::string capacityKey = "general/capacity_kw", flowKey = side + "/flow_rate_kg_s";
        const std::string cpKey = side + "/spec_heat_j_kgk", inletKey = side + "/inlet_temp_c",
                          outletKey = side + "/outlet_temp_c";
        std::vector<std::string> members = {capacityKey, flowKey};
        if (!refrigerant) members.insert(members.end(), {cpKey, inletKey, outletKey});
        // A property is never completed.
        if (key == cpKey || std::find(members.begin(), members.end(), key) == members.end()) return false;
        std::map<std::string, Interval> at;
        for (const auto& member : members) {
            const auto f = FigureOf(member);
            if (!f || !(std::fabs(f->value) < kGivenBelow)) return false;
            if (member != key && std::fabs(f->value) >= kNoFigure && accounted.count(member) == 0) return false;
            at[member] = BalanceFigure(member, *f);
        }
        Interval carried;
        if (refrigerant) {
            const std::optional<int> medium = StatedRefrigerant();
            if (!medium) return false;
            std::optional<Interval> heat;
            try {
                heat = RefrigerantHeatOverStated(*medium);
            } catch (const RunTimeError&) {
                return false;
            }
            if (!heat) return false;
            carried = Times(at[flowKey], *heat);
        } else {
            const Interval change =
                Magnitude({at[outletKey].low - at[inletKey].high, at[outletKey].high - at[inletKey].low});
            carried = Times(Times(at[flowKey], at[cpKey]), change);
        }
        const Interval stated = {1000 * at[capacityKey].low, 1000 * at[capacityKey].high};
        // Written so that a balance that cannot be formed (not a number) completes nothing.
        return carried.low <= stated.high && stated.low <= carried.high;
    }

    // Whether `key` is a condenser's vapour inlet the input left out (or gave as 1E+34 or more),
    // stated as its documented default, CondTemp_C + 100 K, of a condensing temperature the answer
    // states as the input gave it (`accounted`): 1E+30 beside a given CondTemp_C of 1E+30.
    bool DefaultVapourOfAGivenCondensingTemperature(const std::string& key,
                                                    const std::set<std::string>& accounted) const {
        const std::string vapourKey = "shell_side/t_vapor_in_condenser_c", condensingKey = "shell_side/condtemp_c";
        if (!Condenser() || key != vapourKey || GivenValue(vapourKey) || accounted.count(condensingKey) == 0) {
            return false;
        }
        const auto vapour = FigureOf(vapourKey);
        const auto condensing = FigureOf(condensingKey);
        return vapour && condensing && SameNumber(vapour->value, condensing->value + kDefaultSuperheat);
    }

    // Rule 9: no figure of 1E30 or more in an answer without a result unless the input gave it or
    // the heat balance completes it from the figures the answer states: the host's own values and
    // what the balance completed from them. The capacity is taken first: it links the balances,
    // completed from one stream and completing another stream's figure (or the refrigerant flow)
    // in turn.
    void CheckNoMarkerFigures() {
        const std::string capacityKey = "general/capacity_kw";
        std::set<std::string> accounted;
        std::vector<std::string> completed;
        for (const auto& [key, element] : answer_.elements) {
            const auto f = ReadFigure(element.text);
            if (!f || !(std::fabs(f->value) >= kNoFigure)) continue;
            if (InputGave(key, f->value)) {
                accounted.insert(key);
            } else {
                completed.push_back(key);
            }
        }
        std::stable_partition(completed.begin(), completed.end(),
                              [&](const std::string& key) { return key == capacityKey; });
        for (const auto& key : completed) {
            if (DefaultVapourOfAGivenCondensingTemperature(key, accounted) ||
                BalanceCompletes("plate_side", key, accounted) || BalanceCompletes("shell_side", key, accounted)) {
                accounted.insert(key);
                continue;
            }
            const Answer::Element* element = ElementOf(key);
            Report(9, element->name + " " + element->text +
                          " is a figure of 1E30 or more the input did not give nor the heat balance completes");
        }
    }

    // Rule 11: error 105 compares temperatures the answer states.
    void CheckApproachTemperaturesStated() {
        if (!HasError(105)) return;
        std::vector<std::string> keys;
        if (TwoLiquidStreams()) {
            keys = {"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/inlet_temp_c",
                    "shell_side/outlet_temp_c"};
        } else if (Condenser()) {
            keys = {"shell_side/condtemp_c", "plate_side/outlet_temp_c"};
        } else if (Evaporator()) {
            keys = {"plate_side/inlet_temp_c", "plate_side/outlet_temp_c", "shell_side/evaptemp_c"};
        }
        std::string unstated;
        for (const auto& key : keys) {
            const auto t = FigureOf(key);
            if (t && std::fabs(t->value) < kNoFigure) continue;
            unstated += (unstated.empty() ? "" : ", ") + Shown(key);
        }
        if (!unstated.empty()) {
            Report(11, "error 105 (approach too close) beside temperatures not stated (" + unstated + ")");
        }
        // Without a result the answer gives back what the rating set aside, which no check reads.
        if (HasResult(answer_)) return;
        std::string setAside;
        for (const std::string& key : RatedTemperaturesSetAside()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
            setAside += (setAside.empty() ? "" : ", ") + Shown(key);
        }
        if (!setAside.empty()) {
            Report(11, "error 105 (approach too close) without a result beside temperatures the rating set aside (" +
                           setAside + ")");
        }
    }

    void CheckNothingNegativeUnlessGiven() {
        for (const char* key :
             {"plate_side/flow_rate_kg_s", "shell_side/flow_rate_kg_s", "plate_side/inlet_nozzle_flow_m3_s",
              "shell_side/inlet_nozzle_flow_m3_s", "shell_side/outlet_nozzle_flow_m3_s", "general/list_price",
              "shell_side/dem_vel_m_s", "shell_side/allowed_dem_vel_m_s"}) {
            if (priceFailed_ && std::string_view(key) == "general/list_price") continue;
            const auto f = FigureOf(key);
            if (f && f->value < 0 && !InputGave(key, f->value)) {
                Report(4, Shown(key) + " is negative and not the input's value");
            }
        }
    }

    std::map<std::string, std::string> input_;
    Answer answer_;
    DutyRoute route_;
    double application_;
    bool priceFailed_;  // the answer's error 101 is its list price's
    std::vector<std::string> violations_;
};

}  // namespace

DutyRoute RouteOfInput(const std::string& transIn) { return RouteOf(ReadInputElements(transIn)); }

std::optional<DutyKind> DutyOfInput(const std::string& transIn) { return DutyOf(ReadInputElements(transIn)); }

bool VariantEvaporatorInput(const std::string& transIn) {
    const auto application = InputValue(ReadInputElements(transIn), "general/application");
    return application && *application == 31;
}

RefrigerantRating RefrigerantRatingOfInput(const std::string& transIn) {
    return RefrigerantRatingOf(ReadInputElements(transIn));
}

bool AnswerHasResult(const std::string& transIn, const std::string& transOut) {
    return HasWholeResult(ReadInputElements(transIn), ReadAnswer(transOut));
}

double CounterflowMeanOfStreams(double hotIn, double hotOut, double coldIn, double coldOut) {
    return LogMeanOfEnds(hotIn - coldOut, hotOut - coldIn);
}

double UnequalPassesMeanOfStreams(double hotIn, double hotOut, double coldIn, double coldOut) {
    return UnequalPassesMeanOf((hotIn - coldOut) + (hotOut - coldIn), std::hypot(hotIn - hotOut, coldOut - coldIn));
}

std::vector<std::string> AnswerRuleViolations(const std::string& transIn, const std::string& transOut) {
    return RuleCheck(transIn, transOut).Violations();
}

double CondenserHeatPerKilogram(int medium, double vapour, double condensing, double subcooled) {
    RequireRefrigerant(medium);
    const double vapourIn = Num(SaturatedVapourEnthalpy(condensing, medium)) +
                            1000 * Num(SuperheatEnthalpyRise(vapour, condensing, medium));
    const double liquidAtCondensing = Num(SaturatedLiquidEnthalpy(condensing, medium));
    const double liquidHeat = Num(SaturatedLiquidSpecificHeat((condensing + subcooled) / 2, medium));
    return Checked(vapourIn - liquidAtCondensing + liquidHeat * (condensing - subcooled));
}

ValueRange CondenserHeatOver(int medium, const ValueRange& vapour, const ValueRange& condensing,
                             const ValueRange& subcooled) {
    RequireRefrigerant(medium);
    const std::vector<double> saturation = SaturationTableTemperatures(medium);
    // Cut at the superheat grid's rows, then into pieces.
    std::vector<double> cuts = {condensing.low, condensing.high};
    for (const auto& row : SuperheatDataGrid[static_cast<std::size_t>(medium - 1)]) {
        if (row[0] > condensing.low && row[0] < condensing.high) cuts.push_back(row[0]);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    if (cuts.size() == 1) cuts.push_back(cuts.front());
    Interval heat = kNoValues;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i], width = Checked(cuts[i + 1] - cuts[i]);
        const int pieces = static_cast<int>(std::clamp(std::ceil(width / kPieceWidth), 1.0, double{kMostPieces}));
        for (int k = 0; k < pieces; ++k) {
            const double low = from + width * k / pieces;
            const double high = k + 1 == pieces ? cuts[i + 1] : from + width * (k + 1) / pieces;
            heat = Hull(heat, CondenserHeatOverPiece(medium, vapour, {low, high}, subcooled, saturation));
        }
    }
    return WithArithmeticRounding(heat);
}

double EvaporatorHeatPerKilogram(int medium, double evaporating, double arriving) {
    RequireRefrigerant(medium);
    return Checked(Num(SaturatedVapourEnthalpy(evaporating, medium)) - Num(SaturatedLiquidEnthalpy(arriving, medium)));
}

ValueRange EvaporatorHeatOver(int medium, const ValueRange& evaporating, const std::optional<ValueRange>& arriving) {
    RequireRefrigerant(medium);
    const std::vector<double> saturation = SaturationTableTemperatures(medium);
    if (!arriving) {
        return WithArithmeticRounding(
            OverStraightPieces([&](double t) { return LatentHeat(medium, t); }, evaporating, saturation));
    }
    const Interval vapour = OverStraightPieces([&](double t) { return Num(SaturatedVapourEnthalpy(t, medium)); },
                                               evaporating, saturation);
    const Interval liquid =
        OverStraightPieces([&](double t) { return Num(SaturatedLiquidEnthalpy(t, medium)); }, *arriving, saturation);
    return WithArithmeticRounding({Checked(vapour.low - liquid.high), Checked(vapour.high - liquid.low)});
}

}  // namespace dravomant::testing

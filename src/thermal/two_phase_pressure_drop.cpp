#include "thermal/two_phase_pressure_drop.h"

#include <array>
#include <cstdint>

#include "base/numbers.h"
#include "base/run_error.h"
#include "thermal/channel_flow.h"

namespace dravomant {

namespace {

// The two-phase coefficients are tabulated in units of 1E-9.
constexpr double kCoefficientScale = 1000000000.0;

// The four coefficients of one (size, plate type): turbulent side 1, turbulent side 2,
// laminar side 1, laminar side 2. Side 1 is the plate-side pair, side 2 the shell-side pair.
struct CoefficientSet {
    double turbulent1;
    double turbulent2;
    double laminar1;
    double laminar2;
};

// Sizes 3 and 5 per plate type. Columns: plate type, turbulent side 1, turbulent side 2,
// laminar side 1, laminar side 2. Plate types not listed have no coefficients (all 0).
struct PlateTypeRow {
    int plateType;
    CoefficientSet set;
};

constexpr std::array<PlateTypeRow, 7> kSize3{{
    {1, {1.15, 1.77, 7.7, 10.5}},
    {2, {0.36, 0.51, 2.3, 3.3}},
    {3, {0.1354, 0.2453, 0.6915, 1.0787}},
    {4, {0.1354, 0.0678, 0.6915, 0.3069}},
    {5, {1.15, 0.2667, 7.7, 1.575}},
    {7, {0.6449, 1.0221, 3.2931, 4.4947}},
    {8, {0.6449, 0.1994, 3.2931, 0.9026}},
}};

constexpr std::array<PlateTypeRow, 9> kSize5{{
    {1, {0.55, 1.1, 6.7, 11.2}},
    {2, {0.21, 0.27, 2.1, 2.7}},
    {3, {0.825, 1.65, 10.05, 16.8}},
    {4, {0.825, 0.0775, 10.05, 1.134}},
    {5, {0.55, 0.0517, 6.7, 0.756}},
    {6, {0.55, 0.0517, 6.7, 0.756}},
    {7, {0.1092, 0.2183, 1.3299, 2.2231}},
    {8, {0.1092, 0.0103, 1.3299, 0.1501}},
    {9, {0.048, 0.041, 0.4934, 0.6003}},
}};

// A coefficient given as a base value times a size factor (factor 1 where none is given);
// sizes 4, 6 and 7 scale the size-5 sets of plate types 1 and 2.
struct ScaledCoefficient {
    double base;
    double factor = 1.0;
    double Value() const { return base * factor; }
};

// The other sizes: the first set for plate types 1 and 3, the second for every other type.
// Columns: size code (0: any size not listed), first set (turbulent side 1, turbulent side 2,
// laminar side 1, laminar side 2), second set in the same order. Size 2 has no laminar law.
struct SizeSets {
    int size;
    std::array<ScaledCoefficient, 4> first;
    std::array<ScaledCoefficient, 4> second;
};

constexpr std::array<SizeSets, 6> kOtherSizes{{
    {2, {{{1.1543}, {5.8595}, {0}, {0}}}, {{{1.1543}, {5.8595}, {0}, {0}}}},
    {4, {{{0.55, 1.077}, {1.1, 1.077}, {6.7, 0.8901}, {11.2, 0.8901}}},
        {{{0.21, 1.077}, {0.27, 1.077}, {2.1, 0.8901}, {2.7, 0.8901}}}},
    {6, {{{0.55, 0.794}, {1.1, 1.325}, {6.7, 0.984}, {11.2, 0.984}}},
        {{{0.21, 0.861}, {0.27, 1.567}, {2.1, 0.984}, {2.7, 0.984}}}},
    {7, {{{0.55, 0.657}, {1.1, 0.657}, {6.7, 0.8249}, {11.2, 0.8249}}},
        {{{0.21, 0.657}, {0.27, 0.657}, {2.1, 0.8249}, {2.7, 0.8249}}}},
    {14, {{{0.032}, {0.058}, {1.6}, {2.66}}}, {{{0.012}, {0.019}, {0.66}, {0.89}}}},
    {0, {{{0.168}, {0.336}, {3.19}, {5.31}}}, {{{0.0431}, {0.086}, {0.815}, {1.36}}}},
}};

// Exponents of the turbulent law: flow n, viscosity a, density b.
struct TurbulentExponents {
    double flow;
    double viscosity;
    double density;
};

constexpr int kMaxPlateTypeRow = 10;

template <std::size_t N>
CoefficientSet PlateTypeSet(const std::array<PlateTypeRow, N>& rows, const ValueCell& plateType,
                            std::int16_t plateType5Flag) {
    // While an input plate type 5 is computed as type 1, the next row is read for every type.
    const double shift = plateType5Flag == 1 ? 1.0 : 0.0;
    const std::int32_t row = ToInt32(Checked(Num(plateType) + shift));
    if (row < 0 || row > kMaxPlateTypeRow) Raise(ErrorKind::SubscriptOutOfRange);
    for (const PlateTypeRow& entry : rows) {
        if (entry.plateType == row) return entry.set;
    }
    return {};
}

CoefficientSet SizeSet(double size, const ValueCell& plateType) {
    const SizeSets* sets = &kOtherSizes.back();
    for (const SizeSets& entry : kOtherSizes) {
        if (entry.size != 0 && size == entry.size) {
            sets = &entry;
            break;
        }
    }
    const double type = Num(plateType);
    const auto& chosen = (type == 1 || type == 3) ? sets->first : sets->second;
    return {chosen[0].Value(), chosen[1].Value(), chosen[2].Value(), chosen[3].Value()};
}

double Laws(double turbulent, double laminar, const TurbulentExponents& exponents, double viscosity,
            double density, double channelFlow, double passes) {
    double drop = Checked(turbulent * kCoefficientScale * Pow(viscosity, exponents.viscosity) *
                          Pow(density, exponents.density) * Pow(channelFlow, exponents.flow) * passes);
    const double laminarDrop =
        Checked(Div(laminar * kCoefficientScale * viscosity * Pow(channelFlow, 1.1), density) * passes);
    if (laminarDrop > drop) drop = laminarDrop;
    return drop;
}

}  // namespace

double TwoPhasePressureDrop(const PlateData& plate, const ValueCell& size, const ValueCell& massFlow, const ValueCell& plates,
                            const ValueCell& passes, const ValueCell& plateType, const ValueCell& side,
                            const ValueCell& viscosity, const ValueCell& density) {
    const double rho = Num(density);
    const double volumeFlowM3h = Checked(Div(Num(massFlow), rho) * 3600.0);

    const double sizeCode = Num(size);
    CoefficientSet set;
    TurbulentExponents exponents{1.8, 0.35, -0.8};
    if (sizeCode == 2) {
        set = SizeSet(sizeCode, plateType);
        exponents = {1.72, 0.28, -0.72};
    } else if (sizeCode == 3) {
        set = PlateTypeSet(kSize3, plateType, plate.PlateType5Flag);
    } else if (sizeCode == 5) {
        set = PlateTypeSet(kSize5, plateType, plate.PlateType5Flag);
    } else {
        set = SizeSet(sizeCode, plateType);
        if (sizeCode == 14) exponents.viscosity = 0.25;
    }

    const double channelFlow = ChannelMassFlow(volumeFlowM3h, plates, passes, side, density);
    const double mu = Num(viscosity), p = Num(passes);
    const double side1 = Laws(set.turbulent1, set.laminar1, exponents, mu, rho, channelFlow, p);
    const double side2 = Laws(set.turbulent2, set.laminar2, exponents, mu, rho, channelFlow, p);
    return Num(side) == 1 ? side1 : side2;
}

}  // namespace dravomant

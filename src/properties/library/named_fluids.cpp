// Named fluids 1 to 139.
#include "properties/library/named_fluids.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/interpolation.h"
#include "base/numbers.h"
#include "base/run_error.h"
#include "properties/data/library_named_fluids_data.h"
#include "properties/library/property_code.h"

namespace dravomant {

namespace {

constexpr int LastTableIndex = 150;  // the tables run from entry 0 to entry 150
constexpr double FirstEntryOfTable2 = 71;

struct HeldEntries {
    int first;
    int last;
};
constexpr HeldEntries Table1{1, 70};
constexpr HeldEntries Table2{71, 139};

// The entry a fluid number selects, or nullptr for one the table does not hold.
const NamedFluidEntry* EntryOf(const ValueCell& fluidNo, HeldEntries held) {
    const std::int32_t number = ToInt32(Num(fluidNo));
    if (number < 0 || number > LastTableIndex) Raise(ErrorKind::SubscriptOutOfRange);
    if (number < held.first || number > held.last) return nullptr;
    return &NamedFluidEntries()[static_cast<std::size_t>(number)];
}

const std::optional<std::array<double, 3>>& ValuesOf(const NamedFluidEntry& entry, int property) {
    switch (property) {
        case property_code::Density: return entry.density;
        case property_code::SpecificHeat: return entry.heatCapacity;
        case property_code::Conductivity: return entry.conductivity;
        default: return entry.lnViscosity;
    }
}

// The value at t on the straight line through the entry's points, a repeated temperature
// counted once (so no segment has zero width); rising and falling temperatures alike, the end
// segments extended. One distinct temperature gives its value at every t.
double AtTemperature(const std::array<double, 3>& temperatures, const std::array<double, 3>& values, double t) {
    std::array<double, 4> xs{};  // positions 1 to n, as the interpolation kernel reads them
    std::array<double, 4> ys{};
    int n = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        bool repeated = false;
        for (int j = 1; j <= n; ++j) repeated = repeated || xs[static_cast<std::size_t>(j)] == temperatures[k];
        if (repeated) continue;
        ++n;
        xs[static_cast<std::size_t>(n)] = temperatures[k];
        ys[static_cast<std::size_t>(n)] = values[k];
    }
    if (n == 1) return ys[1];
    const auto xAt = [&xs](int i) { return xs[static_cast<std::size_t>(i)]; };
    const auto yAt = [&ys](int i) { return ys[static_cast<std::size_t>(i)]; };
    return interpolation_detail::InterpolateAlong(xAt, yAt, t, n);
}

ValueCell NamedFluidTable(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                          const ValueCell& nameFlag, HeldEntries held) {
    const NamedFluidEntry* entry = EntryOf(fluidNo, held);
    if (nameFlag == 1) return entry == nullptr ? ValueCell() : ValueCell(std::string(entry->name));
    const int property = SelectedProperty(code, property_code::Conductivity);
    if (entry == nullptr || !entry->temperatures) return ValueCell();
    const auto& values = ValuesOf(*entry, property);
    if (!values) return ValueCell();  // no data is never a number
    const double value = AtTemperature(*entry->temperatures, *values, Num(t));
    // Density, heat capacity and conductivity are positive; a line run far past the points
    // that reaches zero has left the fluid's range.
    if (property != property_code::Viscosity && value <= 0) Raise(ErrorKind::InvalidArgument);
    // Only the code 1 itself turns the stored logarithm into the viscosity.
    if (Num(code) == property_code::Viscosity) return Exp(value);
    return value;
}

}  // namespace

ValueCell NamedFluidValue(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                          const ValueCell& nameFlag) {
    if (Num(fluidNo) < FirstEntryOfTable2) return NamedFluidTable1(fluidNo, t, code, nameFlag);
    return NamedFluidTable2(fluidNo, t, code, nameFlag);
}

ValueCell NamedFluidTable1(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                           const ValueCell& nameFlag) {
    return NamedFluidTable(fluidNo, t, code, nameFlag, Table1);
}

ValueCell NamedFluidTable2(const ValueCell& fluidNo, const ValueCell& t, const ValueCell& code,
                           const ValueCell& nameFlag) {
    return NamedFluidTable(fluidNo, t, code, nameFlag, Table2);
}

}  // namespace dravomant

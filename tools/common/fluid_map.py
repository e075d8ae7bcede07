"""Which real fluid each refrigerant number 1 to 23 and each extended fluid number 1 to 63 is,
and how CoolProp computes it.

The one fluid map of the program: the saturation-table and superheated-vapour generators read
REFRIGERANTS[n], the extended-table generator EXTENDED_FLUIDS[n]. FLUID_MAP.md and
EXTENDED_FLUID_MAP.md record how each choice was made and how far the fixed cells lie from it.

A FluidModel names CoolProp fluids:
- state: the equation of state for pressure, densities, enthalpies and specific heats: a
  pure fluid ("Water"), a predefined mixture ("R404A.mix"; blends are computed at the bubble
  point for the liquid and at the dew point for the vapour) or a mixture given by mass
  fractions in `mass_fractions`;
- transport: where viscosity and conductivity come from when not from `state` (CoolProp's
  pseudo-pure blends carry transport models of their own);
- surface_tension: likewise for the surface tension (CoolProp has none for mixtures; a
  mixture gets the mole-fraction average of its components).
"""

from __future__ import annotations

from dataclasses import dataclass, field

# Temperature grids of the saturation tables (°C), points 1 to n.
GRIDS: dict[int, list[float]] = {
    1: list(range(-50, 81, 10)),
    2: list(range(-50, 61, 10)),
    3: list(range(-50, 61, 10)),
    4: [0, 25, 35, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300, 330, 360],
    5: [-50, -40, -30, -20, -10, 0, 10, 20, 25],
    6: list(range(-60, 61, 10)),
    7: [-123.15, -113.15, -93.15, -73.15, -53.15, -33.15, -13.15, 6.85, 26.85, 46.85, 66.85, 86.85],
    8: list(range(-70, 11, 10)),
    9: list(range(-60, 61, 10)),
    10: list(range(-60, 61, 10)),
    11: list(range(-60, 61, 10)),
    12: [-58.15, -51.65, -46.55, -28.4, -9.9, 2.4, 11.9, 19.7, 26.5, 32.4, 37.75, 42.6, 47.05, 51.2, 55.05],
    13: list(range(-140, -59, 10)),
    14: list(range(-60, 61, 10)),
    15: [-100, -80, -60, -40, -20, -10, 0, 10, 20, 30, 40, 50, 60, 80, 90],
    16: [-70, -60, -50, -40, -30, -20, -10, -5, 0, 5, 10, 15, 20, 25, 30],
    17: [-90, -70, -60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60],
    21: [-120, -100, -90, -80, -70, -60, -50, -40, -30, -20, -15, -10, -5, 0, 10],
    22: [-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 120, 140],
    23: [-80, -60, -40, -30, -20, -10, 0, 10, 20, 40, 60, 80, 100, 110, 130],
}
for _n in (18, 19, 20):
    GRIDS[_n] = GRIDS[17]

# Refrigerant 12's points lie at these bubble pressures (Pa); its ln p column holds them.
NOMINAL_PRESSURES: dict[int, list[float]] = {
    12: [p * 1e5 for p in (0.5, 0.7, 0.9, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24)],
}


@dataclass(frozen=True)
class FluidModel:
    state: str
    transport: str | None = None
    surface_tension: str | None = None
    mass_fractions: tuple[tuple[str, float], ...] = ()
    # CoolProp binary interaction parameters set for a pair (name1, name2, parameter, value).
    binary_parameters: tuple[tuple[str, str, str, float], ...] = ()


@dataclass(frozen=True)
class Refrigerant:
    number: int
    designation: str
    model: FluidModel
    confidence: str
    evidence: str
    # Stored-value resolution (decimals) per column where it differs from DEFAULT_DECIMALS.
    decimals: dict[int, int] = field(default_factory=dict)


# Decimals of the stored values, by column (1 t ... 13 sigma); mu'' to 1E-8 Pa s.
DEFAULT_DECIMALS = {1: 2, 2: 5, 3: 1, 4: 5, 5: 0, 6: 0, 7: 0, 8: 0, 9: 5, 10: 8, 11: 4, 12: 5, 13: 5}
# The resolution of the extended tables, which some refrigerant tables equal.
EXTENDED_DECIMALS = {9: 4, 12: 4}
# Refrigerants 17 to 20: as the extended tables, with cp' to 0.1 J/(kg K) so that the shallow
# minimum of the liquid specific heat near -80 °C shows.
BLEND_DECIMALS = {9: 4, 12: 4, 7: 1}

# R723: CoolProp has no interaction parameters for ammonia / dimethyl ether. Its
# Lorentz-Berthelot rule with the reducing-temperature factor gammaT = 0.971, the value at
# which the blend's latent heat at 0 °C is the published 913.4 kJ/kg (with gammaT = 1 it is
# 929 kJ/kg and the bubble pressure lies further below the azeotrope's).
R723 = FluidModel("Ammonia&DimethylEther", mass_fractions=(("Ammonia", 0.60), ("DimethylEther", 0.40)),
                  binary_parameters=(("Ammonia", "DimethylEther", "gammaT", 0.971),))

REFRIGERANTS: dict[int, Refrigerant] = {r.number: r for r in [
    Refrigerant(1, "R717 ammonia", FluidModel("Ammonia"), "high",
                "telling point at -50 °C (rho', h'' - h', sigma); superheated h'' at 0 and 10 °C"),
    Refrigerant(2, "R22", FluidModel("R22"), "certain",
                "h' and h'' at -50 and -40 °C equal the library to the J/kg"),
    Refrigerant(3, "R134a", FluidModel("R134a"), "high",
                "shares h', h'' with the extended R134a table"),
    Refrigerant(4, "R718 water", FluidModel("Water"), "certain",
                "0 °C point; ln p at 360 °C equals the library"),
    Refrigerant(5, "R744 carbon dioxide", FluidModel("CarbonDioxide"), "certain",
                "superheated cp'' 8212 and h'' 394 kJ/kg at 25 °C equal the library"),
    Refrigerant(6, "R404A", FluidModel("R404A.mix", transport="R404A", surface_tension="R404A"), "high",
                "h'(0 °C) 198510 and h''(50 °C) of the extended R404A table; superheated cp'' 12522 at 70 °C"),
    Refrigerant(7, "R290 propane", FluidModel("n-Propane"), "high",
                "grid 150..360 K; liquid point at 150 K (rho' 667.8, cp' 2000)", {3: 2}),
    Refrigerant(8, "R23", FluidModel("R23"), "certain",
                "h' and h'' at -70 °C equal the library to the J/kg", {7: 1, 8: 1, 11: 5}),
    Refrigerant(9, "R407C", FluidModel("R407C.mix", transport="R407C", surface_tension="R407C"), "high",
                "h'(0 °C) 200843 and h''(50 °C) of the extended R407C table; superheated cp'' 4382 at 80 °C"),
    Refrigerant(10, "R507A", FluidModel("R507A.mix", transport="R507A", surface_tension="R507A"), "high",
                "superheated cp'' 44633 at 70 °C equals the extended R507A table; h''(-60 °C)", {3: 2}),
    Refrigerant(11, "R410A", FluidModel("R410A.mix", transport="R410A", surface_tension="R410A"), "high",
                "superheated cp'' 28756 at 70 °C equals the extended R410A table; h''(-60 °C)", {3: 2}),
    Refrigerant(12, "R408A", FluidModel("R408A.mix"), "high",
                "bubble temperatures at 0.5..24 bar within 0.4 K of the grid"),
    Refrigerant(13, "R14", FluidModel("R14"), "high",
                "superheated h'' at -140 and -60 °C; k''(-140 °C) 0.005174", {7: 1, 8: 1}),
    Refrigerant(14, "R723 (ammonia / dimethyl ether 60/40)", R723, "low",
                "latent heat 913 kJ/kg at 0 °C and h'' rising to 60 °C; no library fluid fits closely"),
    Refrigerant(15, "R1270 propylene", FluidModel("Propylene"), "certain",
                "equal extended propylene table", EXTENDED_DECIMALS),
    Refrigerant(16, "R170 ethane", FluidModel("Ethane"), "certain",
                "equal extended ethane table", EXTENDED_DECIMALS),
    Refrigerant(17, "R422B", FluidModel("R422B.mix"), "medium-low",
                "telling point at -90 °C; superheated cp'', h'', k'' at -90 and 60 °C; R417A close behind",
                BLEND_DECIMALS),
    Refrigerant(18, "R422D", FluidModel("R422D.mix"), "medium-high",
                "superheated cp'' 609 / 1869 and h'' at -90 / 60 °C", BLEND_DECIMALS),
    Refrigerant(19, "R438A", FluidModel("R438A.mix"), "medium",
                "superheated cp'' 623 / 1652 at -90 / 60 °C; liquid cp' minimum", BLEND_DECIMALS),
    Refrigerant(20, "R422A", FluidModel("R422A.mix"), "medium-high",
                "superheated cp'' 604 / 2583 and h'' at -90 / 60 °C; near-critical at 60 °C", BLEND_DECIMALS),
    Refrigerant(21, "R508B", FluidModel("R508B.mix"), "high",
                "equal extended R508B table", EXTENDED_DECIMALS),
    Refrigerant(22, "R600 n-butane", FluidModel("n-Butane"), "certain",
                "equal extended n-butane table", EXTENDED_DECIMALS),
    Refrigerant(23, "R600a isobutane", FluidModel("IsoButane"), "certain",
                "equal extended isobutane table", EXTENDED_DECIMALS),
]}


def decimals(refrigerant: int) -> dict[int, int]:
    """Decimals of each column's stored values for one refrigerant."""
    return {**DEFAULT_DECIMALS, **REFRIGERANTS[refrigerant].decimals}


# --- The extended saturation tables: fluids 1 to 63 (tools/extended).
# Numbered in the sorted order of their designations. Pure fluids are CoolProp's equations of
# state; blends CoolProp's predefined mixtures ("R402A.mix"), each with at most one binary
# interaction parameter fitted to the bubble pressures of its first and last published point
# where CoolProp's own pair data (or its Lorentz-Berthelot rule for a pair it has none for)
# miss them by 5 % and more. EXTENDED_FLUID_MAP.md records the residuals behind every choice.


@dataclass(frozen=True)
class ExtendedFluid:
    number: int
    designation: str
    model: FluidModel
    confidence: str
    evidence: str
    # A refrigerant table that holds this fluid's whole table (refrigerant number), if any.
    same_table_as: int | None = None
    # A refrigerant table that shares columns with this fluid: (refrigerant, columns).
    shares_columns_with: tuple[int, tuple[int, ...]] | None = None


def _pure(number: int, designation: str, coolprop: str, evidence: str, confidence: str = "certain",
          **extra) -> ExtendedFluid:
    return ExtendedFluid(number, designation, FluidModel(coolprop), confidence, evidence, **extra)


def _blend(number: int, name: str, evidence: str, confidence: str = "high",
           parameter: tuple[str, str, str, float] | None = None, **extra) -> ExtendedFluid:
    model = FluidModel(f"{name}.mix", binary_parameters=(parameter,) if parameter else ())
    return ExtendedFluid(number, name, model, confidence, evidence, **extra)


_H, _HS, _HSC = (5, 6), (5, 6, 13), (5, 6, 7, 8, 13)
_END_ROWS = "both published end rows (residuals in the note)"

EXTENDED_FLUIDS: dict[int, ExtendedFluid] = {f.number: f for f in [
    _pure(1, "R717 ammonia", "Ammonia", _END_ROWS + "; h'(0 °C) 343155 J/kg, 2.5 kJ/kg below CoolProp's reference"),
    _pure(2, "R600 n-butane", "n-Butane", "the table of refrigerant 22", same_table_as=22),
    _pure(3, "R744 carbon dioxide", "CarbonDioxide", _END_ROWS),
    _pure(4, "R170 ethane", "Ethane", "the table of refrigerant 16", same_table_as=16),
    _pure(5, "R600a isobutane", "IsoButane", "the table of refrigerant 23", same_table_as=23),
    _pure(6, "R50 methane", "Methane", _END_ROWS),
    _pure(7, "R290 propane", "n-Propane", _END_ROWS),
    _pure(8, "R1270 propylene", "Propylene", "the table of refrigerant 15", same_table_as=15),
    _pure(9, "R11", "R11", _END_ROWS),
    _pure(10, "R113", "R113", _END_ROWS),
    _pure(11, "R114", "R114", _END_ROWS),
    _pure(12, "R115", "R115", "end rows within 1.2 % in pressure, 3.1 % in liquid density", "high"),
    _pure(13, "R116", "R116", _END_ROWS),
    _pure(14, "R12", "R12", _END_ROWS),
    _pure(15, "R123", "R123", _END_ROWS),
    _pure(16, "R124", "R124", _END_ROWS),
    _pure(17, "R125", "R125", _END_ROWS),
    _pure(18, "R13", "R13", _END_ROWS),
    _pure(19, "R134a", "R134a", "h', h'' of refrigerant 3 (R134a) at their nine common temperatures",
          shares_columns_with=(3, _H)),
    _pure(20, "R14", "R14", "h', h'', sigma of refrigerant 13 (R14) at -140..-60 °C",
          shares_columns_with=(13, _HS)),
    _pure(21, "R141b", "R141b", _END_ROWS),
    _pure(22, "R142b", "R142b", _END_ROWS),
    _pure(23, "R143a", "R143a", _END_ROWS),
    _pure(24, "R152a", "R152A", _END_ROWS + "; h'' 543431 J/kg at 80 °C"),
    _pure(25, "R218", "R218", "end rows within 2.4 % in pressure, 1.9 % in liquid density", "high"),
    _pure(26, "R22", "R22", "h', h'' of refrigerant 2 (R22) at their nine common temperatures",
          shares_columns_with=(2, _H)),
    _pure(27, "R23", "R23", "h', h'' of refrigerant 8 (R23) at their seven common temperatures",
          shares_columns_with=(8, _H)),
    _pure(28, "R32", "R32", _END_ROWS),
    _blend(29, "R401A", "end rows within 2.8 % in pressure"),
    _blend(30, "R401B", "end rows within 2.1 % in pressure"),
    _blend(31, "R401C", "end rows within 4.1 % in pressure", "medium"),
    _blend(32, "R402A", "end rows within 0.5 % in pressure with the fitted R125 / R22 parameter",
           parameter=("R125", "R22", "gammaT", 0.97577)),
    _blend(33, "R402B", "end rows within 0.3 % in pressure with the fitted R125 / R22 parameter",
           parameter=("R125", "R22", "gammaT", 0.97696)),
    _blend(34, "R403A", "end rows within 0.1 % in pressure with the fitted propane / R218 parameter; R403B's "
           "bubble point ends below the last point, 80 °C", "medium",
           parameter=("n-Propane", "R218", "gammaT", 0.88095)),
    _blend(35, "R403B", "end rows within 0.3 % in pressure with the fitted propane / R218 parameter; R403A's "
           "best fit misses the last point by 4 % in pressure, 10 % in liquid density", "medium",
           parameter=("n-Propane", "R218", "gammaT", 0.88646)),
    _blend(36, "R404A", "h', h'', cp', cp'', sigma of refrigerant 6 (R404A) at -60..60 °C",
           shares_columns_with=(6, _HSC)),
    _blend(37, "R405A", "end rows within 0.4 % in pressure with the fitted R22 / RC318 parameter", "medium",
           parameter=("R22", "RC318", "betaT", 1.01852)),
    _blend(38, "R406A", "end rows within 0.2 % in pressure with the fitted R22 / isobutane parameter",
           parameter=("R22", "IsoButane", "gammaT", 0.92981)),
    _blend(39, "R407A", _END_ROWS),
    _blend(40, "R407B", _END_ROWS),
    _blend(41, "R407C", "h', h'', cp', cp'', sigma of refrigerant 9 (R407C) at -60..60 °C",
           shares_columns_with=(9, _HSC)),
    _blend(42, "R407D", _END_ROWS),
    _blend(43, "R407E", _END_ROWS),
    _blend(44, "R408A", "end rows within 2.0 % in pressure"),
    _blend(45, "R409A", "end rows within 0.6 % in pressure"),
    _blend(46, "R409B", "end rows within 0.2 % in pressure"),
    _pure(47, "R41", "R41", "end rows within 1.7 % in pressure; h'(0 °C) = 200000 J/kg", "high"),
    _blend(48, "R410A", "refrigerant 11's superheated cp'' 28756 at 70 °C; " + _END_ROWS),
    _blend(49, "R410B", _END_ROWS),
    _blend(50, "R411A", "end rows within 0.4 % in pressure"),
    _blend(51, "R411B", "end rows within 0.1 % in pressure"),
    _blend(52, "R412A", "end rows within 5.2 % in pressure; the only designation between R411B and R413A", "medium"),
    _blend(53, "R413A", "end rows within 0.3 % in pressure with the fitted R218 / R134a parameter", "medium",
           parameter=("R218", "R134a", "gammaT", 0.95068)),
    _blend(54, "R414B", "end rows within 2.4 % in pressure, 1.3 % in liquid density (R414A: 2.6 to 5.1 %)"),
    _blend(55, "R500", "end rows within 3.0 % in pressure, 0.2 % in liquid density (R414B: 3.6 to 10.9 %)"),
    _blend(56, "R501", "end rows within 3.1 % in pressure, 0.7 % in liquid density (R500: 2.3 to 28 %)"),
    _blend(57, "R502", "end rows within 3.4 % in pressure"),
    _blend(58, "R503", "end rows within 1.2 % in pressure"),
    _blend(59, "R504", "end rows within 3.2 % in pressure", "medium"),
    _blend(60, "R507A", "refrigerant 10's superheated cp'' 44633 at 70 °C; " + _END_ROWS),
    _blend(61, "R508A", "end rows within 1.7 % in pressure"),
    _blend(62, "R508B", "the table of refrigerant 21", same_table_as=21),
    _blend(63, "R509A", "end rows within 1.6 % in pressure with the fitted R22 / R218 parameter", "medium",
           parameter=("R22", "R218", "gammaT", 0.88935)),
]}

"""Which real fluid each refrigerant number 1 to 23 is, and how CoolProp computes it.

The one fluid map of the program: the saturation-table generator reads it now, the
superheated-vapour generators read it later (import fluid_map; fluid_map.REFRIGERANTS[n]).
FLUID_MAP.md records how each choice was made and how far the fixed cells lie from it.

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

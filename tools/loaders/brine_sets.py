"""The eight brine coefficient sets: their entries, the cells the published data give, and the
reference source behind every other entry.

An entry holds field 1 (concentration in % or grade number), field 2 (freezing point, °C) and
sixteen coefficients, four cubics in t (°C), highest power first:
  0..3 viscosity (ln of μ in Pa·s; ln of ν in m²/s for the kinematic entries), 4..7 density
  (kg/m³), 8..11 specific heat capacity (J/(kg K)), 12..15 thermal conductivity (W/(m K)).
`given` maps a coefficient index to the published value; a fully published entry gives all
sixteen, a partly published one some constant terms, which the fit keeps fixed. An entry
without a source keeps its freezing point and its published coefficients; its other
coefficient cells are empty.
"""

from __future__ import annotations

from dataclasses import dataclass, field

PROPERTIES = ("viscosity", "density", "heat capacity", "conductivity")
VISCOSITY, DENSITY, HEAT_CAPACITY, CONDUCTIVITY = range(4)
CONSTANT = 3  # index of the constant term within a group of four


@dataclass(frozen=True)
class Source:
    """A reference model of one brine: a CoolProp incompressible ('coolprop', name, fraction
    0..1 or None for a pure fluid) or a pure liquid of thermo ('thermo', CAS name)."""
    library: str
    name: str
    fraction: float | None = None
    # The fit's upper temperature, °C, where the source's own limit is far beyond the set's.
    upper: float | None = None

    def label(self) -> str:
        if self.library == "thermo":
            return f"thermo {self.name}"
        if self.fraction is None:
            return f"CoolProp INCOMP::{self.name}"
        return f"CoolProp INCOMP::{self.name}[{self.fraction:g}]"


@dataclass(frozen=True)
class BrineEntry:
    field1: int
    freezing: float
    source: Source | None = None
    given: dict[int, float] = field(default_factory=dict)
    # Viscosity cubic gives ln of the kinematic viscosity (m²/s) instead of ln μ (Pa·s).
    kinematic: bool = False

    def fully_given(self) -> bool:
        return len(self.given) == 16


@dataclass(frozen=True)
class BrineSet:
    procedure: str
    brine: str
    entries: tuple[BrineEntry, ...]


def _all(values: list[float]) -> dict[int, float]:
    assert len(values) == 16
    return dict(enumerate(values))


def _constants(viscosity=None, density=None, heat_capacity=None, conductivity=None) -> dict[int, float]:
    cells = {}
    for group, value in enumerate((viscosity, density, heat_capacity, conductivity)):
        if value is not None:
            cells[4 * group + CONSTANT] = value
    return cells


# Water, the entry 1 of six sets.
SHARED_WATER = _all([-3.66562e-7, 0.000157877, -0.0305041, -6.33821,
                     -6.42138e-7, -0.00242099, -0.182171, 1001.86,
                     -1.11863e-6, 0.0161979, -1.72027, 4219.25,
                     6.30283e-10, -6.7389e-6, 0.0017829, 0.56979])
GRADES_C_WATER = _all([7.8704e-7, 0.000187196, -0.0331695, -6.32554,
                       0.000333333, -0.02, 0.166667, 1000,
                       -0.0015, 0.12, -3.55, 4217,
                       -3.33333e-7, 0.00001, 0.0017333, 0.562])


def _water(cells=SHARED_WATER) -> BrineEntry:
    return BrineEntry(0, 0, None, cells)


def _coolprop(name: str, fraction: float | None = None) -> Source:
    return Source("coolprop", name, fraction)


# The pure glycols of sets A and B: thermo's liquid models reach far above the boiling range of
# the aqueous glycols; their fit stops at 100 °C, where the set's aqueous source ends.
ETHYLENE_GLYCOL = Source("thermo", "ethylene glycol", upper=100.0)
PROPYLENE_GLYCOL = Source("thermo", "propylene glycol", upper=100.0)

SETS: tuple[BrineSet, ...] = (
    BrineSet("LoadBrineSet0To35", "calcium chloride (CoolProp MCA, mass fraction)", (
        _water(),
        BrineEntry(5, -2.4, _coolprop("MCA", 0.05),
                   _constants(density=1042.78, heat_capacity=3869.42, conductivity=0.5521)),
        BrineEntry(10, -5.4, _coolprop("MCA", 0.10)),
        BrineEntry(15, -10.3, _coolprop("MCA", 0.15)),
        BrineEntry(20, -18, _coolprop("MCA", 0.20)),
        BrineEntry(25, -29.4, _coolprop("MCA", 0.25)),
        BrineEntry(30, -46, _coolprop("MCA", 0.30), _all([
            -1.80987e-6, 0.000426642, -0.0406378, -5.06777,
            8.19467e-7, -0.000940147, -0.481412, 1292.25,
            -5.34843e-7, 0.0000766832, 2.82898, 2712.73,
            -1.65615e-11, -5.4671e-6, 0.0016555, 0.52887])),
        BrineEntry(35, -37.2),
    )),
    BrineSet("LoadBrineSetA0To100", "ethylene glycol (CoolProp AEG, volume fraction; pure: thermo)", (
        _water(),
        BrineEntry(10, -4.86, _coolprop("AEG", 0.10), _constants(viscosity=-13.0906), kinematic=True),
        BrineEntry(20, -8.9, _coolprop("AEG", 0.20), _constants(density=1031.03, heat_capacity=3888.19),
                   kinematic=True),
        BrineEntry(30, -15.8, _coolprop("AEG", 0.30), kinematic=True),
        BrineEntry(40, -24.7, _coolprop("AEG", 0.40), kinematic=True),
        BrineEntry(50, -37, _coolprop("AEG", 0.50), _all([
            -1.1433e-6, 0.000311986, -0.0442263, -11.694,
            -5.00889e-8, -0.00161909, -0.444179, 1069.35,
            -6.47264e-6, -0.00269121, 4.63227, 3218.63,
            -1.11305e-11, 1.1775e-8, -0.00018165, 0.421]), kinematic=True),
        BrineEntry(60, -52.04, _coolprop("AEG", 0.60), kinematic=True),
        BrineEntry(70, -68, kinematic=True),
        BrineEntry(80, -46, kinematic=True),
        BrineEntry(90, -29.8, None, _constants(viscosity=-10.2624), kinematic=True),
        BrineEntry(100, -11, ETHYLENE_GLYCOL, _constants(viscosity=-2.82399)),
    )),
    BrineSet("LoadBrineSetB0To100", "propylene glycol (CoolProp APG, volume fraction; pure: thermo)", (
        _water(),
        BrineEntry(10, -3.4, _coolprop("APG", 0.10), _constants(viscosity=-12.8464), kinematic=True),
        BrineEntry(20, -7.3, _coolprop("APG", 0.20), kinematic=True),
        BrineEntry(30, -13, _coolprop("APG", 0.30), kinematic=True),
        BrineEntry(40, -21.5, _coolprop("APG", 0.40), kinematic=True),
        BrineEntry(50, -33.5, _coolprop("APG", 0.50), _all([
            -1.15994e-6, 0.000393825, -0.059337, -10.8764,
            -8.69007e-8, -0.00147822, -0.560471, 1050.37,
            -4.7306e-7, 0.000341774, 3.1854, 3538.1,
            2.16949e-10, -5.4506e-8, -0.000090676, 0.38108]), kinematic=True),
        BrineEntry(60, -51.1, _coolprop("APG", 0.60), kinematic=True),
        BrineEntry(70, -60, kinematic=True),
        BrineEntry(80, -60, kinematic=True),
        BrineEntry(90, -60, None, _constants(viscosity=-8.98476), kinematic=True),
        BrineEntry(100, -60, PROPYLENE_GLYCOL, _constants(viscosity=-1.32411)),
    )),
    BrineSet("LoadBrineSet40To100", "potassium acetate and formate (CoolProp PK2, volume fraction)", (
        BrineEntry(40, -14.05, _coolprop("PK2", 0.40), _all([
            -0.000166175, 0.00201525, 0, -5.9145,
            -0.00125, 0.0075, 0, 1131,
            0.0126667, -0.133333, 0, 3301,
            5.08333e-6, -0.000049167, 0, 0.517])),
        BrineEntry(50, -18.93, _coolprop("PK2", 0.50)),
        BrineEntry(60, -24.93, _coolprop("PK2", 0.60)),
        BrineEntry(70, -32.05, _coolprop("PK2", 0.70)),
        BrineEntry(80, -40.29, _coolprop("PK2", 0.80)),
        BrineEntry(90, -49.64, _coolprop("PK2", 0.90)),
        BrineEntry(100, -60.12, _coolprop("PK2", 1.00)),
    )),
    BrineSet("LoadBrineSet0To50", "potassium formate (CoolProp FRE, mass fraction; 10 %: MKF)", (
        _water(),
        BrineEntry(10, -3.2, _coolprop("MKF", 0.10)),
        BrineEntry(20, -11, _coolprop("FRE", 0.20)),
        BrineEntry(30, -20.8, _coolprop("FRE", 0.30), _all([
            -2.05847e-6, 0.000257826, -0.0293484, -6.01205,
            3.52986e-18, -4.82799e-16, -0.4, 1190.1,
            3.43186e-18, -2.49536e-16, 1.89, 3168.02,
            3.108e-9, -4.1958e-7, 0.0013326, 0.4896])),
        BrineEntry(40, -35, _coolprop("FRE", 0.40)),
        BrineEntry(50, -60, _coolprop("FRE", 0.50)),
    )),
    BrineSet("LoadBrineGradesA", "grades by freezing point (CoolProp HY20 to HY50)", (
        _water(),
        BrineEntry(1, -20, _coolprop("HY20")),
        BrineEntry(2, -30, _coolprop("HY30"), _all([
            -3.81663e-6, 0.000185995, -0.0264663, -5.78601,
            -0.0000543901, -0.00137529, -0.458197, 1257.88,
            0.00049728, 0.00979021, 2.14841, 2781.79,
            -4.662e-7, -0.000013986, 0.0020117, 0.50119])),
        BrineEntry(3, -40, _coolprop("HY40")),
        BrineEntry(4, -45, _coolprop("HY45")),
        # Grade 5: the fifth grade of the series freezes at -50 °C, as its source does.
        BrineEntry(5, -50, _coolprop("HY50")),
    )),
    BrineSet("LoadBrineGradesB", "grades by freezing point (no reference source identified)", (
        _water(),
        BrineEntry(1, -20),
        BrineEntry(2, -30),
        BrineEntry(3, -40, None, _all([
            -2.37323e-6, 0.00029745, -0.0283303, -5.42694,
            -6.82566e-19, -3.40474e-16, -0.4, 1344,
            -3.59245e-18, -1.37057e-15, 1, 2680,
            1.68396e-21, -8.7121e-20, 0.0011, 0.469])),
        BrineEntry(4, -50),
        BrineEntry(5, -60),
    )),
    BrineSet("LoadBrineGradesC", "grades by freezing point (CoolProp AS10 to AS55)", (
        _water(GRADES_C_WATER),
        BrineEntry(1, -10, _coolprop("AS10"), _all([
            4.05655e-6, 0.000158093, -0.0376873, -5.88005,
            3.92131e-16, -1.09675e-14, -0.2, 1090,
            7.33889e-16, -0.015, 2.05, 3542,
            3.05936e-20, -1.0932e-18, 0.0015, 0.514])),
        BrineEntry(2, -20, _coolprop("AS20")),
        BrineEntry(3, -30, _coolprop("AS30")),
        BrineEntry(4, -40, _coolprop("AS40")),
        BrineEntry(5, -55, _coolprop("AS55")),
    )),
)

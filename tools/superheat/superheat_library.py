"""The superheated-vapour states of refrigerants 1 to 23 from CoolProp, at the grid points.

library_block(n) gives, for every cell (row 2..16, column 2..8) of refrigerant n's grid, the
five stored quantities before any published cell is overlaid: density [kg/m³], specific heat
[J/(kg K)], enthalpy [kJ/kg, on the saturation tables' reference state of the refrigerant],
ln(viscosity [Pa s]) and conductivity [W/(m K)] (None where CoolProp has no model).

Which state a cell stands for:
- column 2: the saturated vapour at the row's saturation temperature (a blend: its dew-point
  vapour), with the transport values of the saturation tables' generator;
- columns 3 to 8: the vapour at the row's saturation pressure and the grid's vapour
  temperature. For a blend that pressure is the dew pressure, except for refrigerants 17 to 20,
  whose published densities rise from column 2 to column 3 in exactly the rows where the
  bubble pressure makes them rise (17: rows 2 to 12, 18: rows 2 to 11): their tables, like
  their saturation tables, take the bubble pressure;
- rows outside the range where the saturated vapour exists borrow the nearest row that has one
  (BORROWED_ROWS): carbon dioxide below its triple point takes column 2 from -50 °C (its
  published column 2 repeats that value) and its pressure from the metastable continuation of
  the vapour-pressure curve (the published densities at -70 and -60 °C give those pressures);
  R404A, R507A and R410A above their critical point take column 2 and the pressure of 70 °C
  (the published row 16 repeats row 15's column 2, and R404A's density at 100 °C gives
  3.564 MPa, its dew pressure at 70 °C); R408A's row 16, 3 K below its critical point, keeps
  its own column 2 and takes the pressure of 70 °C as well (its published densities and
  specific heats in columns 3 to 8 lie below row 15's, as they do with that pressure).
"""

from __future__ import annotations

import math
import sys
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path


from tools.common import coolprop_states as cs
from tools.common import fluid_map as fm
from tools.saturation import saturation_tables as st
from tools.superheat import superheat_grid as sg

KELVIN = cs.KELVIN
BUBBLE_PRESSURE = {17, 18, 19, 20}

# refrigerant -> {row: (row whose saturated vapour stands in column 2, row whose pressure is used)}
BORROWED_ROWS: dict[int, dict[int, tuple[int, int]]] = {
    5: {2: (4, 2), 3: (4, 3)},
    6: {16: (15, 15)},
    10: {16: (15, 15)},
    11: {16: (15, 15)},
    12: {16: (16, 15)},
}


@dataclass(frozen=True)
class Cell:
    t: float  # vapour temperature, °C
    p: float  # Pa
    rho: float
    cp: float
    h: float  # kJ/kg
    ln_mu: float | None
    k: float | None


def row_pressure(refrigerant: int, row: int) -> float:
    """The pressure [Pa] of the superheated columns of a row."""
    model = fm.REFRIGERANTS[refrigerant].model
    pressure_row = BORROWED_ROWS.get(refrigerant, {}).get(row, (row, row))[1]
    t_kelvin = sg.saturation_temperature(refrigerant, pressure_row) + KELVIN
    quality = 0 if refrigerant in BUBBLE_PRESSURE else 1
    return cs.saturated_phase(model, t_kelvin, quality).p()


def _cell(state: cs.VapourState, offset: float) -> Cell:
    return Cell(state.t, state.p, state.rho, state.cp, (state.h + offset) / 1000,
                None if state.mu is None else math.log(state.mu), state.k)


@lru_cache(maxsize=None)
def library_block(refrigerant: int) -> tuple[tuple[Cell, ...], ...]:
    """Rows 2..16 by columns 2..8 of CoolProp states (see the module text)."""
    model = fm.REFRIGERANTS[refrigerant].model
    offset = st.enthalpy_offset(refrigerant)
    rows = []
    for row in sg.ROWS:
        column_2_row = BORROWED_ROWS.get(refrigerant, {}).get(row, (row, row))[0]
        saturated = cs.saturated_vapour_state(model, sg.saturation_temperature(refrigerant, column_2_row))
        cells = [_cell(saturated, offset)]
        p = row_pressure(refrigerant, row)
        for column in list(sg.COLUMNS)[1:]:
            cells.append(_cell(cs.superheated_state(model, p, sg.vapour_temperature(refrigerant, row, column)), offset))
        rows.append(tuple(cells))
    return tuple(rows)

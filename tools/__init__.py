"""Generators of dravomant's property data, run from the repository root with ``python -m``:

    python -m tools.saturation        refrigerant saturation tables
    python -m tools.superheat         superheated-vapour tables and their residual report
    python -m tools.extended          extended saturation tables and their fluid map note
    python -m tools.loaders           liquid points and brine sets of the fluid data loaders
    python -m tools.process_fluids    process-fluid cubic fits and their record (also thermo/chemicals)
    python -m tools.library           the fluid library's liquids, gases and named fluids
    python -m tools.common.write_fluid_map   the fluid map note (tools/common/FLUID_MAP.md)

``tools.common`` holds what the generators share: CoolProp state helpers and the fluid map.
The program never needs Python: the generated C++ sources are committed.
"""

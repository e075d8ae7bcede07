"""Generator of the fluid library's data: the 40 liquids, the 39 gases and the 139 named
fluids (python -m tools.library). CoolProp first; the DIPPR and VDI correlations that
'thermo'/'chemicals' carry where CoolProp has no model of the substance or the property.
"""

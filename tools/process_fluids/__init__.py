"""process_fluids package of the property-table generators: the cubic fits of the 76
process fluids (python -m tools.process_fluids)."""

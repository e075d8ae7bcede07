"""loaders package of the property-table generators: the liquid points and brine coefficient
sets of the fluid data loaders (python -m tools.loaders)."""

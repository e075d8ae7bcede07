"""Generator of the extended saturation tables (python -m tools.extended)."""

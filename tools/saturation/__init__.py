"""saturation package of the property-table generators."""

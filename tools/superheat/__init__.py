"""superheat package of the property-table generators."""

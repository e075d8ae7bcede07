"""common package of the property-table generators."""

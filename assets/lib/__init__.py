"""Asset pipeline for Pelu's Clinic: SVG drawing helpers, rasterising, sheet packing, rigs,
particles and sound synthesis. Everything here runs only at asset-build time."""

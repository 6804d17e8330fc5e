"""Particle sources."""

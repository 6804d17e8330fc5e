"""Rig sources: one module per armature (drawing of its parts, bones, movements)."""

"""Sound sources: effects (sfx.py), music scores (music.py), voice lines (voices.py)."""

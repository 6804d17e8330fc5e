"""Mock of the lobby's celebration (see tools/mock.py): dark backdrop, the happy patient, and a
scatter of falling confetti and stars at their scales."""

import random

from tools import mock


def scene(m, patient="4", t="12"):
    W = m.W
    cx, cy = W / 2, 320
    mock.lobby(m, state="empty")
    m.picture("panel_close.png", -500, -500)  # keeps the z order simple
    m.items.append((50, 10_000, "xc_dark", 0, 0))
    m.armature("patient.json", cx, cy - 50, 0.8, "happy", float(t), sheet="patient_%s" % patient, z=60)
    rnd = random.Random(4)
    for k in range(60):
        name = "confetti_%d.png" % rnd.randint(1, 6) if k < 48 else "star_%d.png" % rnd.randint(1, 10)
        s = 0.8 if k < 48 else 0.6
        m.picture(name, rnd.uniform(cx - 350, cx + 350), rnd.uniform(60, 620), s, z=70)

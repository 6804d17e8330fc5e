"""Mock of the fever treatment (see tools/mock.py): the fox at P = (cx, cy - 15), the gauge at
the left, and by phase the tools where the game puts them: "tools" (thermometer and jug at
their ready places, the cup and its outline shown), "forehead" (towel and patch waiting, the
forehead outline, the hot towel on the forehead), with "areas" the mouth and cup areas.

    python3 assets/tools/mock.py fever /tmp/f.png 1136 [movement] [frame] [phase] [areas]"""

from tools.mock_trip import box


def scene(m, movement="idle", frame="0", phase="tools", areas=""):
    W = m.W
    cx, cy = W / 2, 320
    px, py = cx, cy - 15
    m.bg("treatment_bg_5.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.armature("fever_patient.json", px, py, 1.0, movement, float(frame))
    m.picture("fever_gauge.png", 100, cy, z=1)
    m.picture("fever_mercury.png", 100 - 60 + 46, cy - 120 + 117, z=2)
    m.picture("fever_gauge_shine.png", 100 - 60 + 56, cy - 120 + 140, z=3)
    m.picture("fever_gauge_hot.png", 100 - 60 + 88, cy - 120 + 195, z=3)
    if phase == "tools":
        m.armature("fever_thermometer.json", W - 100 - 50, cy - 100, 1.0, "idle", 0, z=4)
        # the jug's anchor point (0.5, 0.6) at the finger
        m.armature("fever_jug.json", cx + 150 - 0.5 * 141, cy - 120 - 0.6 * 165, 1.0, "idle", 0, z=4)
        m.armature("fever_cup.json", cx + 55, cy - 162, 1.0, "pouring", 40, z=3)
        m.picture("fever_cup_outline.png", cx + 25, cy - 152, z=3)
    if phase == "forehead":
        m.picture("fever_towel.png", W - 160 + 17, cy - 100, z=4)
        m.armature("fever_patch.json", W - 149 + 20, cy + 100, 1.2, "idle", 0, z=4)
        m.picture("fever_forehead_outline.png", cx + 30, cy + 130, z=3)
        m.picture("fever_towel_hot.png", cx + 30, cy + 130, z=5)
    if phase == "patch":
        m.armature("fever_patch.json", cx + 30, cy + 130, 1.125, None, 0, z=5)
    if areas:
        box(m, cx + 10, cy - 55, 50, 40)
        box(m, cx - 35, cy - 212, 120, 120)
        if phase == "patch":
            box(m, cx + 30 - 70, cy + 130 - 15, 50, 40)
            box(m, cx + 30 + 30, cy + 130 - 30, 40, 40)

"""Mock of the thorn treatment (see tools/mock.py): the giraffe at P = (cx, cy - 110), the bush
prop at (cx - 350, cy - 150), the tweezers held with their tip on thorn 1 (or waiting at the
right), the tube at its ready place; "dabs" shows the seven hint points in translucent red.

    python3 assets/tools/mock.py prick /tmp/prick.png 1136 [movement] [frame] [dabs]"""

from tools.mock_trip import box

HINTS = [(185, 80), (135, 30), (-110, 40), (165, -125), (63, -145), (0, -82), (-85, -96)]


def scene(m, movement="idle", frame="0", dabs=""):
    W = m.W
    cx, cy = W / 2, 320
    P = (cx, cy - 110)
    m.bg("treatment_bg_4.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.armature("prick_patient.json", P[0], P[1], 1.0, movement, float(frame))
    m.armature("prick_prop.json", cx - 350, cy - 150, 1.0, "still", 0, z=1)
    hx, hy = HINTS[0]
    m.armature("tweezers.json", P[0] + hx + 17, P[1] + hy - 40, 1.0, "hold", 0, z=3)
    m.armature("ointment_tube.json", W - 120, cy - 100, 0.8, "idle", 0, z=3)
    if dabs:
        for x, y in HINTS:
            box(m, P[0] + x - 4, P[1] + y - 4, 8, 8)

"""Mock of the mosquito treatment (see tools/mock.py): the golden monkey at P = (cx, cy - 80) at
0.9, the three mosquitoes at their flight targets (the first mirrored), the tube waiting; with
"dabs" the six dabs are shown and their hint points marked.

    python3 assets/tools/mock.py mosquito /tmp/m.png 1136 [movement] [frame] [dabs]"""

from tools.mock_trip import box

HINTS = [(165, 140), (135, 175), (-45, 15), (145, -60), (75, -80), (-10, -120)]


def scene(m, movement="idle", frame="0", dabs=""):
    W = m.W
    cx, cy = W / 2, 320
    P = (cx, cy - 80)
    m.bg("treatment_bg_7.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.armature("mosquito_patient.json", P[0], P[1], 0.9, movement, float(frame))
    m.armature("ointment_tube.json", W - 130, cy - 100, 1.0, "idle", 0, z=3)
    for i, (x, y) in enumerate([(cx - 280, cy + 100), (cx + 180, cy + 170), (cx + 200, cy - 150)]):
        m.armature("mosquito.json", x, y, 1.0, "flying", 3 * i, flip=(i == 0), z=4)
    if dabs:
        for x, y in HINTS:
            box(m, P[0] + x - 4, P[1] + y - 4, 8, 8)

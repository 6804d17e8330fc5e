"""Mock of the bumped-head treatment (see tools/mock.py): the bear at P = (cx, cy - 130), the
ice bag waiting at its ready place or held over the bump with the dotted outline shown, and
(with "areas") the 120 x 110 target area in translucent red and the hint finger at P + (30, 290).

    python3 assets/tools/mock.py bump /tmp/bump.png 1136 [movement] [frame] [areas]"""

from tools import mock
from tools.mock_trip import box


def scene(m, movement="idle", frame="0", areas=""):
    W = m.W
    cx, cy = W / 2, 320
    P = (cx, cy - 130)
    m.bg("treatment_bg_3.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.armature("bump_patient.json", P[0], P[1], 0.6, movement, float(frame))
    if movement == "idle":
        m.picture("bump_outline.png", P[0], P[1] + 310, z=1)
        m.armature("ice_bag.json", P[0] + 150, P[1] + 340, 0.6, "idle", 8, z=2)
        m.armature("ice_bag.json", W - 108 - 20, cy - 100, 0.6, "idle", 0, z=2)
    if movement == "rest":
        m.armature("hand_tip.json", P[0] + 30, P[1] + 290, 1.0, "tap", 8, z=5)
    if areas:
        box(m, P[0] - 60, P[1] + 255, 120, 110)

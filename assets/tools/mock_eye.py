"""Mock of the eye-drops treatment (see tools/mock.py): the elephant at its place, the bottle
held over an eye with a drop falling, and the two eye areas the drops are tested against.

    python3 assets/tools/mock.py eye /tmp/eye.png 1136 [movement] [frame] [drops] [areas]

`drops` is how many drops each eye has had ("0" to "3", or "1,2" for left and right): the
ailment bones are drawn at the opacity the game gives them (255, 170, 85, 0). With "areas"
the eye areas are shown in translucent red."""

import json
import os

from lib import pose, preview, raster
from tools import mock
from tools.mock_trip import box

AILMENT = {"L": ("leftRed", "leftSore"), "R": ("rightRed", "rightSore")}


def patient(m, x, y, movement, t, drops):
    doc = json.load(open(os.path.join(mock.PIC, "eye_patient.json")))
    arm = doc["armatures"][0]
    left, _, right = drops.partition(",")
    counts = {"L": int(left), "R": int(right or left)}
    for side, bones in AILMENT.items():
        op = max(0, 255 - 85 * counts[side])
        for b in arm["bones"]:
            if b["name"] in bones:
                # the game lowers the display opacity; the sampler multiplies keyframe opacity
                for mv in arm["movements"]:
                    keys = mv["tracks"].setdefault(b["name"], [dict(frame=0, x=0, y=0, rotation=0, scaleX=1,
                                                                     scaleY=1, opacity=255, display=0, z=b["z"],
                                                                     visible=True, ease="linear")])
                    for k in keys:
                        k["opacity"] = k["opacity"] * op / 255.0
    fdir = os.path.dirname(raster.cache_path("mock", "frames", "eye_patient", "x"))
    preview.frames_from_sheet(mock.PIC, "eye_patient", fdir)
    m.n += 1
    out = raster.cache_path("mock", "pose_eye_%d.png" % m.n)
    png, ox, oy = pose.render_pose(arm, fdir, movement, t, 0.75 * 0.8, out)
    X, Y = m.px(x, y)
    m.items.append((0, m.n, png, X - ox, Y - oy))


def scene(m, movement="idle", frame="0", drops="0", areas=""):
    W = m.W
    cx, cy = W / 2, 320
    m.bg("treatment_bg_2.png")
    m.picture("back.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    patient(m, cx, cy - 130, movement, float(frame), drops)
    if movement in ("idle", "left", "right"):
        bx, by = cx - 90, cy + 190
        m.armature("eye_drops.json", bx, by, 0.7, "squeeze", 30, z=5)
        m.armature("eye_drop.json", bx, by - 80 - 90, 1.3, "fall", 10, z=4)
    else:
        m.armature("eye_drops.json", W - 60 - 20, cy - 100, 0.7, "rest", 0, z=5)
    if areas:
        box(m, cx - 109, cy - 50, 47, 47)
        box(m, cx + 73, cy - 50, 47, 47)

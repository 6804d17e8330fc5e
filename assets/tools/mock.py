"""Composes mock screenshots of the scenes from the built res/ files, at the positions the game
uses, so layout, scale and layering can be judged before the engine runs them.

    python3 assets/tools/mock.py lobby /tmp/lobby.png [W]
"""

import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "assets"))

from lib import pose, preview, raster  # noqa: E402

PIC = os.path.join(ROOT, "res", "phone_en_pic")
BGW, BGH = 1387, 640


class Mock:
    def __init__(self, W=1136):
        self.W = W
        self.items = []  # (z, png, left px, top px)
        self.n = 0

    def px(self, x, y):
        return x * 4 / 3, (640 - y) * 4 / 3

    def picture(self, name, x, y, scale=1.0, anchor=(0.5, 0.5), z=0):
        w, h = raster.png_size(os.path.join(PIC, name))
        sw, sh = w * scale, h * scale
        png = os.path.join(PIC, name)
        if scale != 1.0:
            png = raster.cache_path("mock", "%s_%s.png" % (name, scale))
            raster.run(["convert", os.path.join(PIC, name), "-resize", "%dx%d!" % (max(1, sw), max(1, sh)), png])
        X, Y = self.px(x, y)
        self.n += 1
        self.items.append((z, self.n, png, X - sw * anchor[0], Y - sh * (1 - anchor[1])))

    def bg(self, name, z=-1):
        self.picture(name, self.W / 2, 320, z=z)

    def bgchild(self, name, x, y, scale=1.0, anchor=(0.5, 0.5), z=0):
        """A child of the centred background, in background coordinates."""
        self.picture(name, x + (self.W - BGW) / 2, y, scale, anchor, z)

    def armature(self, js, x, y, design_scale=1.0, movement=None, t=0, sheet=None, flip=False, z=0,
                 bg=False):
        doc = json.load(open(os.path.join(PIC, js)))
        arm = doc["armatures"][0]
        sheet = sheet or doc["sheets"][0]
        fdir = os.path.dirname(raster.cache_path("mock", "frames", sheet, "x"))
        preview.frames_from_sheet(PIC, sheet, fdir)
        self.n += 1
        out = raster.cache_path("mock", "pose_%d.png" % self.n)
        png, ox, oy = pose.render_pose(arm, fdir, movement, t, 0.75 * design_scale, out, flip)
        if bg:
            x += (self.W - BGW) / 2
        X, Y = self.px(x, y)
        self.items.append((z, self.n, png, X - ox, Y - oy))

    def save(self, out, half=True):
        W = int(self.W * 4 / 3)
        cmd = ["convert", "-size", "%dx%d" % (W, 853), "xc:#000000"]
        for z, n, png, X, Y in sorted(self.items):
            if png == "xc_dark":  # the celebration backdrop: black at opacity 210
                cmd += ["(", "-size", "%dx853" % W, "xc:black", "-alpha", "set", "-channel", "A", "-evaluate",
                        "set", "82%", "+channel", ")", "-geometry", "+0+0", "-composite"]
                continue
            cmd += [png, "-geometry", "%+d%+d" % (X, Y), "-composite"]
        if half:
            cmd += ["-resize", "50%"]
        raster.run(cmd + [out])


def lobby(m, t=0.0, patient=1, state="arrived"):
    W = m.W
    cx, cy = W / 2, 320
    m.bg("lobby_bg.png")
    m.bgchild("lobby_door.png", 894 + 125, 454, 1.01)
    m.bgchild("lobby_door2.png", 800 + 125, 200, 1.0)
    m.armature("lobby_clock.json", 390 + 125, 467, 1, "idle", 6, bg=True)
    m.armature("lobby_nurse.json", 894 + 125, 460, 0.9, "idle", 10, bg=True)
    m.armature("lobby_aquarium.json", 1040 + 125, 340, 1, "idle", 20, bg=True)
    m.armature("lobby_plant.json", 410 + 125, 320, 1, "idle", 0, bg=True)
    m.picture("home.png", 0.06 * W, 0.91 * 640, 0.55, z=99)
    m.picture("ailment_list.png", W - 0.06 * W, 0.91 * 640, 0.55, z=2)
    if state == "arrived":
        m.armature("pelu.json", cx - 70, cy - 200, 0.58, "asking", 10, z=2)
        m.picture("bubble.png", cx - 230, cy - 20, z=2)
        m.picture("ailment_%d.png" % patient, cx - 230 - 75 * 0.75 + 75, cy - 20 - 85 * 0.75 + 85, z=2)
        m.armature("patient.json", cx + 150, cy - 200, 0.6, "idle", 0, sheet="patient_%d" % patient, flip=True,
                   z=5)
    else:
        m.armature("pelu.json", cx - 150, cy - 120, 0.58, "idle", 0, z=2)


def main(argv):
    scene, out = argv[0], argv[1]
    W = int(argv[2]) if len(argv) > 2 else 1136
    m = Mock(W)
    extra = argv[3:]
    if scene == "lobby":
        lobby(m, patient=int(extra[0]) if extra else 1)
    elif scene == "lobby0":
        lobby(m, state="empty")
    else:
        import importlib
        importlib.import_module("tools.mock_" + scene).scene(m, *extra)
    m.save(out)


if __name__ == "__main__":
    main(sys.argv[1:])

"""Vignette 4: the giraffe walks through the meadow, slips and falls into a thorn bush.

Movements: tumble (once: it strolls, trips and topples into the bush), stuck (looping: it
wriggles in the prickly bush, wincing, with little 'ouch' sparks)."""

import math

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import animals as A
from rigs import vignette_common as V

NAME = "vignette_4"
BOX = V.BOX
GIR = V.Placed(A.GIRAFFE, 0.42, -150, 130)

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("bush", None, (80, 100), 60, ["bush"]),
    ("spark1", None, (40, 10), 65, ["spark"]),
    ("spark2", None, (130, -10), 65, ["spark_s"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + GIR.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#d8f3ff")
    V.cloud(d, -170, -120, 0.8)
    V.cloud(d, 120, -140, 0.6)
    d.fill(smooth([(-300, 60), (-150, 30), (0, 50), (150, 24), (300, 50), (300, 200), (-300, 200)]), "#cfeeb4")
    V.ground(d, 110, P.GRASS, P.GRASS_D)
    for x in (-240, -200, -60, 220):
        d.fill(circle(x, 122, 5), P.YELLOW)
        d.fill(circle(x, 122, 2), P.ORANGE)


def thorn_bush(d):
    cx, cy = 80, 100
    V.bush(d, cx, cy, 62, col="#5fae54", col_d="#3f8f3a")
    for k in range(14):
        a = math.pi + k * math.pi / 13
        x = cx + 82 * math.cos(a)
        y = cy + 60 * math.sin(a)
        nx, ny = math.cos(a), math.sin(a)
        d.shape(poly([(x - ny * 5, y + nx * 5), (x + ny * 5, y - nx * 5), (x + nx * 14, y + ny * 14)]),
                "#8d6e4e", None, sw=2.5)
    for bx, by in ((-30, -30), (20, -44), (46, -14), (-52, -6)):
        d.shape(poly([(cx + bx - 4, cy + by), (cx + bx + 4, cy + by), (cx + bx, cy + by - 12)]), "#8d6e4e",
                None, sw=2)


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "bush":
        thorn_bush(d)
    elif part in ("spark", "spark_s"):
        x, y = (40, 10) if part == "spark" else (130, -10)
        for a in range(0, 360, 60):
            r = math.radians(a)
            d.stroke("M%s,%s L%s,%s" % (x + 6 * math.cos(r), y + 6 * math.sin(r), x + 16 * math.cos(r),
                                          y + 16 * math.sin(r)), P.RED, 4)
    else:
        GIR.draw(d, part)


def tumble():
    mv = Movement("tumble", 48, loop=False, durationTo=0)
    D = 170

    def along(fr):
        return D * min(fr, 30) / 30.0

    mv.curve("body", lambda t: {"x": along(t) + (14 if t > 30 else 0) * min(1, (t - 30) / 10.0) if t > 30 else along(t),
                                "rot": 0 if t < 30 else 52 * min(1.0, (t - 30) / 10.0),
                                "y": 0 if t < 30 else -6 * min(1.0, (t - 30) / 10.0)}, step=2, tol=0.5)
    for leg, off in (("legL", 0), ("legR", 7)):
        def fn(t, off=off):
            p = ((t + off) % 14) / 14.0
            lift = 8 * max(0.0, math.sin(p * 2 * math.pi)) if t < 30 else 0
            k = 0.0 if t < 30 else min(1.0, (t - 30) / 10.0)
            return {"x": along(t) + 14 * k, "y": lift * (1 - k) - 4 * k,
                    "rot": (120 if off == 0 else 140) * k}
        mv.curve(leg, fn, step=1, tol=0.5)
    mv.keys("head", [(0, dict()), (28, dict(rot=-4)), (32, dict(rot=-20)), (40, dict(rot=10)), (48, dict(rot=4))])
    mv.keys("armL", [(0, dict(rot=10)), (14, dict(rot=-10)), (28, dict(rot=10)), (34, dict(rot=140)),
                     (48, dict(rot=120))])
    mv.keys("armR", [(0, dict(rot=-10)), (14, dict(rot=10)), (28, dict(rot=-10)), (34, dict(rot=-150)),
                     (48, dict(rot=-120))])
    mv.key("eyes", 0, "step", d=V.E["open"]).key("eyes", 30, "step", d=V.E["squint"])
    mv.key("mouth", 0, "step", d=V.M["smile"]).key("mouth", 30, "step", d=V.M["wail"])
    mv.keys("bush", [(0, dict()), (38, dict()), (41, dict(sy=0.9, sx=1.06)), (45, dict(sy=1.04)), (48, dict())])
    for s in ("spark1", "spark2"):
        mv.key(s, 0, "step", visible=False)
    mv.event("crash", 38, "bush")
    return mv


def stuck():
    mv = Movement("stuck", 36, loop=True, durationTo=0)
    base_body = dict(x=184, rot=52, y=-6)
    mv.keys("body", [(0, base_body), (9, dict(x=188, rot=46, y=-4)), (18, base_body),
                     (27, dict(x=180, rot=56, y=-8)), (36, base_body)])
    for leg, a in (("legL", 120), ("legR", 140)):
        mv.keys(leg, [(0, dict(x=184, y=-4, rot=a)), (9, dict(x=184, y=-4, rot=a + 18)),
                      (18, dict(x=184, y=-4, rot=a)), (27, dict(x=184, y=-4, rot=a - 14)),
                      (36, dict(x=184, y=-4, rot=a))])
    mv.keys("armL", [(0, dict(rot=120)), (9, dict(rot=150)), (18, dict(rot=120)), (27, dict(rot=150)), (36, dict(rot=120))])
    mv.keys("armR", [(0, dict(rot=-120)), (9, dict(rot=-150)), (18, dict(rot=-120)), (27, dict(rot=-150)), (36, dict(rot=-120))])
    moves.sway(mv, "head", 8.0, base_rot=4)
    moves.hold(mv, "eyes", d=V.E["squint"])
    moves.talk(mv, "mouth", 0, 34, V.M["wail"], V.M["sad"], pattern=(5, 4, 6, 3))
    for s, st in (("spark1", 0), ("spark2", 18)):
        keys = sorted({0, st, min(36, st + 5), min(36, st + 12), 36})
        for fr in keys:
            vis = st <= fr < st + 12
            sc = 0.3 if fr == st else 1.1
            mv.key(s, fr, "backOut" if fr == st else "linear", visible=vis, sx=sc, sy=sc)
    return mv


def movements():
    return [tumble(), stuck()]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(4, BONES, draw, movements, focus=(-30, 30), zoom=1.35)

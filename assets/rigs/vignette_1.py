"""Vignette 1: the monkey trips over a stone on a park path and scrapes its knee.

Movements: walk (once: the monkey walks along the path towards the stone), fall (once: it
catches its foot, tumbles, sits up holding its knee and cries; the last pose holds)."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect
from art import animals as A
from rigs import vignette_common as V

NAME = "vignette_1"
BOX = V.BOX
MONKEY = V.Placed(A.MONKEY, 0.5, -150, 120)

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("stone", None, (60, 118), 20, ["stone"]),
    ("ouch", None, (178, 82), 60, ["ouch"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + MONKEY.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#cdeefb")
    V.cloud(d, -150, -110, 0.9)
    V.cloud(d, 140, -130, 0.7)
    d.fill(circle(200, -120, 26), "#fff2a8")
    V.bush(d, -210, 60, 48)
    V.bush(d, 200, 50, 40, berries=[(-0.4, -0.5), (0.3, -0.7), (0.6, -0.2)])
    V.ground(d, 90, P.GRASS, P.GRASS_D)
    d.fill(smooth([(-300, 104), (0, 98), (300, 104), (300, 150), (0, 156), (-300, 150)]), "#f3d9b1")
    for x in (-200, -60, 120, 240):
        d.fill(ellipse(x, 128, 8, 3), "#e6c493")


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "stone":
        d.shape(smooth([(34, 124), (40, 104), (60, 96), (82, 104), (88, 124)], tension=0.7), "#b8b2c6",
                "#958ea6", off=(-3, -3), sw=4.5)
    elif part == "ouch":
        # a red sore spot burst with little stars
        for a in range(0, 360, 45):
            import math
            r1, r2 = 10, 22
            x1 = 178 + r1 * math.cos(math.radians(a))
            y1 = 82 + r1 * math.sin(math.radians(a))
            x2 = 178 + r2 * math.cos(math.radians(a))
            y2 = 82 + r2 * math.sin(math.radians(a))
            d.stroke("M%s,%s L%s,%s" % (x1, y1, x2, y2), P.RED, 5)
    else:
        MONKEY.draw(d, part)


def walk():
    mv = Movement("walk", 36, loop=False, durationTo=0)
    mv.keys("body", [(0, dict(x=-10)), (36, dict(x=160))], ease="linear")
    for leg in ("legL", "legR"):
        mv.keys(leg, [(0, dict(x=-10)), (36, dict(x=160))], ease="linear")
    # steps on top of the travel: legs lift in turn
    for leg, off in (("legL", 0), ("legR", 9)):
        for k in range(0, 36, 18):
            fr = k + off
            mv.key(leg, fr, "sineInOut", x=-10 + 170 * fr / 36.0, y=0)
            if fr + 5 <= 36:
                mv.key(leg, fr + 5, "sineInOut", x=-10 + 170 * (fr + 5) / 36.0, y=8)
            if fr + 9 <= 36:
                mv.key(leg, fr + 9, "sineInOut", x=-10 + 170 * (fr + 9) / 36.0, y=0)
    moves.sway(mv, "armL", 18.0, period=18)
    moves.sway(mv, "armR", 18.0, period=18)
    moves.sway(mv, "tail", 14.0, period=18)
    moves.sway(mv, "head", -3.0, period=9)
    mv.key("ouch", 0, "step", visible=False)
    mv.key("mouth", 0, "step", d=V.M["smile"])
    return mv


def fall():
    """Trips: pitches forward over the stone, lands on its bottom, holds its knee and cries."""
    mv = Movement("fall", 72, loop=False, durationTo=0)
    X = 160
    mv.keys("body", [(0, dict(x=X)), (6, dict(x=X + 20, rot=30, y=4), "quadIn"),
                     (12, dict(x=X + 60, rot=60, y=-10), "bounceOut"),
                     (24, dict(x=X + 74, rot=-8, y=-24, sy=0.95)), (72, dict(x=X + 74, rot=-6, y=-24, sy=0.95))])
    mv.keys("legR", [(0, dict(x=X)), (6, dict(x=X - 6, rot=-30, y=6)), (12, dict(x=X + 50, rot=-70, y=-14)),
                     (24, dict(x=X + 86, rot=-84, y=-14)), (72, dict(x=X + 86, rot=-84, y=-14))])
    mv.keys("legL", [(0, dict(x=X)), (6, dict(x=X + 10, rot=-20, y=10)), (12, dict(x=X + 54, rot=-60, y=-10)),
                     (24, dict(x=X + 78, rot=-90, y=-18)), (72, dict(x=X + 78, rot=-90, y=-18))])
    mv.keys("armR", [(0, dict()), (6, dict(rot=-120)), (12, dict(rot=-60)), (24, dict(rot=-20)),
                     (40, dict(rot=-28)), (56, dict(rot=-20)), (72, dict(rot=-24))])
    mv.keys("armL", [(0, dict()), (6, dict(rot=120)), (12, dict(rot=40)), (24, dict(rot=-30)),
                     (72, dict(rot=-30))])
    mv.keys("head", [(0, dict()), (12, dict(rot=-20)), (24, dict(rot=14)), (36, dict(rot=8)),
                     (48, dict(rot=14)), (60, dict(rot=8)), (72, dict(rot=12))])
    mv.keys("tail", [(0, dict()), (12, dict(rot=30)), (24, dict(rot=-10)), (72, dict(rot=-10))])
    mv.key("eyes", 0, "step", d=V.E["open"]).key("eyes", 4, "step", d=V.E["squint"]) \
      .key("eyes", 30, "step", d=V.E["sad"])
    mv.key("mouth", 0, "step", d=V.M["open"]).key("mouth", 8, "step", d=V.M["wail"])
    mv.keys("ouch", [(0, dict(visible=False), "step"), (12, dict(visible=True, sx=0.2, sy=0.2), "backOut"),
                     (20, dict(sx=1.1, sy=1.1)), (30, dict(sx=0.8, sy=0.8)), (40, dict(sx=1.1, sy=1.1)),
                     (50, dict(sx=0.8, sy=0.8)), (60, dict(sx=1.1, sy=1.1)), (72, dict(sx=1.0, sy=1.0))])
    mv.event("thud", 12, "body")
    return mv


def movements():
    return [walk(), fall()]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(1, BONES, draw, movements, focus=(-10, 45), zoom=1.45)

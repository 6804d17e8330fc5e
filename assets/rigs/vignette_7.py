"""Vignette 7: at dusk in the garden two mosquitoes buzz round the golden monkey and bite; it
scratches and swats. Movement: bitten (looping)."""

import math

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import animals as A, icons
from rigs import vignette_common as V

NAME = "vignette_7"
BOX = V.BOX
MON = V.Placed(A.GOLDEN, 0.5, 20, 124)
ARM_L = MON.joint("armL")
ARM_R = MON.joint("armR")

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("mosq1", None, (-120, -80), 70, ["mosquito"]),
    ("mosq2", None, (140, -40), 70, ["mosquito2"]),
    ("bite1", "armL", (ARM_L[0] - 4, ARM_L[1] + 18), 37, ["bite"]),
    ("bite2", "head", (MON.joint("head")[0] + 30, MON.joint("head")[1] - 40), 60, ["bite2"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + MON.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#f7b9a0")
    d.fill("M-300,-200 H300 V-60 H-300 Z", "#b9a3e3")
    d.fill("M-300,-60 H300 V10 H-300 Z", "#e6aac9")
    d.fill(circle(190, -120, 24), "#fff4c2")
    d.fill(circle(200, -126, 20), "#b9a3e3")
    for x, y in ((-200, -150), (-120, -170), (60, -160), (120, -110), (-40, -130)):
        d.fill(circle(x, y, 2.5), "#ffffff")
    d.fill(smooth([(-300, 40), (-150, 10), (0, 30), (150, 0), (300, 30), (300, 200), (-300, 200)]), "#7e9f74")
    V.ground(d, 110, "#6f9466", "#5a7d52")
    # a garden lamp glowing
    d.stroke("M-200,110 V-20", P.OUTLINE, 8)
    d.stroke("M-200,110 V-20", "#8090a8", 3)
    d.fill(circle(-200, -34, 36), "#fff2a8", 0.35)
    d.shape(rrect(-214, -50, 28, 30, 8), "#fff2a8", None, sw=4)
    V.bush(d, 200, 100, 46, col="#5f8a56", col_d="#4a7043")


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "mosquito":
        icons.mosquito(d, -120, -80, 26)
    elif part == "mosquito2":
        icons.mosquito(d, 140, -40, 22)
    elif part in ("bite", "bite2"):
        x, y = (ARM_L[0] - 4, ARM_L[1] + 18) if part == "bite" else (MON.joint("head")[0] + 30, MON.joint("head")[1] - 40)
        d.shape(circle(x, y, 7), "#ff7b7b", "#e05a5a", off=(-1, -1), sw=2.5)
        d.fill(circle(x, y, 2.5), "#c94444")
    else:
        MON.draw(d, part)


def movements():
    mv = Movement("bitten", 96, loop=True, durationTo=0)

    def fly(cx, cy, rx, ry, ph, spd):
        def fn(t):
            a = 2 * math.pi * (t / 96.0 * spd + ph)
            vx = -math.sin(a)
            return {"x": cx + rx * math.cos(a), "y": cy + ry * math.sin(2 * a) + 4 * math.sin(t * 1.7),
                    "sx": 1.0 if vx >= 0 else -1.0, "rot": 6 * math.sin(t * 0.9)}
        return fn

    mv.curve("mosq1", fly(150, -45, 90, 40, 0.0, 2), step=2, tol=1.0)
    mv.curve("mosq2", fly(-100, -30, 80, 34, 0.5, 2), step=2, tol=1.0)
    # scratch the arm, then swat at the air
    mv.keys("armR", [(0, dict(rot=60)), (6, dict(rot=72)), (12, dict(rot=60)), (18, dict(rot=72)), (24, dict(rot=60)),
                     (30, dict(rot=72)), (36, dict(rot=60)), (44, dict(rot=-150), "backOut"), (52, dict(rot=-100)),
                     (60, dict(rot=-150)), (70, dict(rot=-20)), (84, dict(rot=60)), (96, dict(rot=60))])
    mv.keys("armL", [(0, dict(rot=-30)), (36, dict(rot=-30)), (48, dict(rot=20)), (70, dict(rot=-10)), (96, dict(rot=-30))])
    mv.keys("head", [(0, dict(rot=-6)), (12, dict(rot=-10)), (36, dict(rot=-6)), (48, dict(rot=10)), (60, dict(rot=-8)),
                     (84, dict(rot=-6)), (96, dict(rot=-6))])
    mv.keys("body", [(0, dict()), (40, dict()), (46, dict(y=10, sy=1.04)), (52, dict(y=0, sy=0.96)), (60, dict()), (96, dict())])
    mv.keys("bite1", [(0, dict(sx=1, sy=1)), (48, dict(sx=1.2, sy=1.2)), (96, dict(sx=1, sy=1))])
    mv.keys("bite2", [(0, dict(visible=False), "step"), (20, dict(visible=True, sx=0.2, sy=0.2), "backOut"),
                      (28, dict(sx=1.0, sy=1.0)), (96, dict(sx=1.0, sy=1.0))])
    mv.key("eyes", 0, "step", d=V.E["squint"]).key("eyes", 40, "step", d=V.E["open"]) \
      .key("eyes", 70, "step", d=V.E["squint"])
    moves.talk(mv, "mouth", 0, 90, V.M["wail"], V.M["sad"], pattern=(8, 6, 10, 6))
    moves.sway(mv, "tail", 14.0, period=48)
    mv.event("buzz", 0, "mosq1")
    return [mv]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(7, BONES, draw, movements, focus=(0, 20), zoom=1.35)

"""Vignette 3: on the playground a ball flies in and bonks the bear on the head.

Movements: hit (once: the ball arcs in and bounces off the bear's head), dizzy (looping: stars
circle the bump, the bear wobbles with squeezed eyes)."""

import math

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly, star
from art import animals as A
from rigs import vignette_common as V

NAME = "vignette_3"
BOX = V.BOX
BEAR = V.Placed(A.BEAR, 0.5, 40, 120)
HEAD_TOP = (BEAR.x + 6 * 0.5, BEAR.y - 300 * 0.5)
BALL = (-170, -20)  # where the ball waits before it is thrown

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("ball", None, BALL, 70, ["ball"]),
    ("bump", "head", (HEAD_TOP[0] + 8, HEAD_TOP[1] + 4), 56, ["bump"]),
    ("star1", "head", (HEAD_TOP[0], HEAD_TOP[1] - 20), 57, ["star_y"]),
    ("star2", "head", (HEAD_TOP[0], HEAD_TOP[1] - 20), 57, ["star_o"]),
    ("star3", "head", (HEAD_TOP[0], HEAD_TOP[1] - 20), 57, ["star_p"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + BEAR.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#d4f1ff")
    V.cloud(d, 150, -120, 0.8)
    V.ground(d, 84, P.GRASS, P.GRASS_D)
    # a slide and a tree
    d.stroke("M-240,90 L-240,-60 M-190,90 L-190,-60", P.OUTLINE, 9)
    d.stroke("M-240,90 L-240,-60 M-190,90 L-190,-60", "#ffb25b", 4)
    for y in (-30, 0, 30, 60):
        d.stroke("M-240,%d L-190,%d" % (y, y), P.OUTLINE, 5)
    d.shape(smooth([(-190, -60), (-170, -64), (-100, 70), (-60, 80), (-70, 96), (-120, 90)], tension=0.4),
            "#7fc8f8", "#5aa9e0", off=(-3, -3), sw=4.5)
    d.shape(rrect(196, -20, 24, 110, 8), "#b07a4e", None, sw=4)
    V.bush(d, 208, -40, 56)


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "ball":
        cx, cy = BALL
        d.shape(circle(cx, cy, 22), P.RED, P.RED_D, off=(-3, -3), hl=(ellipse(cx - 8, cy - 10, 7, 4, -30), 0.6))
        d.stroke(smooth([(cx - 22, cy), (cx, cy - 6), (cx + 22, cy)], closed=False), P.WHITE, 4)
        d.stroke(circle(cx, cy, 22), P.OUTLINE, 4.5)
    elif part == "bump":
        x, y = HEAD_TOP[0] + 8, HEAD_TOP[1] + 4
        d.shape(ellipse(x, y - 6, 14, 12), "#ff9f9f", "#f07c7c", off=(-2, -2), sw=3.5)
    elif part.startswith("star_"):
        col = {"star_y": P.YELLOW, "star_o": P.ORANGE, "star_p": P.PINK}[part]
        x, y = HEAD_TOP[0], HEAD_TOP[1] - 20
        d.shape(star(x, y, 11, 5, round_k=0.8), col, P.darker(col, 0.2), off=(-1.5, -1.5), sw=3)
    else:
        BEAR.draw(d, part)


def hit():
    mv = Movement("hit", 30, loop=False, durationTo=0)
    # the ball arcs from the left onto the head, then bounces off to the right onto the grass, low
    # enough to stay inside the frame
    hx, hy = HEAD_TOP[0] + 10 - BALL[0], -(HEAD_TOP[1] + 10 - BALL[1])
    mv.curve("ball", lambda t: _ball(t, hx, hy), step=1, tol=0.5)
    mv.keys("head", [(0, dict()), (14, dict()), (16, dict(rot=14, y=-6), "quadOut"), (22, dict(rot=-6)),
                     (30, dict(rot=4))])
    mv.keys("body", [(0, dict()), (15, dict()), (18, dict(sy=0.92, sx=1.05)), (24, dict(sy=1.02)), (30, dict())])
    mv.key("eyes", 0, "step", d=V.E["open"]).key("eyes", 15, "step", d=V.E["squint"])
    mv.key("mouth", 0, "step", d=V.M["smile"]).key("mouth", 15, "step", d=V.M["wail"])
    mv.keys("bump", [(0, dict(visible=False), "step"), (15, dict(visible=True, sx=0.2, sy=0.2), "backOut"),
                     (24, dict(sx=1.1, sy=1.1)), (30, dict(sx=1.0, sy=1.0))])
    for s in ("star1", "star2", "star3"):
        mv.key(s, 0, "step", visible=False)
    mv.keys("armR", [(0, dict()), (16, dict()), (24, dict(rot=-150)), (30, dict(rot=-160))])
    mv.event("bonk", 15, "head")
    return mv


def _ball(t, hx, hy):
    if t <= 15:
        u = t / 15.0
        return {"x": hx * u, "y": hy * u + 45 * 4 * u * (1 - u), "rot": 360 * u}
    u = (t - 15) / 15.0
    return {"x": hx + 110 * u, "y": hy * (1 - u) + 40 * 4 * u * (1 - u) - 70 * u * u, "rot": 360 + 300 * u}


def dizzy():
    mv = Movement("dizzy", 48, loop=True, durationTo=0)
    for i, s in enumerate(("star1", "star2", "star3")):
        def fn(t, i=i):
            a = 2 * math.pi * (t / 48.0 + i / 3.0)
            return {"x": 34 * math.cos(a), "y": 8 * math.sin(a), "sx": 0.85 + 0.15 * math.sin(a),
                    "sy": 0.85 + 0.15 * math.sin(a), "z": 57 if math.sin(a) > 0 else 19}
        mv.curve(s, fn, step=3, tol=0.3)
    hx, hy = HEAD_TOP[0] + 10 - BALL[0], -(HEAD_TOP[1] + 10 - BALL[1])
    end = _ball(30, hx, hy)
    mv.keys("ball", [(0, dict(x=end["x"], y=end["y"], rot=end["rot"])), (48, dict(x=end["x"], y=end["y"], rot=end["rot"]))])
    moves.sway(mv, "body", 5.0)
    moves.sway(mv, "head", 7.0, phase=0.25)
    mv.keys("armR", [(0, dict(rot=-160)), (24, dict(rot=-150)), (48, dict(rot=-160))])
    moves.hold(mv, "bump")
    moves.hold(mv, "eyes", d=V.E["squint"])
    moves.talk(mv, "mouth", 0, 44, V.M["wail"], V.M["sad"], pattern=(6, 4, 8, 4))
    return mv


def movements():
    return [hit(), dizzy()]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(3, BONES, draw, movements, focus=(-10, 25), zoom=1.4)

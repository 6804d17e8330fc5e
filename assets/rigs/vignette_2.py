"""Vignette 2: at the beach a gust of wind blows sand into the elephant's eyes.

Movement: wind (looping: gusts streak past, a cloud of sand hits the elephant, who squeezes its
eyes shut, shakes its head and rubs its eyes)."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import animals as A
from rigs import vignette_common as V

NAME = "vignette_2"
BOX = V.BOX
ELE = V.Placed(A.ELEPHANT, 0.5, 70, 120)

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("gust1", None, (-200, -60), 70, ["gust"]),
    ("gust2", None, (-220, 10), 70, ["gust_s"]),
    ("sand", None, (-150, -30), 72, ["sand"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + ELE.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#bfe9ff")
    d.fill(circle(-190, -120, 28), "#fff2a8")
    d.fill("M-300,10 H300 V80 H-300 Z", "#6fc3ef")
    for x in range(-280, 300, 70):
        d.stroke(smooth([(x, 30), (x + 18, 24), (x + 36, 30)], closed=False), "#ffffff", 3)
    d.fill(smooth([(-300, 70), (-100, 56), (100, 66), (300, 54), (300, 200), (-300, 200)]), "#fbe3ad")
    # beach umbrella and a bucket
    d.stroke("M-180,150 L-150,-20", P.OUTLINE, 7)
    d.shape(smooth([(-240, 0), (-150, -70), (-50, -24), (-150, -34)], tension=0.5), "#ff8a8a", "#e06666",
            off=(-3, -3), sw=4.5)
    d.shape(smooth([(170, 92), (208, 92), (202, 128), (176, 128)], tension=0.3), P.YELLOW, P.YELLOW_D,
            off=(-2, -2), sw=4)


def gust(d, x, y, s):
    for k, (dy, ln) in enumerate(((0, 120), (22, 90), (-20, 70))):
        d.stroke(smooth([(x, y + dy * s), (x + ln * 0.5 * s, y + dy * s - 8 * s), (x + ln * s, y + dy * s),
                         (x + ln * s + 14 * s, y + dy * s + 12 * s), (x + ln * s - 4 * s, y + dy * s + 18 * s)],
                        closed=False), "#ffffff", 6 * s)


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "gust":
        gust(d, -200, -60, 1.0)
    elif part == "gust_s":
        gust(d, -220, 10, 0.7)
    elif part == "sand":
        import random
        rnd = random.Random(2)
        for _ in range(26):
            x = -150 + rnd.uniform(-40, 40)
            y = -30 + rnd.uniform(-26, 26)
            d.fill(circle(x, y, rnd.uniform(2.5, 5)), rnd.choice(["#e9b95c", "#d9a441", "#f5cf7a"]))
    else:
        ELE.draw(d, part)


def movements():
    mv = Movement("wind", 72, loop=True, durationTo=0)
    for b, start in (("gust1", 0), ("gust2", 30)):
        mv.keys(b, [(0, dict(x=-40 + start * 5 if start else -40, opacity=0)),
                    (start, dict(x=-40, opacity=0), "linear"), (start + 6, dict(x=40, opacity=255), "linear"),
                    (start + 30, dict(x=380, opacity=0), "linear"), (72, dict(x=380, opacity=0), "linear")],
                ease="linear")
    mv.keys("sand", [(0, dict(x=0, opacity=0)), (4, dict(x=20, opacity=255), "linear"),
                     (18, dict(x=230, y=-20, opacity=255, sx=0.6, sy=0.6), "linear"),
                     (22, dict(x=250, y=-20, opacity=0, sx=0.4, sy=0.4), "linear"),
                     (34, dict(x=0, opacity=0), "step"), (38, dict(x=20, opacity=220), "linear"),
                     (52, dict(x=230, y=-20, opacity=220, sx=0.6, sy=0.6), "linear"),
                     (56, dict(x=250, y=-20, opacity=0, sx=0.4, sy=0.4), "linear"), (72, dict(opacity=0), "linear")])
    # head turns away and shakes, arm rubs the eyes
    mv.keys("head", [(0, dict(rot=0)), (18, dict(rot=0)), (22, dict(rot=10)), (28, dict(rot=-8)),
                     (34, dict(rot=8)), (40, dict(rot=-6)), (52, dict(rot=10)), (58, dict(rot=-8)),
                     (64, dict(rot=6)), (72, dict(rot=0))])
    mv.keys("armR", [(0, dict(rot=0)), (18, dict(rot=-10)), (24, dict(rot=-140)), (30, dict(rot=-128)),
                     (36, dict(rot=-142)), (42, dict(rot=-128)), (48, dict(rot=-140)), (60, dict(rot=-130)),
                     (72, dict(rot=0))])
    mv.keys("armL", [(0, dict(rot=0)), (20, dict(rot=30)), (60, dict(rot=24)), (72, dict(rot=0))])
    mv.keys("body", [(0, dict()), (20, dict(rot=-4, x=-4)), (60, dict(rot=-3, x=-3)), (72, dict())])
    mv.key("eyes", 0, "step", d=V.E["open"]).key("eyes", 18, "step", d=V.E["squint"]) \
      .key("eyes", 66, "step", d=V.E["sad"])
    mv.key("mouth", 0, "step", d=V.M["smile"]).key("mouth", 18, "step", d=V.M["wail"]) \
      .key("mouth", 40, "step", d=V.M["sad"]).key("mouth", 50, "step", d=V.M["wail"])
    moves.sway(mv, "tail", 10.0, period=36)
    mv.event("gust", 0, "gust1")
    return [mv]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(2, BONES, draw, movements, focus=(0, 25), zoom=1.4)

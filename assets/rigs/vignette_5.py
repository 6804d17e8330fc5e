"""Vignette 5: a rain cloud catches the fox outdoors; soaked and cold, it shivers.

Movements: rain (once: the cloud gathers, drifts over and bursts, the fox looks up in surprise),
shiver (looping: rain pours, the fox hugs itself and shivers, sneezes now and then)."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import animals as A
from rigs import vignette_common as V

NAME = "vignette_5"
BOX = V.BOX
FOX = V.Placed(A.FOX, 0.5, 10, 120)
CLOUD_DOWN = 35  # the cloud hangs this much lower, and a little smaller, so it stays inside the frame

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("cloud", None, (0, -130 + CLOUD_DOWN), 70, ["raincloud"]),
    ("rain1", "cloud", (0, -100 + CLOUD_DOWN), 69, ["rain_a"]),
    ("rain2", "cloud", (0, -100 + CLOUD_DOWN), 69, ["rain_b"]),
    ("puddle", None, (10, 128), 25, ["puddle"]),
    ("brr", None, (120, -40), 72, ["brr"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + FOX.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#c9d6e8")
    d.fill(smooth([(-300, 40), (-160, 20), (-20, 44), (120, 16), (300, 40), (300, 200), (-300, 200)]), "#a9cf96")
    V.ground(d, 100, "#9bc48a", "#7aa86a")
    # a little house in the distance with a warm window
    d.shape(rrect(-250, -10, 90, 80, 6), "#f3e0c4", None, sw=4)
    d.shape(poly([(-262, -10), (-205, -60), (-148, -10)]), "#d46a5a", None, sw=4)
    d.fill(rrect(-228, 14, 28, 26, 4), "#ffe08a")
    V.bush(d, 220, 80, 44, col="#7fb36c", col_d="#5f9450")


def rain(d, offset):
    for k in range(14):
        x = -150 + k * 24 + (12 if offset else 0)
        y = -100 + (k * 37) % 60 + (25 if offset else 0)
        d.stroke("M%s,%s L%s,%s" % (x, y, x - 6, y + 26), "#5aa0e0", 4)


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "raincloud":
        with d.group("translate(0 %s) scale(0.8) translate(0 141)" % (CLOUD_DOWN - 141)):
            raincloud(d)
    elif part in ("rain_a", "rain_b"):
        with d.group("translate(0 %s)" % CLOUD_DOWN):
            rain(d, part == "rain_b")
    elif part == "puddle":
        d.fill(ellipse(10, 128, 90, 14), "#7fb4e6")
        d.stroke(ellipse(10, 128, 90, 14), "#5a90c8", 3)
    elif part == "brr":
        for k in range(3):
            d.stroke(smooth([(120 + k * 10, -60), (126 + k * 10, -48), (118 + k * 10, -36), (126 + k * 10, -24)],
                            closed=False), "#7fc8f8", 4)
    else:
        FOX.draw(d, part)


def raincloud(d):
    sh = smooth([(-150, -110), (-120, -160), (-60, -180), (0, -190), (70, -176), (140, -150), (160, -110),
                 (100, -92), (0, -96), (-100, -92)])
    d.shape(sh, "#8d9bb3", "#74829c", off=(-5, -6))
    V.cloud(d, -30, -150, 0.7, "#a2aec4")


def rain_in():
    mv = Movement("rain", 36, loop=False, durationTo=0)
    # The cloud gathers inside the frame (the frame cannot clip it, so it must never cross the
    # border): it fades in small near the left edge, drifts over the fox and swells as it bursts,
    # sinking a little so its top stays under the border.
    mv.keys("cloud", [(0, dict(x=-110, sx=0.85, sy=0.85, opacity=0), "sineOut"),
                      (8, dict(x=-70, sx=0.92, sy=0.92, opacity=255), "quadOut"),
                      (20, dict(x=0)), (26, dict(y=-4, sy=1.06, sx=0.96)), (30, dict()), (36, dict())])
    for r in ("rain1", "rain2"):
        mv.keys(r, [(0, dict(visible=False), "step"), (26, dict(visible=True, opacity=0)), (34, dict(opacity=255)),
                    (36, dict(opacity=255))])
    mv.keys("puddle", [(0, dict(sx=0.1, sy=0.1, opacity=0)), (28, dict(sx=0.1, sy=0.1, opacity=0)),
                       (36, dict(sx=0.6, sy=0.6, opacity=255))])
    mv.key("brr", 0, "step", visible=False)
    mv.keys("head", [(0, dict()), (20, dict()), (26, dict(rot=-14, y=4)), (36, dict(rot=-10, y=3))])
    mv.key("eyes", 0, "step", d=V.E["open"]).key("eyes", 26, "step", d=V.E["sad"])
    mv.key("mouth", 0, "step", d=V.M["smile"]).key("mouth", 26, "step", d=V.M["open"])
    mv.keys("armR", [(0, dict()), (26, dict()), (32, dict(rot=-60)), (36, dict(rot=-70))])
    mv.event("thunder", 20, "cloud")
    return mv


def shiver():
    mv = Movement("shiver", 24, loop=True, durationTo=4)
    mv.keys("rain1", [(0, dict(y=0, opacity=255)), (12, dict(y=-60, opacity=255)), (12, dict())], ease="linear")
    mv.tracks["rain1"] = {}
    mv.keys("rain1", [(0, dict(y=0)), (23, dict(y=-80)), (24, dict(y=0))], ease="linear")
    mv.keys("rain2", [(0, dict(y=-40)), (11, dict(y=-80)), (12, dict(y=0)), (24, dict(y=-40))], ease="linear")
    mv.keys("rain2", [(0, dict(y=-40)), (12, dict(y=-80)), (13, dict(y=0)), (24, dict(y=-37))], ease="linear")
    mv.keys("puddle", [(0, dict(sx=1.0, sy=1.0)), (12, dict(sx=1.04, sy=1.0)), (24, dict(sx=1.0, sy=1.0))])
    body = []
    for fr in range(0, 25, 2):
        body.append((fr, dict(x=2.5 if fr % 4 == 0 else -2.5, sy=0.96, sx=1.02)))
    mv.keys("body", body, ease="linear")
    mv.keys("armL", [(0, dict(rot=-40)), (24, dict(rot=-40))])
    mv.keys("armR", [(0, dict(rot=50)), (24, dict(rot=50))])
    mv.keys("head", [(0, dict(rot=6)), (6, dict(rot=4)), (12, dict(rot=7)), (18, dict(rot=4)), (24, dict(rot=6))])
    mv.keys("tail", [(0, dict(rot=-30)), (24, dict(rot=-30))])
    moves.hold(mv, "eyes", d=V.E["sad"])
    moves.talk(mv, "mouth", 0, 24, V.M["sad"], V.M["wail"], pattern=(3, 3, 3, 3))
    mv.keys("brr", [(0, dict(visible=True, x=0)), (6, dict(x=4)), (12, dict(x=0)), (18, dict(x=4)), (24, dict(x=0))])
    return mv


def movements():
    return [rain_in(), shiver()]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(5, BONES, draw, movements, focus=(0, 8), zoom=1.2)

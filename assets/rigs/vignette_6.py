"""Vignette 6: in the clinic the fennec fox eyes the vaccination syringe on the tray and
trembles. Movement: nervous (looping: the syringe glints, the fox shrinks back, ears drooping,
shaking, a drop of sweat runs down)."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly, cross
from art import animals as A, icons
from rigs import vignette_common as V

NAME = "vignette_6"
BOX = V.BOX
FEN = V.Placed(A.FENNEC, 0.5, 90, 124)
HEAD = FEN.joint("head")

BONES = [
    ("scene", None, (0, 0), 0, ["scene"]),
    ("syringe", None, (-120, 10), 60, ["syringe"]),
    ("glint", "syringe", (-150, -30), 61, ["glint"]),
    ("sweat", "head", (HEAD[0] + 40, HEAD[1] - 60), 58, ["sweat"]),
    ("frame", None, (0, 0), 90, ["frame"]),
] + FEN.bones()


def scene(d):
    d.fill("M-300,-200 H300 V200 H-300 Z", "#eef6ff")
    d.fill("M-300,80 H300 V200 H-300 Z", "#dfe9f7")
    for x in range(-300, 300, 60):
        d.stroke("M%d,80 V200" % x, "#cfdcee", 3)
    d.shape(rrect(-60, -140, 90, 70, 8), P.WHITE, None, sw=4)
    d.fill(cross(-15, -105, 20), P.RED)
    # the tray table
    d.shape(rrect(-230, 40, 200, 20, 8), "#c9d2e6", "#aab5cf", off=(-2, -2), sw=4.5)
    d.stroke("M-130,60 V150", P.OUTLINE, 9)
    d.stroke("M-130,60 V150", "#c9d2e6", 4)
    d.shape(rrect(-170, 142, 80, 12, 5), "#aab5cf", None, sw=4)


def draw(d, part, costume):
    if part == "scene":
        V.scene_fill(d, scene)
    elif part == "frame":
        V.cloud_ring(d)
    elif part == "syringe":
        icons.syringe(d, -120, 10, 60, rot=-70)
    elif part == "glint":
        x, y = -150, -30
        d.fill(poly([(x, y - 16), (x + 4, y - 4), (x + 16, y), (x + 4, y + 4), (x, y + 16), (x - 4, y + 4),
                     (x - 16, y), (x - 4, y - 4)]), "#ffffff")
        d.stroke(poly([(x, y - 16), (x + 4, y - 4), (x + 16, y), (x + 4, y + 4), (x, y + 16), (x - 4, y + 4),
                       (x - 16, y), (x - 4, y - 4)]), "#7fc8f8", 2.5)
    elif part == "sweat":
        x, y = HEAD[0] + 40, HEAD[1] - 60
        d.shape("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            x, y - 10, x + 7, y, x + 7, y + 6, x, y + 8, x - 7, y + 6, x - 7, y, x, y - 10),
            "#8fd3ff", "#5fb6f0", off=(-1.5, -1.5), sw=2.5)
    else:
        FEN.draw(d, part)


def movements():
    mv = Movement("nervous", 48, loop=True, durationTo=0)
    mv.keys("glint", [(0, dict(sx=0.2, sy=0.2, opacity=0)), (6, dict(sx=1.2, sy=1.2, opacity=255, rot=45)),
                      (12, dict(sx=0.2, sy=0.2, opacity=0, rot=90)), (48, dict(sx=0.2, sy=0.2, opacity=0, rot=90))])
    mv.keys("syringe", [(0, dict()), (24, dict(rot=-3, y=2)), (48, dict())])
    body = []
    for fr in range(0, 49, 2):
        body.append((fr, dict(x=(2 if fr % 4 == 0 else -2) + 12, rot=6, sy=0.95)))
    mv.keys("body", body, ease="linear")
    for leg in ("legL", "legR"):
        mv.keys(leg, [(0, dict(x=12)), (48, dict(x=12))])
    mv.keys("head", [(0, dict(rot=10, x=4)), (12, dict(rot=4)), (24, dict(rot=12, x=4)), (36, dict(rot=4)), (48, dict(rot=10, x=4))])
    mv.keys("armR", [(0, dict(rot=-110)), (24, dict(rot=-120)), (48, dict(rot=-110))])
    mv.keys("armL", [(0, dict(rot=30)), (24, dict(rot=36)), (48, dict(rot=30))])
    mv.keys("tail", [(0, dict(rot=-40)), (48, dict(rot=-40))])
    mv.keys("sweat", [(0, dict(y=0, opacity=0)), (8, dict(y=0, opacity=255)), (36, dict(y=-40, opacity=255), "quadIn"),
                      (44, dict(y=-48, opacity=0)), (48, dict(y=0, opacity=0))], ease="quadIn")
    moves.blink(mv, "eyes", [40], V.E["open"], V.E["sad"], dur=4)
    mv.key("mouth", 0, "step", d=V.M["sad"]).key("mouth", 20, "step", d=V.M["wail"]).key("mouth", 30, "step", d=V.M["sad"])
    return [mv]


# Shown zoomed in the frame the lobby shows (vignette_common.reframe).
BOX, BONES, draw, movements = V.reframe(6, BONES, draw, movements, focus=(-15, 30), zoom=1.45)

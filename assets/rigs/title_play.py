"""Title figure 3: the play sign: a round green button with a white triangle on a little
wooden post planted in the grass. Registration point at the button's centre; the post runs down
to the ground about 200 points below at design scale 1.

Movements: idle (the button breathes and its shine glints), pressed (squashes and springs
back, once). The play control follows the button's bone, named logo."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly

NAME = "title_play"
BOX = (-120, -123, 240, 345)

BONES = [
    ("post", None, (0, 60), 1, ["post"]),
    ("logo", None, (0, 0), 5, ["button"]),
    ("shine", "logo", (-40, -46), 6, ["shine"]),
]


def draw(d, part, costume):
    if part == "post":
        d.fill(ellipse(0, 214, 70, 10), "#000000", 0.12)
        d.shape(rrect(-14, 40, 28, 176, 8), P.WOOD, P.WOOD_D, off=(-3, -2))
        for gx in (-40, -24, 22, 40):
            d.shape(smooth([(gx - 6, 216), (gx, 190), (gx + 6, 216)], tension=0.5), P.GRASS_D, None, sw=3)
    elif part == "button":
        d.fill(circle(4, 10, 104), "#000000", 0.16)
        d.shape(circle(0, 0, 104), "#ffffff", "#e8e0d0", off=(-6, -8), sw=7)
        d.shape(circle(0, 0, 84), P.GREEN, P.GREEN_D, off=(-7, -9), sw=6)
        tri = smooth([(-24, -44), (50, 0), (-24, 44)], tension=0.35)
        d.shape(tri, P.WHITE, "#e3f5e6", off=(-3, -4), sw=5.5)
    elif part == "shine":
        d.fill(ellipse(-40, -46, 24, 11, -35), "#ffffff", 0.7)


def idle():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("logo", [(0, dict()), (24, dict(sx=1.06, sy=1.06)), (48, dict())])
    mv.keys("shine", [(0, dict(opacity=180)), (24, dict(opacity=255)), (48, dict(opacity=180))])
    return mv


def pressed():
    mv = Movement("pressed", 16, loop=False, durationTo=0)
    mv.keys("logo", [(0, dict()), (3, dict(sx=1.12, sy=0.82), "quadOut"), (8, dict(sx=0.92, sy=1.1)),
                     (12, dict(sx=1.03, sy=0.98)), (16, dict())])
    mv.keys("post", [(0, dict()), (3, dict(sy=0.95)), (8, dict()), (16, dict())])
    return mv


def movements():
    return [idle(), pressed()]

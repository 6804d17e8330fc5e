"""The syringe the child drags onto the wiped spot: 243 x 121 points, the plunger up left and the
needle down right, its tip at the lower edge 225 points in. Registration point at the lower-left
corner of its box, so the game's needle rectangle (145 in from the left, 12 below the bottom at
the game's scale) lies on the needle tip. Movement: idle (a glint on the barrel)."""

from lib.rig import Movement
from lib.svg import star
from art import vaccine as V

NAME = "vaccine_syringe"
BOX = (-9, -129, 258, 138)

BONES = [
    ("syringe", None, (120, -60), 1, ["syringe"]),
    ("glint", "syringe", (120, -72), 2, ["glint"]),
]


def draw(d, part, costume):
    if part == "syringe":
        V.syringe(d, 0, -V.SYR_H)
    else:
        d.fill(star(120, -72, 11, 3.5, n=4), "#ffffff")


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("glint", [(0, dict(op=0, sx=0.3, sy=0.3)), (8, dict(op=255, sx=1.1, sy=1.1)),
                      (16, dict(x=40, y=-18, op=0, sx=0.3, sy=0.3)), (48, dict(op=0, sx=0.3, sy=0.3))])
    return [mv]

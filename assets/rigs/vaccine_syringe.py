"""The syringe the child drags onto the wiped spot: 243 x 121 points, the plunger up left and the
needle down right, its tip at the lower edge 225 points in. Registration point at the middle of
its box, where the finger holds it; the game's needle rectangle lies just past the needle tip. Movement: idle (a glint on the barrel)."""

from lib.rig import Movement
from lib.svg import star
from art import vaccine as V

NAME = "vaccine_syringe"
BOX = (-129, -69, 258, 138)

BONES = [
    ("syringe", None, (0, 0), 1, ["syringe"]),
    ("glint", "syringe", (0, -12), 2, ["glint"]),
]


def draw(d, part, costume):
    if part == "syringe":
        V.syringe(d, -V.SYR_W / 2, -V.SYR_H / 2)
    else:
        d.fill(star(0, -12, 11, 3.5, n=4), "#ffffff")


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("glint", [(0, dict(op=0, sx=0.3, sy=0.3)), (8, dict(op=255, sx=1.1, sy=1.1)),
                      (16, dict(x=40, y=-18, op=0, sx=0.3, sy=0.3)), (48, dict(op=0, sx=0.3, sy=0.3))])
    return [mv]

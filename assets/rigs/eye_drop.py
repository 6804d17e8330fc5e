"""One eye drop: a clear light-blue drop with a shine. Registration point at its middle (the
game tests the drop's bounding box against the eye areas). Movement: fall (looping, a wobble
that stretches the drop as it falls; the game plays it six times faster, so 72 frames are half
a second)."""

from lib.rig import Movement
from lib.svg import circle, ellipse

NAME = "eye_drop"
BOX = (-15, -18, 30, 36)

BONES = [
    ("drop", None, (0, 0), 1, ["drop"]),
    ("shine", "drop", (-3, 3), 2, ["shine"]),
]


def draw(d, part, costume):
    if part == "drop":
        d.shape("M0,-15 C4,-9 10.5,-1.5 10.5,4.5 C10.5,10.5 6,14 0,14 C-6,14 -10.5,10.5 -10.5,4.5 "
                "C-10.5,-1.5 -4,-9 0,-15 Z", "#9fdcff", "#62bdf0", off=(-2, -2.5), sw=2.6)
    else:
        d.fill(ellipse(-4, 4.5, 2.3, 3.8, 15), "#ffffff", 0.9)
        d.fill(circle(4, 9, 1.4), "#ffffff", 0.8)


def movements():
    mv = Movement("fall", 72, loop=True, durationTo=0)
    mv.keys("drop", [(0, dict(sx=1.0, sy=1.0)), (18, dict(sx=0.9, sy=1.12)), (36, dict(sx=1.04, sy=0.96)),
                     (54, dict(sx=0.92, sy=1.1)), (72, dict(sx=1.0, sy=1.0))])
    mv.keys("shine", [(0, dict()), (36, dict(y=2)), (72, dict())])
    return [mv]

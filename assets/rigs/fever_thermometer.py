"""The thermometer the child puts into the fever patient's mouth: a glass stick with a blue
button end, 100 x 200 points, its silver tip up left. Registration point at the middle of its
box, where the finger holds it; the game's tip rectangle (14 points in from the left of its box,
150 up from the bottom) lies on the tip. Movement: idle (a glint runs down the glass; the game plays none)."""

from lib.rig import Movement
from lib.svg import star
from art import fever as F

NAME = "fever_thermometer"
BOX = (-57, -108, 114, 213)

BONES = [
    ("stick", None, (0, 0), 1, ["stick"]),
    ("glint", "stick", (-20, -50), 2, ["glint"]),
]


def draw(d, part, costume):
    if part == "stick":
        F.thermometer(d, -F.THERMO_W / 2, -F.THERMO_H / 2)
    else:
        d.fill(star(-20, -50, 10, 3, n=4), "#ffffff")


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("glint", [(0, dict(op=0, sx=0.3, sy=0.3)), (8, dict(op=255, sx=1.1, sy=1.1)),
                      (16, dict(x=14, y=-40, op=0, sx=0.3, sy=0.3)), (48, dict(op=0, sx=0.3, sy=0.3))])
    return [mv]

"""The ice bag the child drags onto the bump: a blue bag with ice cubes inside and a red cap,
about 180 x 150 points (108 x 90 on screen at the game's 0.6). Registration point at its
middle. The game plays none of its movements; idle (a twinkle of frost) is there for anyone who
wants it alive."""

from lib.rig import Movement
from art import bump

NAME = "ice_bag"
BOX = (-102, -87, 204, 174)

BONES = [
    ("bag", None, (0, 0), 1, ["bag"]),
    ("frost1", "bag", (-50, -20), 2, ["frost1"]),
    ("frost2", "bag", (56, 30), 2, ["frost2"]),
]


def draw(d, part, costume):
    if part == "bag":
        bump.bag(d, 0, 0, 180, 150)
    elif part == "frost1":
        bump.frost(d, -50, -20, 10)
    else:
        bump.frost(d, 56, 30, 8)


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("bag", [(0, dict()), (24, dict(sx=1.02, sy=0.98)), (48, dict())])
    mv.keys("frost1", [(0, dict(sx=0.4, sy=0.4, opacity=0)), (8, dict(sx=1.1, sy=1.1, opacity=255)),
                       (18, dict(sx=0.4, sy=0.4, opacity=0)), (48, dict(sx=0.4, sy=0.4, opacity=0))])
    mv.keys("frost2", [(0, dict(sx=0.4, sy=0.4, opacity=0)), (24, dict(sx=0.4, sy=0.4, opacity=0)),
                       (32, dict(sx=1.1, sy=1.1, opacity=255)), (42, dict(sx=0.4, sy=0.4, opacity=0)),
                       (48, dict(sx=0.4, sy=0.4, opacity=0))])
    return [mv]

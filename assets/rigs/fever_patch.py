"""The cooling patch: a soft blue gel strip with a snowflake, 124 x 70 points, registration point
at its middle. Its two ends can curl up: at rest (as the game first sticks it on the forehead)
both ends stand up, and each smoothing movement presses one end down and holds it there.
Movements: idle (flat, floating while it waits), left_first, right_second, right_first,
left_second (once each), cooling (loops: frost twinkles over it)."""

from lib.rig import Movement
from lib.svg import star, rrect
from art import fever as F

NAME = "fever_patch"
BOX = (-78, -63, 156, 117)
J = F.PATCH_W * 0.2
HINGE = F.PATCH_H / 2 - 4  # the ends hinge at the bottom of their seam, so the seam never gapes
CURL = 22

BONES = [
    ("mid", None, (0, 0), 2, ["mid"]),
    ("endL", "mid", (-J, HINGE), 1, ["endL"]),
    ("endR", "mid", (J, HINGE), 1, ["endR"]),
    ("frost", "mid", (0, 0), 3, ["frost"], -1),
]


def draw(d, part, costume):
    if part == "endL":
        with d.group("rotate(%s %s %s)" % (CURL, -J, HINGE)):
            F.patch_part(d, "endL")
    elif part == "endR":
        with d.group("rotate(%s %s %s)" % (-CURL, J, HINGE)):
            F.patch_part(d, "endR")
    elif part == "mid":
        F.patch_part(d, "mid")
    else:
        d.fill(rrect(-60, -33, 120, 66, 22), "#ffffff", 0.35)
        for x, y, r in ((-40, -14, 9), (34, 12, 8), (8, -22, 6), (-14, 18, 5)):
            d.fill(star(x, y, r, r * 0.32, n=4), "#ffffff")


FLAT_L = dict(rot=-CURL)
FLAT_R = dict(rot=CURL)


def idle():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("mid", [(0, dict()), (24, dict(sx=1.03, sy=0.97)), (48, dict())])
    mv.key("endL", 0, "linear", **FLAT_L).key("endL", 48, "linear", **FLAT_L)
    mv.key("endR", 0, "linear", **FLAT_R).key("endR", 48, "linear", **FLAT_R)
    return mv


def smooth_end(name, side, other_flat):
    """Presses one end down (with a squash of the middle); the other end stays as it is."""
    mv = Movement(name, 12, loop=False, durationTo=0)
    flat = FLAT_L if side == "endL" else FLAT_R
    over = dict(rot=flat["rot"] * 1.15)
    mv.keys(side, [(0, dict()), (7, over, "quadOut"), (12, flat)])
    other = "endR" if side == "endL" else "endL"
    o = (FLAT_R if other == "endR" else FLAT_L) if other_flat else {}
    mv.key(other, 0, "linear", **o).key(other, 12, "linear", **o)
    mv.keys("mid", [(0, dict()), (5, dict(sy=0.92, sx=1.03)), (12, dict())])
    return mv


def cooling():
    mv = Movement("cooling", 36, loop=True, durationTo=2)
    mv.key("endL", 0, "linear", **FLAT_L).key("endL", 36, "linear", **FLAT_L)
    mv.key("endR", 0, "linear", **FLAT_R).key("endR", 36, "linear", **FLAT_R)
    mv.keys("frost", [(0, dict(d=0, op=60, sx=0.95, sy=0.95)), (18, dict(d=0, op=255, sx=1.05, sy=1.05)),
                      (36, dict(d=0, op=60, sx=0.95, sy=0.95))])
    mv.keys("mid", [(0, dict()), (18, dict(sx=1.02, sy=1.02)), (36, dict())])
    return mv


def movements():
    return [idle(), smooth_end("left_first", "endL", False), smooth_end("right_second", "endR", True),
            smooth_end("right_first", "endR", False), smooth_end("left_second", "endL", True), cooling()]

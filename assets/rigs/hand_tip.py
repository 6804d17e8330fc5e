"""The pointing-finger hint: a cartoon glove-less hand (soft peach) with the index finger
pointing down-left. Registration point at the fingertip, so the game places it right on the
spot to touch. Movement: tap (looping: the hand presses down, a ring ripples out, it lifts)."""

from lib import palette as P
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect

NAME = "hand_tip"
BOX = (-60, -222, 225, 240)
SKIN = "#ffd9bd"
SKIN_D = "#f2b48f"

BONES = [
    ("ring", None, (0, 0), 1, ["ring"]),
    ("hand", None, (0, 0), 5, ["hand"]),
]


def draw(d, part, costume):
    if part == "ring":
        d.stroke(ellipse(0, 0, 40, 16), "#ffffff", 7)
        d.stroke(ellipse(0, 0, 40, 16), P.YELLOW, 3.5)
    elif part == "hand":
        # index finger from the tip (0, 0) up to the hand, the fist to the upper right
        # index finger from the tip (0, 0) up to the hand; the fist above and to the right
        def fl(pts):
            return [(x, -y) for x, y in pts]
        finger = smooth(fl([(-12, -4), (12, -2), (26, 60), (40, 96), (10, 104), (-2, 70)]), tension=0.8)
        fist = smooth(fl([(6, 86), (50, 70), (98, 88), (120, 128), (112, 172), (72, 196), (30, 184), (4, 148)]))
        with d.group("rotate(-35 100 -196)"):
            d.shape(rrect(70, -214, 64, 36, 14), P.BLUE, P.BLUE_D, off=(-3, -3), sw=5)  # sleeve cuff
        d.shape(fist, SKIN, SKIN_D, off=(-6, -6), sw=6)
        for y in (112, 138, 160):
            d.stroke(smooth(fl([(52, y - 6), (80, y - 14), (108, y - 4)]), closed=False), SKIN_D, 4)
        d.shape(finger, SKIN, SKIN_D, off=(-4, -5), sw=6)
        d.shape(ellipse(4, -12, 8, 6, 15), "#fff1e6", None, sw=0)


def movements():
    mv = Movement("tap", 24, loop=True, durationTo=0)
    mv.keys("hand", [(0, dict(x=14, y=26, rot=-6)), (8, dict(x=0, y=0, rot=0, sx=0.96, sy=0.96), "quadIn"),
                     (11, dict(x=0, y=0, rot=0, sx=0.94, sy=0.94)), (20, dict(x=14, y=26, rot=-6), "quadOut"),
                     (24, dict(x=14, y=26, rot=-6))], ease="quadOut")
    mv.keys("ring", [(0, dict(opacity=0, sx=0.3, sy=0.3)), (8, dict(opacity=0, sx=0.3, sy=0.3), "quadOut"),
                     (9, dict(opacity=255, sx=0.4, sy=0.4), "quadOut"), (20, dict(opacity=0, sx=1.5, sy=1.5)),
                     (24, dict(opacity=0, sx=0.3, sy=0.3))], ease="linear")
    mv.event("tap", 8, "hand")
    return [mv]

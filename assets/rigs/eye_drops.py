"""The eye-drop bottle (the tool of the eye-drops treatment): a soft light-blue squeeze bottle
with a label and a pink nozzle, held upside down over the patient's eyes.

Registration point: the middle of the bottle, where the finger holds it. The game releases each
drop 80 points below it at the bottle's scale of 0.7, so the nozzle's tip is drawn 114 points
below the registration point. Movements: squeeze (looping while the bottle is held: pressed
slowly while a drop swells on the nozzle, let go as it falls; 1.1 s, the game's drop rhythm,
so it runs at 30 frames a second), rest (looping: hangs still, breathing a little)."""

from lib import palette as P
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, cross

NAME = "eye_drops"
BOX = (-66, -150, 132, 282)
TIP = (0, 114)
BLUE = "#7fd6ff"
BLUE_D = "#4fb4ea"
PINK = "#ff9fc5"
PINK_D = "#e774a6"

BONES = [
    ("body", None, (0, 0), 10, ["body"]),
    ("nozzle", "body", (0, 44), 12, ["nozzle"]),
    ("bead", "nozzle", TIP, 14, ["bead"], -1),
]


def draw(d, part, costume):
    if part == "body":
        # upside down: the bottom of the bottle is at the top
        sh = rrect(-52, -132, 104, 176, 30)
        d.shape(sh, BLUE, BLUE_D, off=(-6, -6), hl=(rrect(-38, -118, 16, 130, 8), 0.5))
        d.shape(rrect(-38, -84, 76, 80, 10), P.WHITE, "#e8eef6", off=(-2, -3), sw=4)
        d.fill(cross(0, -50, 20), P.RED)
        d.fill(circle(-24, -20, 4), "#ffd1e3")
        d.fill(circle(24, -20, 4), "#ffd1e3")
        # liquid line seen through the plastic near the shoulder (the bottle's lower end)
        d.stroke(smooth([(-40, 20), (0, 28), (40, 20)], closed=False), "#ffffff", 4, opacity=0.7)
    elif part == "nozzle":
        d.shape(rrect(-36, 34, 72, 26, 9), PINK, PINK_D, off=(-3, -3), sw=4.5)
        for x in (-22, -8, 6, 20):
            d.stroke("M%s,38 V56" % x, PINK_D, 2.5)
        cone = smooth([(-26, 58), (26, 58), (14, 88), (5, 110), (-5, 110), (-14, 88)], tension=0.5)
        d.shape(cone, PINK, PINK_D, off=(-3, -3), hl=(ellipse(-8, 78, 3, 10), 0.5), sw=4.5)
    elif part == "bead":
        x, y = TIP
        d.shape(ellipse(x, y + 7, 9, 10), "#bfe9ff", "#86d0f7", off=(-2, -2), hl=(circle(x - 3, y + 4, 2.6), 0.9),
                sw=3)


def squeeze():
    """Held: the bottle is pressed over the second, a drop swells at the tip and falls at the
    loop's end (when the game releases its drop), then the bottle springs back."""
    mv = Movement("squeeze", 33, loop=True, durationTo=3, fps=30)
    mv.keys("body", [(0, dict(sx=1.0, sy=1.0), "sineOut"), (4, dict(sx=1.02, sy=0.99)),
                     (28, dict(sx=0.84, sy=1.04), "quadIn"), (31, dict(sx=0.82, sy=1.05), "quadOut"),
                     (33, dict(sx=1.0, sy=1.0))])
    mv.keys("nozzle", [(0, dict()), (28, dict(y=-2)), (31, dict(y=-4, sx=0.94)), (33, dict())])
    mv.keys("bead", [(0, dict(d=-1, sx=0.3, sy=0.3)), (8, dict(d=0, sx=0.3, sy=0.3), "quadIn"),
                     (28, dict(d=0, sx=1.0, sy=1.0)), (31, dict(d=0, sx=0.9, sy=1.25, y=-4)),
                     (32, dict(d=-1)), (33, dict(d=-1, sx=0.3, sy=0.3))], ease="sineInOut")
    return mv


def rest():
    mv = Movement("rest", 48, loop=True, durationTo=4)
    mv.keys("body", [(0, dict()), (24, dict(sy=1.015, sx=0.99, rot=2)), (48, dict())])
    mv.keys("bead", [(0, dict(d=-1)), (48, dict(d=-1))], ease="step")
    return mv


def movements():
    return [squeeze(), rest()]

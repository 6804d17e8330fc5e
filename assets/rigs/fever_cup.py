"""The cup on the fever patient's bed tray, 74 x 84 points, registration point at its middle
(the game stands it at (cx + 55, cy - 162)). In pouring, the water jug comes back where the
child let it go (its anchor point 95 right of and 42 above the cup), tips its spout over the cup
and fills it, then goes. Movements: empty (loops), pouring (once, 3.5 s, ends with a full cup)."""

import math

from lib.rig import Movement
from lib.svg import smooth
from art import fever as F

NAME = "fever_cup"
BOX = (-93, -195, 261, 243)
JUG_TL = (30, -102)  # the jug's box, top left
JUG_PIVOT = (30, 48)  # its lower-left corner, near the cup
TIP = -20  # how far the jug tips to pour


def _spout():
    """Where the spout is with the jug tipped: its lip at (6, 4) of the jug's box, drawn
    scaled into the box's lower right as the waiting jug is."""
    s = F.JUG_S
    x = JUG_TL[0] + F.JUG_W * (1 - s) + 6 * s - JUG_PIVOT[0]
    y = JUG_TL[1] + F.JUG_H * (1 - s) + 4 * s - JUG_PIVOT[1]
    a = math.radians(TIP)
    return (JUG_PIVOT[0] + x * math.cos(a) - y * math.sin(a), JUG_PIVOT[1] + x * math.sin(a) + y * math.cos(a))


SPOUT = _spout()

BONES = [
    ("jug", None, JUG_PIVOT, 1, ["jug"], -1),
    ("cup", None, (0, 0), 2, ["level_0", "level_1", "level_2", "level_3"]),
    ("stream", None, SPOUT, 3, ["stream"], -1),
]


def draw(d, part, costume):
    if part == "jug":
        F.jug_in_box(d, JUG_TL[0], JUG_TL[1], level=0.7)
    elif part == "stream":
        x, y = SPOUT
        fall = -30 - y  # down into the cup, just under its rim
        path = smooth([(x, y), (x + 2, y + fall * 0.45), (x + 4, y + fall)], closed=False)
        d.stroke(path, "#5fb6f0", 13)
        d.stroke(path, F.WATER, 8)
        d.stroke(smooth([(x - 1, y + 4), (x + 1, y + fall * 0.5)], closed=False), "#ffffff", 2.5)
    else:
        F.cup(d, 0, 0, level=int(part[-1]) / 3.0)


def empty():
    mv = Movement("empty", 24, loop=True, durationTo=0)
    mv.key("cup", 0, "step", d=0).key("cup", 24, "step", d=0)
    mv.key("jug", 0, "step", d=-1).key("jug", 24, "step", d=-1)
    mv.key("stream", 0, "step", d=-1).key("stream", 24, "step", d=-1)
    return mv


def pouring():
    mv = Movement("pouring", 84, loop=False, durationTo=0)
    mv.keys("jug", [(0, dict(d=0, op=0)), (6, dict(d=0)), (18, dict(d=0, rot=TIP), "quadOut"), (60, dict(d=0, rot=TIP)),
                    (66, dict(d=0, rot=-24)), (72, dict(d=0)), (80, dict(d=0, op=0, x=20, y=20)), (81, dict(d=-1)),
                    (84, dict(d=-1))])
    mv.keys("stream", [(0, dict(d=-1)), (18, dict(d=0, sy=0.2, sx=0.7), "quadOut"), (24, dict(d=0)),
                       (28, dict(d=0, sx=0.9)), (32, dict(d=0)), (62, dict(d=0)), (68, dict(d=0, sy=0.3, op=0)),
                       (69, dict(d=-1)), (84, dict(d=-1))])
    mv.key("cup", 0, "step", d=0).key("cup", 32, "step", d=1).key("cup", 46, "step", d=2)
    mv.key("cup", 60, "step", d=3).key("cup", 62, "quadOut", d=3, sy=1.04, sx=0.98).key("cup", 70, "linear", d=3)
    mv.key("cup", 84, "step", d=3)
    return mv


def movements():
    return [empty(), pouring()]

"""The scenery prop of the thorn treatment: the culprit, a little thorny rose bush in a flower pot,
standing on the floor on the left. Never animated nor touched; one movement (still) so it has a
pose to show. Registration point at the middle of the pot's bottom."""

import math

from lib import palette as P
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth
from art import ointment as O

NAME = "prick_prop"
BOX = (-120, -333, 240, 345)


def rose(d, x, y, r):
    d.shape(circle(x, y, r), "#ff7b9c", "#e0557b", off=(-3, -3), sw=4)
    d.stroke(smooth([(x - r * 0.5, y), (x, y - r * 0.45), (x + r * 0.45, y), (x, y + r * 0.3)], closed=False),
             "#c73f66", 3)


def draw(d, part, costume):
    d.fill(ellipse(0, 4, 90, 12), "#000000", 0.08)
    # stems with thorns, leaves and roses
    stems = [((-6, -120), (-60, -250)), ((4, -120), (10, -300)), ((8, -120), (70, -240))]
    for (x0, y0), (x1, y1) in stems:
        path = smooth([(x0, y0), ((x0 + x1) / 2 + 8, (y0 + y1) / 2), (x1, y1)], closed=False)
        d.stroke(path, P.OUTLINE, 13)
        d.stroke(path, "#5fae5a", 6)
        for t in (0.3, 0.55, 0.8):
            tx, ty = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            ang = math.degrees(math.atan2(y1 - y0, x1 - x0)) + (80 if t != 0.55 else -100)
            O.thorn(d, tx, ty, ang, 0.45)
    for lx, ly, a in ((-40, -190, -30), (40, -200, 30), (-4, -230, -10), (50, -160, 50)):
        d.shape(ellipse(lx, ly, 22, 11, a), P.GREEN, P.GREEN_D, off=(-2, -2), sw=4)
        d.stroke("M%s,%s l%s,%s" % (lx - 14 * math.cos(math.radians(a)), ly - 14 * math.sin(math.radians(a)),
                                     28 * math.cos(math.radians(a)), 28 * math.sin(math.radians(a))), P.GREEN_D, 2.5)
    for x, y, r in ((-60, -256, 26), (10, -306, 24), (72, -246, 22)):
        rose(d, x, y, r)
    pot = smooth([(-74, -130), (74, -130), (56, 0), (-56, 0)], tension=0.2)
    d.shape(pot, "#ff9f8a", "#e67d6a", off=(-4, -5), sw=5)
    d.shape(smooth([(-84, -150), (84, -150), (84, -124), (-84, -124)], tension=0.3), "#ffb4a2", "#f0937f",
            off=(-2, -2), sw=4.5)
    # a daisy painted on the pot, and a band of dots under the rim
    for k in range(6):
        a = math.radians(k * 60 + 15)
        d.shape(ellipse(13 * math.cos(a), -64 + 13 * math.sin(a), 10, 6.5, k * 60 + 15), P.WHITE, None, sw=2.5)
    d.shape(circle(0, -64, 8), P.YELLOW, P.YELLOW_D, off=(-1, -1), sw=2.5)
    for k in range(7):
        d.fill(circle(-48 + k * 16, -108, 3.2), "#ffd0c4")


BONES = [("bush", None, (0, 0), 1, ["bush"])]


def movements():
    mv = Movement("still", 2, loop=True, durationTo=0)
    mv.keys("bush", [(0, dict()), (2, dict())])
    return [mv]

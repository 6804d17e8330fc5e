"""Waiting-room figure 4: a potted plant with a flower bud. Idle: the leaves sway. Touch: the
leaves shake and the bud opens into a flower, then closes again (once). Registration point at
the place the game gives it; the plant itself stands SHIFT points away (svg axes), on the left
end of the doctor's desk, so it never grows out of the doctor standing by his stool."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import face

NAME = "lobby_plant"
K = 0.56  # drawn at this size (it stands under the wall clock)
SHIFT = (-160, 52)
BOX = (-51 + SHIFT[0], -159 + SHIFT[1], 102, 165)

BONES = [(n, p, (j[0] * K + SHIFT[0], j[1] * K + SHIFT[1]), z, parts) for n, p, j, z, parts in [
    ("pot", None, (0, 0), 10, ["pot"]),
    ("stem", "pot", (0, -70), 4, ["stem"]),
    ("leafL", "stem", (-4, -110), 6, ["leafL"]),
    ("leafR", "stem", (4, -130), 6, ["leafR"]),
    ("leafL2", "stem", (-2, -160), 5, ["leafL2"]),
    ("flower", "stem", (0, -196), 8, ["bud", "bloom"]),
]]


def leaf(d, x, y, ang, length, w):
    import math
    a = math.radians(ang)
    tip = (x + length * math.cos(a), y + length * math.sin(a))
    nx, ny = -math.sin(a) * w, math.cos(a) * w
    mid = (x + (tip[0] - x) * 0.5, y + (tip[1] - y) * 0.5)
    sh = smooth([(x, y), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)], tension=0.9)
    d.shape(sh, P.GREEN, P.GREEN_D, off=(-3, -3), sw=4)
    d.stroke("M%s,%s L%s,%s" % (x, y, mid[0] + (tip[0] - mid[0]) * 0.6, mid[1] + (tip[1] - mid[1]) * 0.6),
             P.GREEN_D, 2.5)


def draw(d, part, costume):
    with d.group("translate(%s %s) scale(%s)" % (SHIFT + (K,))):
        draw_unscaled(d, part)


def draw_unscaled(d, part):
    if part == "pot":
        d.fill(ellipse(0, -2, 58, 7), "#000000", 0.1)
        d.shape(smooth([(-46, -72), (46, -72), (36, -4), (-36, -4)], tension=0.25), "#ff9f7a", "#e97f5a",
                off=(-5, -4))
        d.shape(rrect(-54, -84, 108, 22, 9), "#ffb497", "#e97f5a", off=(-3, -3), sw=4.5)
        face.eye(d, -14, -40, 7, look=(0, 0.1))
        face.eye(d, 14, -40, 7, look=(0, 0.1))
        d.stroke(smooth([(-7, -24), (0, -19), (7, -24)], closed=False), P.OUTLINE, 3)
        face.blush(d, -26, -28, 6)
        face.blush(d, 26, -28, 6)
    elif part == "stem":
        d.stroke(smooth([(0, -70), (-4, -130), (0, -196)], closed=False), P.OUTLINE, 10)
        d.stroke(smooth([(0, -70), (-4, -130), (0, -196)], closed=False), P.GREEN, 4.5)
    elif part == "leafL":
        leaf(d, -4, -110, 200, 66, 20)
    elif part == "leafR":
        leaf(d, 4, -130, -20, 66, 20)
    elif part == "leafL2":
        leaf(d, -2, -160, 215, 50, 16)
    elif part == "bud":
        d.shape(smooth([(0, -196), (-14, -212), (0, -240), (14, -212)], tension=0.9), P.PINK, P.PINK_D,
                off=(-2, -2), sw=4)
        d.shape(smooth([(0, -194), (-12, -204), (0, -210), (12, -204)], tension=0.9), P.GREEN, None, sw=3)
    elif part == "bloom":
        import math
        for k in range(6):
            a = math.radians(k * 60)
            cx, cy = 24 * math.sin(a), -220 - 24 * math.cos(a)
            d.shape(ellipse(cx, cy, 15, 13, k * 60), P.PINK, P.PINK_D, off=(-2, -2), sw=3.5)
        d.shape(circle(0, -220, 13), P.YELLOW, P.YELLOW_D, off=(-2, -2), sw=3.5)


def idle():
    mv = Movement("idle", 96, loop=True, durationTo=6)
    moves.sway(mv, "stem", 2.5)
    moves.sway(mv, "leafL", 6.0, phase=0.1)
    moves.sway(mv, "leafR", -6.0, phase=0.3)
    moves.sway(mv, "leafL2", 5.0, phase=0.5)
    moves.sway(mv, "flower", -4.0, phase=0.2)
    mv.key("flower", 0, "step", d=0)
    return mv


def touch():
    mv = Movement("touch", 48, loop=False, durationTo=2)
    mv.keys("stem", [(0, dict()), (4, dict(rot=8)), (8, dict(rot=-8)), (12, dict(rot=6)), (16, dict(rot=-4)),
                     (22, dict()), (48, dict())])
    for b, a in (("leafL", 16), ("leafR", -16), ("leafL2", 12)):
        mv.keys(b, [(0, dict()), (4, dict(rot=a)), (8, dict(rot=-a)), (12, dict(rot=a * 0.6)), (18, dict()),
                    (48, dict())])
    mv.key("flower", 0, "step", d=0)
    mv.key("flower", 10, "backOut", d=1, sx=0.4, sy=0.4)
    mv.key("flower", 18, "sineInOut", d=1, sx=1.15, sy=1.15, rot=10)
    mv.key("flower", 30, "sineInOut", d=1, sx=1.0, sy=1.0, rot=-6)
    mv.key("flower", 42, "step", d=1, sx=1.0, sy=1.0)
    mv.key("flower", 48, "step", d=0)
    pot = [(0, dict()), (4, dict(sy=0.92, sx=1.06)), (10, dict(sy=1.04, sx=0.97)), (16, dict()), (48, dict())]
    mv.keys("pot", pot)
    return mv


def movements():
    return [idle(), touch()]

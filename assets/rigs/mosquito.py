"""A mosquito, cartoon and not scary: a round lilac-grey body with stripes, a big head with two
large eyes and a thin pink needle nose, see-through blue wings and dangling legs. It faces
screen left (the game mirrors the one that comes from the left).

Registration point: between its head and its body, a little towards the head, so that the
mosquito waiting by the monkey's knee leaves the bite there free. The game taps it on its two
body bones, `head` and `body` (their pictures are large enough for a child's finger: about 50 x 54
and 84 x 58 points); the needle nose is a bone of its own, so it takes no taps.
Movements: flying (loops: wings whirring, bobbing), struck (once: knocked dizzy, wings folded,
tumbling over, crossed eyes)."""

from lib import palette as P
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth

NAME = "mosquito"
BOX = (-81, -84, 180, 159)
X0 = 25  # the drawing sits this far right of the registration point
BODY = "#b7a9d6"
BODY_D = "#9584bd"

BONES = [
    ("wingB", "body", (8 + X0, -18), 1, ["wing"]),
    ("legs", "body", (X0, 14), 2, ["legs"]),
    ("body", None, (X0, 0), 3, ["body"]),
    ("nose", "head", (X0 - 60, 4), 4, ["nose"]),
    ("head", "body", (X0 - 36, -4), 5, ["head", "head_dizzy"]),
    ("wingF", "body", (14 + X0, -20), 6, ["wing_front"]),
]


def nose(d):
    d.stroke("M-60,4 L-96,22", P.OUTLINE, 7)
    d.stroke("M-60,4 L-96,22", "#ff9fc5", 3)


def head(d, dizzy):
    d.shape(circle(-40, -4, 25), BODY, BODY_D, off=(-3, -3), hl=(ellipse(-48, -16, 9, 5, -20), 0.5), sw=4.5)
    for ex in (-52, -32):
        if dizzy:
            d.stroke("M%s,-14 l10,10 M%s,-4 l10,-10" % (ex - 5, ex - 5), P.EYE, 3.5)
        else:
            d.shape(ellipse(ex, -9, 8, 10), P.WHITE, P.SHADE_WHITE, off=(-1, -1), sw=3)
            d.fill(circle(ex - 2, -7, 4.5), P.EYE)
            d.fill(circle(ex - 3.5, -9, 1.6), P.WHITE)
    for ax in (-44, -30):
        d.stroke(smooth([(ax, -26), (ax + 4, -42), (ax + 12, -46)], closed=False), P.OUTLINE, 3)
    d.fill(ellipse(-34, 10, 6, 3.5), P.BLUSH, 0.6)


def draw(d, part, costume):
    with d.group("translate(%s,0)" % X0):
        draw_part(d, part)


def draw_part(d, part):
    if part == "nose":
        nose(d)
    elif part == "body":
        sh = smooth([(-20, -12), (10, -24), (52, -20), (72, -6), (70, 12), (40, 26), (0, 22), (-22, 10)], tension=0.8)
        d.shape(sh, BODY, BODY_D, off=(-4, -4), hl=(ellipse(10, -14, 18, 5, -8), 0.45))
        with d.group(clip=sh):
            for x in (22, 38, 54):
                d.fill(smooth([(x, -26), (x + 7, -26), (x + 7, 30), (x, 30)], tension=0.2), "#8a78b5", 0.7)
        d.stroke(sh, P.OUTLINE, 4.5)
    elif part in ("head", "head_dizzy"):
        head(d, part == "head_dizzy")
    elif part == "legs":
        for x0, x1, y1 in ((-10, -24, 52), (6, 4, 58), (22, 34, 52)):
            d.stroke(smooth([(x0, 12), ((x0 + x1) / 2 + 6, 34), (x1, y1)], closed=False), P.OUTLINE, 3.5)
    elif part in ("wing", "wing_front"):
        x0, y0 = (8, -18) if part == "wing" else (14, -20)
        sh = smooth([(x0, y0), (x0 - 14, y0 - 40), (x0 + 10, y0 - 62), (x0 + 34, y0 - 50), (x0 + 26, y0 - 16)],
                    tension=0.8)
        col = "#cfeeff" if part == "wing" else "#e6f7ff"
        d.fill(sh, col, 0.75)
        d.stroke(sh, "#6e8fb8", 3)
        d.stroke(smooth([(x0 + 2, y0 - 6), (x0 + 6, y0 - 30), (x0 + 14, y0 - 50)], closed=False), "#9cc3e6", 2)


def flying():
    mv = Movement("flying", 24, loop=True, durationTo=2)
    for fr in range(0, 25, 2):
        up = (fr // 2) % 2 == 0
        mv.key("wingF", fr, "linear", sy=1.0 if up else 0.35, rot=0 if up else 12)
        mv.key("wingB", fr, "linear", sy=0.4 if up else 1.0, rot=-10 if up else 0)
    mv.keys("body", [(0, dict(y=0, rot=0)), (6, dict(y=6, rot=-3)), (12, dict(y=0, rot=0)), (18, dict(y=-6, rot=3)),
                     (24, dict(y=0, rot=0))])
    mv.keys("legs", [(0, dict()), (12, dict(rot=8)), (24, dict())])
    mv.keys("head", [(0, dict(d=0)), (12, dict(d=0, rot=-4)), (24, dict(d=0))])
    return mv


def struck():
    mv = Movement("struck", 30, loop=False, durationTo=0)
    mv.keys("body", [(0, dict()), (3, dict(sx=1.2, sy=0.8), "quadOut"), (8, dict(rot=60)), (18, dict(rot=160, y=-6)),
                     (30, dict(rot=180, y=-10))])
    mv.keys("head", [(0, dict(d=1)), (30, dict(d=1))], ease="step")
    mv.keys("wingF", [(0, dict(sy=0.4, rot=30)), (30, dict(sy=0.4, rot=30))])
    mv.keys("wingB", [(0, dict(sy=0.4, rot=20)), (30, dict(sy=0.4, rot=20))])
    mv.keys("legs", [(0, dict()), (6, dict(rot=-20)), (12, dict(rot=16)), (18, dict(rot=-10)), (30, dict())])
    return mv


def movements():
    return [flying(), struck()]

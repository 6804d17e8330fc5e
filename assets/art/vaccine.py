"""The vaccination's pieces: the cotton ball in its tweezers, the syringe (drawn once, used by the
syringe rig and by the patient's own syringe bone, so the one in the arm looks like the one the
child let go), the wiped-spot mark, the target ring, the plaster after the shot, and the
exam-room background.

The cotton picture is 250 x 320 points and shown at 0.4: the game tests a rectangle at its upper
left (8 points in, 85 up from the bottom at that scale), where the ball is."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, star, heart, cross
from art import treat_bg as T

SYR_W, SYR_H = 243, 121
SYR_A = (10, 20)  # thumb rest end of the axis, from the box's top left
SYR_B = (225, 118)  # needle tip
LIQUID = "#7be0c8"
LIQUID_D = "#4cc1a6"


def syringe(d, ox, oy, fill=1.0, push=0.0, part="all"):
    """The syringe with its box's top left at (ox, oy): a clear barrel with green-blue medicine,
    a purple plunger pushed in by `push` (0 to 1), a thin needle at the lower right. part:
    "all", "barrel" (without the plunger) or "plunger"."""
    ax, ay = ox + SYR_A[0], oy + SYR_A[1]
    bx, by = ox + SYR_B[0], oy + SYR_B[1]
    ang = math.degrees(math.atan2(by - ay, bx - ax))
    ln = math.hypot(bx - ax, by - ay)
    with d.group("translate(%s,%s) rotate(%s)" % (ax, ay, ang)):
        b0, b1 = 62, 176  # the barrel along the axis
        if part in ("all", "barrel"):
            # needle and hub
            d.stroke("M%s,0 H%s" % (b1 + 14, ln - 2), P.OUTLINE, 7)
            d.stroke("M%s,0 H%s" % (b1 + 14, ln - 2), "#e6ecf3", 3)
            d.shape(rrect(b1 - 2, -9, 18, 18, 5), P.PURPLE, P.PURPLE_D, off=(-1, -2), sw=4)
            barrel = rrect(b0, -19, b1 - b0, 38, 10)
            d.shape(barrel, "#f3fbff", "#d4e9f5", off=(-2, -3), sw=0)
            level = fill * (b1 - b0 - 12)
            if level > 0:
                d.fill(rrect(b1 - 6 - level, -13, level, 26, 6), LIQUID)
                d.fill(rrect(b1 - 6 - level, 5, level, 6, 3), LIQUID_D, 0.7)
            for k in range(5):
                x = b0 + 22 + k * 20
                d.stroke("M%s,-19 v9" % x, P.OUTLINE_SOFT, 2.5)
            d.fill(rrect(b0 + 8, -15, b1 - b0 - 20, 5, 2.5), "#ffffff", 0.8)
            d.stroke(barrel, P.OUTLINE, 4.5)
            d.shape(rrect(b0 - 8, -27, 10, 54, 4), "#dcd2ff", "#bfb0f5", off=(-1, -1), sw=4)
        if part in ("all", "plunger"):
            s = push * 44
            d.stroke("M%s,0 H%s" % (8 + s, b0 + 6 + s), P.OUTLINE, 12)
            d.stroke("M%s,0 H%s" % (8 + s, b0 + 6 + s), "#cfc3ff", 5)
            d.shape(rrect(s, -22, 11, 44, 5), P.PURPLE, P.PURPLE_D, off=(-1, -2), sw=4)
            d.shape(rrect(b0 + 2 + s, -15, 9, 30, 3), "#5b4a8a", None, sw=3)


def cotton(d):
    """A white cotton ball held in silver tweezers; the ball at the upper left."""
    cx, cy = 78, 66
    for side in (-1, 1):
        pts = [(cx + 24, cy + 10 * side), (150, 150 + 18 * side), (236, 296 + 6 * side),
               (228, 304 + 6 * side), (140, 160 + 18 * side)]
        d.shape(smooth(pts, tension=0.4), "#dfe6ee", "#aab7c6", off=(-2, -2), sw=4.5)
    d.shape(rrect(212, 282, 30, 28, 8), "#c6cfe0", "#a7b3ca", off=(-2, -2), sw=4.5)
    puff = smooth([(cx - 56, cy + 6), (cx - 46, cy - 36), (cx - 10, cy - 58), (cx + 30, cy - 52),
                   (cx + 58, cy - 20), (cx + 54, cy + 26), (cx + 22, cy + 54), (cx - 24, cy + 52)], tension=1.0)
    d.shape(puff, "#ffffff", "#e4e8f1", off=(-6, -6), hl=(ellipse(cx - 18, cy - 26, 18, 10, -25), 0.9))
    for x, y in ((cx - 20, cy + 8), (cx + 16, cy - 14), (cx + 10, cy + 24)):
        d.stroke(smooth([(x - 8, y), (x, y - 4), (x + 8, y)], closed=False), "#dde3ee", 3)
    d.fill(ellipse(cx + 20, cy + 30, 24, 12), "#bff0ff", 0.5)


def mark(d, x, y, r=24):
    """The wiped spot: clean and shiny, with a sparkle."""
    d.fill(ellipse(x, y, r, r * 0.8), "#ffffff", 0.55)
    d.stroke(ellipse(x, y, r, r * 0.8), "#bff0ff", 3)
    d.fill(star(x + r * 0.6, y - r * 0.6, 9, 3, n=4), "#ffffff")
    d.fill(star(x - r * 0.5, y + r * 0.4, 5, 1.6, n=4), "#ffffff")


def ring(d, x, y, r=30):
    """Where the shot goes: a red and white target ring."""
    d.stroke(circle(x, y, r), P.OUTLINE, 9, opacity=0.5)
    d.stroke(circle(x, y, r), "#ffffff", 6)
    d.stroke(circle(x, y, r), P.RED, 6, dash="10 8")
    d.fill(circle(x, y, 5), P.RED)


def plaster(d, x, y, s=1.0):
    with d.group("rotate(-20 %s %s)" % (x, y)):
        d.shape(rrect(x - 30 * s, y - 11 * s, 60 * s, 22 * s, 10 * s), "#ffd1a1", "#f2b27a", off=(-1, -2), sw=3.5)
        d.fill(rrect(x - 10 * s, y - 8 * s, 20 * s, 16 * s, 4 * s), "#fff0de")
        d.fill(heart(x, y, 5 * s), "#ff8fa3")


def background_6(d):
    """A bright exam room in mint: a poster with a shield and a heart on the left, a cabinet
    with cotton and medicine, a plant in the far left corner; the right side stays clear for the
    tools; a rug under the patient."""
    Y = T.Y
    T.wallpaper(d, 640, 180, "#e2f6ec", "#c9ecd9", "crosses")
    T.wainscot(d, 180, "#f5fff9", "#d2eadc")
    T.floor(d, 110, "#f3e1c4", "#e3c9a2")
    # the poster (be brave!) in the far left corner
    with d.group("translate(-90 0)"):
        x, y = 150, Y(540)
        d.fill(rrect(x + 6, y + 8, 180, 220, 12), "#000000", 0.08)
        d.shape(rrect(x, y, 180, 220, 12), P.WHITE, "#e8edf5", off=(-4, -5), sw=5)
        sh = smooth([(x + 40, y + 50), (x + 90, y + 36), (x + 140, y + 50), (x + 136, y + 130), (x + 90, y + 186),
                     (x + 44, y + 130)], tension=0.6)
        d.shape(sh, P.BLUE, P.BLUE_D, off=(-3, -4), sw=5)
        d.fill(heart(x + 90, y + 100, 26), "#ffffff")
        for k, col in enumerate((P.RED, P.YELLOW, P.GREEN)):
            d.fill(star(x + 40 + k * 50, y + 204, 8, 3.5, round_k=0.8), col)
    # the cabinet with a tray of cotton and a bottle
    with d.group("translate(100 0)"):
        d.fill(ellipse(300, Y(108), 120, 12), "#000000", 0.08)
        d.shape(rrect(200, Y(300), 200, 190, 12), "#fff4f8", "#f3d9e3", off=(-4, -5))
        # two doors with sunk panels, round wooden knobs and a little heart sticker
        d.stroke("M300,%s V%s" % (Y(296), Y(116)), "#f0cddb", 3)
        for x0 in (214, 312):
            d.fill(rrect(x0, Y(280), 74, 152, 10), "#fbe7ef")
            d.stroke(rrect(x0, Y(280), 74, 152, 10), "#f0cddb", 3)
        for kx in (288, 312):
            d.shape(circle(kx, Y(206), 8), P.WOOD, P.WOOD_D, off=(-1, -2), sw=3.5)
        d.fill(heart(251, Y(236), 13), "#ff9fb5")
        d.fill(ellipse(247, Y(241), 4, 2.5, -30), "#ffffff", 0.8)
        d.shape(rrect(190, Y(312), 220, 20, 8), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4.5)
        d.shape(rrect(220, Y(340), 110, 24, 8), "#e3e9f2", "#c7d0de", off=(-2, -2), sw=4)
        for cx, cy in ((244, Y(348)), (266, Y(352)), (288, Y(347))):
            d.shape(circle(cx, cy, 11), P.WHITE, "#e4e8f1", off=(-1, -1), sw=3)
        d.shape(rrect(346, Y(380), 34, 62, 10), P.TEAL, P.TEAL_D, off=(-2, -2), sw=4)
        d.fill(cross(363, Y(352), 9), P.WHITE)
        d.fill(rrect(352, Y(392), 22, 14, 4), P.WHITE)
    T.first_aid_box(d, 990, Y(520))
    T.plant(d, 90, Y(95), 1.0)
    T.rug(d, 693, Y(46), 310, 36, "#ffe8c7", "#f8d5a6", "#f0c48a")


def props():
    """The boxes of the props drawn into the background (background coordinates, y up)."""
    return {"treatment_bg_6.png": [
        ("poster", 60, 312, 246, 540),
        ("cabinet", 290, 96, 516, 392),
        ("first-aid box", 986, 416, 1116, 532),
        ("plant", *T.plant_box(90, 95, 1.0)),
    ]}


def pictures():
    return [
        ("vaccine_cotton.png", (0, 0, 250, 320), cotton, False),
        ("treatment_bg_6.png", (0, 0, T.W, T.H), background_6, True),
    ]

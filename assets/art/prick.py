"""Backgrounds of the thorn treatment (4) and the mosquito treatment (7), 1387 x 640 points,
opaque, in the style of the other treatment rooms (art/treat_bg.py): calm walls, props at the
sides, the middle left quiet for the sitting patient and the right for the waiting tools.

Background coordinates as there: x from the picture's left edge (the screen shows its middle,
screen x = x - (1387 - W) / 2), y up from the bottom."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, star, heart
from art import lobby
from art import treat_bg as T

W, H = T.W, T.H
Y = T.Y


def garden_window(d, x, y, w, h):
    """The window onto the garden where the giraffe fell: a rose hedge under a sunny sky."""
    lobby.window(d, x, y, w, h)
    with d.group(clip=rrect(x, y, w, h, 12)):
        for k in range(6):
            bx = x + 10 + k * w / 5.0
            d.shape(circle(bx, y + h - 16, 30), "#7cc46f", "#5aa652", off=(-3, -3), sw=0)
        for k in range(9):
            d.fill(circle(x + 14 + k * w / 8.5, y + h - 34 + (k % 2) * 12, 6), "#ff7b9c")
    d.stroke(rrect(x, y, w, h, 12), P.OUTLINE, 5)
    d.stroke("M%s,%s V%s M%s,%s H%s" % (x + w / 2, y, y + h, x, y + h / 2, x + w), "#ffffff", 9)


def ointment_shelf(d, x, y):
    """A little wall shelf with jars of cream and a tube lying on it; (x, y) its top left (SVG)."""
    d.shape(rrect(x, y, 200, 14, 5), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    for k, (col, col_d) in enumerate(((P.PINK, P.PINK_D), (P.TEAL, P.TEAL_D), (P.YELLOW, P.YELLOW_D))):
        jx = x + 20 + k * 58
        d.shape(rrect(jx, y - 46, 44, 46, 10), "#fffaf2", "#ece2d6", off=(-2, -3), sw=4)
        d.shape(rrect(jx - 3, y - 58, 50, 16, 6), col, col_d, off=(-2, -2), sw=4)
        d.fill(heart(jx + 22, y - 24, 9), col)


def background_4(d):
    """The thorns: a sunny mint room with a garden window, a shelf of creams and a cushion where
    the giraffe sits (its seat at y 70)."""
    T.wallpaper(d, 640, 270, "#e4f6ec", "#cdeedb", "crosses")
    T.wainscot(d, 270, "#f6fcf7", "#d6ecdd")
    T.floor(d, 210, "#f7ddb8", "#ebc999")
    garden_window(d, 330, 134, 220, 170)
    ointment_shelf(d, 900, Y(470))
    T.rug(d, 720, Y(70), 320, 48, "#ffe3ec", "#f8c8d7", "#f3a9c0")
    T.first_aid_box(d, 1172, Y(560), 0.9)
    T.plant(d, 110, Y(120), 1.0)
    d.fill(ellipse(330, Y(90), 150, 16), "#ffffff", 0.2)
    lobby.picture_frame(d, 120, 120, 96, 96,
                        lambda cx, cy: d.shape(circle(cx, cy, 22), "#ff7b9c", "#e0557b", off=(-2, -2), sw=3.5))


def night_window(d, x, y, w, h):
    """A window onto a warm dusk: a moon, a few stars, fireflies over a dark hedge."""
    d.fill(rrect(x - 8, y - 8, w + 16, h + 16, 18), "#ffffff")
    d.shape(rrect(x, y, w, h, 12), "#6d79c9", "#5a64b0", off=(-6, -8), sw=0)
    with d.group(clip=rrect(x, y, w, h, 12)):
        d.fill(rrect(x, y + h * 0.55, w, h * 0.45, 0), "#f4a2a0", 0.55)
        d.fill(circle(x + w - 50, y + 40, 22), "#fff2c2")
        d.fill(circle(x + w - 40, y + 34, 20), "#6d79c9")
        for sx, sy in ((x + 40, y + 30), (x + 90, y + 60), (x + 140, y + 24), (x + 60, y + 90)):
            d.fill(star(sx, sy, 6, 2.6, round_k=0.8), "#fff6c9")
        for k in range(6):
            d.shape(circle(x + 10 + k * w / 5.0, y + h - 12, 28), "#3f7b62", "#336a53", off=(-3, -3), sw=0)
        for fx, fy in ((x + 50, y + h - 50), (x + 120, y + h - 64), (x + 170, y + h - 40)):
            d.fill(circle(fx, fy, 8), "#fff59a", 0.35)
            d.fill(circle(fx, fy, 3.5), "#fff59a")
    d.stroke(rrect(x, y, w, h, 12), P.OUTLINE, 5)
    d.stroke("M%s,%s V%s M%s,%s H%s" % (x + w / 2, y, y + h, x, y + h / 2, x + w), "#ffffff", 9)
    d.shape(rrect(x - 40, y - 30, w + 80, 14, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)


def night_lamp(d, x, base):
    """A mushroom night lamp glowing on a little table; (x, base) the table's foot (SVG)."""
    d.fill(ellipse(x, base + 2, 60, 9), "#000000", 0.08)
    d.shape(rrect(x - 8, base - 120, 16, 120, 6), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    d.shape(rrect(x - 60, base - 134, 120, 18, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4.5)
    d.fill(circle(x, base - 180, 70), "#fff3b0", 0.35)
    d.shape(rrect(x - 12, base - 176, 24, 42, 8), "#fff8ee", "#eadcc8", off=(-2, -2), sw=4)
    cap = smooth([(x - 46, base - 170), (x - 30, base - 214), (x, base - 226), (x + 30, base - 214), (x + 46, base - 170)],
                 tension=0.7)
    d.shape(cap, P.RED, P.RED_D, off=(-3, -4), sw=4.5)
    for dx, dy, r in ((-20, -196, 7), (8, -210, 6), (24, -184, 5)):
        d.fill(circle(x + dx, base + dy, r), P.WHITE)


def background_7(d):
    """The mosquito bites: a cosy evening room in soft lavender, a dusk window and a night
    lamp on the left (the tools wait on the right) and a round rug where the golden monkey sits (its seat at y 110)."""
    T.wallpaper(d, 640, 290, "#ece6fb", "#dcd2f5", "stars")
    T.wainscot(d, 290, "#faf7ff", "#e0d8f0")
    T.floor(d, 230, "#f3d7b6", "#e4c39b")
    night_window(d, 320, 130, 230, 180)
    night_lamp(d, 90, Y(230))
    T.rug(d, 720, Y(108), 330, 52, "#dff3ea", "#c5e7d8", "#a6d6c0")
    lobby.picture_frame(d, 980, 110, 100, 90,
                        lambda cx, cy: d.fill(smooth([(cx - 26, cy + 10), (cx - 10, cy - 20), (cx + 6, cy + 4),
                                                      (cx + 16, cy - 12), (cx + 28, cy + 10)]), "#6bcb77"))
    T.toy_ball(d, 200, Y(120), 26)


def props():
    """The boxes of the props drawn into the two backgrounds (background coordinates, y up)."""
    return {
        "treatment_bg_4.png": [
            ("window", *T.window_box(330, 134, 220, 170)),
            ("shelf of creams", 897, 456, 1102, 530),
            ("first-aid box", 1168, 466, 1286, 572),
            ("plant", *T.plant_box(110, 120, 1.0)),
            ("frame", *T.frame_box(120, 120, 96, 96)),
        ],
        "treatment_bg_7.png": [
            ("window", 280, Y(130 + 180 + 8), 320 + 230 + 40, Y(100)),
            ("night lamp", 20, 220, 160, 480),
            ("frame", *T.frame_box(980, 110, 100, 90)),
            ("ball", 171, 88, 229, 148),
        ],
    }


def pictures():
    return [
        ("treatment_bg_4.png", (0, 0, W, H), background_4, True),
        ("treatment_bg_7.png", (0, 0, W, H), background_7, True),
    ]

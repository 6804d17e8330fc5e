"""Backgrounds of the thorn treatment (4) and the mosquito treatment (7), 1387 x 640 points,
opaque, in the style of the other treatment rooms (art/treat_bg.py): calm walls, props at the
sides, the middle left quiet for the sitting patient and the right for the waiting tools.

Background coordinates as there: x from the picture's left edge (the screen shows its middle,
screen x = x - (1387 - W) / 2), y up from the bottom. Props of the side bands stand wholly inside
x 125-267 or 1120-1262, so a 16:9 screen shows them whole and a 4:3 one none of them."""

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


def sunflower_art(d, cx, cy):
    """The painting in the thorn room's frame: a sunflower on a sky-blue ground."""
    d.fill(rrect(cx - 36, cy - 36, 72, 72, 5), "#dff3fb")
    d.fill(rrect(cx - 36, cy + 18, 72, 18, 3), "#bfe8a6")
    d.stroke("M%s,%s Q%s,%s %s,%s" % (cx, cy + 34, cx - 4, cy + 14, cx, cy - 2), P.GREEN_D, 4)
    d.fill(ellipse(cx + 9, cy + 16, 9, 4.5, -30), P.GREEN)
    for k in range(10):
        a = math.radians(k * 36)
        d.fill(ellipse(cx + 14 * math.cos(a), cy - 10 + 14 * math.sin(a), 7.5, 4.5, k * 36), P.YELLOW)
    d.shape(circle(cx, cy - 10, 9), "#b9733c", "#94572a", off=(-1, -1), sw=2.5)


def watering_can(d, x, base):
    """A green watering can on the floor, spout to the right; (x, base) the middle of its foot."""
    d.fill(ellipse(x, base + 3, 44, 7), "#000000", 0.08)
    spout = smooth([(x + 22, base - 26), (x + 52, base - 62), (x + 58, base - 58), (x + 30, base - 14)],
                   tension=0.3)
    d.shape(spout, P.GREEN, P.GREEN_D, off=(-2, -2), sw=4)
    d.shape(ellipse(x + 58, base - 64, 8, 5, -40), P.GREEN_D, None, sw=3.5)
    d.stroke("M%s,%s Q%s,%s %s,%s" % (x - 22, base - 50, x - 2, base - 84, x + 20, base - 50), P.OUTLINE, 11)
    d.stroke("M%s,%s Q%s,%s %s,%s" % (x - 22, base - 50, x - 2, base - 84, x + 20, base - 50), P.GREEN_D, 5)
    d.shape(rrect(x - 34, base - 56, 60, 56, 14), P.GREEN, P.GREEN_D, off=(-4, -4),
            hl=(rrect(x - 26, base - 50, 10, 30, 5), 0.35), sw=4.5)
    d.fill(heart(x - 4, base - 28, 9), "#ffffff", 0.8)


ROOM4_FRAME = (150, 120, 96, 96)
ROOM4_AID_X = 1138
ROOM4_CAN = (176, 150)


def background_4(d):
    """The thorns: a sunny mint room with a garden window, a shelf of creams, a sunflower picture
    and a watering can on the left (the rose bush that pricked the giraffe stands beside them)
    and a cushion where the giraffe sits (its seat at y 70)."""
    T.wallpaper(d, 640, 270, "#e4f6ec", "#cdeedb", "crosses")
    T.wainscot(d, 270, "#f6fcf7", "#d6ecdd")
    T.floor(d, 210, "#f7ddb8", "#ebc999")
    garden_window(d, 330, 134, 220, 170)
    ointment_shelf(d, 900, Y(470))
    T.rug(d, 720, Y(70), 320, 48, "#ffe3ec", "#f8c8d7", "#f3a9c0")
    T.first_aid_box(d, ROOM4_AID_X, Y(560), 0.9)
    d.fill(ellipse(330, Y(90), 150, 16), "#ffffff", 0.2)
    lobby.picture_frame(d, *ROOM4_FRAME, lambda cx, cy: sunflower_art(d, cx, cy))
    watering_can(d, ROOM4_CAN[0], Y(ROOM4_CAN[1]))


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
    # evening curtains, drawn open and tied back with a ribbon
    for side in (-1, 1):
        cx = x - 12 if side < 0 else x + w + 12
        cur = smooth([(cx - 26, y - 24), (cx + 26, y - 24), (cx + 18 * side + 4, y + h * 0.55),
                      (cx + 28, y + h + 18), (cx - 28, y + h + 18), (cx + 18 * side - 4, y + h * 0.55)], tension=0.6)
        d.shape(cur, "#b8a6ec", "#9a86d8", off=(-5, -4))
        for k in (-9, 7):
            d.stroke(smooth([(cx + k, y - 18), (cx + k + 12 * side, y + h * 0.55), (cx + k, y + h + 12)],
                            closed=False), "#9a86d8", 3)
        d.shape(ellipse(cx + 16 * side, y + h * 0.55, 16, 7, 10 * side), "#ffd3e2", "#f2a9c1", off=(-1, -1), sw=3.5)
    d.shape(rrect(x - 40, y - 30, w + 80, 14, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)


def night_lamp(d, x, base):
    """A mushroom night lamp glowing on a little table; (x, base) the table's foot (SVG)."""
    d.fill(ellipse(x, base + 2, 50, 8), "#000000", 0.08)
    d.shape(ellipse(x, base - 4, 30, 8), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    d.shape(rrect(x - 8, base - 120, 16, 116, 6), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    d.shape(rrect(x - 56, base - 134, 112, 18, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4.5)
    d.fill(circle(x, base - 186, 58), "#fff3b0", 0.35)
    d.fill(circle(x, base - 188, 40), "#fff6c9", 0.35)
    d.shape(rrect(x - 12, base - 176, 24, 42, 8), "#fff8ee", "#eadcc8", off=(-2, -2), sw=4)
    cap = smooth([(x - 46, base - 170), (x - 30, base - 214), (x, base - 226), (x + 30, base - 214), (x + 46, base - 170)],
                 tension=0.7)
    d.shape(cap, P.RED, P.RED_D, off=(-3, -4), sw=4.5)
    for dx, dy, r in ((-20, -196, 7), (8, -210, 6), (24, -184, 5)):
        d.fill(circle(x + dx, base + dy, r), P.WHITE)


def balloon_art(d, cx, cy):
    """The painting in the mosquito room's frame: a hot-air balloon over green hills at dusk."""
    d.fill(rrect(cx - 40, cy - 35, 80, 70, 5), "#f9dcd2")
    d.fill(smooth([(cx - 40, cy + 35), (cx - 40, cy + 16), (cx - 14, cy + 6), (cx + 12, cy + 18), (cx + 40, cy + 10),
                   (cx + 40, cy + 35)], tension=0.6), "#8fd08a")
    d.fill(smooth([(cx - 40, cy + 35), (cx - 40, cy + 26), (cx, cy + 20), (cx + 40, cy + 28), (cx + 40, cy + 35)],
                  tension=0.6), P.GREEN)
    d.stroke("M%s,%s L%s,%s M%s,%s L%s,%s" % (cx - 11, cy - 2, cx - 5, cy + 9, cx + 11, cy - 2, cx + 5, cy + 9),
             P.OUTLINE, 1.8)
    d.shape(smooth([(cx - 16, cy - 12), (cx, cy - 30), (cx + 16, cy - 12), (cx + 6, cy + 1), (cx - 6, cy + 1)],
                   tension=0.7), P.RED, P.RED_D, off=(-2, -2), sw=2.5)
    d.stroke("M%s,%s Q%s,%s %s,%s" % (cx, cy - 29, cx - 8, cy - 12, cx, cy + 1), P.YELLOW, 3)
    d.shape(rrect(cx - 6, cy + 8, 12, 9, 2), P.WOOD, P.WOOD_D, off=(-1, -1), sw=2.2)


ROOM7_LAMP_X = 196
ROOM7_BALL = (152, 112, 22)


def background_7(d):
    """The mosquito bites: a cosy evening room in soft lavender, a dusk window with curtains and
    a night lamp on the left (the tools wait on the right), a picture of a balloon, and a round
    rug where the golden monkey sits (its seat at y 110)."""
    T.wallpaper(d, 640, 290, "#ece6fb", "#dcd2f5", "stars")
    T.wainscot(d, 290, "#faf7ff", "#e0d8f0")
    T.floor(d, 230, "#f3d7b6", "#e4c39b")
    night_window(d, 320, 130, 230, 180)
    night_lamp(d, ROOM7_LAMP_X, Y(230))
    T.rug(d, 720, Y(108), 330, 52, "#dff3ea", "#c5e7d8", "#a6d6c0")
    lobby.picture_frame(d, 980, 110, 100, 90, lambda cx, cy: balloon_art(d, cx, cy))
    bx, by, br = ROOM7_BALL
    T.toy_ball(d, bx, Y(by), br)


def props():
    """The boxes of the props drawn into the two backgrounds (background coordinates, y up)."""
    return {
        "treatment_bg_4.png": [
            ("window", *T.window_box(330, 134, 220, 170)),
            ("shelf of creams", 897, 456, 1102, 530),
            ("first-aid box", ROOM4_AID_X - 4, 466, ROOM4_AID_X + 118, 572),
            ("frame", *T.frame_box(*ROOM4_FRAME)),
            ("watering can", ROOM4_CAN[0] - 44, ROOM4_CAN[1] - 10, ROOM4_CAN[0] + 68, ROOM4_CAN[1] + 86),
        ],
        "treatment_bg_7.png": [
            ("window", 278, Y(130 + 180 + 18), 320 + 230 + 42, Y(100)),
            ("night lamp", ROOM7_LAMP_X - 60, 220, ROOM7_LAMP_X + 60, 480),
            ("frame", *T.frame_box(980, 110, 100, 90)),
            ("ball", ROOM7_BALL[0] - ROOM7_BALL[2] - 4, ROOM7_BALL[1] - ROOM7_BALL[2] - 8,
             ROOM7_BALL[0] + ROOM7_BALL[2] + 4, ROOM7_BALL[1] + ROOM7_BALL[2] + 4),
        ],
    }


def pictures():
    return [
        ("treatment_bg_4.png", (0, 0, W, H), background_4, True),
        ("treatment_bg_7.png", (0, 0, W, H), background_7, True),
    ]

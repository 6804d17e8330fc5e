"""Backgrounds of the first three treatments, 1387 x 640 points, opaque. Each is a corner of the
exam room in its own calm colour, with its props at the sides so the middle (where the patient
or the leg stands) and the right side (where the tools wait, about y 80-360, at every width: x 970 to the right edge) stay quiet.
A 4:3 screen shows only x 267-1120, so every prop is either inside that or wholly outside it.

Background coordinates: x from the left edge of the picture (the screen shows the middle of it:
screen x = x - (1387 - W) / 2), y up from the bottom; drawn in SVG coordinates (y down)."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, cross, heart, star
from art import lobby

W, H = 1387, 640


def Y(y):
    return H - y


def wallpaper(d, top, bottom, col, dot, kind):
    d.fill("M0,%s H%d V%s H0 Z" % (Y(top), W, Y(bottom)), col)
    for row in range(12):
        y = top - 30 - row * 46
        if y < bottom + 10:
            break
        for k in range(32):
            x = 24 + k * 46 + (23 if row % 2 else 0)
            if kind == "hearts" and row % 2:
                d.fill(heart(x, Y(y), 6), dot)
            elif kind == "crosses" and row % 2:
                d.fill(cross(x, Y(y), 6, t=0.3), dot)
            elif kind == "stars" and row % 2:
                d.fill(star(x, Y(y), 7, 3.2, round_k=0.8), dot)
            else:
                d.fill(circle(x, Y(y), 3.5), dot)


def wainscot(d, top, col, col_d):
    d.fill("M0,%s H%d V%s H0 Z" % (Y(top), W, Y(top - 70)), col)
    for x in range(0, W, 62):
        d.stroke("M%d,%s V%s" % (x + 31, Y(top - 10), Y(top - 62)), col_d, 4)
    d.fill(rrect(-10, Y(top) - 8, W + 20, 16, 6), P.WHITE)
    d.stroke("M0,%s H%d" % (Y(top) + 8, W), col_d, 3)


def floor(d, top, col, line):
    d.fill("M0,%s H%d V%d H0 Z" % (Y(top), W, H), col)
    d.fill("M0,%s H%d V%s H0 Z" % (Y(top), W, Y(top) + 10), "#fbf6f1")
    d.stroke("M0,%s H%d" % (Y(top) + 10, W), line, 3)
    y = Y(top) + 10
    gap = 16
    k = 0
    while y < H:
        d.stroke("M0,%s H%d" % (y, W), line, 2.5)
        off = (k * 151) % 280
        for x in range(-off, W, 280):
            d.stroke("M%s,%s V%s" % (x, y, min(H, y + gap)), line, 2.5)
        y += gap
        gap *= 1.22
        k += 1


def first_aid_box(d, x, y, s=1.0):
    """A wall-mounted first-aid box, (x, y) its top left in SVG coordinates."""
    w, h = 120 * s, 96 * s
    d.fill(rrect(x + 6, y + 8, w, h, 14 * s), "#000000", 0.08)
    d.shape(rrect(x, y, w, h, 14 * s), P.WHITE, "#e6e9f2", off=(-4, -5), sw=5)
    d.shape(rrect(x + w / 2 - 22 * s, y - 12 * s, 44 * s, 16 * s, 6 * s), "#d9dfe9", None, sw=4)
    d.shape(circle(x + w / 2, y + h / 2, 28 * s), P.RED, P.RED_D, off=(-3, -3), sw=4.5)
    d.fill(cross(x + w / 2, y + h / 2, 17 * s), P.WHITE)


def shelf_jars(d, x, y):
    """A small shelf with a cotton jar, a bottle and a roll of bandage; (x, y) is the shelf's
    top left, SVG coordinates."""
    d.shape(rrect(x, y, 190, 14, 5), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    d.shape(rrect(x + 16, y - 62, 50, 62, 12), "#e9f7ff", "#c8e6f5", off=(-3, -3), sw=4)
    for cx, cy in ((x + 30, y - 40), (x + 46, y - 30), (x + 36, y - 18), (x + 52, y - 46)):
        d.fill(circle(cx, cy, 9), P.WHITE)
    d.shape(rrect(x + 12, y - 72, 58, 14, 6), P.PINK, P.PINK_D, off=(-2, -2), sw=4)
    d.shape(rrect(x + 84, y - 50, 30, 50, 8), P.ORANGE, P.ORANGE_D, off=(-2, -2), sw=4)
    d.shape(rrect(x + 88, y - 62, 22, 14, 4), P.WHITE, None, sw=3.5)
    d.shape(circle(x + 152, y - 24, 24), "#fff8ee", "#f0e2cc", off=(-3, -3), sw=4)
    d.stroke(circle(x + 152, y - 24, 11), "#e8d5b8", 3)


def plant(d, x, base, s=1.0):
    d.fill(ellipse(x, base + 4, 60 * s, 10 * s), "#000000", 0.08)
    for a, l in ((-30, 110), (-8, 140), (14, 124), (36, 100), (-50, 80), (56, 76)):
        r = math.radians(a)
        tip = (x + math.sin(r) * l * s, base - 70 * s - math.cos(r) * l * s)
        leaf = smooth([(x, base - 66 * s), (tip[0] - 16 * s, (tip[1] + base - 66 * s) / 2), tip,
                       (tip[0] + 16 * s, (tip[1] + base - 66 * s) / 2)], tension=0.7)
        d.shape(leaf, P.GREEN, P.GREEN_D, off=(-3, -3), sw=4)
    pot = smooth([(x - 48 * s, base - 74 * s), (x + 48 * s, base - 74 * s), (x + 36 * s, base),
                  (x - 36 * s, base)], tension=0.2)
    d.shape(pot, "#ff9f8a", "#e67d6a", off=(-3, -4), sw=5)
    d.shape(rrect(x - 54 * s, base - 84 * s, 108 * s, 18 * s, 7 * s), "#ffb4a2", "#f0937f", off=(-2, -2), sw=4.5)


def rug(d, cx, cy, rx, ry, col, col_d, trim):
    d.shape(ellipse(cx, cy, rx, ry), col, col_d, off=(-8, -8), sw=0)
    d.stroke(ellipse(cx, cy, rx - 26, ry - 14), trim, 6, dash="1 16")
    d.stroke(ellipse(cx, cy, rx, ry), trim, 4)


# ---------------------------------------------------------------------------------------


# Where background_1 puts its props. The left band's props stand wholly inside x 125-267, so a
# 16:9 screen (which shows x 125-1262) shows them whole and a 4:3 one none of them.
ROOM1_AID_X = 136
ROOM1_PLANT = (196, 60, 0.75)


def background_1(d):
    """The scrape: a peach corner with little plasters on the wallpaper, a first-aid box and a
    small plant at the left, a window and a shelf beside the leg, which stands in the
    middle-left on the floor."""
    wallpaper(d, 640, 150, "#ffeadc", "#fbd6c2", "crosses")
    wainscot(d, 150, "#fff6e8", "#f1dcc0")
    floor(d, 80, "#f7ddb8", "#ebc999")
    lobby.window(d, 340, 136, 190, 150)
    first_aid_box(d, ROOM1_AID_X, Y(390))
    shelf_jars(d, 300, Y(270) + 60)
    px, pbase, ps = ROOM1_PLANT
    plant(d, px, Y(pbase), ps)
    # soft sunlight patch on the floor
    d.fill(poly([(560, H - 20), (700, H - 20), (760, H), (500, H)]), "#ffffff", 0.18)
    lobby.picture_frame(d, 1150, 60, 96, 96, lambda x, y: lobby.heart_art(x, y, d))


EYE_CHART = (144, 272, 262, 530)  # beside the elephant on screens wider than 4:3 (y up)
EXAM_LAMP = (6, 40, 118, 290)  # far left, on the widest screens only
CABINET_2 = (1266, 418, 1380, 580)  # far right above where the drops wait, widest screens only
RAINBOW = (934, 446, 1066, 560)  # right of the elephant's ear, above the drops


def eye_chart(d, x, y, w=170, h=250):
    """A chart of pictures in rows that get smaller (no letters): (x, y) its top left."""
    d.fill(rrect(x + 6, y + 8, w, h, 12), "#000000", 0.08)
    d.shape(rrect(x, y, w, h, 12), P.WHITE, "#e8edf5", off=(-4, -5), sw=5)
    d.shape(rrect(x + w / 2 - 16, y - 12, 32, 18, 7), "#d9dfe9", None, sw=4)
    rows = [(1, 33), (2, 22), (3, 16), (4, 11), (5, 8)]
    yy = y + 22
    kinds = ["star", "heart", "circle", "cross", "star", "heart", "circle", "cross"]
    n = 0
    cols = [P.RED, P.BLUE, P.GREEN, P.ORANGE, P.PURPLE]
    for count, s in rows:
        yy += s * 0.9
        for i in range(count):
            cx = x + w / 2 + (i - (count - 1) / 2.0) * s * 2.4
            col = cols[(n + i) % len(cols)]
            kind = kinds[(n + i) % len(kinds)]
            if kind == "star":
                d.fill(star(cx, yy, s * 0.9, s * 0.4, round_k=0.8), col)
            elif kind == "heart":
                d.fill(heart(cx, yy, s * 0.8), col)
            elif kind == "circle":
                d.fill(circle(cx, yy, s * 0.7), col)
            else:
                d.fill(cross(cx, yy, s * 0.8), col)
        n += count
        yy += s * 1.3


def lamp(d, x, base, s=1.0):
    """A standing exam lamp; (x, base) its foot in SVG coordinates, s its size."""
    d.fill(ellipse(x, base + 2, 56 * s, 10 * s), "#000000", 0.08)
    d.shape(ellipse(x, base - 6 * s, 50 * s, 12 * s), "#c6cfe0", "#a7b3ca", off=(-3, -3), sw=4.5)
    arm = "M%s,%s L%s,%s L%s,%s" % (x, base - 10 * s, x, base - 300 * s, x + 70 * s, base - 360 * s)
    d.stroke(arm, P.OUTLINE, 12 * s + 2)
    d.stroke(arm, "#dfe5f0", 5 * s)
    with d.group("translate(%s,%s) scale(%s) rotate(30 84 -370)" % (x, base, s)):
        d.shape(smooth([(44, -352), (124, -352), (110, -396), (58, -396)], tension=0.3), P.TEAL, P.TEAL_D,
                off=(-3, -3), sw=5)
        d.shape(ellipse(84, -350, 38, 8), "#fff6c2", None, sw=4)


def rainbow_picture(d):
    """A framed picture of a rainbow between two clouds."""
    x0, y0, x1, y1 = RAINBOW
    x, y, w, h = x0, Y(y1), x1 - x0, y1 - y0
    d.fill(rrect(x + 5, y + 7, w, h, 16), "#000000", 0.08)
    d.shape(rrect(x, y, w, h, 16), "#ffd8a8", "#f3bd7f", off=(-3, -4), sw=5)
    d.fill(rrect(x + 11, y + 11, w - 22, h - 22, 9), "#f4fbff")
    cx, cy = x + w / 2, y + h - 22
    with d.group(clip=rrect(x + 11, y + 11, w - 22, h - 22, 9)):
        for k, col in enumerate([P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE]):
            r = 48 - k * 8
            d.stroke("M%s,%s A%s,%s 0 0 1 %s,%s" % (cx - r, cy, r, r, cx + r, cy), col, 8.5)
        for sx in (cx - 40, cx + 40):
            d.shape(smooth([(sx - 22, cy + 6), (sx - 16, cy - 10), (sx - 2, cy - 16), (sx + 12, cy - 10),
                            (sx + 22, cy + 6)]), P.WHITE, "#e3edf5", off=(-2, -2), sw=3.5)
    d.stroke(rrect(x + 11, y + 11, w - 22, h - 22, 9), P.OUTLINE_SOFT, 3)


def background_2(d):
    """The eye drops: a soft sky-blue room; the elephant sits in the middle, close to us, with
    a rainbow picture over where the drops wait; on wider screens an eye chart beside it, and
    on the widest an exam lamp in the far left and a medicine cabinet in the far right."""
    wallpaper(d, 640, 120, "#e2f2fd", "#cfe6f7", "stars")
    wainscot(d, 120, "#f3f9ff", "#d3e4f2")
    floor(d, 50, "#f3e1c4", "#e3c9a2")
    x0, y0, x1, y1 = EYE_CHART
    eye_chart(d, x0, Y(y1) + 14, x1 - x0 - 6, y1 - y0 - 22)
    lamp(d, 44, Y(50), 0.62)
    cabinet_2(d)
    rainbow_picture(d)


def cabinet_2(d):
    """A wall cabinet with glass doors: bottles, a jar of cotton and a roll of bandage inside."""
    x0, y0, x1, y1 = CABINET_2
    x, y, w, h = x0 + 2, Y(y1) + 16, x1 - x0 - 8, y1 - y0 - 22
    d.fill(rrect(x + 6, y + 8, w, h, 12), "#000000", 0.08)
    d.shape(rrect(x, y, w, h, 12), "#fff4f8", "#f3d9e3", off=(-4, -5), sw=5)
    d.shape(rrect(x + w / 2 - 18, y - 16, 36, 20, 8), P.WHITE, None, sw=4)
    d.fill(cross(x + w / 2, y - 6, 7), "#ff7a88")
    # the shelf inside and what stands on it, behind the glass
    inner = rrect(x + 10, y + 10, w - 20, h - 20, 8)
    d.fill(inner, "#e8f6ff")
    with d.group(clip=inner):
        shelf = y + h * 0.5
        for sy in (shelf, y + h - 10):
            d.fill(rrect(x + 8, sy - 4, w - 16, 8, 3), P.WOOD)
            d.stroke("M%s,%s H%s" % (x + 8, sy - 4, x + w - 8), P.OUTLINE_SOFT, 2.5)
        d.shape(rrect(x + 18, shelf - 40, 20, 36, 6), P.ORANGE, P.ORANGE_D, off=(-2, -2), sw=3.5)
        d.shape(rrect(x + 22, shelf - 48, 12, 10, 3), P.WHITE, None, sw=3)
        d.shape(rrect(x + 46, shelf - 30, 18, 26, 6), P.BLUE, P.BLUE_D, off=(-2, -2), sw=3.5)
        d.shape(rrect(x + 70, shelf - 36, 22, 32, 7), P.GREEN, P.GREEN_D, off=(-2, -2), sw=3.5)
        bottom = y + h - 14
        d.shape(rrect(x + 18, bottom - 36, 34, 36, 9), "#ffffff", "#e3edf5", off=(-2, -2), sw=3.5)
        for cx, cy in ((x + 28, bottom - 22), (x + 40, bottom - 14), (x + 42, bottom - 28)):
            d.fill(circle(cx, cy, 6), "#ffe3ec")
        d.shape(circle(x + 76, bottom - 16, 15), "#fff8ee", "#f0e2cc", off=(-2, -2), sw=3.5)
        d.stroke(circle(x + 76, bottom - 16, 6), "#e8d5b8", 3)
    # two glass doors with a shine and little knobs
    d.stroke("M%s,%s V%s" % (x + w / 2, y + 8, y + h - 8), P.OUTLINE, 4)
    for gx in (x + 18, x + w / 2 + 8):
        d.stroke("M%s,%s l14,-22" % (gx, y + 40), "#ffffff", 5, opacity=0.8)
    for kx in (x + w / 2 - 7, x + w / 2 + 7):
        d.shape(circle(kx, y + h * 0.62, 4.5), "#e8b8c8", None, sw=3)
    d.stroke(inner, P.OUTLINE, 4)


def growth_chart(d, x, y):
    """A height chart: a tall strip with bands and a smiling giraffe at the top."""
    w, h = 60, 300
    d.shape(rrect(x, y, w, h, 14), "#fff7e0", "#f2e3bc", off=(-3, -4), sw=5)
    cols = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE]
    for k in range(6):
        d.fill(rrect(x + 8, y + 40 + k * 42, w - 16, 30, 8), cols[k], 0.55)
        d.stroke("M%s,%s h16" % (x + w - 2, y + 55 + k * 42), P.OUTLINE, 3)
    for ox in (-10, 10):
        d.stroke("M%s,%s l%s,-16" % (x + w / 2 + ox, y - 4, ox * 0.3), P.OUTLINE, 4)
        d.fill(circle(x + w / 2 + ox * 1.3, y - 21, 4.5), "#c9772e")
    d.shape(ellipse(x + w / 2 - 24, y + 2, 9, 5, -25), "#ffcf4a", None, sw=3)
    d.shape(ellipse(x + w / 2 + 24, y + 2, 9, 5, 25), "#ffcf4a", None, sw=3)
    d.shape(circle(x + w / 2, y + 12, 22), "#ffcf4a", "#f0ab2c", off=(-2, -3), sw=4.5)
    d.fill(circle(x + w / 2 - 12, y + 2, 4), "#c9772e", 0.8)
    d.fill(circle(x + w / 2 + 13, y + 22, 3.5), "#c9772e", 0.8)
    d.fill(circle(x + w / 2 - 7, y + 9, 3), P.EYE)
    d.fill(circle(x + w / 2 + 7, y + 9, 3), P.EYE)
    d.stroke(smooth([(x + w / 2 - 5, y + 18), (x + w / 2, y + 21), (x + w / 2 + 5, y + 18)], closed=False),
             P.OUTLINE, 2.5)


def toy_ball(d, x, y, r, shadow=True):
    """A red ball with a white band, (x, y) its centre in SVG coordinates; on the floor it casts a
    soft shadow (not when it lies in a chest)."""
    if shadow:
        d.fill(ellipse(x, y + r, r * 1.1, r * 0.22), "#000000", 0.08)
    d.shape(circle(x, y, r), P.RED, P.RED_D, off=(-3, -3), hl=(ellipse(x - r * 0.35, y - r * 0.45, r * 0.3, r * 0.16, -30), 0.6))
    d.stroke(smooth([(x - r, y), (x, y - r * 0.25), (x + r, y)], closed=False), P.WHITE, 4)
    d.stroke(circle(x, y, r), P.OUTLINE, 4.5)


# the toy chest stands in the left band that a 4:3 screen leaves out, wholly inside what the
# design canvas shows (x 126-267), so no width cuts it in half
CHEST = (138, 80, 124, 92)  # left, bottom (y up), width, height
RINGS_SHELF = (1128, 404, 116)  # left, top of the board (y up), width: right of the window


def toy_box_3(d):
    """An open toy chest with blocks, a ball and a little flag peeping out of it."""
    x, bottom, w, h = CHEST
    top = Y(bottom + h)
    d.fill(ellipse(x + w / 2, Y(bottom) + 2, w / 2, 9), "#000000", 0.08)
    # what is inside, behind the front
    d.stroke("M%s,%s L%s,%s" % (x + w - 34, top + 10, x + w - 30, top - 58), P.OUTLINE, 5)
    d.shape(poly([(x + w - 30, top - 60), (x + w - 4, top - 50), (x + w - 29, top - 38)]), P.GREEN, P.GREEN_D,
            off=(-2, -2), sw=4)
    for bx, by, col, rot in ((x + 10, top - 24, P.BLUE, -10), (x + w - 46, top - 20, P.YELLOW, 8)):
        with d.group("rotate(%s %s %s)" % (rot, bx + 17, by + 17)):
            d.shape(rrect(bx, by, 34, 34, 7), col, P.darker(col, 0.15), off=(-2, -2), sw=4)
            d.fill(star(bx + 17, by + 17, 9, 4, round_k=0.8), P.WHITE, 0.85)
    toy_ball(d, x + 56, top - 14, 24, shadow=False)
    # the chest's front
    d.shape(rrect(x, top, w, h, 14), "#ffe9c7", "#f4d3a0", off=(-4, -5), sw=5)
    d.stroke("M%s,%s H%s" % (x + 10, top + 18, x + w - 10), "#f4d3a0", 4)
    d.fill(heart(x + w / 2, top + h / 2 + 8, 15), "#ffb3c1")


def stacking_rings(d, x, base):
    """A stacking-rings toy, (x, base) the middle of its foot in SVG coordinates."""
    d.shape(rrect(x - 30, base - 12, 60, 12, 5), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    d.shape(rrect(x - 5, base - 86, 10, 76, 5), P.WOOD, P.WOOD_D, off=(-1, -1), sw=3.5)
    y = base - 12
    for k, col in enumerate((P.RED, P.ORANGE, P.YELLOW, P.GREEN)):
        rw, rh = 27 - k * 4.5, 9
        d.shape(ellipse(x, y - rh, rw, rh), col, P.darker(col, 0.15), off=(-2, -2), sw=3.5)
        y -= rh * 2 - 1
    d.shape(circle(x, y - 7, 9), P.BLUE, P.BLUE_D, off=(-2, -2), sw=3.5)


def toy_shelf_3(d):
    """A little wall shelf right of the window: the rings toy and a toy duck."""
    x, top, w = RINGS_SHELF
    d.fill(rrect(x + 4, Y(top) + 6, w, 14, 5), "#000000", 0.08)
    for bx in (x + 14, x + w - 22):
        d.shape(poly([(bx, Y(top) + 12), (bx + 8, Y(top) + 12), (bx + 8, Y(top) + 34)]), P.WOOD_D, None, sw=3)
    stacking_rings(d, x + 36, Y(top))
    # a yellow duck
    dx, dy = x + 86, Y(top) - 22
    d.shape(ellipse(dx, dy, 24, 17), P.YELLOW, P.YELLOW_D, off=(-3, -3), sw=4)
    d.shape(circle(dx + 14, dy - 22, 13), P.YELLOW, P.YELLOW_D, off=(-2, -2), sw=4)
    d.shape(ellipse(dx + 29, dy - 19, 7, 4), P.ORANGE, None, sw=3)
    d.fill(circle(dx + 17, dy - 25, 3), P.EYE)
    d.shape(rrect(x, Y(top), w, 14, 5), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)


def background_3(d):
    """The bumped head: a lilac room with a height chart left of the bear, a window right of it
    with a toy shelf beside it, a toy chest at the far left and a rug under the bear's feet
    (its feet at y 16: the bear is drawn close up)."""
    wallpaper(d, 640, 300, "#efe8fc", "#ddd2f6", "hearts")
    wainscot(d, 300, "#fbf7ff", "#e2d8f2")
    floor(d, 240, "#f7ddb8", "#ebc999")
    growth_chart(d, 400, Y(580))
    lobby.window(d, 900, 90, 160, 140)
    toy_shelf_3(d)
    rug(d, 693, Y(26), 300, 40, "#d9f1e6", "#c0e4d3", "#a6d6c0")
    toy_box_3(d)


def plant_box(x, base_y, s):
    return (x - 90 * s, base_y - 10 * s, x + 90 * s, base_y + 215 * s)


def window_box(x, y, w, h):
    """The box of lobby.window drawn at (x, y, w, h) in SVG coordinates: curtains and rod too."""
    return (x - 56, Y(y + h + 22), x + w + 56, Y(y - 34))


def frame_box(x, y, w, h):
    return (x - 4, Y(y + h), x + w, Y(y))


def props():
    """The boxes of the props drawn into the three backgrounds, in background coordinates (y up),
    from the same numbers the drawing uses. The rugs and the bear's headboard are the patients'
    own places and are not listed."""
    return {
        "treatment_bg_1.png": [
            ("window", *window_box(340, 136, 190, 150)),
            ("first-aid box", ROOM1_AID_X - 4, 286, ROOM1_AID_X + 126, 402),
            ("shelf of jars", 300, 196, 490, 282),
            ("plant", *plant_box(*ROOM1_PLANT)),
            ("heart frame", *frame_box(1150, 60, 96, 96)),
        ],
        "treatment_bg_2.png": [
            ("eye chart", *EYE_CHART),
            ("lamp", *EXAM_LAMP),
            ("cabinet", *CABINET_2),
            ("rainbow picture", *RAINBOW),
        ],
        "treatment_bg_3.png": [
            ("height chart", 370, 280, 470, 606),
            ("window", *window_box(900, 90, 160, 140)),
            ("toy chest", CHEST[0] - 4, CHEST[1] - 11, CHEST[0] + CHEST[2] + 2, CHEST[1] + CHEST[3] + 64),
            ("toy shelf", RINGS_SHELF[0], RINGS_SHELF[1] - 36, RINGS_SHELF[0] + RINGS_SHELF[2] + 8,
             RINGS_SHELF[1] + 110),
        ],
    }


def pictures():
    return [
        ("treatment_bg_1.png", (0, 0, W, H), background_1, True),
        ("treatment_bg_2.png", (0, 0, W, H), background_2, True),
        ("treatment_bg_3.png", (0, 0, W, H), background_3, True),
    ]

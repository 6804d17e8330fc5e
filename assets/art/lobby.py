"""The waiting room: background (1387 x 640 points), the exam-room door on the back wall and the
toy basket of the second door picture.

Layout in background coordinates (x = design x + 125, y up; the code places things there):
back wall above y 380, floor below; wall clock at (515, 467); exam-room door at (1019, 454) with
the nurse peeking; the plant figure at (535, 320) (drawn on the desk's left end); the aquarium
figure at (1165, 340) (drawn small in the far right corner); Pelu's stool at (543, 200); the
second door picture at (925, 200), which draws a low toy basket at its lower right, in front of
where the patients walk in (they come from the right edge down to where they stop, so anything
taller there, or further back, would stand behind a patient drawn over it).

The screen shows the middle W points of the room: 853 at 4:3, 960 at 3:2, 1024 at 16:10, 1136 at
16:9, 1280 at 2:1, all 1387 at 2.17:1. A prop in the outer bands sits wholly between two of those
edges, so each of those shapes shows it whole or not at all: the medicine cupboard and the toy
chest between x 53 and 125 (2:1 and wider), the star frame (125-181), the small bottle shelf
(213-267) and, on the right, the aquarium (1261-1333).
The corners where the home and list buttons sit (y above 541) stay clear; props() lists the boxes
the layout check reads. Drawn in SVG coordinates (y down): svg y = 640 - y."""

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, cross, heart, star
from rigs import lobby_aquarium as AQUARIUM

W, H = 1387, 640
FLOOR_Y = 640 - 380  # svg y of the floor line

WALL = "#dff3ea"
WALL_D = "#cdeadd"
WAINSCOT = "#ffe6d5"
WAINSCOT_D = "#f6d2bb"
WOOD_FLOOR = "#f7ddb8"
WOOD_LINE = "#ebc999"


def Y(y):
    return H - y


def wall(d):
    d.fill("M0,0 H%d V%d H0 Z" % (W, FLOOR_Y), WALL)
    # soft wallpaper: rows of tiny crosses and dots
    for row in range(6):
        y = 26 + row * 44
        for col in range(34):
            x = 20 + col * 42 + (21 if row % 2 else 0)
            if row % 2:
                d.fill(cross(x, y, 6, t=0.3), WALL_D)
            else:
                d.fill(circle(x, y, 3.5), WALL_D)
    # wainscot and rail
    d.fill("M0,%d H%d V%d H0 Z" % (FLOOR_Y - 56, W, FLOOR_Y), WAINSCOT)
    for x in range(0, W, 58):
        d.stroke("M%d,%d V%d" % (x + 29, FLOOR_Y - 46, FLOOR_Y - 8), WAINSCOT_D, 4)
    d.fill(rrect(-10, FLOOR_Y - 66, W + 20, 16, 6), P.WHITE)
    d.stroke("M0,%d H%d" % (FLOOR_Y - 50, W), "#e6cfc0", 3)
    # skirting
    d.fill("M0,%d H%d V%d H0 Z" % (FLOOR_Y - 6, W, FLOOR_Y + 8), "#f9f3ee")
    d.stroke("M0,%d H%d" % (FLOOR_Y + 8, W), "#dcc6b4", 3)


def floor(d):
    d.fill("M0,%d H%d V%d H0 Z" % (FLOOR_Y + 8, W, H), WOOD_FLOOR)
    # planks: lines get further apart towards the viewer
    y = FLOOR_Y + 8
    gap = 18
    k = 0
    while y < H:
        d.stroke("M0,%s H%d" % (y, W), WOOD_LINE, 2.5)
        off = (k * 137) % 260
        for x in range(-off, W, 260):
            d.stroke("M%s,%s V%s" % (x, y, y + gap), WOOD_LINE, 2.5)
        y += gap
        gap *= 1.16
        k += 1
    # sunlight from the window


def window(d, x, y, w, h):
    d.fill(rrect(x - 8, y - 8, w + 16, h + 16, 18), "#ffffff")
    d.shape(rrect(x, y, w, h, 12), P.SKY, P.SKY_D, off=(-6, -8), sw=0)
    with d.group(clip=rrect(x, y, w, h, 12)):
        d.fill(circle(x + w - 40, y + 34, 22), "#fff2a8")
        for cx, cy, s in ((x + 50, y + 44, 1.0), (x + 130, y + 80, 0.8)):
            d.fill(smooth([(cx - 34 * s, cy + 8), (cx - 20 * s, cy - 12), (cx, cy - 18 * s),
                           (cx + 22 * s, cy - 10), (cx + 36 * s, cy + 8)]), "#ffffff")
        d.fill(smooth([(x - 10, y + h), (x + 40, y + h - 40), (x + 110, y + h - 30), (x + 170, y + h - 56),
                       (x + w + 10, y + h - 30), (x + w + 10, y + h + 10)]), "#bfe8a6")
        d.fill(smooth([(x - 10, y + h), (x + 70, y + h - 22), (x + w + 10, y + h - 12), (x + w + 10, y + h + 10)]),
               "#9bd37e")
    d.stroke(rrect(x, y, w, h, 12), P.OUTLINE, 5)
    d.stroke("M%s,%s V%s M%s,%s H%s" % (x + w / 2, y, y + h, x, y + h / 2, x + w), "#ffffff", 9)
    d.stroke("M%s,%s V%s M%s,%s H%s" % (x + w / 2, y, y + h, x, y + h / 2, x + w), P.OUTLINE, 2.5,
             opacity=0.25)
    # curtains
    for side in (-1, 1):
        cx = x - 14 if side < 0 else x + w + 14
        cur = smooth([(cx - 26 * side * -1 if False else cx - 28, y - 24), (cx + 28, y - 24), (cx + 20, y + h * 0.5),
                      (cx + 32, y + h + 22), (cx - 30, y + h + 22), (cx - 18, y + h * 0.5)], tension=0.6)
        d.shape(cur, "#ffb7c5", "#f292a8", off=(-5, -4))
        for k in (-10, 6):
            d.stroke(smooth([(cx + k, y - 18), (cx + k - 4, y + h * 0.5), (cx + k + 4, y + h + 16)], closed=False),
                     "#f292a8", 3)
    d.shape(rrect(x - 56, y - 34, w + 112, 14, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)


def picture_frame(d, x, y, w, h, draw_inner):
    d.shape(rrect(x, y, w, h, 10), P.WOOD, P.WOOD_D, off=(-4, -4), sw=4.5)
    d.shape(rrect(x + 10, y + 10, w - 20, h - 20, 6), "#fffaf0", None, sw=3)
    draw_inner(x + w / 2, y + h / 2)


def heart_art(cx, cy, d):
    d.shape(heart(cx, cy, 22), P.RED, P.RED_D, off=(-3, -3), sw=4)
    d.fill(cross(cx, cy - 2, 9), P.WHITE)


def bench(d, x0, x1):
    y = FLOOR_Y
    # seat, backrest and legs of a waiting bench
    for lx in (x0 + 24, x1 - 24):
        d.shape(rrect(lx - 7, y - 46, 14, 52, 5), P.WOOD_D, None, sw=4)
    d.shape(rrect(x0, y - 124, x1 - x0, 50, 18), "#8fd0c8", "#6fb9b0", off=(-4, -5), sw=5)
    d.shape(rrect(x0 - 10, y - 66, x1 - x0 + 20, 26, 12), "#8fd0c8", "#6fb9b0", off=(-4, -5), sw=5)
    d.shape(rrect(x0 + 40, y - 90, 70, 30, 12), "#ffd166", "#f0b13a", off=(-3, -3), sw=4)
    d.fill(heart(x0 + 75, y - 75, 7), "#ff9fb0")


def desk(d):
    """Pelu's little desk with a heart monitor, left of his stool."""
    x0, x1 = 340, 500
    top = Y(262)
    d.fill(ellipse((x0 + x1) / 2, Y(170), 110, 16), "#000000", 0.08)
    for lx in (x0 + 16, x1 - 16):
        d.shape(rrect(lx - 8, top + 10, 16, Y(176) - top - 10, 5), P.WOOD_D, None, sw=4)
    d.shape(rrect(x0 + 10, top + 12, x1 - x0 - 20, 60, 10), P.WOOD, P.WOOD_D, off=(-4, -4), sw=4.5)
    # a drawer with its knob, and a paper heart pinned beside it
    d.shape(rrect(x0 + 48, top + 28, 64, 28, 7), P.lighter(P.WOOD, 0.3), None, sw=3.5)
    d.shape(circle(x0 + 80, top + 42, 5), P.WOOD_D, None, sw=2.5)
    d.fill(heart(x0 + 130, top + 40, 8), "#ff9fb0")
    d.shape(rrect(x0 - 6, top - 6, x1 - x0 + 12, 22, 9), P.lighter(P.WOOD, 0.15), P.WOOD, off=(-3, -4), sw=5)
    # the monitor at the right end; the plant (a figure of its own) stands at the left end
    m = x0 + 72
    d.shape(rrect(m, top - 84, 86, 66, 10), "#6b7a99", "#56637f", off=(-3, -3), sw=4.5)
    d.fill(rrect(m + 10, top - 74, 66, 46, 6), "#2f3c55")
    d.stroke("M%s,%s l12,0 l6,-14 l8,26 l7,-18 l5,6 l18,0" % (m + 12, top - 51), "#7ef0a0", 3)
    d.shape(rrect(m + 34, top - 20, 18, 16, 3), "#6b7a99", None, sw=3.5)


def stool(d):
    cx = 543
    seat = Y(238)
    d.fill(ellipse(cx, Y(196), 58, 12), "#000000", 0.1)
    for lx in (-34, 0, 34):
        d.stroke("M%s,%s L%s,%s" % (cx + lx * 0.6, seat + 10, cx + lx, Y(200)), P.OUTLINE, 10)
        d.stroke("M%s,%s L%s,%s" % (cx + lx * 0.6, seat + 10, cx + lx, Y(200)), "#b9c2d8", 4)
    d.shape(ellipse(cx, seat, 48, 16), "#ff9aa8", "#e97889", off=(-3, -4), sw=5)


def shelf(d):
    """A little wall shelf with two medicine bottles."""
    x0, y0 = SHELF[0], Y(SHELF[1])
    d.shape(rrect(x0, y0, 44, 10, 4), P.WOOD, P.WOOD_D, off=(-2, -2), sw=3.5)
    for x, h, w, col in ((5, 30, 16, "#4ecdc4"), (24, 24, 15, "#ff5a5f")):
        d.shape(rrect(x0 + x, y0 - h, w, h, 5), col, P.darker(col, 0.15), off=(-2, -2), sw=3)
        d.shape(rrect(x0 + x + 3, y0 - h - 7, w - 6, 8, 3), P.WHITE, None, sw=2.5)
        d.fill(cross(x0 + x + w / 2, y0 - h * 0.5, 4.5), "#ffffff")


def rug(d):
    cx, cy = 720, Y(150)
    d.shape(ellipse(cx, cy, 430, 92), "#e8dcfb", "#d6c6f5", off=(-8, -8), sw=0)
    d.stroke(ellipse(cx, cy, 400, 78), "#c7b3f0", 6, dash="1 16")
    d.stroke(ellipse(cx, cy, 430, 92), "#cdb9f2", 4)


def bunting(d, x0, x1, y):
    """A garland of little flags across the top of the back wall."""
    d.stroke(smooth([(x0, y), ((x0 + x1) / 2, y + 22), (x1, y)], closed=False), P.OUTLINE, 3)
    cols = [P.RED, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE, P.ORANGE]
    n = 6
    for k in range(n):
        t = (k + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 22 * 4 * t * (1 - t)  # on the sagging string
        d.shape(poly([(x - 15, yy), (x + 15, yy), (x, yy + 26)]), cols[k % len(cols)],
                P.darker(cols[k % len(cols)], 0.15), off=(-1.5, -1.5), sw=3)


def toy_chest(d, x0, base):
    """A small toy chest on the floor, blocks and a ball peeping out; (x0, base) its lower left in
    SVG coordinates, 112 points wide."""
    d.fill(ellipse(x0 + 56, base + 2, 56, 8), "#000000", 0.08)
    for k, col in enumerate((P.BLUE, P.YELLOW)):
        d.shape(rrect(x0 + 14 + k * 30, base - 72 - k * 6, 26, 26, 6), col, P.darker(col, 0.15),
                off=(-2, -2), sw=3.5)
    d.shape(circle(x0 + 90, base - 68, 14), P.RED, P.RED_D, off=(-2, -2), sw=3.5)
    d.shape(rrect(x0, base - 54, 112, 54, 12), "#ffd9a8", "#f4c184", off=(-4, -5), sw=5)
    d.fill(star(x0 + 56, base - 27, 14, 6, round_k=0.9), "#ffb3c1")


def medicine_cupboard(d, x0, base):
    """The medicine cupboard against the back wall, CUPBOARD_W x CUPBOARD_H points, its lower left
    at (x0, base) in SVG coordinates."""
    with d.group("translate(%s %s) scale(%s)" % (x0, base - CUPBOARD_H, CUPBOARD_W / 110.0)):
        cupboard_unplaced(d, 110)


# Where the room's props stand, in background coordinates (y up): (name, x0, y0, x1, y1). The
# drawing below is placed from the same numbers; the layout check reads them from props.json.
WINDOW = (650, 64, 180, 120)  # svg x, y, w, h of the glass
HEART_FRAME = (300, 112, 90, 90)
STAR_FRAME = (130, 150, 48, 52)
SHELF = (218, 470)  # left end and the board's top
TOY_CHEST = (57, 60)  # left side and the floor it stands on
TOY_CHEST_W = 66
CUPBOARD = (57, 270)  # left side and the floor it stands on, against the back wall
CUPBOARD_W, CUPBOARD_H = 66, 162
BUNTING = (384, 590, 640 - 604)
DOOR = (1019, 454, 102 * 1.01, 150 * 1.01)  # where the game centres the exam-room door, its size
DOOR2 = (925, 200)  # where the game centres the second door picture
DOOR2_SIZE = (400, 400)
BASKET = (1004, 12, 1112, 128)  # the toy basket inside it, background coordinates


def props():
    wx, wy, ww, wh = WINDOW
    boxes = [
        ("window", wx - 56, Y(wy + wh + 22), wx + ww + 56, Y(wy - 34)),
        ("heart frame", HEART_FRAME[0], Y(HEART_FRAME[1] + HEART_FRAME[3]), HEART_FRAME[0] + HEART_FRAME[2],
         Y(HEART_FRAME[1])),
        ("star frame", STAR_FRAME[0], Y(STAR_FRAME[1] + STAR_FRAME[3]), STAR_FRAME[0] + STAR_FRAME[2],
         Y(STAR_FRAME[1])),
        ("bottle shelf", SHELF[0], SHELF[1] - 10, SHELF[0] + 44, SHELF[1] + 38),
        ("toy chest", TOY_CHEST[0] - 1, TOY_CHEST[1] - 2, TOY_CHEST[0] + TOY_CHEST_W + 1,
         TOY_CHEST[1] + 86 * TOY_CHEST_W / 112.0),
        ("medicine cupboard", CUPBOARD[0], CUPBOARD[1], CUPBOARD[0] + CUPBOARD_W, CUPBOARD[1] + CUPBOARD_H),
        ("bunting", BUNTING[0] - 15, Y(BUNTING[2] + 48), BUNTING[1] + 15, Y(BUNTING[2])),
        ("bench", 610, 380, 870, 504),
        ("desk", 334, 170, 506, 350),
        ("stool", 485, 184, 601, 254),
    ]
    # the pictures and the one figure drawn away from the middle of the room
    dx, dy, dw, dh = DOOR
    boxes.append(("exam-room door", dx - dw / 2, dy - dh / 2, dx + dw / 2, dy + dh / 2))
    boxes.append(("toy basket",) + BASKET)
    ax, ay = 1040 + 125, 340  # the aquarium figure's place
    bx, by, bw, bh = AQUARIUM.BOX
    boxes.append(("aquarium", ax + bx, ay - (by + bh), ax + bx + bw, ay - by))
    return {"lobby_bg.png": boxes}


def background(d):
    wall(d)
    floor(d)
    bunting(d, BUNTING[0], BUNTING[1], BUNTING[2])
    window(d, *WINDOW)
    picture_frame(d, *HEART_FRAME, lambda x, y: heart_art(x, y, d))
    picture_frame(d, *STAR_FRAME, lambda x, y: d.shape(star(x, y, 12, 5.5, round_k=0.9), P.YELLOW,
                                                       P.YELLOW_D, off=(-2, -2), sw=3.5))
    shelf(d)
    bench(d, 620, 860)
    medicine_cupboard(d, CUPBOARD[0], Y(CUPBOARD[1]))
    with d.group("translate(%s %s) scale(%s)" % (TOY_CHEST[0], Y(TOY_CHEST[1]), TOY_CHEST_W / 112.0)):
        toy_chest(d, 0, 0)
    rug(d)
    desk(d)
    stool(d)


# ---------------------------------------------------------------------------------------
# doors (children of the background, drawn by the game)


def exam_door(d):
    """The exam-room doorway on the back wall: 102 x 150 points, open onto a lilac corridor with
    the door leaf swung inwards."""
    w, h = 102, 150
    d.shape(rrect(3, 8, w - 6, h - 8, 12), "#ffffff", "#e9e1f0", off=(-3, -3), sw=5)
    inner = rrect(15, 20, w - 30, h - 20, 7)
    d.fill(inner, "#9f88d8")
    with d.group(clip=inner):
        d.fill(poly([(15, h - 34), (w - 15, h - 34), (w - 15, h), (15, h)]), "#c7b6f0")
        d.fill(rrect(28, 34, 34, 26, 5), "#e8defc", 0.8)
        d.fill(poly([(15, 20), (34, 34), (34, h - 34), (15, h - 20)]), "#8a72c9")
    d.stroke(inner, P.OUTLINE, 4)
    leaf = poly([(w - 15, 20), (w - 30, 30), (w - 30, h - 10), (w - 15, h)])
    d.shape(leaf, "#7fc8f8", "#5aa9e0", off=(-2, -2), sw=4)
    d.fill(circle(w - 26, 90, 3), P.OUTLINE)
    d.shape(rrect(w / 2 - 18, 0, 36, 16, 6), P.RED, P.RED_D, off=(-2, -2), sw=3.5)
    d.fill(cross(w / 2, 8, 5.5), P.WHITE)


def toy_basket(d):
    """The second door picture: a wicker basket of soft toys (a teddy, a ball, a block). The game
    centres the picture where the patients stop, so the basket is drawn at the lower right of a
    wider, clear picture: low on the floor in front of the patients' way in."""
    pw, ph = DOOR2_SIZE
    left, top = DOOR2[0] - pw / 2, DOOR2[1] + ph / 2  # the picture's corner in the room

    def at(x, y):  # room coordinates -> the picture's SVG coordinates
        return x - left, top - y

    x0, y0 = at(BASKET[0], BASKET[1])
    x1, y1 = at(BASKET[2], BASKET[3])
    w = x1 - x0
    rim = y1 + 44  # the rim's svg y
    d.fill(ellipse(x0 + w / 2, y0 - 2, w / 2 + 6, 7), "#000000", 0.10)
    # what peeps out: a teddy's head, a ball and a block
    tx, ty = x0 + 36, rim - 18
    for ex in (-15, 15):
        d.shape(circle(tx + ex, ty - 17, 9), "#c98b5a", "#a86f45", off=(-1.5, -1.5), sw=3.5)
        d.fill(circle(tx + ex, ty - 17, 4.5), "#f2c9a0")
    d.shape(circle(tx, ty, 22), "#c98b5a", "#a86f45", off=(-3, -3), sw=4)
    d.shape(ellipse(tx + 2, ty + 7, 10, 7), "#f2c9a0", None, sw=3)
    d.fill(ellipse(tx + 2, ty + 3, 3.5, 2.5), P.OUTLINE)
    for ex in (-8, 10):
        d.fill(circle(tx + ex, ty - 5, 3), P.OUTLINE)
    d.shape(circle(x0 + 80, rim - 12, 15), P.YELLOW, P.YELLOW_D, off=(-2, -2), sw=3.5)
    d.stroke("M%s,%s q8,10 0,24" % (x0 + 76, rim - 26), P.RED, 3.5)
    d.shape(rrect(x0 + 58, rim - 30, 22, 22, 5), P.BLUE, P.BLUE_D, off=(-2, -2), sw=3.5)
    # the basket
    body = smooth([(x0, rim), (x1, rim), (x1 - 8, y0 - 4), (x0 + 8, y0 - 4)], tension=0.25)
    d.shape(body, "#e9b872", "#cf9a52", off=(-4, -5), sw=4.5)
    with d.group(clip=body):
        for k in range(6):
            yy = rim + 8 + k * 12
            d.stroke("M%s,%s H%s" % (x0, yy, x1), "#cf9a52", 3)
        for k in range(9):
            xx = x0 + 8 + k * 12
            d.stroke("M%s,%s V%s" % (xx, rim, y0), "#d9a65f", 2.5, opacity=0.7)
    d.shape(rrect(x0 - 4, rim - 6, w + 8, 14, 7), "#f1c98a", "#cf9a52", off=(-2, -2), sw=4)
    d.fill(heart(x0 + w / 2, rim + 34, 9), "#ff9fb0")


def cupboard_unplaced(d, w=170):
    """The cupboard drawn w x 270 from its top left: glass doors (two when it is wide enough, one
    otherwise) over shelves of bottles."""
    h = 270
    doors = (20, w / 2 + 3) if w >= 150 else (20,)
    door_w = w / 2 - 23 if len(doors) == 2 else w - 40
    d.fill(ellipse(w / 2, h - 8, w / 2 - 1, 10), "#000000", 0.10)
    body = rrect(8, 20, w - 16, h - 34, 14)
    d.shape(body, "#ffffff", "#dfe6f2", off=(-5, -5), sw=5)
    d.shape(rrect(2, 8, w - 4, 22, 9), "#eef3fb", "#d3dcec", off=(-2, -3), sw=4.5)
    for x0 in doors:
        g = rrect(x0, 40, door_w, 150, 8)
        d.fill(g, "#d4effc")
        with d.group(clip=g):
            for k, sy in enumerate((88, 140)):
                d.fill("M%s,%s h%s v6 h-%s Z" % (x0, sy, w, w), "#b8d9ec")
            items = [(10, 60, 14, 26, P.RED), (30, 66, 12, 20, P.YELLOW), (48, 58, 10, 28, P.GREEN),
                     (10, 112, 16, 26, P.PURPLE), (32, 118, 14, 20, P.ORANGE), (52, 114, 8, 24, P.BLUE)]
            for bx, by, bw, bh, col in items:
                d.shape(rrect(x0 + bx, by + (88 - 60 if by < 100 else 140 - 112) - bh + 4, bw, bh, 4), col,
                        P.darker(col, 0.15), off=(-1.5, -1.5), sw=2.5)
            d.fill(poly([(x0 + 10, 40), (x0 + 22, 40), (x0 - 10, 190), (x0 - 22, 190)]), "#ffffff", 0.5)
        d.stroke(g, P.OUTLINE, 4)
        d.shape(rrect(x0 + (door_w - 11 if x0 < 50 else 4), 112, 8, 26, 4), "#c0c8dc", None, sw=3)
    # lower drawers with a red cross
    d.shape(rrect(20, 200, w - 40, 46, 8), "#f4f7fc", "#dfe6f2", off=(-2, -3), sw=4)
    d.shape(circle(w / 2, 223, 15), P.RED, P.RED_D, off=(-2, -2), sw=3.5)
    d.fill(cross(w / 2, 223, 9), P.WHITE)
    for x in (22, w - 34):
        d.shape(rrect(x, h - 18, 12, 14, 4), "#c0c8dc", None, sw=3)


def pictures():
    return [
        ("lobby_bg.png", (0, 0, W, H), background, True),
        ("lobby_door.png", (0, 0, 102, 150), exam_door, False),
        ("lobby_door2.png", (0, 0) + DOOR2_SIZE, toy_basket, False),
    ]

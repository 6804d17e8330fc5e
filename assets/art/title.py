"""Title screen pictures: the background (Pelu's clinic on a green hill under a soft sky) and the
two hanging star designs.

Layout, background coordinates (y up; the design canvas starts at x 125): Pelu stands on the
hill top in front of the clinic door at about (533, 220); the sign and the play post stand at
about (843, 555) and (843, 240); the snail at (333, 60) and the bunny at (1023, 70) in the
foreground meadow. Drawn in SVG coordinates (y down)."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, cross, heart, star

W, H = 1387, 640


def Y(y):
    return H - y


def sky(d):
    d.raw('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#a9dcf7"/><stop offset="0.6" stop-color="#d9f1fb"/>'
          '<stop offset="1" stop-color="#fff3dc"/></linearGradient></defs>')
    d.raw('<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>' % (W, H))
    # sun rays behind the sign
    cx, cy = 1150, 110
    for k in range(12):
        a0 = math.radians(k * 30)
        a1 = math.radians(k * 30 + 12)
        d.fill(poly([(cx, cy), (cx + 900 * math.cos(a0), cy + 900 * math.sin(a0)),
                     (cx + 900 * math.cos(a1), cy + 900 * math.sin(a1))]), "#ffffff", 0.16)
    d.fill(circle(cx, cy, 62), "#fff2a8")
    d.fill(circle(cx, cy, 80), "#fff2a8", 0.35)
    for x, y, s in ((190, 170, 1.2), (520, 90, 0.9), (980, 250, 1.0), (1300, 300, 0.8)):
        cloud(d, x, y, s)


def cloud(d, cx, cy, s):
    sh = smooth([(cx - 70 * s, cy + 18 * s), (cx - 56 * s, cy - 10 * s), (cx - 26 * s, cy - 24 * s),
                 (cx - 4 * s, cy - 44 * s), (cx + 30 * s, cy - 40 * s), (cx + 50 * s, cy - 16 * s),
                 (cx + 76 * s, cy - 6 * s), (cx + 80 * s, cy + 18 * s)])
    d.fill(ellipse(cx + 4, cy + 22 * s, 74 * s, 8 * s), "#9fcfe8", 0.35)
    d.shape(sh, "#ffffff", "#e6f3fa", off=(-4, -6), sw=0)


def hills(d):
    d.fill(smooth([(-20, Y(300)), (200, Y(350)), (420, Y(330)), (700, Y(370)), (980, Y(320)), (1200, Y(350)),
                   (1410, Y(310)), (1410, H), (-20, H)]), "#cdeec0")
    for x, y, s in ((120, 330, 1.0), (300, 340, 0.7), (1080, 325, 0.9), (1280, 320, 0.6)):
        tree(d, x, Y(y), s, far=True)
    # the hill Pelu stands on
    d.fill(smooth([(-20, Y(180)), (200, Y(205)), (420, Y(226)), (560, Y(230)), (700, Y(218)), (900, Y(175)),
                   (1100, Y(140)), (1410, Y(120)), (1410, H), (-20, H)]), "#a6dc8e")
    d.stroke(smooth([(-20, Y(180)), (200, Y(205)), (420, Y(226)), (560, Y(230)), (700, Y(218)), (900, Y(175)),
                     (1100, Y(140)), (1410, Y(120))], closed=False), "#8cc777", 5)
    # the path from the door down to the meadow
    d.fill(smooth([(505, Y(226)), (565, Y(226)), (640, Y(160)), (780, Y(90)), (900, Y(30)), (1020, Y(-20)),
                   (760, Y(-20)), (660, Y(60)), (560, Y(140))], tension=0.8), "#f6e2bb")
    for x, y in ((560, 190), (620, 140), (700, 100), (800, 50), (880, 20)):
        d.fill(ellipse(x, Y(y), 10, 4), "#ead0a2")
    # foreground meadow
    d.fill(smooth([(-20, Y(95)), (250, Y(110)), (500, Y(90)), (760, Y(60)), (1000, Y(80)), (1200, Y(100)),
                   (1410, Y(85)), (1410, H), (-20, H)]), "#8fd17a", 0.55)


def tree(d, x, y, s, far=False):
    col, col_d = ("#b5e2a2", "#9fd38a") if far else (P.GREEN, P.GREEN_D)
    d.fill(rrect(x - 6 * s, y - 10 * s, 12 * s, 40 * s, 4), "#c9a27c" if far else P.WOOD_D)
    d.fill(circle(x, y - 34 * s, 34 * s), col)
    d.fill(circle(x - 22 * s, y - 18 * s, 24 * s), col)
    d.fill(circle(x + 22 * s, y - 16 * s, 24 * s), col_d)


def clinic(d):
    """Pelu's cottage clinic on the hill: pastel walls, red roof with a cross, round windows."""
    x0, x1 = 380, 690
    base = Y(226)
    top = Y(420)
    d.fill(ellipse((x0 + x1) / 2, base + 6, 190, 14), "#000000", 0.08)
    d.shape(rrect(x0, top, x1 - x0, base - top, 18), "#fff4e4", "#f3ddc0", off=(-8, -8), sw=6)
    roof = smooth([(x0 - 40, top + 18), (x0 + 40, Y(520)), ((x0 + x1) / 2, Y(560)), (x1 - 40, Y(520)),
                   (x1 + 40, top + 18), ((x0 + x1) / 2, top - 4)], tension=0.5)
    d.shape(roof, "#ff7b7b", "#e05a5a", off=(-6, -8), sw=6)
    for k in range(5):
        y = Y(520) + 18 + k * 20
        d.stroke(smooth([(x0 + 10 + k * 8, y + 30), ((x0 + x1) / 2, y), (x1 - 10 - k * 8, y + 30)], closed=False),
                 "#e86a6a", 3, opacity=0.6)
    d.shape(circle((x0 + x1) / 2, Y(500), 30), P.WHITE, None, sw=5)
    d.fill(cross((x0 + x1) / 2, Y(500), 19), P.RED)
    # chimney with a heart puff
    d.shape(rrect(x1 - 90, Y(560), 34, 50, 6), "#d9a07a", None, sw=5)
    d.fill(heart(x1 - 60, Y(600), 14), "#ffffff", 0.85)
    # windows and door
    for wx in (x0 + 58, x1 - 58):
        d.shape(circle(wx, Y(330), 32), "#cfefff", "#a9dcf2", off=(-3, -4), sw=5)
        d.stroke("M%s,%s V%s M%s,%s H%s" % (wx, Y(362), Y(298), wx - 32, Y(330), wx + 32), "#ffffff", 5)
        d.fill(rrect(wx - 40, Y(294), 80, 14, 6), P.PINK)
        for fx in (-24, 0, 24):
            d.fill(circle(wx + fx, Y(298), 7), [P.YELLOW, P.RED, P.PURPLE][(fx // 24) + 1])
    door = rrect((x0 + x1) / 2 - 46, Y(350), 92, Y(226) - Y(350) + 2, 40)
    d.shape(door, "#7fc8f8", "#5aa9e0", off=(-4, -4), sw=5)
    d.fill(circle((x0 + x1) / 2 + 28, Y(280), 5), P.OUTLINE)
    d.shape(rrect((x0 + x1) / 2 - 70, Y(372), 140, 16, 8), P.TEAL, P.TEAL_D, off=(-2, -2), sw=4)


def flowers(d):
    import random
    rnd = random.Random(7)
    for _ in range(60):
        x = rnd.uniform(0, W)
        y = rnd.uniform(10, 100)
        if 700 < x < 1000 and y < 60:
            continue
        col = rnd.choice([P.YELLOW, P.PINK, "#ffffff", P.PURPLE, P.ORANGE])
        r = rnd.uniform(4, 7)
        for k in range(5):
            a = k * 2 * math.pi / 5
            d.fill(circle(x + r * math.cos(a), Y(y) + r * math.sin(a), r * 0.7), col)
        d.fill(circle(x, Y(y), r * 0.55), P.YELLOW_D if col != P.YELLOW else P.ORANGE)
    for x, y, s in ((60, 120, 1.2), (1330, 130, 1.1), (200, 40, 0.8)):
        bush_fg(d, x, Y(y), s)
    for x in range(20, W, 36):
        h = 10 + (x * 7 % 9)
        d.fill(smooth([(x - 6, H + 2), (x, H - h), (x + 6, H + 2)], tension=0.5), "#79c266")


def bush_fg(d, cx, cy, s):
    parts = [(-40, 6, 34), (0, -14, 42), (42, 4, 34), (-14, 14, 30), (22, 16, 30)]
    outline = " ".join(circle(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in parts)
    for dx, dy, r in parts:
        d.fill(circle(cx + dx * s, cy + dy * s, r * s + 2.5), P.OUTLINE)
    for dx, dy, r in parts:
        d.fill(circle(cx + dx * s, cy + dy * s, r * s), P.GREEN_D)
        d.fill(circle(cx + dx * s - 5 * s, cy + dy * s - 6 * s, r * s * 0.86), P.GREEN)
    d.fill("M%s,%s H%s V%s H%s Z" % (cx - 80 * s, cy + 30 * s, cx + 80 * s, cy + 60 * s, cx - 80 * s), "#8fd17a", 0.0)


def background(d):
    sky(d)
    hills(d)
    clinic(d)
    tree(d, 250, Y(215), 1.5)
    tree(d, 1200, Y(150), 1.3)
    flowers(d)


def hanging_star(d, length, design):
    """A star on a string, anchored at the string's top centre (the picture's top middle)."""
    w = 90
    cx = w / 2
    d.stroke("M%s,0 L%s,%s" % (cx, cx, length - 40), "#b8a27e", 3)
    cy = length - 4
    if design == "A":
        sh = star(cx, cy - 36, 40, 19, round_k=0.9)
        d.shape(sh, P.YELLOW, P.YELLOW_D, off=(-4, -5), sw=5, hl=(ellipse(cx - 12, cy - 56, 10, 5, -30), 0.6))
        from art import face
        face.eye(d, cx - 10, cy - 38, 5.5, look=(0, 0.1))
        face.eye(d, cx + 10, cy - 38, 5.5, look=(0, 0.1))
        d.stroke(smooth([(cx - 6, cy - 26), (cx, cy - 22), (cx + 6, cy - 26)], closed=False), P.OUTLINE, 3)
        face.blush(d, cx - 19, cy - 28, 5)
        face.blush(d, cx + 19, cy - 28, 5)
    else:
        sh = star(cx, cy - 30, 30, 14, round_k=0.9, n=5, rot=-90)
        d.shape(sh, "#a8d8ff", "#7db9ee", off=(-3, -4), sw=4.5, hl=(ellipse(cx - 9, cy - 44, 8, 4, -30), 0.6))
        for sx, sy, r in ((cx - 34, cy - 60, 6), (cx + 32, cy - 10, 5)):
            d.fill(star(sx, sy, r, r * 0.4, n=4, rot=0), "#ffffff")


def pictures():
    return [
        ("title_bg.png", (0, 0, W, H), background, True),
        ("title_star_a.png", (0, 0, 90, 165), lambda d: hanging_star(d, 165, "A"), False),
        ("title_star_b.png", (0, 0, 90, 210), lambda d: hanging_star(d, 210, "B"), False),
    ]

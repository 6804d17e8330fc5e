"""Loading scene pictures: a calm pastel background, the row head (Pelu's little ambulance
driving towards the dots) and three dots (round pills in three colours).

Positions used by the game: the ambulance at (W/2 - 50, 76.8), dots at W/2 + 133, + 176, + 219
on the same line; the running bunny at (W/2 - 15, 300)."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, cross, heart, star

W, H = 1387, 640


def background(d):
    d.raw('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="#e9e1fb"/><stop offset="1" stop-color="#fde8f0"/></linearGradient></defs>')
    d.raw('<rect width="%d" height="%d" fill="url(#g)"/>' % (W, H))
    # a soft pattern of hearts, crosses and paw prints
    import random
    rnd = random.Random(3)
    for row in range(7):
        for col in range(16):
            x = 40 + col * 88 + (44 if row % 2 else 0)
            y = 40 + row * 84
            kind = (row + col) % 3
            col_ = ["#ffffff", "#f4d9ff", "#ffe1ec"][(row * 7 + col) % 3]
            if kind == 0:
                d.fill(heart(x, y, 11), col_, 0.8)
            elif kind == 1:
                d.fill(cross(x, y, 10), col_, 0.8)
            else:
                d.fill(ellipse(x, y + 4, 8, 7), col_, 0.8)
                for dx, dy in ((-9, -6), (-3, -11), (3, -11), (9, -6)):
                    d.fill(ellipse(x + dx, y + dy, 3, 3.5), col_, 0.8)
    # the meadow: its crest carries the runner (her feet at y 300), the road runs along the bottom
    cx = W / 2
    d.fill(smooth([(-20, H - 250), (300, H - 262), (cx - 160, H - 292), (cx, H - 302), (cx + 160, H - 292),
                   (1100, H - 262), (1410, H - 250), (1410, H), (-20, H)]), "#c9eec0")
    d.stroke(smooth([(-20, H - 250), (300, H - 262), (cx - 160, H - 292), (cx, H - 302), (cx + 160, H - 292),
                     (1100, H - 262), (1410, H - 250)], closed=False), "#aedfa0", 5)
    for x, y, s_ in ((140, H - 240, 1.0), (1240, H - 236, 0.9), (420, H - 250, 0.7), (980, H - 252, 0.8)):
        d.fill(circle(x, y - 30 * s_, 30 * s_), "#b3e2a6")
        d.fill(rrect(x - 5 * s_, y - 10 * s_, 10 * s_, 26 * s_, 3), "#d4b894")
    d.fill(ellipse(cx - 15, H - 300, 80, 12), "#000000", 0.08)
    import random
    rnd = random.Random(5)
    for _ in range(40):
        x = rnd.uniform(0, W)
        y = rnd.uniform(H - 240, H - 120)
        col = rnd.choice(["#ffffff", "#ffd1e6", "#fff2a8"])
        d.fill(circle(x, y, rnd.uniform(3, 5)), col)
    d.fill("M-10,%d H%d V%d H-10 Z" % (H - 110, W + 10, H - 44), "#f3e3c8")
    d.stroke("M-10,%d H%d" % (H - 110, W + 10), "#e3cfae", 4)
    d.stroke("M-10,%d H%d" % (H - 44, W + 10), "#e3cfae", 4)
    for x in range(0, W, 90):
        d.fill(rrect(x, H - 80, 44, 6, 3), "#ffffff", 0.8)


def ambulance(d):
    """240 x 130 points, facing right."""
    d.fill(ellipse(120, 122, 104, 8), "#000000", 0.12)
    body = smooth([(14, 36), (150, 30), (170, 34), (206, 66), (228, 80), (230, 108), (12, 108), (8, 60)], tension=0.3)
    d.shape(body, P.WHITE, "#dfe6f2", off=(-6, -6), sw=5.5)
    d.fill(rrect(12, 84, 218, 14, 0), P.RED)
    d.stroke(body, P.OUTLINE, 5.5)
    d.shape(smooth([(158, 42), (188, 46), (212, 74), (160, 74)], tension=0.3), "#bfe6fa", "#97d2ef", off=(-2, -2), sw=4)
    d.shape(rrect(34, 46, 60, 32, 8), "#bfe6fa", None, sw=4)
    d.shape(circle(128, 60, 17), P.WHITE, None, sw=4)
    d.fill(cross(128, 60, 11), P.RED)
    d.shape(rrect(56, 18, 30, 16, 6), "#7fc8f8", "#4fa8e8", off=(-2, -2), sw=4)  # siren
    d.fill(ellipse(71, 14, 18, 7), "#7fc8f8", 0.4)
    for wx in (60, 182):
        d.shape(circle(wx, 108, 20), "#5b5f73", "#43465a", off=(-2, -2), sw=5)
        d.shape(circle(wx, 108, 8), "#d9dce8", None, sw=3)
    d.fill(ellipse(224, 90, 6, 8), P.YELLOW)


def pill(d, col, col_d):
    d.shape(circle(22, 22, 18), col, col_d, off=(-3, -4), sw=4.5, hl=(ellipse(16, 14, 6, 3.5, -30), 0.7))


def pictures():
    return [
        ("loading_bg.png", (0, 0, W, H), background, True),
        ("loading_head.png", (0, 0, 240, 129), ambulance, False),
        ("loading_dot_1.png", (0, 0, 45, 45), lambda d: pill(d, P.RED, P.RED_D), False),
        ("loading_dot_2.png", (0, 0, 45, 45), lambda d: pill(d, P.YELLOW, P.YELLOW_D), False),
        ("loading_dot_3.png", (0, 0, 45, 45), lambda d: pill(d, P.BLUE, P.BLUE_D), False),
    ]

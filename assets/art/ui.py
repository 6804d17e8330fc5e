"""Interface pictures: round buttons (home, back, ailment list, close), the diagnosis bubble and
its question mark, the seven ailment pictures, the ailment panel, confetti strips and stars.

Sizes are in design points; the game draws sprites at 0.75 of their pixels, so a picture of
150 points is 200 pixels wide."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, star, heart, cross
from art import icons


def button_base(d, cx, cy, r, col, col_d):
    """A chunky round button: drop shadow, rim, face, glossy highlight."""
    d.fill(ellipse(cx, cy + r * 0.1, r * 1.0, r * 0.98), "#000000", 0.12)
    d.shape(circle(cx, cy, r), col, col_d, off=(-r * 0.08, -r * 0.12),
            hl=(ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.45, r * 0.22, -20), 0.45), sw=6)
    d.stroke(circle(cx, cy, r * 0.8), P.lighter(col, 0.35), 4, opacity=0.7)


def home_button(d):
    c = 75
    button_base(d, c, c, 66, P.ORANGE, P.ORANGE_D)
    house = poly([(c - 34, c - 2), (c, c - 34), (c + 34, c - 2), (c + 25, c - 2), (c + 25, c + 32),
                  (c - 25, c + 32), (c - 25, c - 2)])
    d.shape(house, P.WHITE, "#f3e3d6", off=(-3, -3), sw=5)
    d.shape(rrect(c - 9, c + 8, 18, 24, 5), P.ORANGE_D, None, sw=4)
    d.shape(rrect(c + 12, c - 32, 10, 18, 2), P.WHITE, None, sw=4)


def back_button(d):
    c = 75
    button_base(d, c, c, 66, P.TEAL, P.TEAL_D)
    arrow = poly([(c - 34, c), (c - 4, c - 30), (c - 4, c - 13), (c + 32, c - 13), (c + 32, c + 13),
                  (c - 4, c + 13), (c - 4, c + 30)])
    d.shape(smooth([(c - 34, c), (c - 4, c - 30), (c - 4, c - 13), (c + 32, c - 13), (c + 32, c + 13),
                    (c - 4, c + 13), (c - 4, c + 30)], tension=0.25), P.WHITE, "#dfeeee", off=(-3, -3), sw=5)


def list_button(d):
    """The ailment-list button: a clipboard with little picture rows."""
    c = 75
    button_base(d, c, c, 66, P.PURPLE, P.PURPLE_D)
    d.shape(rrect(c - 28, c - 30, 56, 66, 9), P.WHITE, "#e6e0f5", off=(-3, -3), sw=5)
    d.shape(rrect(c - 14, c - 38, 28, 14, 5), P.YELLOW, P.YELLOW_D, off=(-2, -2), sw=4)
    for k, col in enumerate((P.RED, P.GREEN, P.BLUE)):
        y = c - 14 + k * 16
        d.fill(circle(c - 14, y, 5), col)
        d.stroke("M%s,%s L%s,%s" % (c - 4, y, c + 18, y), "#b8acd8", 5)


def close_button(d):
    c = 45
    button_base(d, c, c, 38, P.RED, P.RED_D)
    for a in (45, -45):
        with d.group("rotate(%s %s %s)" % (a, c, c)):
            d.shape(rrect(c - 22, c - 6, 44, 12, 6), P.WHITE, None, sw=4)


def bubble(d):
    """The diagnosis bubble; its round body is centred on (75, 85) where the pictures go."""
    body = circle(75, 84, 68)
    tail = smooth([(104, 134), (146, 166), (128, 120)], tension=0.5)
    d.shape(tail, P.WHITE, None, sw=5.5)
    d.shape(body, P.WHITE, "#e7eef8", off=(-5, -6), sw=5.5)
    d.fill(smooth([(106, 128), (124, 124), (128, 142), (112, 140)]), P.WHITE)
    d.fill(ellipse(46, 46, 16, 8, -35), "#ffffff", 0.0)


def question_mark(d):
    q = ("M30,38 C30,16 48,6 62,6 C80,6 96,18 96,36 C96,52 86,60 76,66 C68,71 66,76 66,86 "
         "L46,86 C46,72 50,62 62,55 C72,49 76,45 76,37 C76,30 70,25 63,25 C54,25 50,31 50,38 Z")
    d.shape(q, P.ORANGE, P.ORANGE_D, off=(-3, -4), sw=5)
    d.shape(circle(56, 106, 12), P.ORANGE, P.ORANGE_D, off=(-2, -3), sw=5)


def ailment(d, i):
    """Ailment picture i (1-7): the treatment's tool on a coloured disc, 110 points."""
    c = 55
    d.shape(circle(c, c, 50), icons.DISC[i], P.darker(icons.DISC[i], 0.08), off=(-4, -5), sw=5)
    d.stroke(circle(c, c, 42), icons.RING[i], 4, opacity=0.8)
    if i == 1:
        # a knee with a plaster
        icons.plaster(d, c, c, 38, rot=-40)
    elif i == 2:
        icons.eyedrop(d, c - 6, c + 6, 34)
    elif i == 3:
        icons.bumped_head(d, c, c + 6, 36)
    elif i == 4:
        icons.tweezers(d, c, c, 36)
    elif i == 5:
        icons.thermometer(d, c, c - 2, 36)
    elif i == 6:
        icons.syringe(d, c, c + 2, 36)
    elif i == 7:
        icons.ointment(d, c - 8, c + 6, 34)
        icons.mosquito(d, c + 22, c - 22, 18)


def panel(d):
    """The ailment panel (745 x 480): a rounded board with seven slots and a title ribbon; the
    close button (at 670, 480 in panel coordinates) sits on its top edge."""
    W, H = 745, 480
    d.fill(rrect(14, 30, W - 28, H - 44, 46), "#000000", 0.14)
    board = rrect(10, 18, W - 24, H - 40, 44)
    d.shape(board, "#fff6e8", "#f3e1c6", off=(-8, -10), sw=7)
    d.stroke(rrect(34, 44, W - 72, H - 92, 30), "#f1cfa0", 5, dash="2 14")
    # title ribbon with a cross (no words)
    rib = smooth([(190, 20), (372, 8), (555, 20), (540, 76), (372, 66), (205, 76)], tension=0.4)
    d.shape(rib, P.RED, P.RED_D, off=(-4, -5), sw=6)
    d.shape(circle(372, 40, 28), P.WHITE, "#f1e6e6", off=(-2, -3), sw=5)
    d.fill(cross(372, 40, 17), P.RED)
    for hx in (300, 444):
        d.fill(heart(hx, 42, 11), "#ffd1d6")
    # slots behind the items (item centres in panel coordinates, y up -> svg y = H - y)
    for i in range(1, 8):
        x = 170 + 135 * (i - 1) if i <= 4 else 100 + 135 * (i - 4)
        y = H - (343 if i <= 4 else 200)
        d.fill(circle(x, y + 6, 62), "#000000", 0.08)
        d.shape(circle(x, y, 62), "#fde9cc", "#f5d6aa", off=(-3, -4), sw=4)
    for k in range(9):
        px = 110 + k * 66
        d.fill(heart(px, H - 54, 7) if k % 2 else circle(px, H - 54, 5), "#f4cfa0")


def confetti(d, col, kind):
    """Paper strip, 20 x 40 points, slightly twisted."""
    cd = P.darker(col, 0.2)
    if kind == 0:
        sh = smooth([(4, 4), (16, 2), (17, 20), (15, 38), (3, 38), (5, 20)], tension=0.7)
    elif kind == 1:
        sh = smooth([(3, 6), (14, 2), (18, 16), (12, 26), (17, 37), (6, 38), (2, 26), (8, 16)], tension=0.8)
    else:
        sh = rrect(3, 3, 14, 34, 4)
    d.shape(sh, col, cd, off=(-3, -3), sw=2.5)


def star_piece(d, col, sparkle):
    """Star, 44 points."""
    sh = star(22, 23, 20, 9.5, round_k=0.9)
    d.shape(sh, col, P.darker(col, 0.2), off=(-3, -3), sw=3.5,
            hl=(ellipse(16, 14, 6, 3.5, -30), 0.6 if sparkle else 0.3))
    if sparkle:
        d.fill(circle(22, 24, 3.2), "#ffffff", 0.85)


def pictures():
    out = [
        ("home.png", (0, 0, 150, 150), home_button, False),
        ("back.png", (0, 0, 150, 150), back_button, False),
        ("ailment_list.png", (0, 0, 150, 150), list_button, False),
        ("panel_close.png", (0, 0, 90, 90), close_button, False),
        ("bubble.png", (0, 0, 150, 171), bubble, False),
        ("question_mark.png", (0, 0, 117, 126), question_mark, False),
        ("panel.png", (0, 0, 745, 480), panel, False),
    ]
    for i in range(1, 8):
        out.append(("ailment_%d.png" % i, (0, 0, 111, 111), lambda d, i=i: ailment(d, i), False))
    strip_cols = [P.RED, P.YELLOW, P.BLUE, P.GREEN, P.PINK, P.PURPLE]
    for i, col in enumerate(strip_cols):
        out.append(("confetti_%d.png" % (i + 1), (0, 0, 21, 42), lambda d, c=col, k=i % 3: confetti(d, c, k),
                    False))
    star_cols = [P.YELLOW, P.ORANGE, P.PINK, P.BLUE, P.GREEN]
    for i in range(10):
        col = star_cols[i % 5]
        out.append(("star_%d.png" % (i + 1), (0, 0, 45, 45),
                    lambda d, c=col, s=i >= 5: star_piece(d, c, s), False))
    return out

"""The parents' corner: the small gear on the title, the card that opens behind a two-second hold,
its music and sound buttons with the 'off' sign, one flag-like badge per voice language and the
ring that marks the chosen one. Also the program's icon (Pelu's face), which the build scales to
the desktop's icon sizes.

The badges stand for the language folders' codes: en English, fr French, gr German, sp Spanish,
it Italian, ru Russian, cn Chinese, kr Korean, jp Japanese, hu Hungarian, pt Portuguese, ar Arabic.
No letters on any of them: a parent knows a flag, a child cannot read."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, star
from art.ui import button_base

LANGS = ["en", "fr", "gr", "sp", "it", "ru", "cn", "kr", "jp", "hu", "pt", "ar"]
BADGE = 96  # points


def gear(d):
    """A soft cog, 64 points, quiet enough that a child passes it by."""
    c, r_out, r_in = 32, 27, 21
    pts = []
    teeth = 8
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        r = r_out if k % 4 in (1, 2) else r_in
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.fill(circle(c, c + 2, 27), "#000000", 0.12)
    d.shape(poly(pts), "#c9d3e6", "#9aa8c4", off=(-2, -3), sw=4)
    d.shape(circle(c, c, 9), P.SNOW, P.SHADE_WHITE, off=(-1, -1), sw=4)


def card(d):
    """The corner's card, 780 x 480 points: cream, rounded, with a soft rim."""
    d.fill(rrect(10, 16, 760, 456, 46), "#000000", 0.18)
    d.shape(rrect(6, 6, 760, 456, 46), P.CREAM, P.CREAM_D, off=(-6, -8), sw=7)
    d.stroke(rrect(26, 26, 720, 416, 30), P.lighter(P.CREAM_D, 0.2), 4, opacity=0.8)


def music_button(d):
    c = 65
    button_base(d, c, c, 58, P.PURPLE, P.PURPLE_D)
    # two beamed notes
    for x in (c - 20, c + 18):
        d.shape(ellipse(x - 6, c + 22, 13, 10, -20), P.WHITE, "#e2dcf7", off=(-2, -2), sw=4)
        d.stroke("M%s,%s L%s,%s" % (x + 5, c + 20, x + 5, c - 26), P.OUTLINE, 11)
        d.stroke("M%s,%s L%s,%s" % (x + 5, c + 20, x + 5, c - 26), P.WHITE, 4)
    beam = poly([(c - 17, c - 34), (c + 25, c - 42), (c + 25, c - 28), (c - 17, c - 20)])
    d.shape(beam, P.WHITE, None, sw=4)


def sound_button(d):
    c = 65
    button_base(d, c, c, 58, P.TEAL, P.TEAL_D)
    speaker = poly([(c - 34, c - 12), (c - 18, c - 12), (c + 2, c - 30), (c + 2, c + 30), (c - 18, c + 12),
                    (c - 34, c + 12)])
    d.shape(speaker, P.WHITE, "#dff1ef", off=(-2, -2), sw=5)
    for k, r in enumerate((16, 30)):
        a = math.radians(48)
        x0, y0 = c + 6 + r * math.cos(a), c - r * math.sin(a)
        x1, y1 = c + 6 + r * math.cos(a), c + r * math.sin(a)
        arc = "M%s,%s A%s,%s 0 0 1 %s,%s" % (x0, y0, r, r, x1, y1)
        d.stroke(arc, P.OUTLINE, 11)
        d.stroke(arc, P.WHITE, 5)


def off_sign(d):
    """The 'off' sign laid over a button: a red ring with a slash, 130 points like the buttons."""
    c = 65
    d.stroke(circle(c, c, 50), P.OUTLINE, 20)
    d.stroke("M%s,%s L%s,%s" % (c - 35, c - 35, c + 35, c + 35), P.OUTLINE, 20)
    d.stroke(circle(c, c, 50), P.RED, 11)
    d.stroke("M%s,%s L%s,%s" % (c - 35, c - 35, c + 35, c + 35), P.RED, 11)


def pick_ring(d):
    """The ring round the chosen language, 120 points."""
    d.stroke(circle(60, 60, 54), P.OUTLINE, 14)
    d.stroke(circle(60, 60, 54), P.YELLOW, 8)
    for a in range(0, 360, 45):
        x, y = 60 + 54 * math.cos(math.radians(a)), 60 + 54 * math.sin(math.radians(a))
        d.fill(circle(x, y, 2.5), P.WHITE)


# --- flags, each drawn into the badge's circle (centre c, radius r) --------------------------------

def stripes(d, c, r, colours, vertical):
    n = len(colours)
    for i, col in enumerate(colours):
        if vertical:
            d.fill(rrect(c - r + 2 * r * i / n, c - r, 2 * r / n + 0.5, 2 * r, 0), col)
        else:
            d.fill(rrect(c - r, c - r + 2 * r * i / n, 2 * r, 2 * r / n + 0.5, 0), col)


def flag_en(d, c, r):
    d.fill(circle(c, c, r), "#2f4fa2")
    for a in (45, -45):
        with d.group("rotate(%s %s %s)" % (a, c, c)):
            d.fill(rrect(c - r, c - r * 0.12, 2 * r, r * 0.24, 0), P.WHITE)
            d.fill(rrect(c - r, c - r * 0.05, 2 * r, r * 0.1, 0), "#d6283b")
    d.fill(rrect(c - r, c - r * 0.2, 2 * r, r * 0.4, 0), P.WHITE)
    d.fill(rrect(c - r * 0.2, c - r, r * 0.4, 2 * r, 0), P.WHITE)
    d.fill(rrect(c - r, c - r * 0.12, 2 * r, r * 0.24, 0), "#d6283b")
    d.fill(rrect(c - r * 0.12, c - r, r * 0.24, 2 * r, 0), "#d6283b")


def flag_cn(d, c, r):
    d.fill(circle(c, c, r), "#e8342c")
    d.fill(star(c - r * 0.38, c - r * 0.3, r * 0.34, r * 0.14), "#ffd93d")
    for dx, dy in ((0.12, -0.62), (0.32, -0.38), (0.34, -0.08), (0.14, 0.14)):
        d.fill(star(c + dx * r, c + dy * r, r * 0.11, r * 0.045), "#ffd93d")


def flag_kr(d, c, r):
    d.fill(circle(c, c, r), P.WHITE)
    d.fill(circle(c, c, r * 0.42), "#2f6fd0")
    d.fill("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (c - r * 0.42, c, r * 0.42, r * 0.42, c + r * 0.42, c), "#e8342c")
    d.fill(circle(c - r * 0.21, c, r * 0.21), "#e8342c")
    d.fill(circle(c + r * 0.21, c, r * 0.21), "#2f6fd0")
    for a in (35, 145, 215, 325):
        with d.group("rotate(%s %s %s)" % (a, c, c)):
            for k in range(3):
                d.fill(rrect(c + r * 0.58 + k * r * 0.1, c - r * 0.16, r * 0.06, r * 0.32, 0), P.OUTLINE)


def flag_jp(d, c, r):
    d.fill(circle(c, c, r), P.WHITE)
    d.fill(circle(c, c, r * 0.45), "#d6283b")


def flag_pt(d, c, r):
    d.fill(circle(c, c, r), "#e8342c")
    d.fill(rrect(c - r, c - r, r * 0.8, 2 * r, 0), "#2c8a3e")
    d.shape(circle(c - r * 0.2, c, r * 0.3), "#ffd93d", None, sw=3)
    d.fill(rrect(c - r * 0.34, c - r * 0.14, r * 0.28, r * 0.32, r * 0.08), "#e8342c")


def flag_ar(d, c, r):
    """Arabic, spoken in many countries: a green emblem with a white crescent and star."""
    d.fill(circle(c, c, r), "#1f9a4c")
    crescent = circle(c - r * 0.08, c, r * 0.5)
    d.fill(crescent, P.WHITE)
    d.fill(circle(c + r * 0.12, c - r * 0.06, r * 0.44), "#1f9a4c")
    d.fill(star(c + r * 0.42, c - r * 0.04, r * 0.2, r * 0.08, rot=-18), P.WHITE)


FLAGS = {
    "en": flag_en,
    "fr": lambda d, c, r: stripes(d, c, r, ["#2f4fa2", P.WHITE, "#e8342c"], True),
    "gr": lambda d, c, r: stripes(d, c, r, ["#2a2a2a", "#dd2a2a", "#ffce00"], False),
    "sp": lambda d, c, r: stripes(d, c, r, ["#c8102e", "#ffc400", "#ffc400", "#c8102e"], False),
    "it": lambda d, c, r: stripes(d, c, r, ["#1f9a4c", P.WHITE, "#d6283b"], True),
    "ru": lambda d, c, r: stripes(d, c, r, [P.WHITE, "#2f4fa2", "#d6283b"], False),
    "cn": flag_cn,
    "kr": flag_kr,
    "jp": flag_jp,
    "hu": lambda d, c, r: stripes(d, c, r, ["#d6283b", P.WHITE, "#2c8a3e"], False),
    "pt": flag_pt,
    "ar": flag_ar,
}


def badge(d, lang):
    c = BADGE / 2
    r = c - 6
    d.fill(circle(c, c + 3, r + 2), "#000000", 0.15)
    with d.group(clip=circle(c, c, r)):
        FLAGS[lang](d, c, r)
        # a soft gloss keeps the badges one family with the round buttons
        d.fill(ellipse(c - r * 0.3, c - r * 0.55, r * 0.5, r * 0.22, -20), "#ffffff", 0.3)
    d.stroke(circle(c, c, r), P.OUTLINE, 5)


def icon(d):
    """Pelu's face on a round mint tile: the program's icon, 384 points (512 pixels)."""
    from rigs import pelu
    d.shape(rrect(8, 8, 368, 368, 84), P.MINT, P.MINT_D, off=(-8, -10), sw=10)
    # Pelu's head is drawn about (12, -287) in his own space; centre it and make it fill the tile.
    with d.group("translate(192 204) scale(1.45) translate(-12 287)"):
        for part in ("earL", "earR", "head", "eyes", "mouth_smile"):
            pelu.draw(d, part, None)


# The desktop's icon sizes (hicolor), each rasterised from the SVG at its own size.
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
ICON_BOX = (0, 0, 384, 384)


def pictures():
    out = [
        ("corner_gear.png", (0, 0, 64, 64), gear, False),
        ("corner_card.png", (0, 0, 780, 480), card, False),
        ("corner_music.png", (0, 0, 130, 130), music_button, False),
        ("corner_sound.png", (0, 0, 130, 130), sound_button, False),
        ("corner_off.png", (0, 0, 130, 130), off_sign, False),
        ("corner_pick.png", (0, 0, 120, 120), pick_ring, False),
    ]
    for lang in LANGS:
        out.append(("corner_lang_%s.png" % lang, (0, 0, BADGE, BADGE), lambda d, l=lang: badge(d, l), False))
    return out

"""The fever treatment's pieces: the thermometer, the water jug, the cup, the towel (and its hot
look), the cooling patch, the two target outlines, the gauge at the left of the stage, and the
sick-room background. Props are drawn here once and used by the tool rigs and by the patient's
own bones, so a prop the patient takes over looks like the one the child let go.

Picture coordinates are design points, y down."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, star, heart, cross
from art import treat_bg as T

GLASS = "#e9f7ff"
GLASS_D = "#bfe1f3"
MERCURY = "#ff4f5e"
MERCURY_D = "#d8334a"
WATER = "#8fd3ff"
WATER_D = "#5fb6f0"
JUG = "#7fc8f8"
JUG_D = "#4fa3df"
TOWEL = "#f4fbff"
TOWEL_D = "#cde6f4"
TOWEL_STRIPE = "#7cc6f0"
PATCH = "#c9ecff"
PATCH_D = "#93cdee"


# ---------------------------------------------------------------------------------------
# thermometer: 100 x 200, the bulb up left (the end that goes in the mouth), the button end
# down right


THERMO_W, THERMO_H = 100, 200
THERMO_TIP = (34, 30)  # bulb centre from the top-left corner (inside the game's tip rectangle)
THERMO_END = (82, 178)


def thermometer(d, ox, oy, s=1.0):
    """The thermometer with its box's top-left corner at (ox, oy), scale s."""
    bx, by = ox + THERMO_TIP[0] * s, oy + THERMO_TIP[1] * s
    ex, ey = ox + THERMO_END[0] * s, oy + THERMO_END[1] * s
    ang = math.degrees(math.atan2(ey - by, ex - bx))
    ln = math.hypot(ex - bx, ey - by)
    with d.group("translate(%s,%s) rotate(%s)" % (bx, by, ang - 90)):
        w = 26 * s
        # the case: a long rounded stick, a blue button end
        d.shape(rrect(-w / 2, -8 * s, w, ln * 0.86, w / 2), GLASS, GLASS_D, off=(-3, -3),
                hl=(rrect(-w / 2 + 4 * s, 0, 5 * s, ln * 0.7, 3 * s), 0.7), sw=4.5)
        d.shape(rrect(-w / 2 - 3 * s, ln * 0.68, w + 6 * s, ln * 0.32, 10 * s), P.BLUE, P.BLUE_D,
                off=(-2, -3), sw=4.5)
        d.shape(rrect(-6 * s, ln * 0.78, 12 * s, 18 * s, 5 * s), "#bde0ff", None, sw=3)
        # the scale and the red line in it
        d.fill(rrect(-4 * s, 6 * s, 8 * s, ln * 0.5, 4 * s), MERCURY)
        for k in range(6):
            yy = 16 * s + k * ln * 0.085
            d.stroke("M%s,%s h%s" % (w / 2 - 9 * s, yy, 6 * s), P.OUTLINE_SOFT, 2.5 * s)
        # the silver tip
        d.shape(ellipse(0, -6 * s, 11 * s, 14 * s), "#dfe6ee", "#aab7c6", off=(-2, -2),
                hl=(ellipse(-4 * s, -11 * s, 3 * s, 4 * s), 0.8), sw=4)


# ---------------------------------------------------------------------------------------
# water jug: 130 x 150, spout up right; the cup: 74 x 84


JUG_W, JUG_H = 130, 150
# The jug is drawn a little smaller than its box, in the box's lower right, so that waiting at
# the right of a 4:3 screen its spout stays clear of the patient's snout.
JUG_S = 0.8


def jug_in_box(d, ox, oy, level=0.55):
    """The jug as it stands in its 130 x 150 box with top left (ox, oy)."""
    jug(d, ox + JUG_W * (1 - JUG_S), oy + JUG_H * (1 - JUG_S), JUG_S, level)


def jug(d, ox, oy, s=1.0, level=0.55):
    """A glass jug with water in it, spout on the left (towards the patient), handle on the
    right; (ox, oy) the top left of its 130 x 150 box."""
    with d.group("matrix(-1,0,0,1,%s,0)" % (2 * ox + JUG_W * s)):
        _jug(d, ox, oy, s, level)


def _jug(d, ox, oy, s, level):
    def p(x, y):
        return (ox + x * s, oy + y * s)
    body = smooth([p(30, 22), p(98, 22), p(106, 60), p(112, 110), p(100, 144), p(30, 144),
                   p(18, 110), p(24, 60)], tension=0.7)
    # handle
    d.stroke(smooth([p(28, 40), p(2, 46), p(0, 90), p(24, 110)], closed=False), P.OUTLINE, 17 * s)
    d.stroke(smooth([p(28, 40), p(2, 46), p(0, 90), p(24, 110)], closed=False), JUG, 8 * s)
    d.shape(body, GLASS, GLASS_D, off=(-5, -5))
    with d.group(clip=body):
        top = oy + (144 - 120 * level) * s
        d.fill("M%s,%s H%s V%s H%s Z" % (ox, top, ox + JUG_W * s, oy + JUG_H * s, ox), WATER)
        d.fill("M%s,%s H%s V%s H%s Z" % (ox, top, ox + JUG_W * s, top + 8 * s, ox), "#c4e9ff")
        d.fill(ellipse(*p(84, 120), 16 * s, 10 * s), WATER_D, 0.5)
        d.fill(rrect(*p(34, 36), 9 * s, 90 * s, 4 * s), "#ffffff", 0.6)
    d.stroke(body, P.OUTLINE, 5)
    # rim and spout
    d.shape(smooth([p(24, 14), p(92, 14), p(124, 4), p(122, 18), p(104, 28), p(30, 28)], tension=0.5),
            JUG, JUG_D, off=(-2, -2), sw=4.5)
    d.fill(heart(*p(66, 92), 10 * s), "#ffffff", 0.75)


CUP_W, CUP_H = 74, 84


def cup(d, cx, cy, s=1.0, level=0.0, tilt=0.0):
    """A yellow cup with a handle on the right, centred on (cx, cy); level 0-1 of water."""
    with d.group("rotate(%s %s %s)" % (tilt, cx, cy)):
        def p(x, y):
            return (cx + x * s, cy + y * s)
        d.stroke(smooth([p(24, -20), p(48, -22), p(50, 14), p(24, 18)], closed=False), P.OUTLINE, 16 * s)
        d.stroke(smooth([p(24, -20), p(48, -22), p(50, 14), p(24, 18)], closed=False), P.YELLOW, 7 * s)
        body = smooth([p(-34, -36), p(34, -36), p(30, 24), p(20, 40), p(-20, 40), p(-30, 24)], tension=0.5)
        d.shape(body, P.YELLOW, P.YELLOW_D, off=(-5, -5), hl=(ellipse(*p(-16, -10), 6 * s, 16 * s), 0.5))
        d.fill(heart(*p(4, 6), 11 * s), "#ff8fa3")
        rim = ellipse(*p(0, -36), 34 * s, 9 * s)
        d.shape(rim, "#fff3c4", None, sw=4.5)
        if level > 0:
            d.fill(ellipse(*p(0, -36 + 4 * s), 28 * s * (0.6 + 0.4 * level), 6 * s * (0.6 + 0.4 * level)),
                   WATER)
            d.fill(ellipse(*p(-8, -36 + 3 * s), 8 * s, 2 * s), "#ffffff", 0.7)


def cup_outline(d):
    """Where the jug pours: a dashed ring round the cup. The game stands this picture 30 points
    left of and 10 above the cup and stretches it 1.2 times in height, so the ring is drawn 30
    right of the centre and 8 below it."""
    cx, cy = 80 + 30, 60 + 8.3
    ring = ellipse(cx, cy, 56, 46)
    d.stroke(ring, P.OUTLINE, 8, dash="13 10", opacity=0.5)
    d.stroke(ring, "#ffffff", 5, dash="13 10")
    for x, y, r in ((cx - 40, cy - 30, 6), (cx + 42, cy - 26, 5)):
        d.fill(star(x, y, r, r * 0.35, n=4), "#ffffff")


# ---------------------------------------------------------------------------------------
# towel 160 x 90, cooling patch 124 x 70, forehead outline 190 x 110


TOWEL_W, TOWEL_H = 160, 90


def towel(d, ox, oy, hot=False):
    """A folded wash cloth, laid sideways; hot: the same cloth gone warm pink with steam."""
    base, shade = (TOWEL, TOWEL_D) if not hot else ("#ffb3a7", "#f28b7d")
    stripe = TOWEL_STRIPE if not hot else "#ff6f61"
    sh = smooth([(ox + 10, oy + 22), (ox + 80, oy + 14), (ox + 150, oy + 20), (ox + 154, oy + 60),
                 (ox + 146, oy + 76), (ox + 80, oy + 80), (ox + 12, oy + 76), (ox + 6, oy + 50)],
                tension=0.6)
    d.shape(sh, base, shade, off=(-4, -5), hl=(ellipse(ox + 52, oy + 30, 34, 6), 0.45))
    with d.group(clip=sh):
        for x in (ox + 30, ox + 130):
            d.fill(rrect(x - 6, oy, 12, TOWEL_H, 3), stripe, 0.8)
        d.stroke(smooth([(ox, oy + 50), (ox + 80, oy + 44), (ox + 160, oy + 50)], closed=False), shade, 4)
    d.stroke(sh, P.OUTLINE, 4.5)
    # the fold along the top
    d.stroke(smooth([(ox + 14, oy + 28), (ox + 80, oy + 22), (ox + 148, oy + 28)], closed=False),
             P.OUTLINE_SOFT, 3)
    if hot:
        for x in (ox + 50, ox + 80, ox + 110):
            d.stroke(smooth([(x, oy + 10), (x - 6, oy + 2), (x + 4, oy - 6), (x - 2, oy - 12)],
                            closed=False), "#ffffff", 4)
    else:
        for x, y in ((ox + 60, oy + 62), (ox + 112, oy + 58)):
            d.fill("M%s,%s q5,8 0,11 q-5,-3 0,-11 Z" % (x, y), WATER)


PATCH_W, PATCH_H = 124, 70


def patch_part(d, part, cx=0.0, cy=0.0):
    """One third of the cooling patch (left end, middle, right end) centred round (cx, cy):
    a soft blue gel strip with a snowflake on its face."""
    w, h = PATCH_W, PATCH_H
    x0 = cx - w / 2
    strip = rrect(x0, cy - h / 2, w, h, 22)
    # the ends reach a little under the middle, which is drawn above them
    third = {"endL": (x0 - 6, x0 + w * 0.3 + 6), "mid": (x0 + w * 0.3, x0 + w * 0.7),
             "endR": (x0 + w * 0.7 - 6, x0 + w + 6)}[part]
    clip = "M%s,%s H%s V%s H%s Z" % (third[0], cy - h, third[1], cy + h, third[0])
    with d.group(clip=clip):
        d.shape(strip, PATCH, PATCH_D, off=(-4, -4), hl=(ellipse(cx - 24, cy - 20, 30, 6), 0.55), sw=0)
        d.stroke(rrect(x0 + 8, cy - h / 2 + 8, w - 16, h - 16, 15), "#ffffff", 3, dash="6 7")
        if part == "mid":
            flake(d, cx, cy, 18)
        d.stroke(strip, P.OUTLINE, 4.5)


def flake(d, cx, cy, r, col="#4d96ff"):
    for a in (0, 60, 120):
        ra = math.radians(a)
        dx, dy = math.cos(ra) * r, math.sin(ra) * r
        d.stroke("M%s,%s L%s,%s" % (cx - dx, cy - dy, cx + dx, cy + dy), col, 4)
        for sgn in (-1, 1):
            tx, ty = cx + sgn * dx * 0.6, cy + sgn * dy * 0.6
            for b in (-50, 50):
                rb = math.radians(a + b + (0 if sgn > 0 else 180))
                d.stroke("M%s,%s l%s,%s" % (tx, ty, math.cos(rb) * r * 0.35, math.sin(rb) * r * 0.35), col, 3)


def forehead_outline(d):
    """Where a forehead tool goes: a dashed rounded band 190 x 110, centred. Only the dashes:
    a fill would grey the brows under it. A thin dark edge under the white dashes keeps them
    readable on the fur."""
    band = rrect(8, 10, 174, 90, 36)
    d.stroke(band, P.OUTLINE, 8, dash="14 10", opacity=0.35)
    d.stroke(band, "#ffffff", 5.5, dash="14 10")
    for x, y, r in ((22, 16, 7), (170, 92, 6)):
        d.fill(star(x, y, r, r * 0.35, n=4), "#ffffff")


# ---------------------------------------------------------------------------------------
# the gauge: frame 120 x 240 with the tube at x 46 (bottom-up coordinates of the game: the
# mercury's centre is at (46, 117), the glass shine at (56, 140), the hot badge at (88, 195))

GAUGE_W, GAUGE_H = 120, 240
MERC_W, MERC_H = 16, 160  # the mercury column, centred on (46, 117) from the frame's bottom left


def G(y):
    return GAUGE_H - y


def gauge_frame(d):
    d.fill(rrect(8, 8, GAUGE_W - 8, GAUGE_H - 8, 26), "#000000", 0.08)
    d.shape(rrect(2, 2, GAUGE_W - 8, GAUGE_H - 8, 26), "#fff8ee", "#f1e0c8", off=(-4, -5), sw=5)
    # tube and bulb (the bulb is drawn full: the mercury starts from it)
    tube = rrect(46 - 14, G(210), 28, 186, 14)
    d.shape(tube, "#ffffff", "#e3edf5", off=(-2, -2), sw=4.5)
    d.shape(circle(46, G(24), 20), MERCURY, MERCURY_D, off=(-3, -3),
            hl=(ellipse(40, G(30), 5, 4), 0.7), sw=4.5)
    d.fill(rrect(46 - MERC_W / 2, G(40), MERC_W, 8, 2), MERCURY)
    # scale: ticks from blue (cool) to red (hot)
    for k in range(9):
        y = 40 + k * 20
        col = P.mix("#4d96ff", "#ff5a5f", k / 8.0)
        d.stroke("M%s,%s h%s" % (64, G(y), 14 if k % 2 == 0 else 8), col, 4)
    flake(d, 92, G(60), 11)


def mercury(d):
    d.shape(rrect(0, 0, MERC_W, MERC_H, MERC_W / 2), MERCURY, MERCURY_D, off=(-2, 0), sw=0)
    d.fill(rrect(3, 6, 4, MERC_H - 12, 2), "#ffffff", 0.45)


def gauge_shine(d):
    """Glass shine laid over the tube."""
    d.fill(rrect(0, 0, 6, 150, 3), "#ffffff", 0.75)
    d.fill(rrect(0, 160, 6, 10, 3), "#ffffff", 0.75)


def gauge_hot(d):
    """A little sun with a hot face at the hot end of the scale."""
    cx, cy = 20, 20
    d.fill(star(cx, cy, 19, 13, n=10, round_k=0.6), P.ORANGE)
    d.shape(circle(cx, cy, 12), P.YELLOW, P.YELLOW_D, off=(-2, -2), sw=3.5)
    d.fill(circle(cx - 4, cy - 2, 1.8), P.EYE)
    d.fill(circle(cx + 4, cy - 2, 1.8), P.EYE)
    d.stroke("M%s,%s q4,3 8,0" % (cx - 4, cy + 4), P.OUTLINE, 2)


# ---------------------------------------------------------------------------------------
# background 5: a quiet sick room in soft blue, a headboard behind the patient (centred).
# The game's gauge stands at x 100 of the screen, which is x 40-427 of this picture from the
# widest screen to a 4:3 one, y 200-440; the back button sweeps x 42-359 above y 541. So the
# bedside things keep out of that band: a low night table under it, the lamp on the wall
# above it beside the headboard, the night window high on the right over where the tools wait (the patch reaches y 478),
# and slippers on the floor of the far left, seen only on the widest screens.

GAUGE_BAND = (40, 200, 435, 448)  # everything the gauge covers at some width (y up)
TABLE = (286, 50, 436, 192)
WALL_LAMP = (372, 456, 446, 604)
WINDOW = (920, 488, 1100, 634)
SLIPPERS = (8, 24, 126, 78)


def _night_table(d, Y):
    x0, y0, x1, y1 = TABLE
    d.fill(ellipse((x0 + x1) / 2, Y(y0 + 6), 80, 10), "#000000", 0.08)
    for lx in (x0 + 22, x1 - 22):
        d.shape(rrect(lx - 7, Y(y0 + 40), 14, 40, 5), P.WOOD_D, None, sw=4)
    d.shape(rrect(x0 + 6, Y(148), x1 - x0 - 12, 112 - 4, 14), "#fff2e2", "#f1dcc0", off=(-4, -5))
    d.shape(rrect(x0 + 22, Y(132), x1 - x0 - 44, 44, 10), "#fff8ee", None, sw=4)
    d.shape(circle((x0 + x1) / 2, Y(110), 6.5), P.WOOD, None, sw=3)
    d.shape(rrect(x0, Y(156), x1 - x0, 16, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4.5)
    # on it, kept under the gauge: a glass of water and a little book with a star
    d.shape(rrect(x0 + 20, Y(194), 26, 38, 7), GLASS, GLASS_D, off=(-2, -2), sw=4)
    d.fill(rrect(x0 + 24, Y(180), 18, 20, 5), WATER, 0.85)
    d.shape(rrect(x0 + 66, Y(174), 66, 18, 5), "#9ad0ff", "#6fb4f0", off=(-2, -2), sw=4)
    d.fill(rrect(x0 + 70, Y(170), 58, 5, 2), "#ffffff", 0.9)
    d.fill(star(x0 + 99, Y(165), 6, 2.6, round_k=0.8), P.YELLOW)


def _wall_lamp(d, Y):
    x0, y0, x1, y1 = WALL_LAMP
    cx = (x0 + x1) / 2
    # the wall plate and the arm up to the shade
    d.shape(rrect(cx - 13, Y(y0 + 46), 26, 46, 11), "#dfe5f0", "#c6cfe0", off=(-2, -2), sw=4)
    d.stroke("M%s,%s V%s" % (cx, Y(y0 + 30), Y(y0 + 92)), P.OUTLINE, 11)
    d.stroke("M%s,%s V%s" % (cx, Y(y0 + 30), Y(y0 + 92)), "#dfe5f0", 4.5)
    d.shape(circle(cx, Y(y0 + 24), 7), "#c6cfe0", None, sw=3.5)
    # a warm glow round the shade, the shade, its soft light below
    d.fill(circle(cx, Y(y0 + 104), 42), "#fff3c4", 0.3)
    d.shape(smooth([(x0 + 4, Y(y0 + 88)), (x1 - 4, Y(y0 + 88)), (x1 - 16, Y(y1 - 8)), (x0 + 16, Y(y1 - 8))],
                   tension=0.3), "#ffd3a6", "#f3b47a", off=(-3, -3), sw=5)
    d.stroke(smooth([(x0 + 12, Y(y0 + 104)), (cx, Y(y0 + 100)), (x1 - 12, Y(y0 + 104))], closed=False),
             "#ffb98a", 3)
    d.fill(ellipse(cx, Y(y0 + 88), 30, 6), "#fff6c2", 0.9)


def _window(d, Y):
    x0, y0, x1, y1 = WINDOW
    x, w = x0 + 34, x1 - x0 - 68
    y, h = Y(y1 - 26), y1 - y0 - 50
    d.fill(rrect(x + 6, y + 8, w, h, 14), "#000000", 0.08)
    d.shape(rrect(x, y, w, h, 14), "#ffffff", "#e3e8f2", off=(-3, -3), sw=5)
    d.fill(rrect(x + 12, y + 12, w - 24, h - 24, 8), "#a9c6f2")
    d.fill(rrect(x + 12, y + h * 0.55, w - 24, h * 0.45 - 12, 8), "#c9b8ef")
    d.fill(circle(x + w - 34, y + 34, 15), "#fff6c2")
    d.fill(circle(x + w - 27, y + 29, 13), "#a9c6f2")
    for sx, sy in ((x + 26, y + 30), (x + 48, y + 58), (x + 62, y + 24)):
        d.fill(star(sx, sy, 5, 2.2, round_k=0.8), "#ffffff")
    d.stroke("M%s,%s V%s M%s,%s H%s" % (x + w / 2, y + 12, y + h - 12, x + 12, y + h / 2, x + w - 12),
             "#ffffff", 6)
    # the rod and two tied-back curtains hanging from it
    d.shape(rrect(x0 + 4, Y(y1), x1 - x0 - 8, 14, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4)
    for side in (-1, 1):
        cx = x - 4 if side < 0 else x + w + 4
        top, bot = Y(y1) + 12, Y(y0)
        cur = smooth([(cx - 26, top), (cx + 26, top), (cx + 10 * side, top + (bot - top) * 0.62),
                      (cx + 24 * side, bot), (cx - 18 * side, bot), (cx - 4 * side, top + (bot - top) * 0.62)],
                     tension=0.55)
        d.shape(cur, "#b8e3da", "#93cfc2", off=(-3, -3), sw=4.5)
        d.shape(ellipse(cx + 2 * side, top + (bot - top) * 0.62, 16, 7), "#ffb7c5", "#f292a8", sw=3.5)


def _slippers(d, Y):
    """A pair of slippers by the bed, seen from the side: a sole, a soft toe cap, a pompom."""
    x0, y0, x1, y1 = SLIPPERS
    d.fill(ellipse((x0 + x1) / 2, Y(y0 + 4), 60, 8), "#000000", 0.08)
    for k, cx in enumerate((x0 + 34, x0 + 84)):
        base = Y(y0 + 10 + 6 * k)
        d.shape(rrect(cx - 30, base - 10, 62, 12, 6), "#f59ab8", "#e07a9c", off=(-2, -2), sw=4)
        cap = "M%s,%s A%s,%s 0 0 1 %s,%s Z" % (cx - 6, base - 8, 19, 20, cx + 32, base - 8)
        d.shape(cap, "#ffc4d6", "#f59ab8", off=(-3, -3), sw=4.5)
        d.shape(circle(cx + 14, base - 30, 8), "#ffffff", "#f3e3ea", off=(-2, -2), sw=3.5)


def background_5(d):
    Y = T.Y
    T.wallpaper(d, 640, 160, "#e4f1fb", "#d0e4f4", "stars")
    T.wainscot(d, 160, "#f5fbff", "#d5e5f1")
    T.floor(d, 90, "#eed8bd", "#dfc29d")
    _window(d, Y)
    # headboard behind the patient (the screen centre is x 693 of this picture)
    hb = smooth([(453, Y(120)), (453, Y(420)), (520, Y(470)), (693, Y(490)), (866, Y(470)),
                 (933, Y(420)), (933, Y(120))], tension=0.6)
    d.shape(hb, P.WOOD, P.WOOD_D, off=(-8, -8))
    d.shape(smooth([(483, Y(140)), (483, Y(400)), (540, Y(440)), (693, Y(458)), (846, Y(440)),
                    (903, Y(400)), (903, Y(140))], tension=0.6), "#f2c894", "#e2b07a", off=(-5, -5), sw=4)
    d.fill(heart(693, Y(440), 14), "#ff8fa3")
    T.rug(d, 693, Y(70), 360, 44, "#e6def9", "#d3c6f3", "#bfb0ea")
    _night_table(d, Y)
    _wall_lamp(d, Y)
    _slippers(d, Y)


def props():
    """The boxes of the props drawn into the background (background coordinates, y up); the
    headboard and the rug are the patient's own place."""
    return {"treatment_bg_5.png": [
        ("window", *WINDOW),
        ("night table", *TABLE),
        ("wall lamp", *WALL_LAMP),
        ("slippers", *SLIPPERS),
    ]}


def pictures():
    return [
        ("fever_towel.png", (0, 0, TOWEL_W, TOWEL_H), lambda d: towel(d, 0, 0), False),
        ("fever_towel_hot.png", (0, 0, TOWEL_W, TOWEL_H), lambda d: towel(d, 0, 0, hot=True), False),
        ("fever_cup_outline.png", (0, 0, 180, 120), cup_outline, False),
        ("fever_forehead_outline.png", (0, 0, 190, 111), forehead_outline, False),
        ("fever_gauge.png", (0, 0, GAUGE_W, GAUGE_H), gauge_frame, False),
        ("fever_mercury.png", (0, 0, MERC_W, MERC_H), mercury, False),
        ("fever_gauge_shine.png", (0, 0, 6, 171), gauge_shine, False),
        ("fever_gauge_hot.png", (0, 0, 42, 42), gauge_hot, False),
        ("treatment_bg_5.png", (0, 0, T.W, T.H), background_5, True),
    ]

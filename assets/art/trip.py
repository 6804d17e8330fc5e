"""The scrape treatment's pictures (patient 1, the brown monkey): the close-up of the leg, the
scrape, the bloodstain and the dirt with germs that are wiped away, the clean shine under the
dirt, two stones and two twigs on the knee, the cotton bud, the disinfectant dabber, the tray,
five plasters and the plaster's dotted outline.

Sizes follow the places the game puts them (screen points, L = the leg's position):

- leg 600 x 925 at scale 0.8, centred on L; the knee (and the scrape, a graze) at L + (50, 35), the
  sole near the bottom of the screen; the leg leans 10 degrees like the plaster (100 degrees);
- bloodstain 141 x 171 at scale 1, centred on L + (50, 40); the cotton bud's brush (53, 128,
  27, 63) then erases the patch (-17.5, 42.5)-(9.5, 105.5) from the finger, which is where the
  bud's head is drawn (bud 72 x 324 at 0.6, head in its top 70 points, tip area (5, 250));
- dirt and clean shine 180 x 252, both at 0.65 centred on L + (48, 35); the disinfectant's
  brush (-27, 128, 60, 60) erases a 60 x 60 patch centred at (-87, 32) from the finger,
  where the dabber's foam is drawn (dabber 330 x 252, foam at (-134, 49) from its middle,
  right for the 0.6-0.75 the tool pulses between);
- every wiped picture has hard-cut edges (alpha below about a quarter dropped) so the clean
  test, which counts every pixel that is not fully transparent, never waits on pixels a child
  cannot see;
- plasters and their outline 189 x 69 (at 0.6 in the tray, 50 points apart; at 0.9 and 100
  degrees over the scrape); tray 270 x 459 at 0.6."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, star, heart, cross

FUR = "#a86a3d"
FUR_D = "#87522c"
FUR_L = "#bd7f4f"
SKIN = "#f6d5a8"
SKIN_D = "#e4b884"

LEG_BOX = (0, 0, 600, 924)
KNEE = (362.5, 418.25)  # the scrape's place in the leg picture (L + (50, 35) at scale 0.8)
TILT = 10  # degrees clockwise: the leg and the scrape lean like the plaster


def hard_edges(d, draw):
    """Draws into a group whose alpha is cut below about a quarter and stretched above, so the
    picture has no near-invisible fringe."""
    fid = d.uid("cut")
    d.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%" '
                  'color-interpolation-filters="sRGB"><feComponentTransfer>'
                  '<feFuncA type="linear" slope="1.35" intercept="-0.35"/></feComponentTransfer>'
                  '</filter>' % fid)
    d.raw('<g filter="url(#%s)">' % fid)
    draw()
    d.raw("</g>")


def blob(cx, cy, rx, ry, n, seed, wob=0.18, rot=0.0):
    """An irregular round blob (stains, dirt): a circle whose radius wobbles by fixed sines."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + wob * (math.sin(a * 3 + seed) * 0.6 + math.sin(a * 5 + seed * 2.3) * 0.4)
        x, y = rx * r * math.cos(a), ry * r * math.sin(a)
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return smooth(pts, tension=0.9)


# ---------------------------------------------------------------------------------------
# the leg


def leg(d):
    """The monkey's leg from mid-thigh to the foot, front view, leaning 10 degrees. Drawn in a
    frame with the knee at the origin and y running down the leg."""
    def pts(lst):
        # the shin is drawn a little shorter than written so the sole stays inside the picture
        return [(x, y * 0.9 if y > 0 else y) for x, y in lst]

    with d.group("translate(%s,%s) rotate(%s)" % (KNEE[0], KNEE[1], TILT)):
        d.fill(ellipse(20, 452, 170, 16), "#000000", 0.10)
        outline = smooth(pts([
            (-128, -470), (-122, -300), (-112, -140), (-116, -50), (-110, 20), (-96, 90),
            (-100, 190), (-86, 290), (-66, 380), (-60, 420),
            (60, 420), (66, 380), (92, 290), (106, 190), (98, 90), (112, 20), (120, -50),
            (118, -140), (130, -300), (140, -470)]), closed=True, tension=0.8)
        d.shape(outline, FUR, FUR_D, off=(-16, -10), hl=(ellipse(-70, -230, 14, 110, -2), 0.1))
        # the knee: a rounder cap with two crease lines
        d.shape(ellipse(2, -6, 72, 62), "#b17342", FUR, off=(-6, -6), sw=0)
        d.stroke(smooth(pts([(-52, 58), (-20, 72), (22, 72), (54, 58)]), closed=False), FUR_D, 4)
        d.stroke(smooth([(-40, -62), (0, -74), (40, -62)], closed=False), FUR_D, 3.5, opacity=0.7)
        d.stroke(smooth(pts([(70, 120), (84, 200), (70, 300)]), closed=False), FUR_D, 4, opacity=0.6)
        d.stroke(outline, P.OUTLINE, 6)
        # fur: little flicks inside the edges and over the leg
        for x, y, s in ((-104, -380, 1), (-96, -230, 1), (-92, -100, 1), (-84, 160, 1), (-70, 310, 1),
                        (112, -380, -1), (104, -230, -1), (98, -100, -1), (88, 160, -1), (72, 300, -1),
                        (-50, -330, 1), (40, -390, -1), (-20, -250, 1), (60, -280, -1), (-50, 230, 1),
                        (30, 250, -1), (-10, 330, 1)):
            y = y * 0.9 if y > 0 else y
            d.stroke(smooth([(x, y), (x + 6 * s, y + 10), (x + 2 * s, y + 22)], closed=False), FUR_D,
                     3.5, opacity=0.6)
        # the foot, light like the monkey's face, toes towards the viewer and a little right
        foot = smooth(pts([(-84, 400), (-40, 384), (40, 384), (104, 404), (150, 440), (160, 476),
                           (130, 500), (60, 506), (-40, 504), (-96, 492), (-110, 450)]), tension=0.8)
        d.shape(foot, SKIN, SKIN_D, off=(-8, -8), hl=(ellipse(0, 378, 50, 10), 0.35))
        for tx, ty in ((112, 474), (74, 486), (34, 490), (-6, 490)):
            d.stroke(smooth(pts([(tx - 6, ty - 22), (tx, ty - 2), (tx + 2, ty + 10)]), closed=False),
                     SKIN_D, 4)
        d.stroke(foot, P.OUTLINE, 6)
        # the ankle's fur cuff overlaps the top of the foot
        cuff = smooth(pts([(-74, 360), (-30, 372), (30, 372), (78, 360), (84, 392), (50, 410),
                           (0, 404), (-50, 410), (-80, 396)]), tension=0.7)
        d.shape(cuff, FUR, FUR_D, off=(-4, -4), sw=5.5)


# ---------------------------------------------------------------------------------------
# the scrape and the layers wiped off it


def wound(d):
    """The scrape itself (66 x 132): a graze, the kind a child gets falling on the path: a
    pinkish-red scuffed patch with a ragged edge, a few fine scratch lines running the way the
    knee slid and a few tiny dots, lying along the leg and small enough to hide under a plaster
    (171 x 63 on screen). No gash, nothing dripping."""
    cx, cy = 33, 66
    with d.group("translate(%s,%s) rotate(%s)" % (cx, cy, 90 + TILT)):
        # scuffed flecks of the edge, then the patch, a deeper pink in its middle
        for x, y, rx, ry in ((-30, -21, 6, 2.2), (20, 21, 7, 2.2), (-36, 18, 5, 2), (34, -19, 5, 2),
                             (2, -22, 4, 1.8)):
            d.fill(ellipse(x, y, rx, ry, -6), "#f29c9c")
        patch = blob(0, 0, 52, 20, 26, 1.3, wob=0.16)
        d.shape(patch, "#f7aaa6", "#ee8f8f", off=(-3, -4), outline="#e3787e", sw=2)
        d.fill(blob(4, 1, 34, 11, 20, 2.7, wob=0.22), "#ef8e8f")
        d.fill(blob(-6, -2, 18, 6, 14, 0.4, wob=0.25), "#ea7b80")
        # fine scratches, thin and light, the way the knee slid
        for x0, x1, y, w in ((-40, -4, -9, 1.5), (-30, 22, -3, 1.7), (-12, 36, 3, 1.6), (-42, -14, 8, 1.4),
                             (8, 44, 10, 1.4), (14, 38, -11, 1.3)):
            d.stroke("M%s,%s L%s,%s" % (x0, y, x1, y + 1.5), "#d95f69", w, opacity=0.9)
        for x, y in ((-20, 5), (6, -7), (26, 5), (-34, -3), (34, -4)):
            d.fill(circle(x, y, 1.3), "#d04c5a")
        d.fill(ellipse(-16, -10, 12, 2.6, -3), "#ffffff", 0.45)


def bloodstain(d):
    """What the cotton bud wipes (141 x 171): the rub of red round the graze, a rosy smudge
    with a few scuff streaks and specks, no drips."""
    def draw():
        with d.group("translate(70.5,85.5) rotate(%s)" % TILT):
            d.fill(blob(0, -4, 52, 66, 30, 0.7, wob=0.12), "#e7868a")
            d.fill(blob(-2, -6, 38, 52, 24, 2.1, wob=0.16), "#e06f79")
            for x0, y0, x1, y1 in ((-30, -40, -22, 30), (-12, -52, -6, 44), (10, -46, 14, 38),
                                   (28, -30, 32, 26)):
                d.stroke("M%s,%s L%s,%s" % (x0, y0, x1, y1), "#d3606b", 3)
            for x, y, r in ((-44, -50, 4), (42, -40, 3.5), (-48, 20, 3.5), (44, 30, 4), (16, -66, 3),
                            (-20, 58, 3.5), (24, 56, 3)):
                d.fill(circle(x, y, r), "#e27d84")
            d.fill(ellipse(-24, -40, 10, 4, -30), "#ffffff", 0.3)
    hard_edges(d, draw)


def germ(d, x, y, r, col, col_d, mood):
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r * (1.0 if i % 2 == 0 else 0.82)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    d.shape(smooth(pts, tension=0.9), col, col_d, off=(-2, -2), sw=2.6)
    for ex in (-0.32, 0.32):
        d.fill(circle(x + ex * r, y - 0.12 * r, r * 0.24), "#ffffff")
        d.fill(circle(x + ex * r + r * 0.05, y - 0.08 * r, r * 0.12), P.EYE)
    if mood == "grin":
        d.stroke(smooth([(x - 0.35 * r, y + 0.3 * r), (x, y + 0.5 * r), (x + 0.35 * r, y + 0.3 * r)],
                        closed=False), P.OUTLINE, 2.2)
    else:
        d.fill(ellipse(x, y + 0.4 * r, r * 0.18, r * 0.14), P.MOUTH)


def dirt(d):
    """Mud and grit round the scrape with little germs (180 x 252; shown at 0.65). The germs
    sit to both sides of the scrape, which is drawn over the middle."""
    def draw():
        with d.group("translate(90,126) rotate(%s)" % TILT):
            d.fill(blob(0, 0, 82, 116, 32, 1.9, wob=0.12), "#9c8b70")
            d.fill(blob(-10, 8, 60, 88, 26, 3.3, wob=0.18), "#857458")
            for x, y, r in ((-50, -80, 5), (36, -90, 4), (56, 10, 6), (-58, 44, 5), (24, 92, 5),
                            (-12, -30, 4), (12, 46, 3.5), (-34, 100, 4), (60, -40, 4)):
                d.fill(circle(x, y, r), "#6e5f48")
            germ(d, -48, -58, 22, "#8fd16a", "#6aae48", "grin")
            germ(d, 50, -22, 20, "#b48ee8", "#9170cc", "o")
            germ(d, -50, 44, 21, "#7fd1c4", "#56ada0", "o")
            germ(d, 44, 78, 18, "#c6d65a", "#a3b43a", "grin")
    hard_edges(d, draw)


def water(d):
    """What the dirt hides: the fur washed clean and still wet, a little lighter, with glossy
    streaks and sparkles (180 x 252, same place), inside the dirt's outline so none of it shows
    before the dirt is wiped."""
    with d.group("translate(90,126) rotate(%s)" % TILT):
        d.fill(blob(0, 0, 64, 92, 28, 1.2, wob=0.1), "#c58d5f", 0.7)
        d.fill(blob(0, 0, 48, 74, 24, 2.6, wob=0.1), "#cf9a6c", 0.6)
        for x0, y0, x1, y1 in ((-44, -70, -30, -20), (40, 10, 50, 60), (-40, 30, -34, 60)):
            d.stroke("M%s,%s L%s,%s" % (x0, y0, x1, y1), "#ffffff", 7, opacity=0.55)
        for x, y, r in ((-42, -76, 12), (46, -28, 10), (-46, 60, 11), (36, 76, 13)):
            d.shape(star(x, y, r, r * 0.34, n=4, rot=-90), "#ffffff", None, sw=2, outline="#9fd9ff")


# ---------------------------------------------------------------------------------------
# debris


def stone(d, w, h, seed, col, col_d):
    d.shape(blob(w / 2, h / 2, w / 2 - 5, h / 2 - 5, 14, seed, wob=0.08), col, col_d, off=(-4, -4),
            hl=(ellipse(w * 0.38, h * 0.32, w * 0.14, h * 0.08, -20), 0.55), sw=3.5)
    d.fill(circle(w * 0.62, h * 0.6, 2.4), col_d)
    d.fill(circle(w * 0.44, h * 0.7, 1.8), col_d)


def twig(d, w, h, leaf):
    main = smooth([(11, h * 0.76), (w * 0.35, h * 0.6), (w * 0.7, h * 0.44), (w - 11, h * 0.34)], closed=False)
    fork = smooth([(w * 0.42, h * 0.56), (w * 0.5, h * 0.36), (w * 0.48, max(h * 0.2, 10))], closed=False)
    for path, wd in ((main, 11), (fork, 8)):
        d.stroke(path, P.OUTLINE, wd + 5)
        d.stroke(path, "#a9773f", wd)
    d.stroke(smooth([(14, h * 0.73), (w * 0.35, h * 0.57), (w * 0.7, h * 0.42)], closed=False), "#c8965c", 3)
    if leaf:
        lx, ly = w * 0.8, h * 0.34
        lf = smooth([(lx, ly), (lx + 8, ly - 12), (lx + 2, ly - 22), (lx - 12, ly - 12)], tension=0.9)
        d.shape(lf, P.GREEN, P.GREEN_D, off=(-2, -2), sw=3.5)
        d.stroke("M%s,%s L%s,%s" % (lx, ly - 2, lx - 1, ly - 17), P.GREEN_D, 2)


# ---------------------------------------------------------------------------------------
# tools


def cotton_bud(d):
    """72 x 324: a white stick with a fluffy head in its top 70 points (the tip area)."""
    cx = 36
    d.shape(rrect(cx - 8, 64, 16, 254, 8), "#ffffff", "#dfe3ee", off=(-3, -3), sw=4.5)
    for y in (230, 246):
        d.fill(rrect(cx - 8, y, 16, 8, 2), "#8ed3ff")
    d.stroke("M%s,%s V%s" % (cx - 8, 230, 254), P.OUTLINE, 4.5)
    d.stroke("M%s,%s V%s" % (cx + 8, 230, 254), P.OUTLINE, 4.5)
    head = smooth([(cx, 4), (cx + 22, 10), (cx + 31, 34), (cx + 28, 60), (cx + 14, 76), (cx, 78),
                   (cx - 14, 76), (cx - 28, 60), (cx - 31, 34), (cx - 22, 10)], tension=0.9)
    d.shape(head, "#ffffff", "#e4e8f2", off=(-5, -5), hl=(ellipse(cx - 9, 24, 7, 12, 10), 0.9), sw=4.5)
    for x, y, r in ((cx + 12, 34, 4), (cx - 4, 56, 3.5), (cx + 14, 60, 3), (cx - 16, 44, 3)):
        d.fill(circle(x, y, r), "#e7ebf4")


def disinfectant(d):
    """330 x 252: an amber bottle of disinfectant with a foam dabber, held slanting so the
    foam (where the brush erases) is at (31, 77) of the picture, up and left of its middle."""
    # the foam's middle, 20 points along the bottle from its origin, lands on (31, 77)
    ox, oy = 31 - 19.8 * math.cos(math.radians(35)), 77 - 19.8 * math.sin(math.radians(35))
    with d.group("translate(%s,%s) rotate(35) scale(0.9)" % (ox, oy)):
        # in this frame the bottle runs along +x from the dabber
        foam = smooth([(2, 0), (8, -18), (30, -24), (44, -18), (44, 18), (30, 24), (8, 18)], tension=0.7)
        d.shape(foam, "#fff3b0", "#f2d770", off=(-3, -3), hl=(ellipse(14, -8, 6, 4), 0.7), sw=4.5)
        d.fill(ellipse(8, 0, 5, 9), "#e8a33a", 0.55)
        d.shape(rrect(40, -26, 34, 52, 8), "#ffffff", "#dfe3ee", off=(-2, -3), sw=4.5)
        d.shape(rrect(70, -20, 16, 40, 5), "#ff8a3d", "#e06a22", off=(-2, -2), sw=4)
        body = smooth([(84, -34), (110, -56), (220, -58), (262, -40), (266, 0), (262, 40), (220, 58),
                       (110, 56), (84, 34)], tension=0.5)
        d.shape(body, "#e0893a", "#c56a22", off=(-6, -7),
                hl=(rrect(112, -46, 130, 14, 7), 0.4))
        d.shape(rrect(128, -30, 88, 60, 12), "#ffffff", "#e9edf5", off=(-3, -3), sw=4)
        d.fill(cross(172, 0, 20), P.RED)
        d.fill(circle(232, 32, 5), "#ffffff", 0.6)


def tray(d):
    """270 x 459: a pale blue steel tray seen from above, with a rim and soft dents where
    the five plasters lie."""
    w, h = 270, 459
    d.fill(rrect(12, 16, w - 16, h - 18, 34), "#000000", 0.12)
    d.shape(rrect(6, 6, w - 16, h - 16, 34), "#d7ecf7", "#b4d3e6", off=(-7, -9),
            hl=(rrect(20, 16, w - 60, 14, 7), 0.6), sw=5.5)
    inner = rrect(26, 28, w - 56, h - 60, 22)
    d.shape(inner, "#eef8fd", "#d8ebf5", off=(6, 8), sw=3.5, outline="#9bbfd6")
    for k in range(5):
        y = h / 2 - 6 + (k - 2) * 83
        d.fill(rrect(w / 2 - 8 - 88, y - 30, 176, 60, 28), "#d2e7f3")
    d.fill(cross(w - 40, h - 34, 9), "#ff8f96")


def plaster(d, k):
    """Plaster k (1-5), 189 x 69: rounded strip, pad in the middle, a pattern each."""
    w, h = 189, 69
    styles = [
        ("#ffd6a8", "#f0b987", "#fff2e2", "dots"),
        ("#ffb8d2", "#f291b6", "#fff0f6", "hearts"),
        ("#9fd4ff", "#73b6ef", "#eef8ff", "stars"),
        ("#aee6a4", "#84cc78", "#f2fbef", "spots"),
        ("#ffe27a", "#f2c84a", "#fffbe6", "smiles"),
    ]
    base, base_d, pad, pattern = styles[k - 1]
    strip = rrect(4, 4, w - 8, h - 8, (h - 8) / 2)
    d.shape(strip, base, base_d, off=(-3, -4), hl=(rrect(16, 10, w - 60, 8, 4), 0.45), sw=4.5)
    d.shape(rrect(w / 2 - 32, 12, 64, h - 24, 10), pad, P.darker(pad, 0.06), off=(-2, -2), sw=3.5)
    for side in (-1, 1):
        for j in range(3):
            x = w / 2 + side * (48 + j * 16)
            for y in (h / 2 - 10, h / 2 + 10):
                if pattern == "dots":
                    d.fill(circle(x, y, 2.6), base_d)
        if pattern == "hearts":
            for j, x in enumerate((w / 2 + side * 52, w / 2 + side * 76)):
                d.fill(heart(x, h / 2 + (5 if j else -5), 8), "#ff6f9f")
        elif pattern == "stars":
            for j, x in enumerate((w / 2 + side * 52, w / 2 + side * 76)):
                d.fill(star(x, h / 2 + (6 if j else -6), 9, 4, round_k=0.7), "#ffffff")
        elif pattern == "spots":
            for j, x in enumerate((w / 2 + side * 50, w / 2 + side * 70, w / 2 + side * 60)):
                d.fill(circle(x, h / 2 + (-9, 9, 0)[j], 5 - j), "#5fb55a")
        elif pattern == "smiles":
            x = w / 2 + side * 62
            d.fill(circle(x, h / 2, 11), "#ff9f43")
            d.fill(circle(x - 4, h / 2 - 3, 1.8), P.OUTLINE)
            d.fill(circle(x + 4, h / 2 - 3, 1.8), P.OUTLINE)
            d.stroke(smooth([(x - 5, h / 2 + 3), (x, h / 2 + 6), (x + 5, h / 2 + 3)], closed=False),
                     P.OUTLINE, 1.8)
    d.stroke(strip, P.OUTLINE, 4.5)


def plaster_outline(d):
    """189 x 69: where the plaster goes, a dashed white strip with a dark edge (so it shows on
    the fur) and a faint fill."""
    w, h = 189, 69
    strip = rrect(6, 6, w - 12, h - 12, (h - 12) / 2)
    d.fill(strip, "#ffffff", 0.28)
    d.stroke(strip, P.OUTLINE, 7.5, dash="12 9", opacity=0.55)
    d.stroke(strip, "#ffffff", 4.5, dash="12 9")
    d.stroke(rrect(w / 2 - 30, 16, 60, h - 32, 9), "#ffffff", 3, dash="6 7", opacity=0.9)


def pictures():
    out = [
        ("trip_leg.png", LEG_BOX, leg, False),
        ("trip_wound.png", (0, 0, 66, 132), wound, False),
        ("trip_blood.png", (0, 0, 141, 171), bloodstain, False),
        ("trip_dirt.png", (0, 0, 180, 252), dirt, False),
        ("trip_water.png", (0, 0, 180, 252), water, False),
        ("trip_stone_big.png", (0, 0, 48, 39), lambda d: stone(d, 48, 39, 0.4, "#a8a9b8", "#85869a"), False),
        ("trip_stone_small.png", (0, 0, 30, 27), lambda d: stone(d, 30, 27, 2.2, "#c2b59f", "#a19279"), False),
        ("trip_twig_big.png", (0, 0, 111, 72), lambda d: twig(d, 111, 72, True), False),
        ("trip_twig_small.png", (0, 0, 66, 42), lambda d: twig(d, 66, 42, False), False),
        ("trip_cotton_bud.png", (0, 0, 72, 324), cotton_bud, False),
        ("trip_disinfectant.png", (0, 0, 330, 252), disinfectant, False),
        ("trip_tray.png", (0, 0, 270, 459), tray, False),
        ("trip_plaster_outline.png", (0, 0, 189, 69), plaster_outline, False),
    ]
    for k in range(1, 6):
        out.append(("trip_plaster_%d.png" % k, (0, 0, 189, 69), lambda d, k=k: plaster(d, k), False))
    return out

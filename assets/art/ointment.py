"""Small pieces shared by the thorn and the mosquito treatments: a limb drawn between two points
(for the sitting patients), a thorn, a sore spot, a bite bump, a dab of ointment, the ointment
tube and the tweezers. Everything is in points, y down, around the point it is given."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, cross

CREAM = "#fffaf2"
CREAM_D = "#e9dfd2"
TUBE = "#7fd6c8"
TUBE_D = "#4fb3a4"
STEEL = "#dfe6f0"
STEEL_D = "#aeb9c9"


def limb(d, p0, p1, r0, r1, fill, shade, sw=5):
    """A rounded tapered limb from p0 (radius r0) to p1 (radius r1), shaded lower right."""
    (x0, y0), (x1, y1) = p0, p1
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a), math.cos(a)
    ux, uy = math.cos(a), math.sin(a)
    pts = [(x0 + nx * r0, y0 + ny * r0), ((x0 + x1) / 2 + nx * (r0 + r1) / 2, (y0 + y1) / 2 + ny * (r0 + r1) / 2),
           (x1 + nx * r1, y1 + ny * r1), (x1 + ux * r1 * 0.9, y1 + uy * r1 * 0.9),
           (x1 - nx * r1, y1 - ny * r1), ((x0 + x1) / 2 - nx * (r0 + r1) / 2, (y0 + y1) / 2 - ny * (r0 + r1) / 2),
           (x0 - nx * r0, y0 - ny * r0), (x0 - ux * r0 * 0.9, y0 - uy * r0 * 0.9)]
    path = smooth(pts, tension=0.8)
    d.shape(path, fill, shade, off=(-4, -4), sw=sw)
    return path


def thorn(d, x, y, angle, s=1.0):
    """A rose thorn whose wide foot is buried at (x, y): it sticks out along `angle` (degrees,
    0 = right, y down) and its sharp tip hooks back a little."""
    with d.group("rotate(%s %s %s)" % (angle, x, y)):
        hook = smooth([(x - 2 * s, y - 13 * s), (x + 14 * s, y - 9 * s), (x + 30 * s, y - 8 * s),
                       (x + 44 * s, y - 15 * s), (x + 36 * s, y - 2 * s), (x + 20 * s, y + 7 * s),
                       (x - 2 * s, y + 13 * s)], tension=0.5)
        d.shape(hook, "#a8703f", "#7a4e2b", off=(-2, -3),
                hl=(ellipse(x + 14 * s, y - 6 * s, 12 * s, 2.5 * s, -4), 0.5), sw=3.5)
        d.stroke(smooth([(x + 4 * s, y + 2 * s), (x + 18 * s, y - 1 * s), (x + 32 * s, y - 6 * s)], closed=False),
                 "#6b4526", 2)
        d.fill(ellipse(x - 1 * s, y, 3.5 * s, 11 * s), "#5b3a20", 0.45)


def sore(d, x, y, r=13):
    """Where a thorn went in: a red, slightly swollen spot with a darker prick in the middle."""
    d.fill(circle(x, y, r * 1.35), "#ff8a8a", 0.35)
    d.shape(circle(x, y, r), "#ff7b7b", "#e05a62", off=(-2, -2), hl=(ellipse(x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.2), 0.5),
            sw=3)
    d.fill(circle(x + 1, y + 1, r * 0.22), "#b13a48")


def bite(d, x, y, r=16):
    """An itchy mosquito bite: a pink bump with a red centre and little itch ticks."""
    d.fill(circle(x, y, r * 1.4), "#ff7f9a", 0.3)
    d.shape(circle(x, y, r), "#ff9fb1", "#f07891", off=(-3, -3), hl=(ellipse(x - r * 0.35, y - r * 0.45, r * 0.4, r * 0.22), 0.6),
            sw=3)
    d.fill(circle(x + 1, y + 1, r * 0.3), "#e2445f")
    for a in (-60, 200, 70):
        rr = math.radians(a)
        x0, y0 = x + (r + 5) * math.cos(rr), y + (r + 5) * math.sin(rr)
        d.stroke("M%s,%s L%s,%s" % (x0, y0, x0 + 6 * math.cos(rr), y0 + 6 * math.sin(rr)), "#ff5a7a", 3)


def dab(d, x, y, r=17):
    """A soft swirl of white ointment: a creamy blob with a curl on top and a shine."""
    blob = smooth([(x - r, y + r * 0.2), (x - r * 0.8, y - r * 0.55), (x - r * 0.1, y - r * 0.8),
                   (x + r * 0.3, y - r * 1.15), (x + r * 0.55, y - r * 0.6), (x + r, y - r * 0.2),
                   (x + r * 0.85, y + r * 0.6), (x, y + r * 0.85), (x - r * 0.75, y + r * 0.65)], tension=0.9)
    d.shape(blob, CREAM, CREAM_D, off=(-3, -3), hl=(ellipse(x - r * 0.35, y - r * 0.3, r * 0.35, r * 0.2, -25), 0.9),
            outline="#b9a9b6", sw=3)
    d.stroke(smooth([(x - r * 0.5, y + r * 0.2), (x, y - r * 0.1), (x + r * 0.45, y + r * 0.25)], closed=False),
             "#e3d6cf", 2.5)


# ---------------------------------------------------------------------------------------
# the tools

# Where the cream comes out, from the tube's registration point (the finger), at design scale 1.
TUBE_NOZZLE = (-35, -84)


def tube_body(d):
    """The tube, held nozzle up-left: its crimped end lies down right of the finger."""
    with d.group("rotate(-23 0 0)"):
        body = smooth([(-30, -40), (30, -40), (34, 60), (38, 104), (-38, 104), (-34, 60)], tension=0.35)
        d.shape(body, TUBE, TUBE_D, off=(-6, -5), hl=(rrect(-22, -30, 12, 110, 6), 0.45))
        d.shape(rrect(-42, 100, 84, 18, 5), "#f7f4ef", "#d9d2da", off=(-2, -2), sw=4)
        for x in range(-34, 40, 10):
            d.stroke("M%s,103 V115" % x, "#cfc6d0", 2)
        d.shape(rrect(-22, -8, 44, 56, 12), P.WHITE, "#e3eef0", off=(-2, -3), sw=3.5)
        d.fill(cross(0, 20, 17), P.RED)
        d.shape(ellipse(0, -40, 30, 8), TUBE_D, None, sw=4)


def tube_nozzle(d):
    with d.group("rotate(-23 0 0)"):
        d.shape(rrect(-16, -62, 32, 24, 6), "#ffffff", "#dde4ea", off=(-2, -2), sw=4)
        cone = smooth([(-12, -60), (12, -60), (6, -80), (4, -91), (-4, -91), (-6, -80)], tension=0.4)
        d.shape(cone, "#ffffff", "#dde4ea", off=(-2, -2), hl=(ellipse(-3, -74, 2, 8), 0.6), sw=4)


def tube_bead(d):
    x, y = TUBE_NOZZLE
    dab(d, x - 2, y - 4, 9)


TWEEZER_TIP = (-17, -40)


def tweezers_arm(d, side, closed):
    """One arm of the tweezers. The tips meet near TWEEZER_TIP up-left of the finger; the arms run
    down right to the joined end. side -1 is the arm behind, +1 the one in front."""
    tx, ty = TWEEZER_TIP
    gap = 0 if closed else 9
    # the arm as a long thin blade from the joined end (70, 150) to the tip, bowed outwards
    a = math.atan2(ty - 150, tx - 70)
    nx, ny = -math.sin(a), math.cos(a)
    end = (70, 150)
    mid = (26 + nx * (gap + 6) * side, 55 + ny * (gap + 6) * side)
    tip = (tx + nx * gap * side * 0.6, ty + ny * gap * side * 0.6)
    pts = [(end[0] + nx * 8 * side, end[1] + ny * 8 * side), (mid[0] + nx * 7 * side, mid[1] + ny * 7 * side),
           (tip[0] + nx * 3.5 * side, tip[1] + ny * 3.5 * side), (tip[0] - nx * 2 * side, tip[1] - ny * 2 * side),
           (mid[0] - nx * 2 * side, mid[1] - ny * 2 * side), (end[0], end[1])]
    col, col_d = (STEEL, STEEL_D) if side > 0 else ("#cfd7e3", "#9ea9ba")
    d.shape(smooth(pts, tension=0.6), col, col_d, off=(-2, -2), sw=4)
    if side > 0:
        # a grip of little ridges where the fingers press
        for k in range(4):
            px, py = mid[0] + 10 + k * 7 + nx * 2, mid[1] + 22 + k * 16 + ny * 2
            d.stroke("M%s,%s l%s,%s" % (px, py, nx * 6, ny * 6), "#9ea9ba", 2.5)
        d.shape(ellipse(end[0] - 2, end[1] - 2, 11, 9, 20), P.PINK, P.PINK_D, off=(-2, -2), sw=3.5)


def tweezers_thorn(d):
    """A pulled thorn held in the closed tips."""
    tx, ty = TWEEZER_TIP
    thorn(d, tx + 6, ty + 4, 200, 0.8)

"""Medical props drawn as icons: the seven treatment tools (used on the ailment pictures and
wherever a tool must be recognised at a glance), and the bumped head, whose ailment picture shows
the ailment itself (an ice bag alone reads as a bottle). Each draws centred on (cx, cy) about 2s
wide."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly, cross, heart, star


def plaster(d, cx, cy, s, rot=-35):
    """Adhesive plaster (scraped knee)."""
    with d.group("rotate(%s %s %s)" % (rot, cx, cy)):
        d.shape(rrect(cx - s, cy - s * 0.36, 2 * s, s * 0.72, s * 0.36), "#ffd6a8", "#f0b987",
                off=(-3, -3))
        d.shape(rrect(cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.6, s * 0.12), "#fff2e2", None, sw=3)
        for dx in (-0.7, -0.55, 0.55, 0.7):
            for dy in (-0.12, 0.12):
                d.fill(circle(cx + dx * s, cy + dy * s, s * 0.045), "#e0a877")


def eyedrop(d, cx, cy, s):
    """Eye-drop bottle with a falling drop."""
    body = rrect(cx - s * 0.42, cy - s * 0.2, s * 0.84, s * 1.05, s * 0.2)
    d.shape(body, "#7fd6ff", "#4fb4ea", off=(-4, -4), hl=(rrect(cx - s * 0.3, cy - s * 0.1, s * 0.16, s * 0.8, 4), 0.5))
    d.shape(rrect(cx - s * 0.26, cy - s * 0.02, s * 0.52, s * 0.4, 4), P.WHITE, None, sw=3)
    d.fill(cross(cx, cy + s * 0.18, s * 0.14), P.RED)
    d.shape(smooth([(cx - s * 0.22, cy - s * 0.2), (cx - s * 0.16, cy - s * 0.62), (cx, cy - s * 0.86),
                    (cx + s * 0.16, cy - s * 0.62), (cx + s * 0.22, cy - s * 0.2)], tension=0.7),
            "#ff9fc5", "#e774a6", off=(-2, -2))
    dx, dy = cx + s * 0.66, cy - s * 0.5
    d.shape("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        dx, dy - s * 0.26, dx + s * 0.2, dy, dx + s * 0.18, dy + s * 0.18, dx, dy + s * 0.2,
        dx - s * 0.18, dy + s * 0.18, dx - s * 0.2, dy, dx, dy - s * 0.26), "#8fd3ff", "#5fb6f0",
        off=(-2, -2), sw=3.5)


def icebag(d, cx, cy, s):
    """Ice bag with a cap (bumped head)."""
    bag = smooth([(cx - s * 0.9, cy + s * 0.1), (cx - s * 0.7, cy - s * 0.45), (cx - s * 0.2, cy - s * 0.62),
                  (cx + s * 0.2, cy - s * 0.62), (cx + s * 0.7, cy - s * 0.45), (cx + s * 0.9, cy + s * 0.1),
                  (cx + s * 0.55, cy + s * 0.62), (cx, cy + s * 0.76), (cx - s * 0.55, cy + s * 0.62)])
    d.shape(bag, "#6fb8ff", "#4a94e0", off=(-5, -5), hl=(ellipse(cx - s * 0.35, cy - s * 0.2, s * 0.2, s * 0.12, -30), 0.5))
    d.shape(rrect(cx - s * 0.32, cy - s * 0.98, s * 0.64, s * 0.4, s * 0.12), "#ff8a8a", "#e06666", off=(-2, -2))
    for k in range(3):
        x = cx - s * 0.22 + k * s * 0.22
        d.stroke("M%s,%s L%s,%s" % (x, cy - s * 0.9, x, cy - s * 0.66), "#c04d4d", 2.5)
    for ix, iy in ((-0.3, 0.25), (0.25, 0.1), (0.05, 0.45)):
        d.shape(rrect(cx + ix * s - s * 0.12, cy + iy * s - s * 0.12, s * 0.24, s * 0.24, 4),
                "#e9f7ff", None, sw=2.5)


def ry_top(s):
    return s * 0.64


def bumped_head(d, cx, cy, s):
    """A bear's head with a big pink bump on top and stars of pain (bumped head): read at a
    glance as the ailment, where an ice bag alone looks like a bottle."""
    fur, fur_d, light = "#b97e4f", "#98623a", "#f0d2aa"
    hx, hy = cx, cy + s * 0.34
    for ex in (-0.62, 0.62):
        d.shape(circle(hx + ex * s, hy - s * 0.5, s * 0.26), fur, fur_d, off=(-2, -2), sw=3.5)
        d.fill(circle(hx + ex * s, hy - s * 0.48, s * 0.13), "#e9a78d")
    head = ellipse(hx, hy, s * 0.8, ry_top(s))
    d.shape(head, fur, fur_d, off=(-4, -4), sw=4)
    d.shape(ellipse(hx, hy + s * 0.3, s * 0.36, s * 0.26), light, "#dcb485", off=(-2, -2), sw=3)
    d.fill(smooth([(hx - s * 0.12, hy + s * 0.16), (hx + s * 0.12, hy + s * 0.16), (hx, hy + s * 0.3)],
                  tension=0.7), P.OUTLINE)
    # eyes squeezed with the pain, a wobbly mouth
    for ex, k in ((-0.34, 1), (0.34, -1)):
        ecx = hx + ex * s
        d.stroke("M%s,%s L%s,%s L%s,%s" % (ecx - k * s * 0.12, hy - s * 0.14, ecx + k * s * 0.1, hy - s * 0.05,
                                           ecx - k * s * 0.12, hy + s * 0.04), P.OUTLINE, 3)
    d.stroke(smooth([(hx - s * 0.1, hy + s * 0.46), (hx, hy + s * 0.41), (hx + s * 0.1, hy + s * 0.46)],
                    closed=False), P.OUTLINE, 2.5)
    # the bump: a round pink swelling on the crown, outlined only where it stands out of the head
    bx, by, r = hx - s * 0.02, hy - ry_top(s) + s * 0.06, s * 0.36
    lump = circle(bx, by, r)
    with d.group(clip=head):
        d.fill(ellipse(bx, by + r * 0.6, r * 1.45, r * 0.7), "#e58a76", 0.55)
    d.shape(lump, "#f8a99c", "#e98a78", off=(-3, -3), sw=0)
    d.fill(ellipse(bx - r * 0.38, by - r * 0.42, r * 0.32, r * 0.18, -30), "#ffffff", 0.9)
    d.fill(circle(bx + r * 0.1, by - r * 0.62, r * 0.08), "#ffffff", 0.9)
    out = d.uid("out")
    d.defs.append('<clipPath id="%s"><path d="M0,0 H%s V%s H0 Z %s" clip-rule="evenodd"/></clipPath>'
                  % (out, cx * 4, cy * 4, head))
    d.raw('<g clip-path="url(#%s)">' % out)
    d.stroke(lump, P.OUTLINE, 4)
    d.raw("</g>")
    d.stroke(smooth([(bx - r * 0.8, by + r * 0.62), (bx, by + r * 0.98), (bx + r * 0.8, by + r * 0.62)], closed=False),
             "#c9705e", 2.5)
    for sx, sy, r in ((-0.64, -0.84, 0.2), (0.62, -0.8, 0.17)):
        d.shape(star(cx + sx * s, cy + sy * s, s * r, s * r * 0.48, round_k=0.7), P.YELLOW, P.YELLOW_D,
                off=(-1, -1), sw=2.5)


def tweezers(d, cx, cy, s, rot=30):
    """Tweezers holding a thorn."""
    with d.group("rotate(%s %s %s)" % (rot, cx, cy)):
        for sgn in (-1, 1):
            arm = smooth([(cx, cy - s * 0.95), (cx + sgn * s * 0.34, cy - s * 0.8),
                          (cx + sgn * s * 0.2, cy + s * 0.2), (cx + sgn * s * 0.07, cy + s * 0.84),
                          (cx + sgn * s * 0.01, cy + s * 0.8), (cx + sgn * s * 0.08, cy - s * 0.5)],
                         tension=0.6)
            d.shape(arm, "#e3e9f5", "#aab6cf", off=(-3 * sgn, -3), sw=4)
        d.shape(rrect(cx - s * 0.28, cy - s * 1.02, s * 0.56, s * 0.24, 7), P.ORANGE, P.ORANGE_D,
                off=(-2, -2), sw=4)
        d.shape(poly([(cx - s * 0.1, cy + s * 0.78), (cx + s * 0.1, cy + s * 0.78), (cx, cy + s * 1.2)]),
                "#4caf50", None, sw=3.5)


def thermometer(d, cx, cy, s, rot=35):
    with d.group("rotate(%s %s %s)" % (rot, cx, cy)):
        tube = rrect(cx - s * 0.2, cy - s * 1.0, s * 0.4, s * 1.55, s * 0.2)
        d.shape(tube, P.WHITE, "#d6dcee", off=(-3, -3))
        d.fill(rrect(cx - s * 0.08, cy - s * 0.45, s * 0.16, s * 1.1, s * 0.08), P.RED)
        d.shape(circle(cx, cy + s * 0.68, s * 0.32), P.RED, P.RED_D, off=(-3, -3))
        for k in range(5):
            y = cy - s * 0.8 + k * s * 0.22
            d.stroke("M%s,%s L%s,%s" % (cx + s * 0.1, y, cx + s * 0.2, y), P.OUTLINE, 2.5)


def syringe(d, cx, cy, s, rot=-40):
    with d.group("rotate(%s %s %s)" % (rot, cx, cy)):
        d.stroke("M%s,%s L%s,%s" % (cx, cy - s * 0.6, cx, cy - s * 1.15), P.OUTLINE, 6)
        d.stroke("M%s,%s L%s,%s" % (cx, cy - s * 0.6, cx, cy - s * 1.12), "#c9d2e6", 2.5)
        barrel = rrect(cx - s * 0.26, cy - s * 0.62, s * 0.52, s * 1.1, s * 0.08)
        d.shape(barrel, "#e3f6ff", "#b9e1f5", off=(-3, -3))
        d.fill(rrect(cx - s * 0.2, cy - s * 0.2, s * 0.4, s * 0.62, s * 0.05), "#9be7a5")
        for k in range(4):
            y = cy - s * 0.48 + k * s * 0.2
            d.stroke("M%s,%s L%s,%s" % (cx - s * 0.26, y, cx - s * 0.1, y), P.OUTLINE, 2.5)
        d.shape(rrect(cx - s * 0.42, cy + s * 0.46, s * 0.84, s * 0.14, 4), "#ffb3d1", None, sw=3.5)
        d.shape(rrect(cx - s * 0.08, cy + s * 0.6, s * 0.16, s * 0.34, 3), "#ffb3d1", None, sw=3.5)
        d.shape(rrect(cx - s * 0.3, cy + s * 0.92, s * 0.6, s * 0.14, 4), "#ff7fb0", None, sw=3.5)


def mosquito(d, cx, cy, s):
    """A small cartoon mosquito (not scary: round body, big eyes)."""
    for sgn in (-1, 1):
        d.shape(ellipse(cx + sgn * s * 0.38, cy - s * 0.42, s * 0.36, s * 0.2, sgn * 35), "#e8f6ff", None,
                sw=3.5)
    for k, lx in enumerate((-0.3, 0.0, 0.3)):
        d.stroke(smooth([(cx + lx * s, cy + s * 0.1), (cx + lx * s * 1.6, cy + s * 0.5),
                         (cx + lx * s * 2.0, cy + s * 0.8)], closed=False), P.OUTLINE, 3)
    d.shape(ellipse(cx - s * 0.1, cy + s * 0.05, s * 0.46, s * 0.28, 15), "#8a7bb8", "#6d5f9c", off=(-2, -2))
    for k in (-0.3, 0.0):
        d.stroke("M%s,%s L%s,%s" % (cx + (k - 0.02) * s, cy - s * 0.18, cx + (k + 0.06) * s, cy + s * 0.3),
                 "#b8aee0", 3)
    d.shape(circle(cx + s * 0.42, cy - s * 0.12, s * 0.24), "#a898d8", "#8a7bb8", off=(-2, -2))
    d.stroke("M%s,%s L%s,%s" % (cx + s * 0.6, cy - s * 0.02, cx + s * 0.98, cy + s * 0.22), P.OUTLINE, 3.5)
    d.fill(circle(cx + s * 0.46, cy - s * 0.16, s * 0.1), P.WHITE)
    d.fill(circle(cx + s * 0.48, cy - s * 0.15, s * 0.06), P.EYE)


def ointment(d, cx, cy, s, rot=-20):
    """Ointment tube (mosquito bites, thorns)."""
    with d.group("rotate(%s %s %s)" % (rot, cx, cy)):
        tube = smooth([(cx - s * 0.34, cy - s * 0.55), (cx + s * 0.34, cy - s * 0.55), (cx + s * 0.3, cy + s * 0.6),
                       (cx + s * 0.42, cy + s * 0.8), (cx - s * 0.42, cy + s * 0.8), (cx - s * 0.3, cy + s * 0.6)],
                      tension=0.3)
        d.shape(tube, P.WHITE, "#d6dcee", off=(-3, -3))
        d.fill(rrect(cx - s * 0.28, cy - s * 0.1, s * 0.56, s * 0.4, 4), P.GREEN)
        d.fill(cross(cx, cy + s * 0.1, s * 0.13), P.WHITE)
        d.shape(rrect(cx - s * 0.2, cy - s * 0.85, s * 0.4, s * 0.32, 5), P.BLUE, P.BLUE_D, off=(-2, -2))


TOOLS = {1: plaster, 2: eyedrop, 3: icebag, 4: tweezers, 5: thermometer, 6: syringe, 7: mosquito}
DISC = {1: "#ffe3cf", 2: "#d7f1ff", 3: "#dbe8ff", 4: "#e2f6d9", 5: "#ffe0e0", 6: "#efe3ff", 7: "#fff2c9"}
RING = {1: "#ffb98a", 2: "#8fd0f5", 3: "#9db9f2", 4: "#9ed38a", 5: "#ff9e9e", 6: "#c3a8f2", 7: "#f5cf6a"}

"""The bumped-head treatment's pieces: the ice bag (drawn here once, used by the dragged bag's
rig and by the ice-bag bone of the patient, so both look alike) and the dotted outline that
shows where the bag goes: a dashed ring round the bump, 120 x 111 points like the target area
the release is tested against (drawn at scale 1, centred on the bump)."""

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, star

BAG = "#74bdf8"
BAG_D = "#4a94e0"
CAP = "#ff8a8a"
CAP_D = "#e06666"


def bag(d, cx, cy, w, h, draped=False):
    """An ice bag of about w x h (cap included) centred on (cx, cy); draped: flattened and
    widened, as it lies over a head."""
    top = cy - h / 2
    cap_h = h * 0.22
    body_top = top + cap_h * 0.7
    bw = w / 2
    bh = h - cap_h * 0.7
    if draped:
        pts = [(cx - bw * 0.55, body_top), (cx + bw * 0.55, body_top), (cx + bw * 0.95, body_top + bh * 0.45),
               (cx + bw, body_top + bh * 0.9), (cx + bw * 0.5, body_top + bh * 0.8), (cx, body_top + bh * 0.95),
               (cx - bw * 0.5, body_top + bh * 0.8), (cx - bw, body_top + bh * 0.85),
               (cx - bw * 0.95, body_top + bh * 0.42)]
    else:
        pts = [(cx - bw * 0.45, body_top), (cx + bw * 0.45, body_top), (cx + bw * 0.92, body_top + bh * 0.35),
               (cx + bw * 0.95, body_top + bh * 0.7), (cx + bw * 0.55, body_top + bh * 0.97), (cx, body_top + bh),
               (cx - bw * 0.55, body_top + bh * 0.97), (cx - bw * 0.95, body_top + bh * 0.7),
               (cx - bw * 0.92, body_top + bh * 0.35)]
    sh = smooth(pts, tension=0.9)
    d.shape(sh, BAG, BAG_D, off=(-7, -7),
            hl=(ellipse(cx - bw * 0.4, body_top + bh * 0.32, bw * 0.22, bh * 0.12, -30), 0.55))
    with d.group(clip=sh):
        for ix, iy, r in ((-0.42, 0.58, 0), (0.1, 0.42, 12), (0.46, 0.64, -10), (-0.04, 0.78, 6)):
            x, y = cx + ix * bw, body_top + iy * bh
            s = min(bw, bh) * 0.2
            with d.group("rotate(%s %s %s)" % (r, x, y)):
                d.shape(rrect(x - s, y - s, 2 * s, 2 * s, s * 0.35), "#e6f6ff", "#c2e4fa", off=(-2, -2), sw=3,
                        outline="#3f86cf")
    d.stroke(sh, P.OUTLINE, 5.5)
    # the cap with its ridges
    cw = w * 0.34
    d.shape(rrect(cx - cw / 2, top, cw, cap_h, cap_h * 0.3), CAP, CAP_D, off=(-2, -3), sw=5)
    for k in range(4):
        x = cx - cw * 0.3 + k * cw * 0.2
        d.stroke("M%s,%s V%s" % (x, top + cap_h * 0.22, top + cap_h * 0.8), "#c04d4d", 3)
    d.shape(rrect(cx - cw * 0.62, top + cap_h * 0.78, cw * 1.24, cap_h * 0.32, cap_h * 0.16), "#ffb0b0", CAP,
            off=(-1, -2), sw=4.5)


def frost(d, cx, cy, r):
    d.fill(star(cx, cy, r, r * 0.32, n=4, rot=-90), "#ffffff")


def outline(d):
    """Where the ice bag goes: a dashed white ring with a dark edge and a faint icy fill."""
    cx, cy = 60, 55.5
    ring = ellipse(cx, cy, 53, 48)
    d.fill(ring, "#dff3ff", 0.35)
    d.stroke(ring, P.OUTLINE, 8, dash="13 10", opacity=0.5)
    d.stroke(ring, "#ffffff", 5, dash="13 10")
    for x, y, r in ((cx - 26, cy - 18, 7), (cx + 24, cy + 16, 6), (cx + 20, cy - 24, 4.5)):
        frost(d, x, y, r)


def pictures():
    return [("bump_outline.png", (0, 0, 120, 111), outline, False)]

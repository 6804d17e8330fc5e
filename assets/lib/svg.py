"""Small SVG drawing kit in the game's style.

Pictures are written in design points, y down (SVG's own convention); rasterising multiplies by
4/3 (see raster.py). `Doc.shape` gives the house look: a base fill, a two-tone shade crescent
(the shape filled with the shade colour, then the base colour laid over it shifted towards the
light, both clipped to the shape), an optional soft highlight, and a bold rounded outline."""

import math
from contextlib import contextmanager

from . import palette as P

OUT_W = 5.0  # standard outline width in points for characters


def f(n):
    """Compact, stable number formatting for path data."""
    s = "%.2f" % n
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return f(p[0]) + "," + f(p[1])


def smooth(points, closed=True, tension=1.0):
    """A smooth curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(pt(p) for p in points) + (" Z" if closed else "")
    d = ["M" + pt(points[0])]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C" + pt(c1) + " " + pt(c2) + " " + pt(p2))
    if closed:
        d.append("Z")
    return " ".join(d)


def ellipse(cx, cy, rx, ry=None, rot=0.0):
    """Ellipse as a path (so it can be shaded and clipped like any other shape)."""
    ry = rx if ry is None else ry
    k = 0.5523
    pts = [(rx, 0), (0, ry), (-rx, 0), (0, -ry)]
    c = math.cos(math.radians(rot))
    s = math.sin(math.radians(rot))

    def tr(x, y):
        return (cx + x * c - y * s, cy + x * s + y * c)

    ctl = [
        ((rx, ry * k), (rx * k, ry)),
        ((-rx * k, ry), (-rx, ry * k)),
        ((-rx, -ry * k), (-rx * k, -ry)),
        ((rx * k, -ry), (rx, -ry * k)),
    ]
    d = "M" + pt(tr(*pts[0]))
    for i in range(4):
        a, b = ctl[i]
        e = pts[(i + 1) % 4]
        d += " C" + pt(tr(*a)) + " " + pt(tr(*b)) + " " + pt(tr(*e))
    return d + " Z"


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (
        "M%s H%s A%s,%s 0 0 1 %s V%s A%s,%s 0 0 1 %s H%s A%s,%s 0 0 1 %s V%s A%s,%s 0 0 1 %s Z"
        % (
            pt((x + r, y)), f(x + w - r), f(r), f(r), pt((x + w, y + r)), f(y + h - r),
            f(r), f(r), pt((x + w - r, y + h)), f(x + r), f(r), f(r), pt((x, y + h - r)),
            f(y + r), f(r), f(r), pt((x + r, y)),
        )
    )


def poly(points, closed=True):
    return "M" + " L".join(pt(p) for p in points) + (" Z" if closed else "")


def star(cx, cy, r_out, r_in, n=5, rot=-90.0, round_k=0.0):
    """Star polygon; round_k > 0 rounds its tips by passing the points through `smooth`."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_k > 0:
        return smooth(pts, True, round_k)
    return poly(pts)


def heart(cx, cy, s):
    """A plump heart of width about 2s centred on (cx, cy)."""
    return (
        "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z"
        % (
            pt((cx, cy + s * 0.95)),
            pt((cx - s * 0.55, cy + s * 0.55)), pt((cx - s * 1.05, cy + s * 0.1)),
            pt((cx - s * 0.98, cy - s * 0.35)),
            pt((cx - s * 0.9, cy - s * 0.95)), pt((cx - s * 0.2, cy - s * 1.0)),
            pt((cx, cy - s * 0.45)),
            pt((cx + s * 0.2, cy - s * 1.0)), pt((cx + s * 0.9, cy - s * 0.95)),
            pt((cx + s * 0.98, cy - s * 0.35)),
            pt((cx + s * 1.05, cy + s * 0.1)), pt((cx + s * 0.55, cy + s * 0.55)),
            pt((cx, cy + s * 0.95)),
        )
    )


def cross(cx, cy, s, t=0.36, r=0.12):
    """A rounded medical cross of size 2s."""
    a = s * t
    rr = s * r
    return " ".join([rrect(cx - a, cy - s, 2 * a, 2 * s, rr), rrect(cx - s, cy - a, 2 * s, 2 * a, rr)])


def mirror_x(points, axis=0.0):
    return [(2 * axis - x, y) for x, y in points]


class Doc:
    """One SVG picture being drawn. Ids for clip paths are numbered per picture, so the same
    source always gives the same text."""

    def __init__(self):
        self.defs = []
        self.body = []
        self._n = 0

    def uid(self, prefix="c"):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def raw(self, s):
        self.body.append(s)

    @contextmanager
    def group(self, transform=None, opacity=None, clip=None):
        attrs = ""
        if transform:
            attrs += ' transform="%s"' % transform
        if opacity is not None:
            attrs += ' opacity="%s"' % f(opacity)
        if clip:
            cid = self.clip(clip)
            attrs += ' clip-path="url(#%s)"' % cid
        self.body.append("<g%s>" % attrs)
        yield
        self.body.append("</g>")

    def clip(self, d):
        cid = self.uid("clip")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def fill(self, d, color, opacity=None, rule=None):
        extra = ""
        if opacity is not None:
            extra += ' fill-opacity="%s"' % f(opacity)
        if rule:
            extra += ' fill-rule="%s"' % rule
        self.body.append('<path d="%s" fill="%s"%s/>' % (d, color, extra))

    def stroke(self, d, color=P.OUTLINE, width=OUT_W, opacity=None, cap="round", dash=None):
        extra = ""
        if opacity is not None:
            extra += ' stroke-opacity="%s"' % f(opacity)
        if dash:
            extra += ' stroke-dasharray="%s"' % dash
        self.body.append(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
            'stroke-linejoin="round"%s/>' % (d, color, f(width), cap, extra)
        )

    def shape(self, d, base, shade=None, off=(-5, -6), hl=None, outline=P.OUTLINE, sw=OUT_W,
              rule=None):
        """The house look. `off` is where the lit copy of the shape is shifted (up and left by
        default, so the shade crescent falls lower right). `hl` = (path, opacity) adds a soft
        highlight clipped to the shape."""
        if shade or hl:
            cid = self.clip(d)
        if shade:
            self.fill(d, shade, rule=rule)
            self.body.append(
                '<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s,%s)"%s/></g>'
                % (cid, d, base, f(off[0]), f(off[1]), ' fill-rule="%s"' % rule if rule else "")
            )
        else:
            self.fill(d, base, rule=rule)
        if hl:
            hd, ho = hl
            self.body.append(
                '<g clip-path="url(#%s)"><path d="%s" fill="#ffffff" fill-opacity="%s"/></g>'
                % (cid, hd, f(ho))
            )
        if outline and sw > 0:
            self.stroke(d, outline, sw)

    def svg(self, box, scale=4.0 / 3.0):
        """The picture as SVG text; `box` = (x, y, w, h) in points, rendered at `scale` px/pt."""
        x, y, w, h = box
        pw, ph = int(math.floor(w * scale + 1e-6)), int(math.floor(h * scale + 1e-6))
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
            "<defs>%s</defs>%s</svg>\n"
            % (pw, ph, f(x), f(y), f(w), f(h), "".join(self.defs), "".join(self.body))
        )

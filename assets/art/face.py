"""Faces shared by every character, so the whole cast has the same big friendly eyes and the
same mouths. All sizes in points; (cx, cy) is the centre of the feature."""

from lib import palette as P
from lib.svg import circle, ellipse, smooth, OUT_W


def eye(d, cx, cy, r, look=(0.15, 0.1), style="open", lid=None):
    """One eye of radius r. style: open, closed (happy arc), blink (flat line), sad (open
    with a drooping lid), squint (tight arc, pain), wide (small pupil, surprise)."""
    if style == "closed":
        d.stroke(smooth([(cx - r * 0.85, cy + r * 0.15), (cx, cy - r * 0.55),
                         (cx + r * 0.85, cy + r * 0.15)], closed=False), P.EYE, r * 0.42)
        return
    if style == "blink":
        d.stroke(smooth([(cx - r * 0.85, cy + r * 0.05), (cx, cy + r * 0.25),
                         (cx + r * 0.85, cy + r * 0.05)], closed=False), P.EYE, r * 0.38)
        return
    if style == "squint":
        d.stroke(smooth([(cx - r * 0.8, cy - r * 0.45), (cx + r * 0.55, cy),
                         (cx - r * 0.8, cy + r * 0.45)], closed=False), P.EYE, r * 0.36)
        return
    # white of the eye, outlined
    d.shape(ellipse(cx, cy, r * 0.86, r), P.WHITE, P.SHADE_WHITE, off=(-r * 0.12, -r * 0.16),
            sw=max(2.5, r * 0.2))
    lx, ly = look
    pr = r * (0.42 if style == "wide" else 0.62)
    px, py = cx + lx * r, cy + ly * r
    d.fill(ellipse(px, py, pr * 0.92, pr), P.EYE)
    d.fill(circle(px - pr * 0.32, py - pr * 0.38, pr * 0.34), P.EYE_SHINE)
    d.fill(circle(px + pr * 0.35, py + pr * 0.35, pr * 0.15), P.EYE_SHINE)
    if style == "sad" or lid:
        # a lid in the face colour covering the top, slanted down towards the outside
        col = lid or P.SHADE_WHITE
        d.raw('<g clip-path="url(#%s)">' % d.clip(ellipse(cx, cy, r * 0.86, r)))
        d.fill(smooth([(cx - r * 1.2, cy - r * 1.4), (cx + r * 1.2, cy - r * 1.4),
                       (cx + r * 1.2, cy - r * 0.2), (cx - r * 1.2, cy - r * 0.55)]), col)
        d.raw("</g>")
        d.stroke(smooth([(cx - r * 0.95, cy - r * 0.5), (cx, cy - r * 0.42),
                         (cx + r * 0.95, cy - r * 0.15)], closed=False), P.OUTLINE,
                 max(2.5, r * 0.2))
        d.stroke(ellipse(cx, cy, r * 0.86, r), P.OUTLINE, max(2.5, r * 0.2))


def brow(d, cx, cy, w, tilt=0.0, width=4.5, color=P.OUTLINE):
    """tilt > 0 raises the outer end (worried when mirrored pairs tilt up inwards)."""
    d.stroke(smooth([(cx - w / 2, cy + tilt), (cx, cy - w * 0.12), (cx + w / 2, cy - tilt)],
                    closed=False), color, width)


def mouth(d, cx, cy, w, style="smile"):
    """Mouth of width w. style: smile, grin (open smile with tongue), open (talking), o
    (asking / surprise), sad (frown), wail (open frown), ouch (wobbly)."""
    sw = max(3.5, w * 0.12)
    if style == "smile":
        d.stroke(smooth([(cx - w / 2, cy - w * 0.08), (cx, cy + w * 0.28), (cx + w / 2, cy - w * 0.08)],
                        closed=False), P.OUTLINE, sw)
        return
    if style == "sad":
        d.stroke(smooth([(cx - w / 2, cy + w * 0.2), (cx, cy - w * 0.12), (cx + w / 2, cy + w * 0.2)],
                        closed=False), P.OUTLINE, sw)
        return
    if style == "ouch":
        pts = [(cx - w / 2, cy + w * 0.05), (cx - w / 4, cy - w * 0.1), (cx, cy + w * 0.08),
               (cx + w / 4, cy - w * 0.1), (cx + w / 2, cy + w * 0.05)]
        d.stroke(smooth(pts, closed=False), P.OUTLINE, sw)
        return
    if style == "grin":
        shape = smooth([(cx - w / 2, cy - w * 0.1), (cx, cy - w * 0.02), (cx + w / 2, cy - w * 0.1),
                        (cx + w * 0.3, cy + w * 0.35), (cx, cy + w * 0.48), (cx - w * 0.3, cy + w * 0.35)])
        d.fill(shape, P.MOUTH)
        d.raw('<g clip-path="url(#%s)">' % d.clip(shape))
        d.fill(ellipse(cx, cy + w * 0.5, w * 0.3, w * 0.2), P.TONGUE)
        d.raw("</g>")
        d.stroke(shape, P.OUTLINE, sw)
        return
    if style == "open":
        shape = ellipse(cx, cy + w * 0.08, w * 0.32, w * 0.26)
    elif style == "o":
        shape = ellipse(cx, cy + w * 0.05, w * 0.18, w * 0.22)
    elif style == "wail":
        shape = smooth([(cx - w * 0.4, cy + w * 0.3), (cx, cy - w * 0.12), (cx + w * 0.4, cy + w * 0.3),
                        (cx, cy + w * 0.42)])
    else:
        raise ValueError(style)
    d.fill(shape, P.MOUTH)
    d.raw('<g clip-path="url(#%s)">' % d.clip(shape))
    d.fill(ellipse(cx, cy + w * 0.38, w * 0.22, w * 0.14), P.TONGUE)
    d.raw("</g>")
    d.stroke(shape, P.OUTLINE, sw)


def blush(d, cx, cy, r, opacity=0.55):
    d.fill(ellipse(cx, cy, r, r * 0.62), P.BLUSH, opacity)

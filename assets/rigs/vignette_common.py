"""Shared pieces of the seven injury vignettes: a memory frame (a scene inside a soft cloud
border with two thought dots towards the patient), and the patient animal placed inside it.

Each vignette is composed in scene coordinates around a 540 x 360 frame centred on the origin,
then `reframe` zooms into it and draws it in the frame the player sees: FW x FH points at design
scale 1 (the lobby shows vignettes at 0.8: 528 x 259 on screen), placed so that on every screen it
spans the band above the doctor's head once he has stepped forward (his head reaches y 346) and
below the top edge, from cx - 309 to cx + 219. The registration point is where the lobby puts the
vignette (the patient's place plus the vignette's offset), so the frame is drawn away from it by
an amount that depends on the vignette's offset (PLACES)."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect
from art import animals as A

FW, FH = 660, 324  # the frame shown
SW, SH = 540, 360  # the scene composed
BOX = (-282, -204, 564, 450)  # the scene's canvas, before reframing
INNER = rrect(-SW / 2 + 14, -SH / 2 + 14, SW - 28, SH - 28, 40)

# The vignette's offset from the patient's place, by vignette (the lobby's table), and where the
# frame's centre goes on screen, relative to the patient's place (cx + 150, cy - 200) in design
# points: (cx - 45, 493).
PLACES = {1: (-180, 180), 2: (-180, 255), 3: (-200, 280), 4: (-200, 280), 5: (-200, 280), 6: (-180, 280),
          7: (-200, 280)}
FRAME_FROM_PLACE = (-195, 373)
SHOWN_SCALE = 0.8


def frame_centre(k):
    """The frame's centre for vignette k in its own coordinates (design points at scale 1, y down)."""
    dx, dy = PLACES[k]
    return ((FRAME_FROM_PLACE[0] - dx) / SHOWN_SCALE, -(FRAME_FROM_PLACE[1] - dy) / SHOWN_SCALE)


def reframe(k, bones, draw, movements, focus=(0, 20), zoom=1.3):
    """Vignette k's rig, zoomed: the scene point `focus` goes to the frame's centre, everything
    grows by `zoom` around it (figures, props and how far they move), the scene is clipped to the
    new frame's inside and the frame part draws the new frame. Returns BOX, BONES, draw and
    movements for the rig module."""
    cx, cy = frame_centre(k)

    def at(p):
        return (cx + zoom * (p[0] - focus[0]), cy + zoom * (p[1] - focus[1]))

    moved = [(b[0], b[1], at(b[2])) + tuple(b[3:]) for b in bones]
    moved.append(("dots", None, (cx + FW / 2 - 20, cy + FH / 2 + 36), 91, ["dots"]))
    transform = "translate(%s %s) scale(%s) translate(%s %s)" % (cx, cy, zoom, -focus[0], -focus[1])

    def new_draw(d, part, costume):
        if part == "frame":
            with d.group("translate(%s %s)" % (cx, cy)):
                cloud_ring(d, dots=False)
        elif part == "dots":
            with d.group("translate(%s %s)" % (cx, cy)):
                thought_dots(d)
        elif part == "scene":
            with d.group(clip=rrect(cx - FW / 2 + 14, cy - FH / 2 + 14, FW - 28, FH - 28, 40)):
                with d.group(transform):
                    _UNCLIPPED[0] = True
                    draw(d, part, costume)
                    _UNCLIPPED[0] = False
        else:
            with d.group(transform):
                draw(d, part, costume)

    def new_movements():
        out = movements()
        for mv in out:
            for track in mv.tracks.values():
                for vals, _ in track.values():
                    for key in ("x", "y"):
                        if key in vals:
                            vals[key] *= zoom
        return out

    box = (cx - FW / 2 - 24, cy - FH / 2 - 24, FW + 48, FH + 90)
    return box, moved, new_draw, new_movements


_UNCLIPPED = [False]


def cloud_ring(d, dots=True):
    """Scalloped white border around the scene, drawn above everything else; the thought dots with
    it unless they are a part of their own."""
    pts = []
    n = 48
    for i in range(n):
        t = i / float(n)
        # walk round a rounded rectangle
        a = 2 * math.pi * t
        x = math.cos(a)
        y = math.sin(a)
        # superellipse for a rounded-rect feel
        e = 0.35
        sx = math.copysign(abs(x) ** e, x) * (FW / 2 + 6)
        sy = math.copysign(abs(y) ** e, y) * (FH / 2 + 6)
        bump = 9 if i % 2 == 0 else -3
        pts.append((sx + x * bump, sy + y * bump))
    outer = smooth(pts, tension=1.0)
    ring = outer + " " + rrect(-FW / 2 + 14, -FH / 2 + 14, FW - 28, FH - 28, 40)
    d.fill(ring, P.WHITE, rule="evenodd")
    d.stroke(outer, P.OUTLINE, 6)
    d.stroke(rrect(-FW / 2 + 14, -FH / 2 + 14, FW - 28, FH - 28, 40), P.OUTLINE, 4)
    if dots:
        thought_dots(d)


def thought_dots(d):
    """Two dots trailing from the frame's lower right corner down towards the patient's head."""
    for cx, cy, r in ((FW / 2 - 30, FH / 2 + 26, 13), (FW / 2 - 4, FH / 2 + 50, 8)):
        d.shape(circle(cx, cy, r), P.WHITE, "#e7eef8", off=(-2, -2), sw=4.5)


def scene_fill(d, draw_scene):
    if _UNCLIPPED[0]:  # reframe clips it to the frame shown
        draw_scene(d)
        return
    with d.group(clip=INNER):
        draw_scene(d)


class Placed:
    """The patient animal of costume `a` drawn at scale k with its feet at (x, y)."""

    def __init__(self, a, k, x, y, prefix=""):
        self.a, self.k, self.x, self.y, self.prefix = a, k, x, y, prefix

    def joint(self, name):
        jx, jy = A.JOINTS[name]
        return (self.x + jx * self.k, self.y + jy * self.k)

    def draw(self, d, part):
        with d.group("translate(%s,%s) scale(%s)" % (self.x, self.y, self.k)):
            A.draw_part(d, self.a, part)

    def bones(self, z0=30, root=None):
        j = self.joint
        p = self.prefix
        return [
            (p + "tail", p + "body", j("tail"), z0 + 2, [p + "tail"]),
            (p + "legL", root, j("legL"), z0 + 4, [p + "legL"]),
            (p + "legR", root, j("legR"), z0 + 5, [p + "legR"]),
            (p + "body", root, j("body"), z0 + 10, [p + "body"]),
            (p + "armL", p + "body", j("armL"), z0 + 8, [p + "armL"]),
            (p + "head", p + "body", j("head"), z0 + 20, [p + "head"]),
            (p + "eyes", p + "head", j("eyes"), z0 + 22, [p + "eyes_" + s for s in A.EYE_STYLES]),
            (p + "mouth", p + "head", j("mouth"), z0 + 22, [p + "mouth_" + s for s in A.MOUTH_STYLES]),
            (p + "armR", p + "body", j("armR"), z0 + 24, [p + "armR"]),
        ]

    def owns(self, part):
        return part.startswith(self.prefix) and part[len(self.prefix):] in (
            ["tail", "legL", "legR", "body", "armL", "armR", "head"]
            + ["eyes_" + s for s in A.EYE_STYLES] + ["mouth_" + s for s in A.MOUTH_STYLES])


E = {s: i for i, s in enumerate(A.EYE_STYLES)}
M = {s: i for i, s in enumerate(A.MOUTH_STYLES)}


def ground(d, y, col, col_d):
    d.fill("M%s,%s H%s V%s H%s Z" % (-FW, y, FW, FH, -FW), col)
    d.stroke("M%s,%s H%s" % (-FW, y, FW), col_d, 4)


def bush(d, cx, cy, s, col=P.GREEN, col_d=P.GREEN_D, berries=None):
    pts = []
    for i in range(9):
        a = math.pi + i * math.pi / 8
        r = s * (1.0 if i % 2 == 0 else 0.82)
        pts.append((cx + r * math.cos(a) * 1.3, cy + r * math.sin(a)))
    pts += [(cx + s * 1.3, cy + s * 0.2), (cx - s * 1.3, cy + s * 0.2)]
    d.shape(smooth(pts, tension=0.8), col, col_d, off=(-4, -5))
    if berries:
        for bx, by in berries:
            d.shape(circle(cx + bx * s, cy + by * s, s * 0.08), P.RED, None, sw=2.5)


def cloud(d, cx, cy, s, col="#ffffff", op=1.0):
    d.fill(smooth([(cx - 60 * s, cy + 14 * s), (cx - 44 * s, cy - 12 * s), (cx - 16 * s, cy - 26 * s),
                   (cx + 14 * s, cy - 30 * s), (cx + 44 * s, cy - 14 * s), (cx + 60 * s, cy + 14 * s)]), col, op)


def standard_idle_bits(mv, p=""):
    """Breathing and blinking for an animal that is not doing anything else."""
    from lib import moves
    moves.breathe(mv, p + "body", 0.02)

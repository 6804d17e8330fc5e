"""Shared pieces of the seven injury vignettes: a memory frame (a scene inside a soft cloud
border with two thought dots towards the patient), and the patient animal placed inside it.

A vignette's registration point is the centre of its frame. Frames are 540 x 360 points at
design scale 1 (the lobby shows them at 0.8, 432 x 288 on screen)."""

import math

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect
from art import animals as A

FW, FH = 540, 360
BOX = (-282, -204, 564, 450)  # frame plus the thought dots below right
INNER = rrect(-FW / 2 + 14, -FH / 2 + 14, FW - 28, FH - 28, 40)


def cloud_ring(d):
    """Scalloped white border around the scene, drawn above everything else."""
    pts = []
    n = 40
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
    for cx, cy, r in ((FW / 2 - 30, FH / 2 + 26, 13), (FW / 2 - 4, FH / 2 + 50, 8)):
        d.shape(circle(cx, cy, r), P.WHITE, "#e7eef8", off=(-2, -2), sw=4.5)


def scene_fill(d, draw_scene):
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

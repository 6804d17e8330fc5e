"""Waiting-room figure 1: a wooden wall clock with a swinging pendulum and a smiling face.

Registration point at the centre of the dial. Movement: idle (pendulum swings, the clock rocks
on its nail, its eyes follow the pendulum)."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import face

NAME = "lobby_clock"
K = 0.8
BOX = (-48, -57, 96, 141)

BONES = [(n, p, (j[0] * K, j[1] * K), z, parts) for n, p, j, z, parts in [
    ("case", None, (0, -60), 5, ["case"]),
    ("pendulum", "case", (0, 40), 6, ["pendulum"]),
    ("eyes", "case", (0, -8), 8, ["eyes_l", "eyes_r", "eyes_blink"]),
    ("hands", "case", (0, 0), 9, ["hands"]),
]]


def draw(d, part, costume):
    with d.group("scale(%s)" % K):
        draw_unscaled(d, part)


def draw_unscaled(d, part):
    if part == "case":
        d.shape(poly([(-46, -30), (0, -68), (46, -30)]), P.WOOD_D, P.darker(P.WOOD_D, 0.15), off=(-2, -3), sw=4.5)
        d.shape(rrect(-46, -36, 92, 120, 20), P.WOOD, P.WOOD_D, off=(-4, -5))
        d.shape(circle(0, 0, 34), P.CREAM, P.CREAM_D, off=(-3, -4), sw=4.5)
        for k in range(12):
            import math
            a = math.radians(k * 30)
            r0 = 27 if k % 3 else 24
            d.stroke("M%s,%s L%s,%s" % (r0 * math.sin(a), -r0 * math.cos(a), 30 * math.sin(a), -30 * math.cos(a)),
                     P.OUTLINE_SOFT, 3)
        d.shape(rrect(-26, 44, 52, 34, 10), "#c9eaff", None, sw=4)
        face.blush(d, -20, 12, 6)
        face.blush(d, 20, 12, 6)
        d.stroke(smooth([(-8, 18), (0, 23), (8, 18)], closed=False), P.OUTLINE, 3)
    elif part == "pendulum":
        d.stroke("M0,40 L0,84", P.OUTLINE, 7)
        d.stroke("M0,40 L0,84", "#f0b13a", 3)
        d.shape(circle(0, 90, 12), P.YELLOW, P.YELLOW_D, off=(-2, -3), sw=4)
    elif part.startswith("eyes"):
        look = {"eyes_l": (-0.3, 0.1), "eyes_r": (0.3, 0.1)}.get(part, (0, 0))
        style = "blink" if part == "eyes_blink" else "open"
        for ex in (-12, 12):
            face.eye(d, ex, -8, 8, look=look, style=style)
    elif part == "hands":
        d.stroke("M0,0 L0,-22", P.OUTLINE, 4.5)
        d.stroke("M0,0 L15,6", P.OUTLINE, 4.5)
        d.fill(circle(0, 0, 4), P.RED)


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=6)
    mv.keys("pendulum", [(0, dict(rot=-16)), (24, dict(rot=16)), (48, dict(rot=-16))])
    mv.keys("case", [(0, dict(rot=1.5)), (24, dict(rot=-1.5)), (48, dict(rot=1.5))])
    mv.key("eyes", 0, "step", d=1).key("eyes", 24, "step", d=0).key("eyes", 40, "step", d=2) \
      .key("eyes", 43, "step", d=0).key("eyes", 48, "step", d=1)
    return [mv]

"""Waiting-room figure 3: an aquarium on its stand, two fish swimming to and fro, seaweed and
bubbles. The registration point stays where the game puts it; the aquarium itself is drawn at
SIZE of its full size and narrowed to NARROW of its width, SHIFT points to its right and a little
lower (svg axes): in the room's far right corner (background x 1263-1332, standing back against the
wall), which only screens of 2:1 and wider show, whole, below the ailment-list button. Narrower
screens lose all of it rather than half. Movement: idle."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, poly

NAME = "lobby_aquarium"
SHIFT = (132, 8)
SIZE = 0.45
NARROW = 0.68  # the tank and its stand, not the fish
BOX = (SHIFT[0] - 34, SHIFT[1] - 89, 69, 102)

BONES = [(n, p, (j[0] * SIZE + SHIFT[0], j[1] * SIZE + SHIFT[1]), z, parts) for n, p, j, z, parts in [
    ("stand", None, (0, 0), 1, ["stand"]),
    ("tank", None, (0, -60), 2, ["water"]),
    ("weedL", "tank", (-48, -70), 3, ["weedL"]),
    ("weedR", "tank", (42, -70), 3, ["weedR"]),
    ("fish1", "tank", (-20, -130), 5, ["fish1"]),
    ("fish2", "tank", (20, -100), 6, ["fish2"]),
    ("bubble1", "tank", (-34, -80), 7, ["bubble"]),
    ("bubble2", "tank", (-30, -80), 7, ["bubble_s"]),
    ("bubble3", "tank", (37, -80), 7, ["bubble_m"]),
    ("glass", "tank", (0, -60), 9, ["glass"]),
]]

TANK = rrect(-100, -186, 200, 118, 16)


def fish(d, cx, cy, col, col_d, s=1.0):
    body = smooth([(cx - 22 * s, cy), (cx - 6 * s, cy - 14 * s), (cx + 16 * s, cy - 10 * s), (cx + 24 * s, cy),
                   (cx + 16 * s, cy + 10 * s), (cx - 6 * s, cy + 13 * s)])
    d.shape(poly([(cx - 18 * s, cy), (cx - 34 * s, cy - 13 * s), (cx - 32 * s, cy + 13 * s)]), col_d, None, sw=3.5)
    d.shape(body, col, col_d, off=(-2, -3), sw=3.5)
    d.fill(circle(cx + 11 * s, cy - 3 * s, 4.5 * s), P.WHITE)
    d.fill(circle(cx + 12 * s, cy - 3 * s, 2.5 * s), P.EYE)
    d.stroke(smooth([(cx - 2 * s, cy - 8 * s), (cx + 2 * s, cy), (cx - 2 * s, cy + 8 * s)], closed=False),
             col_d, 2.5)


def draw(d, part, costume):
    with d.group("translate(%s %s) scale(%s)" % (SHIFT[0], SHIFT[1], SIZE)):
        draw_unshifted(d, part)


def draw_unshifted(d, part):
    if part in ("stand", "water", "glass"):
        with d.group("scale(%s 1)" % NARROW):
            draw_tank(d, part)
    elif part in ("weedL", "weedR"):
        x = -48 if part == "weedL" else 42
        for dx, h in ((-8, 70), (6, 52)):
            d.shape(smooth([(x + dx - 5, -70), (x + dx - 12, -70 - h * 0.5), (x + dx, -70 - h),
                            (x + dx + 8, -70 - h * 0.5), (x + dx + 5, -70)], tension=0.8), P.GREEN, P.GREEN_D,
                    off=(-2, -2), sw=3.5)
    elif part == "fish1":
        fish(d, -20, -130, "#ff9f43", "#e67e22")
    elif part == "fish2":
        fish(d, 20, -100, "#ff8fc7", "#e0609f", 0.8)
    elif part.startswith("bubble"):
        r = {"bubble": 6, "bubble_s": 4, "bubble_m": 5}[part]
        x = {"bubble": -34, "bubble_s": -30, "bubble_m": 37}[part]
        d.fill(circle(x, -80, r), "#ffffff", 0.5)
        d.stroke(circle(x, -80, r), "#ffffff", 2)


def draw_tank(d, part):
    if part == "stand":
        d.fill(ellipse(0, -2, 104, 8), "#000000", 0.1)
        d.shape(rrect(-92, -64, 184, 60, 10), "#8fb6e8", "#6f97cc", off=(-4, -4))
        for x in (-44, 44):
            d.shape(rrect(x - 34, -54, 68, 40, 7), "#a9c8f0", None, sw=3.5)
            d.fill(circle(x, -34, 4), P.OUTLINE)
        d.shape(rrect(-104, -72, 208, 14, 6), "#6f97cc", None, sw=4)
    elif part == "water":
        d.fill(TANK, "#9fe0f7")
        with d.group(clip=TANK):
            d.fill("M-100,-160 H100 V-60 H-100 Z", "#86d3f0")
            d.fill(smooth([(-100, -80), (-40, -92), (20, -84), (100, -94), (100, -60), (-100, -60)]), "#f7dca0")
            for x, r in ((-20, 8), (4, 6), (40, 9), (-78, 7)):
                d.shape(ellipse(x, -80, r, r * 0.7), "#c9d3e0", None, sw=2.5)
            d.shape(rrect(-8, -112, 30, 30, 6), "#f2b8c6", None, sw=3)  # a little castle
            d.fill(rrect(0, -100, 10, 18, 4), "#b07a8a")
    elif part == "glass":
        with d.group(clip=TANK):
            d.fill(poly([(-80, -186), (-62, -186), (-96, -70), (-100, -70), (-100, -130)]), "#ffffff", 0.35)
            d.fill("M-100,-186 H100 V-176 H-100 Z", "#ffffff", 0.35)
        d.stroke(TANK, P.OUTLINE, 5)
        d.shape(rrect(-108, -194, 216, 14, 6), "#6f97cc", None, sw=4)


def movements():
    mv = Movement("idle", 144, loop=True, durationTo=6)
    # fish 1 swims right, turns, swims back
    mv.keys("fish1", [(0, dict(x=-18, sx=1)), (60, dict(x=24, sx=1)), (72, dict(x=24, sx=-1)),
                      (132, dict(x=-18, sx=-1)), (144, dict(x=-18, sx=1))])
    mv.keys("fish2", [(0, dict(x=6, sx=-1, y=0)), (48, dict(x=-36, sx=-1, y=8)), (60, dict(x=-36, sx=1, y=8)),
                      (120, dict(x=6, sx=1, y=0)), (132, dict(x=6, sx=-1, y=0)), (144, dict(x=6, sx=-1))])
    moves.sway(mv, "weedL", 8.0, period=72)
    moves.sway(mv, "weedR", -8.0, period=72, phase=0.3)
    for b, start, dx in (("bubble1", 0, 6), ("bubble2", 40, -4), ("bubble3", 80, 5)):
        keys = []
        for rep in (0, 1):
            s = (start + rep * 72) % 144
            keys.append((s, dict(y=0, opacity=0, x=0), "linear"))
            keys.append((s + 6, dict(y=10, opacity=220, x=dx * 0.3), "linear"))
            keys.append((s + 60, dict(y=96, opacity=0, x=dx), "linear"))
        keys.sort(key=lambda k: k[0])
        seen = set()
        for fr, v, e in keys:
            fr = min(fr, 144)
            if fr in seen:
                continue
            seen.add(fr)
            mv.key(b, fr, e, **v)
        if 0 not in seen:
            mv.key(b, 0, "linear", opacity=0)
        if 144 not in seen:
            mv.key(b, 144, "linear", opacity=0)
    for track in mv.tracks.values():  # the swims and the bubbles' rise shrink with the drawing
        for vals, _ in track.values():
            for k in ("x", "y"):
                if k in vals:
                    vals[k] *= SIZE
    return [mv]

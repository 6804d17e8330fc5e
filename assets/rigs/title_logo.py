"""Title figure 2: the clinic's sign hanging on two ropes, the game's emblem without words: a
big heart with a white cross, Pelu's face peeking over it, a paw print and a plaster, stars.

Registration point at the middle of the board's top edge (the game drops it in from above and
the ropes run up off the screen). The board hangs from the ropes and the ropes turn about their
top, so the sign swings as one pendulum and the rope ends never leave the hooks. Movements: idle
(swings gently, stars twinkle), reaction (the sign swings hard and settles, the heart pulses,
once). Touch bone: board."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, heart, cross, star, poly
from art import face

NAME = "title_logo"
BOX = (-282, -450, 564, 720)
BW, BH = 500, 230

BONES = [
    ("ropes", None, (0, -440), 1, ["ropes"]),
    ("board", "ropes", (0, 0), 5, ["board"]),
    ("heart", "board", (0, 122), 10, ["heart"]),
    ("hippo", "heart", (0, 50), 9, ["hippo"]),
    ("star1", "board", (-196, 58), 12, ["star_a"]),
    ("star2", "board", (200, 170), 12, ["star_b"]),
    ("star3", "board", (186, 44), 12, ["star_c"]),
    ("paw", "board", (-150, 160), 11, ["paw"]),
    ("plaster", "board", (140, 110), 11, ["plaster"]),
]


def board(d):
    d.fill(rrect(-BW / 2 + 6, 12, BW, BH, 44), "#000000", 0.14)
    b = rrect(-BW / 2, 0, BW, BH, 44)
    d.shape(b, "#fff3dc", "#f5dcb2", off=(-8, -10), sw=7)
    d.stroke(rrect(-BW / 2 + 16, 16, BW - 32, BH - 32, 32), "#f2c98e", 5, dash="2 14")
    for x in (-150, 150):
        d.shape(circle(x, 8, 13), "#d9a56a", None, sw=4.5)


def ropes(d):
    for x in (-150, 150):
        d.stroke("M%s,-440 L%s,4" % (x * 0.9, x), P.OUTLINE, 10)
        d.stroke("M%s,-440 L%s,4" % (x * 0.9, x), "#d9b38a", 4.5)
        for y in range(-420, 0, 36):
            d.stroke("M%s,%s l8,10" % (x * (0.9 + 0.1 * (y + 440) / 444.0) - 4, y), "#b88d60", 2.5)


def hippo_face(d):
    # Pelu's face peeking over the heart
    cx, cy = 0, 50
    d.shape(ellipse(cx, cy - 6, 58, 42), "#b9a6e8", "#9a86d2", off=(-4, -4), sw=5)
    for ex in (-44, 44):
        d.shape(circle(cx + ex, cy - 40, 12), "#b9a6e8", None, sw=4.5)
        d.fill(circle(cx + ex, cy - 40, 6), "#f3a6c0")
    face.eye(d, cx - 18, cy - 16, 11, look=(0.1, 0.1))
    face.eye(d, cx + 18, cy - 16, 11, look=(-0.1, 0.1))


def draw(d, part, costume):
    if part == "board":
        board(d)
    elif part == "ropes":
        ropes(d)
    elif part == "heart":
        d.shape(heart(0, 122, 82), P.RED, P.RED_D, off=(-7, -8), sw=6.5,
                hl=(ellipse(-40, 90, 22, 12, -30), 0.45))
        d.shape(cross(0, 126, 34), P.WHITE, "#f3e6e6", off=(-2, -3), sw=5)
    elif part == "hippo":
        hippo_face(d)
    elif part.startswith("star_"):
        x, y, r, col = {"star_a": (-196, 58, 24, P.YELLOW), "star_b": (200, 170, 20, P.BLUE),
                        "star_c": (186, 44, 15, P.PINK)}[part]
        d.shape(star(x, y, r, r * 0.47, round_k=0.9), col, P.darker(col, 0.2), off=(-2, -2), sw=4)
    elif part == "paw":
        x, y = -150, 160
        d.shape(ellipse(x, y + 8, 22, 18), P.PURPLE, P.PURPLE_D, off=(-2, -2), sw=4)
        for dx, dy in ((-22, -16), (-8, -28), (8, -28), (22, -16)):
            d.shape(ellipse(x + dx, y + dy, 8, 10), P.PURPLE, None, sw=3.5)
    elif part == "plaster":
        from art import icons
        icons.plaster(d, 140, 110, 40, rot=-30)


def idle():
    mv = Movement("idle", 96, loop=True, durationTo=6)
    moves.sway(mv, "ropes", 1.2)
    mv.keys("heart", [(0, dict()), (10, dict(sx=1.06, sy=1.06)), (16, dict()), (24, dict(sx=1.04, sy=1.04)),
                      (30, dict()), (96, dict())])
    for s, ph in (("star1", 0.0), ("star2", 0.33), ("star3", 0.66)):
        moves.sway(mv, s, 12.0, phase=ph)
    mv.keys("hippo", [(0, dict()), (48, dict(y=-6)), (96, dict())])
    return mv


def reaction():
    mv = Movement("reaction", 48, loop=False, durationTo=2)
    # the swing is about the rope tops, 440 points up: 6 degrees carry the board ~46 points aside
    mv.keys("ropes", [(0, dict()), (6, dict(rot=6), "quadOut"), (15, dict(rot=-4.8)), (24, dict(rot=3.4)),
                      (32, dict(rot=-2.2)), (40, dict(rot=1)), (48, dict())])
    mv.keys("heart", [(0, dict()), (6, dict(sx=1.2, sy=1.2), "backOut"), (14, dict(sx=0.95, sy=0.95)),
                      (20, dict(sx=1.1, sy=1.1)), (28, dict()), (48, dict())])
    mv.keys("hippo", [(0, dict()), (8, dict(y=24)), (20, dict(y=24)), (30, dict(y=-4)), (40, dict())])
    for s in ("star1", "star2", "star3"):
        mv.keys(s, [(0, dict()), (10, dict(rot=180, sx=1.4, sy=1.4)), (24, dict(rot=360)), (48, dict(rot=360))])
    return mv


def movements():
    return [idle(), reaction()]

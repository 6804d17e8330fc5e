"""Pelu, the clinic's doctor: a round lavender hippo in a white coat with a stethoscope and a
head mirror. Drawn facing the viewer, turned a little to his left (screen right).

Registration point: between his feet, on the ground. About 390 points tall at design scale 1."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect
from art import face

NAME = "pelu"
BOX = (-156, -411, 312, 420)

SKIN = "#b9a6e8"
SKIN_D = "#9a86d2"
MUZZLE = "#e6d8f7"
MUZZLE_D = "#cdb9ee"
COAT = P.WHITE
COAT_D = "#d7dcf0"
SCRUB = "#6fd3c9"
SCRUB_D = "#4fb5ab"
STETH = "#56607a"

#        name     parent  joint          z   parts
BONES = [
    ("legL", None, (-32, -50), 4, ["legL"]),
    ("legR", None, (32, -50), 4, ["legR"]),
    ("body", None, (0, -62), 10, ["body"]),
    ("tail", "body", (-58, -72), 2, ["tail"]),
    ("armL", "body", (-60, -190), 12, ["armL"]),
    ("armR", "body", (62, -190), 12, ["armR"]),
    ("head", "body", (0, -206), 20, ["head"]),
    ("earL", "head", (-58, -352), 18, ["earL"]),
    ("earR", "head", (62, -352), 18, ["earR"]),
    ("eyes", "head", (6, -312), 22, ["eyes", "eyes_blink", "eyes_happy"]),
    ("mouth", "head", (10, -238), 22, ["mouth_smile", "mouth_open", "mouth_o", "mouth_grin"]),
]


def leg(d, sx):
    pts = [(-18, -58), (18, -58), (20, -20), (24, -6), (18, 2), (-18, 2), (-24, -6), (-20, -20)]
    pts = [(sx + x, y) for x, y in pts]
    d.shape(smooth(pts), SKIN, SKIN_D, off=(-5, -4))
    for tx in (-10, 0, 10):
        d.stroke(smooth([(sx + tx - 4, -1), (sx + tx, -6), (sx + tx + 4, -1)], closed=False),
                 P.OUTLINE, 3)


def body(d):
    # coat, flaring a little towards the hem
    coat = smooth([(-52, -206), (0, -214), (52, -206), (70, -150), (82, -60), (74, -36),
                   (0, -30), (-74, -36), (-82, -60), (-70, -150)])
    d.shape(coat, COAT, COAT_D, off=(-9, -6))
    # scrubs showing in the opening at the neck
    vee = smooth([(-30, -206), (30, -206), (4, -150), (-4, -150)], tension=0.6)
    d.shape(vee, SCRUB, SCRUB_D, off=(-3, -3), sw=4)
    # lapels
    d.shape(smooth([(-34, -208), (-6, -150), (-26, -140), (-52, -190)], tension=0.5), COAT,
            COAT_D, off=(-3, -3), sw=4)
    d.shape(smooth([(34, -208), (6, -150), (26, -140), (52, -190)], tension=0.5), COAT, COAT_D,
            off=(-3, -3), sw=4)
    # front edge, buttons, pocket with a pen, red cross badge
    d.stroke(smooth([(0, -150), (2, -95), (0, -34)], closed=False), P.OUTLINE, 3.5)
    for by in (-130, -100, -70):
        d.shape(circle(10, by, 4.5), "#cfd6ee", None, sw=2.5)
    d.shape(rrect(-56, -108, 34, 8, 3), "#ff7d8c", None, sw=3)  # pen cap above the pocket
    d.shape(rrect(-60, -104, 42, 36, 8), COAT, COAT_D, off=(-3, -3), sw=3.5)
    d.shape(rrect(30, -118, 26, 26, 6), P.WHITE, None, sw=3)
    d.fill("M40,-114 h6 v7 h7 v6 h-7 v7 h-6 v-7 h-7 v-6 h7 Z", P.RED)
    # stethoscope: tubes round the neck, chest piece resting on the coat
    d.stroke(smooth([(-36, -206), (-40, -170), (-22, -138), (0, -128)], closed=False), STETH, 6)
    d.stroke(smooth([(36, -206), (30, -176), (14, -150), (0, -128)], closed=False), STETH, 6)
    d.stroke(smooth([(0, -128), (-6, -108), (-2, -92)], closed=False), STETH, 6)
    d.shape(circle(-2, -84, 11), "#dfe4f2", "#aeb6cf", off=(-3, -3), sw=4)
    d.fill(circle(-2, -84, 4.5), "#aeb6cf")


def arm(d, side):
    s = -1 if side == "L" else 1
    jx = 60 * s if s < 0 else 62
    sleeve = smooth([(jx - 16 * s, -198), (jx + 14 * s, -196), (jx + 24 * s, -150),
                     (jx + 24 * s, -118), (jx + 2 * s, -114), (jx - 14 * s, -150)])
    hand = ellipse(jx + 14 * s, -104, 19, 17)
    d.shape(hand, SKIN, SKIN_D, off=(-4 * s if s > 0 else 4, -4))
    d.stroke(smooth([(jx + 6 * s, -96), (jx + 12 * s, -90), (jx + 20 * s, -92)], closed=False),
             P.OUTLINE, 3)
    d.shape(sleeve, COAT, COAT_D, off=(-6 * s if s > 0 else 5, -4))
    d.stroke(smooth([(jx + 0 * s, -122), (jx + 12 * s, -119), (jx + 24 * s, -121)], closed=False),
             P.OUTLINE, 3)


def head(d):
    # cranium and big muzzle
    cran = smooth([(-84, -300), (-70, -350), (-20, -376), (34, -374), (80, -346), (92, -296),
                   (70, -262), (-62, -262)])
    d.shape(cran, SKIN, SKIN_D, off=(-8, -8),
            hl=(ellipse(-34, -350, 26, 12, -20), 0.35))
    muzzle = smooth([(-86, -248), (-70, -284), (-10, -296), (56, -296), (104, -276), (110, -236),
                     (82, -206), (10, -198), (-62, -206)])
    d.shape(muzzle, MUZZLE, MUZZLE_D, off=(-6, -7))
    # nostrils
    for nx, ny, rot in ((-16, -270, -15), (46, -272, 15)):
        d.fill(ellipse(nx, ny, 8, 5.5, rot), P.OUTLINE_SOFT)
    face.blush(d, -54, -242, 14)
    face.blush(d, 88, -246, 12)
    # head mirror on its band
    d.stroke(smooth([(-84, -318), (-30, -360), (40, -362), (88, -326)], closed=False), "#5d6b8c", 7)
    d.shape(circle(-58, -350, 19), "#e8eef9", "#b8c4dc", off=(-4, -4), sw=4.5,
            hl=(ellipse(-64, -356, 7, 4, -30), 0.9))
    d.fill(circle(-58, -350, 5), "#b8c4dc")


def ear(d, side):
    s = -1 if side == "L" else 1
    cx = -60 if s < 0 else 64
    shape = ellipse(cx, -358, 17, 15, -20 * s)
    d.shape(shape, SKIN, SKIN_D, off=(-3, -3))
    d.fill(ellipse(cx + 2 * s, -357, 8, 7, -20 * s), "#f3a6c0")


def eyes(d, style):
    face.eye(d, -24, -318, 19, look=(0.2, 0.15), style=style)
    face.eye(d, 38, -318, 19, look=(0.2, 0.15), style=style)
    if style in ("open",):
        face.brow(d, -24, -348, 18, tilt=1.5, width=4)
        face.brow(d, 38, -348, 18, tilt=-1.5, width=4)


def tail(d):
    d.shape(smooth([(-56, -80), (-72, -86), (-80, -72), (-68, -62)]), SKIN, SKIN_D, off=(-2, -2),
            sw=4)


def draw(d, part, costume):
    if part == "legL":
        leg(d, -32)
    elif part == "legR":
        leg(d, 32)
    elif part == "body":
        body(d)
    elif part == "tail":
        tail(d)
    elif part in ("armL", "armR"):
        arm(d, part[-1])
    elif part == "head":
        head(d)
    elif part in ("earL", "earR"):
        ear(d, part[-1])
    elif part == "eyes":
        eyes(d, "open")
    elif part == "eyes_blink":
        eyes(d, "blink")
    elif part == "eyes_happy":
        eyes(d, "closed")
    elif part == "mouth_smile":
        face.mouth(d, 12, -232, 44, "smile")
    elif part == "mouth_open":
        face.mouth(d, 12, -234, 40, "open")
    elif part == "mouth_o":
        face.mouth(d, 12, -232, 36, "o")
    elif part == "mouth_grin":
        face.mouth(d, 12, -236, 48, "grin")
    else:
        raise KeyError(part)


# display indices
EYES_OPEN, EYES_BLINK, EYES_HAPPY = 0, 1, 2
M_SMILE, M_OPEN, M_O, M_GRIN = 0, 1, 2, 3


def idle():
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.022)
    moves.sway(mv, "head", 2.0, dy=1.5)
    moves.sway(mv, "armL", 3.0, phase=0.25)
    moves.sway(mv, "armR", -3.0, phase=0.25)
    moves.sway(mv, "earL", 6.0, period=36, phase=0.1)
    moves.sway(mv, "earR", -6.0, period=36, phase=0.35)
    moves.sway(mv, "tail", 10.0, period=36)
    moves.blink(mv, "eyes", [50], EYES_OPEN, EYES_BLINK)
    return mv


def walk():
    mv = Movement("walk", 24, loop=True, durationTo=4)
    moves.walk_legs(mv, "legL", "legR", lift=12, swing=8)
    moves.bounce_body(mv, "body", depth=6, roll=3)
    moves.sway(mv, "armL", 16.0)
    moves.sway(mv, "armR", 16.0)
    moves.sway(mv, "head", -2.5, period=12, phase=0.25)
    moves.sway(mv, "earL", 8.0, period=12)
    moves.sway(mv, "earR", -8.0, period=12)
    moves.sway(mv, "tail", 18.0, period=12)
    mv.event("step", 0, "legR").event("step", 12, "legL")
    return mv


def asking():
    """"What's wrong?": head tilted, one palm turned up, eyebrows raised, small round mouth."""
    mv = Movement("asking", 48, loop=True, durationTo=6)
    mv.keys("head", [(0, dict(rot=-9, x=-2)), (24, dict(rot=-6, x=-2, y=2)), (48, dict(rot=-9, x=-2))])
    mv.keys("armR", [(0, dict(rot=-62)), (24, dict(rot=-70)), (48, dict(rot=-62))])
    moves.sway(mv, "armL", 3.0)
    moves.breathe(mv, "body", 0.02)
    moves.talk(mv, "mouth", 4, 30, M_O, M_SMILE, pattern=(6, 3, 8, 9))
    moves.blink(mv, "eyes", [38], EYES_OPEN, EYES_BLINK)
    mv.keys("earL", [(0, dict(rot=-10)), (24, dict(rot=-4)), (48, dict(rot=-10))])
    mv.keys("earR", [(0, dict(rot=10)), (24, dict(rot=4)), (48, dict(rot=10))])
    return mv


def talking():
    """Explaining the cure: nods, talks, points up to his bubble with his left hand."""
    mv = Movement("talking", 60, loop=True, durationTo=6)
    mv.keys("armL", [(0, dict(rot=95)), (15, dict(rot=110)), (30, dict(rot=95)), (45, dict(rot=110)),
                     (60, dict(rot=95))])
    mv.keys("head", [(0, dict(rot=3)), (10, dict(rot=-2, y=-2)), (20, dict(rot=3)), (30, dict(rot=-2, y=-2)),
                     (40, dict(rot=3)), (50, dict(rot=0, y=1)), (60, dict(rot=3))])
    moves.sway(mv, "armR", 4.0)
    moves.breathe(mv, "body", 0.02, period=30)
    moves.talk(mv, "mouth", 0, 56, M_OPEN, M_SMILE)
    moves.blink(mv, "eyes", [44], EYES_OPEN, EYES_BLINK)
    return mv


def movements():
    return [idle(), walk(), asking(), talking()]

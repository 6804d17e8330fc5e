"""The eye-drops patient: the lobby's blue-grey elephant (patient 2) sitting close to us, head
tilted up towards the bottle, eyes sore with sand. Front view, the body running off the bottom
of the screen.

Registration point: the elephant's chin, where the game stands it (cx, cy - 130) at design
scale 0.8. The eye areas the drops are tested against are 47 points square at (-109, 80) and
(73, 80) from there, so the eyes are drawn centred on (-107, -129) and (121, -129) (figure
points, y down).

Each eye has two ailment bones that the game fades as drops arrive: `leftRed` / `rightRed`, a
red swollen rim under the eye, and `leftSore` / `rightSore` over it: a heavy lid, red veins, a
welling tear, sand grains and a worried brow. They are children of the eye bones, so a blink
(the eye squashed flat) squashes them too, and no movement touches their opacity. When a drop
lands the eye squeezes shut instead: the shut eye is drawn over them (fur, a chevron of pressed
lids), leaving the red rim and the tears to show round it. Movements:
idle, left, right (a drop lands in that eye), cured, smile (once, then the game plays happy),
happy."""

import math

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect
from art import face

NAME = "eye_patient"
BOX = (-354, -354, 720, 615)

FUR = "#9db3d3"
FUR_D = "#7b93b8"
LIGHT = "#c9d7ea"
LIGHT_D = "#a9bcd8"
INNER = "#f3b3c4"
INNER_D = "#e595ab"

HEAD_C = (7, -160)
EYE_L = (-107, -129)
EYE_R = (121, -129)
EYE_RX, EYE_RY = 36, 42

BONES = [
    ("body", None, (7, 40), 10, ["body"]),
    ("armL", "body", (-150, 30), 12, ["armL"]),
    ("armR", "body", (164, 30), 12, ["armR"]),
    ("head", "body", (7, -20), 20, ["head"]),
    ("earL", "head", (-168, -200), 5, ["earL"]),
    ("earR", "head", (182, -200), 5, ["earR"]),
    ("mouth", "head", (7, -50), 21, ["mouth_sad", "mouth_o", "mouth_smile", "mouth_grin"]),
    ("eyeL", "head", EYE_L, 23, ["eyeL_open", "eyeL_happy", "eyeL_shut"]),
    ("leftRed", "eyeL", EYE_L, 22, ["leftRed"]),
    ("leftSore", "eyeL", EYE_L, 24, ["leftSore"]),
    ("eyeR", "head", EYE_R, 23, ["eyeR_open", "eyeR_happy", "eyeR_shut"]),
    ("rightRed", "eyeR", EYE_R, 22, ["rightRed"]),
    ("rightSore", "eyeR", EYE_R, 24, ["rightSore"]),
    ("trunk", "head", (7, -100), 26, ["trunk", "trunk_up"]),
]

MOUTH = {"sad": 0, "o": 1, "smile": 2, "grin": 3}
EYE = {"open": 0, "happy": 1, "shut": 2}
SHUT_Z = 25  # a squeezed-shut eye covers the sore eye's lid and veins; its red rim and tears show round it
TRUNK = {"down": 0, "up": 1}


# ---------------------------------------------------------------------------------------
# drawing


def body(d):
    sh = smooth([(-120, -40), (134, -40), (196, 60), (226, 180), (240, 262), (-226, 262), (-212, 180),
                 (-182, 60)], tension=0.8)
    d.shape(sh, FUR, FUR_D, off=(-12, -10))
    d.shape(smooth([(-90, 40), (104, 40), (150, 140), (160, 262), (-146, 262), (-136, 140)], tension=0.8),
            LIGHT, LIGHT_D, off=(-6, -6), sw=0)
    for y in (90, 130, 170):
        d.stroke(smooth([(-60, y), (7, y + 8), (74, y)], closed=False), LIGHT_D, 3.5)
    d.stroke(sh, P.OUTLINE, 5)


def arm(d, side):
    """A front leg resting on the lap: round shoulder, tapering down and in to a round foot."""
    s = -1 if side == "L" else 1
    jx = -150 if side == "L" else 164
    fx, fy = jx - s * 52, 192
    sh = smooth([(jx - s * 40, 6), (jx + s * 30, -4), (jx + s * 48, 60), (fx + s * 46, fy - 26),
                 (fx - s * 34, fy - 20), (jx - s * 46, 80)], tension=0.85)
    d.shape(sh, FUR, FUR_D, off=(-6 * s, -6))
    d.stroke(smooth([(jx + s * 10, 60), (jx + s * 20, 96), (jx + s * 8, 130)], closed=False), FUR_D, 3.5)
    d.shape(ellipse(fx, fy, 48, 30), FUR, FUR_D, off=(-4 * s, -5))
    for k in (-26, 0, 26):
        d.shape(ellipse(fx + k, fy + 15, 10, 7), P.SNOW, "#e3e6ee", off=(-1, -1), sw=3)


def ear(d, side):
    s = -1 if side == "L" else 1
    cx = 7 + s * 246
    cy = -150
    outer = smooth([(cx - s * 80, -300), (cx + s * 10, -318), (cx + s * 86, -260), (cx + s * 100, -150),
                    (cx + s * 76, -40), (cx + s * 6, 6), (cx - s * 74, -10), (cx - s * 96, -120)], tension=0.9)
    d.shape(outer, FUR, FUR_D, off=(-8 * s, -8))
    inner = smooth([(cx - s * 60, -272), (cx + s * 6, -288), (cx + s * 66, -240), (cx + s * 78, -150),
                    (cx + s * 58, -62), (cx + s * 4, -26), (cx - s * 56, -40), (cx - s * 74, -130)], tension=0.9)
    d.shape(inner, INNER, INNER_D, off=(-5 * s, -6), sw=0)
    d.stroke(smooth([(cx - s * 20, -230), (cx + s * 30, -160), (cx + s * 10, -90)], closed=False), INNER_D, 4)


def head(d):
    hx, hy = HEAD_C
    skull = smooth([(hx - 206, hy + 10), (hx - 186, hy - 110), (hx - 100, hy - 170), (hx, hy - 186),
                    (hx + 100, hy - 170), (hx + 186, hy - 110), (hx + 206, hy + 10), (hx + 160, hy + 110),
                    (hx + 70, hy + 150), (hx - 70, hy + 150), (hx - 160, hy + 110)], tension=0.9)
    d.shape(skull, FUR, FUR_D, off=(-14, -12), hl=(ellipse(hx - 70, hy - 130, 56, 20, -14), 0.28))
    # forehead wrinkles and a tuft of hair
    for k in (0, 1):
        y = hy - 120 + k * 18
        d.stroke(smooth([(hx - 40 + k * 8, y), (hx, y - 6), (hx + 40 - k * 8, y)], closed=False), FUR_D, 3.5)
    face.blush(d, hx - 150, hy + 60, 24)
    face.blush(d, hx + 160, hy + 60, 22)


def trunk(d, up):
    """Hanging down and curling at its tip, or raised over the forehead to trumpet. Its root
    melts into the face (no outline across the top)."""
    if not up:
        left = [(-38, -118), (-36, -60), (-30, -10), (-12, 50), (22, 94), (66, 102), (104, 84), (120, 56)]
        right = [(52, -118), (48, -60), (46, 0), (48, 34), (62, 56), (84, 54), (98, 36)]
        tip = (110, 46)
    else:
        left = [(-38, -96), (-36, -150), (-30, -220), (-26, -280), (-2, -326), (40, -344), (76, -330), (90, -304)]
        right = [(52, -96), (48, -150), (42, -220), (36, -262), (46, -290), (62, -296), (74, -286)]
        tip = (82, -296)
    outline = left + [tip] + list(reversed(right))
    sh = smooth(outline, tension=0.85)
    d.shape(sh, FUR, FUR_D, off=(-6, -6), sw=0, hl=(ellipse(-14, -60 if not up else -200, 8, 26), 0.25))
    d.stroke(smooth(outline, closed=False, tension=0.85), P.OUTLINE, 5)
    d.shape(ellipse(tip[0], tip[1], 12, 8, 30 if not up else -20), FUR_D, None, sw=3)
    for t in range(4):
        y = (-50 + t * 26) if not up else (-140 - t * 34)
        d.stroke(smooth([(-30 + t * 2, y), (7, y + 6), (44 - t * 2, y)], closed=False), FUR_D, 3.5)


def mouth(d, style):
    """Seen at both sides of the trunk's root, on the lower cheeks."""
    if style == "sad":
        for sx in (-1, 1):
            x0 = 7 + sx * 50
            d.stroke(smooth([(x0 + sx * 34, -36), (x0 + sx * 14, -52), (x0 - sx * 6, -54)], closed=False),
                     P.OUTLINE, 5)
    elif style == "smile":
        for sx in (-1, 1):
            x0 = 7 + sx * 50
            d.stroke(smooth([(x0 + sx * 38, -72), (x0 + sx * 20, -46), (x0 - sx * 6, -40)], closed=False),
                     P.OUTLINE, 5)
    elif style == "o":
        # a little "oh" beside the trunk's root: open, the tongue showing, so it reads as a mouth
        sh = ellipse(-52, -46, 17, 14)
        d.fill(sh, P.MOUTH)
        with d.group(clip=sh):
            d.fill(ellipse(-50, -36, 12, 7), P.TONGUE)
        d.stroke(sh, P.OUTLINE, 4.5)
    else:  # grin: a wide open smile under the trunk, tongue showing
        sh = smooth([(-96, -74), (7, -58), (110, -74), (80, -22), (7, -8), (-66, -22)])
        d.fill(sh, P.MOUTH)
        with d.group(clip=sh):
            d.fill(ellipse(-48, -14, 30, 18), P.TONGUE)
            d.fill(ellipse(62, -14, 30, 18), P.TONGUE)
        d.stroke(sh, P.OUTLINE, 5)


def eye(d, c, style, side):
    x, y = c
    if style == "happy":
        d.stroke(smooth([(x - 30, y + 8), (x, y - 22), (x + 30, y + 8)], closed=False), P.EYE, 14)
        return
    if style == "shut":
        # squeezed tight after a drop: fur over the eye, the lids pressed into a chevron that
        # points at the trunk, two creases beside it
        s = -1 if side == "L" else 1
        d.fill(ellipse(x, y, EYE_RX + 6, EYE_RY + 6), FUR)
        d.stroke("M%s,%s L%s,%s L%s,%s" % (x + s * 22, y - 18, x - s * 16, y, x + s * 22, y + 18), P.EYE, 11)
        for dy in (-14, 14):
            d.stroke("M%s,%s l%s,%s" % (x + s * 34, y + dy * 1.2, s * 10, dy * 0.5), P.OUTLINE, 4)
        return
    d.shape(ellipse(x, y, EYE_RX, EYE_RY), P.WHITE, P.SHADE_WHITE, off=(-4, -6), sw=5)
    px, py = x + 3, y - 10  # looking up at the bottle
    d.fill(ellipse(px, py, 22, 25), P.EYE)
    d.fill(circle(px - 7, py - 9, 8.5), P.EYE_SHINE)
    d.fill(circle(px + 8, py + 9, 3.8), P.EYE_SHINE)


def red(d, c):
    """Swollen red rim round the eye (under the eye white)."""
    x, y = c
    d.fill(ellipse(x, y + 4, EYE_RX + 15, EYE_RY + 16), "#ff8f9a", 0.75)
    d.fill(ellipse(x, y + 30, EYE_RX + 6, 16), "#ff6f7d", 0.8)
    d.stroke(smooth([(x - 30, y + 40), (x, y + 50), (x + 30, y + 40)], closed=False), "#e0566a", 4)


def sore(d, c, side):
    """Over the eye: a heavy lid, red veins, a welling tear, sand grains, a worried brow."""
    x, y = c
    s = -1 if side == "L" else 1
    white = ellipse(x, y, EYE_RX, EYE_RY)
    with d.group(clip=white):
        for a0, l in ((200, 16), (160, 14), (-20, 16), (20, 14)):
            a = math.radians(a0)
            ox, oy = x + EYE_RX * math.cos(a), y + EYE_RY * 0.5 * math.sin(a) + 8
            d.stroke(smooth([(ox, oy), (ox - math.cos(a) * l * 0.5, oy - 3), (ox - math.cos(a) * l, oy + 2)],
                            closed=False), "#f0435a", 2.6)
        lid = smooth([(x - 50, y - 60), (x + 50, y - 60), (x + 50, y - 10 + s * 6), (x - 50, y - 10 - s * 6)])
        d.fill(lid, "#f2a0ad")
    d.stroke(smooth([(x - EYE_RX - 3, y - 10 - s * 6), (x, y - 12), (x + EYE_RX + 3, y - 10 + s * 6)],
                    closed=False), P.OUTLINE, 5)
    d.stroke(white, P.OUTLINE, 5)
    # worried brow, raised towards the middle of the face
    d.stroke(smooth([(x - 30, y - 52 - s * 8), (x, y - 60), (x + 30, y - 52 + s * 8)], closed=False), P.OUTLINE, 5.5)
    # tear welling at the lower lid, one rolling down the cheek
    tx = x + s * 18
    d.shape(ellipse(tx, y + EYE_RY - 4, 11, 7), "#9fdcff", "#6cc1f0", off=(-1.5, -1.5), sw=3)
    ty = y + EYE_RY + 26
    d.shape("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        tx + s * 6, ty - 14, tx + s * 6 + 9, ty, tx + s * 6 + 9, ty + 7, tx + s * 6, ty + 10,
        tx + s * 6 - 9, ty + 7, tx + s * 6 - 9, ty, tx + s * 6, ty - 14), "#9fdcff", "#6cc1f0",
        off=(-1.5, -1.5), sw=3)
    for gx, gy, r in ((-14, EYE_RY + 2, 3.6), (2, EYE_RY + 8, 3), (-26, EYE_RY - 8, 2.8), (8, -EYE_RY + 30, 2.6)):
        d.shape(circle(x + gx * s * -1, y + gy, r), "#f3d28a", None, sw=1.6, outline="#a8824a")


def draw(d, part, costume):
    if part == "body":
        body(d)
    elif part in ("armL", "armR"):
        arm(d, part[-1])
    elif part in ("earL", "earR"):
        ear(d, part[-1])
    elif part == "head":
        head(d)
    elif part in ("trunk", "trunk_up"):
        trunk(d, part == "trunk_up")
    elif part.startswith("mouth_"):
        mouth(d, part[6:])
    elif part.startswith("eyeL_") or part.startswith("eyeR_"):
        eye(d, EYE_L if part[3] == "L" else EYE_R, part[5:], part[3])
    elif part in ("leftRed", "rightRed"):
        red(d, EYE_L if part == "leftRed" else EYE_R)
    elif part in ("leftSore", "rightSore"):
        sore(d, EYE_L if part == "leftSore" else EYE_R, "L" if part == "leftSore" else "R")
    else:
        raise KeyError(part)


# ---------------------------------------------------------------------------------------
# movements (points, y up, degrees clockwise)


def blink(mv, bone, fr, amount=0.12, dur=4):
    """An eye shut by squashing it flat (so the ailment bones on it blink along)."""
    mv.key(bone, fr, "quadIn", sy=1.0)
    mv.key(bone, fr + dur // 2, "quadOut", sy=amount)
    mv.key(bone, fr + dur, "sineInOut", sy=1.0)


def idle():
    """Sore and a little sorry for itself: breathes, ears flap slowly, the trunk sways, the
    eyes blink often and squint now and then."""
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02)
    moves.sway(mv, "head", 1.5, phase=0.1)
    moves.sway(mv, "earL", -5.0, period=36)
    moves.sway(mv, "earR", 5.0, period=36, phase=0.1)
    moves.sway(mv, "trunk", 4.0, phase=0.35)
    for b in ("eyeL", "eyeR"):
        mv.key(b, 0, "linear", sy=1.0)
        blink(mv, b, 14)
        blink(mv, b, 22)
        mv.key(b, 44, "sineInOut", sy=1.0)
        mv.key(b, 50, "sineInOut", sy=0.7)
        mv.key(b, 60, "sineInOut", sy=0.7)
        mv.key(b, 66, "sineInOut", sy=1.0)
        mv.key(b, 72, "linear", sy=1.0)
    moves.hold(mv, "mouth", d=MOUTH["sad"])
    moves.sway(mv, "armL", 2.0, phase=0.3)
    moves.sway(mv, "armR", -2.0, phase=0.3)
    return mv


def reaction(side):
    """A drop lands in one eye: it squeezes shut, the head flinches that way, the ear on that
    side flicks, a little "oh", then the eye opens again."""
    name = "left" if side == "L" else "right"
    s = -1 if side == "L" else 1
    other = "R" if side == "L" else "L"
    mv = Movement(name, 24, loop=False, durationTo=2)
    shut, opened = EYE["shut"], EYE["open"]
    mv.keys("eye" + side, [(0, dict(d=opened)), (2, dict(d=shut, z=SHUT_Z, sx=1.08, sy=0.9), "quadOut"),
                           (12, dict(d=shut, z=SHUT_Z, sx=1.04, sy=0.95)), (16, dict(d=opened, sy=1.06, sx=0.98), "backOut"),
                           (24, dict(d=opened, sy=1.0, sx=1.0))])
    mv.keys("eye" + other, [(0, dict(sy=1.0)), (4, dict(sy=0.8)), (12, dict(sy=0.85)), (18, dict(sy=1.0)),
                            (24, dict(sy=1.0))])
    mv.keys("head", [(0, dict()), (4, dict(rot=3 * s, x=3 * s, y=-3), "quadOut"), (14, dict(rot=2 * s)),
                     (24, dict())])
    mv.keys("ear" + side, [(0, dict()), (3, dict(rot=14 * s), "quadOut"), (8, dict(rot=-6 * s)), (14, dict(rot=4 * s)),
                           (24, dict())])
    mv.keys("trunk", [(0, dict()), (5, dict(rot=-8 * s)), (14, dict(rot=4 * s)), (24, dict())])
    mv.keys("body", [(0, dict()), (4, dict(sy=0.98, sx=1.01)), (12, dict()), (24, dict())])
    mv.key("mouth", 0, "step", d=MOUTH["o"]).key("mouth", 16, "step", d=MOUTH["smile"])
    mv.key("mouth", 24, "step", d=MOUTH["smile"])
    mv.key("trunk", 0, "step", d=TRUNK["down"])
    return mv


def cured():
    """Both eyes blink twice and open bright; the head lifts, the ears spread."""
    mv = Movement("cured", 30, loop=False, durationTo=3)
    for b in ("eyeL", "eyeR"):
        mv.key(b, 0, "linear", sy=1.0, d=EYE["open"])
        blink(mv, b, 4, 0.1, 4)
        blink(mv, b, 12, 0.1, 4)
        mv.key(b, 22, "backOut", sy=1.08, sx=1.04, d=EYE["open"])
        mv.key(b, 30, "linear", sy=1.0, d=EYE["open"])
    mv.keys("head", [(0, dict()), (18, dict(y=8, rot=-1)), (30, dict(y=6))])
    mv.keys("earL", [(0, dict()), (16, dict(rot=-12)), (30, dict(rot=-8))])
    mv.keys("earR", [(0, dict()), (16, dict(rot=12)), (30, dict(rot=8))])
    mv.key("mouth", 0, "step", d=MOUTH["o"]).key("mouth", 16, "step", d=MOUTH["smile"])
    mv.key("mouth", 30, "step", d=MOUTH["smile"])
    mv.key("trunk", 0, "step", d=TRUNK["down"])
    return mv


def smile():
    """Joy: the trunk swings up and trumpets, the ears flap wide, the feet clap, eyes shut happy."""
    mv = Movement("smile", 40, loop=False, durationTo=3)
    mv.keys("trunk", [(0, dict(d=TRUNK["down"])), (6, dict(d=TRUNK["up"], sx=0.8, sy=0.8), "backOut"),
                      (14, dict(d=TRUNK["up"], rot=-6)), (24, dict(d=TRUNK["up"], rot=4)),
                      (40, dict(d=TRUNK["up"]))])
    for b in ("eyeL", "eyeR"):
        mv.key(b, 0, "step", d=EYE["open"]).key(b, 5, "step", d=EYE["happy"]).key(b, 40, "step", d=EYE["happy"])
    mv.key("mouth", 0, "step", d=MOUTH["smile"]).key("mouth", 5, "step", d=MOUTH["grin"])
    mv.key("mouth", 40, "step", d=MOUTH["grin"])
    for side, s in (("L", -1), ("R", 1)):
        mv.keys("ear" + side, [(0, dict()), (6, dict(rot=16 * s)), (12, dict(rot=-4 * s)), (18, dict(rot=16 * s)),
                               (24, dict(rot=-4 * s)), (32, dict(rot=12 * s)), (40, dict(rot=6 * s))])
        mv.keys("arm" + side, [(0, dict()), (8, dict(rot=12 * s, y=12)), (14, dict(rot=2 * s, y=4)),
                               (20, dict(rot=12 * s, y=12)), (28, dict(rot=2 * s, y=4)),
                               (40, dict(rot=4 * s, y=4))])
    mv.keys("body", [(0, dict()), (6, dict(sy=0.95, sx=1.03), "quadOut"), (14, dict(sy=1.04, sx=0.98, y=6)),
                     (22, dict(sy=0.98, sx=1.01)), (30, dict(sy=1.03, y=4)), (40, dict(sy=1.0))])
    mv.keys("head", [(0, dict()), (10, dict(y=10, rot=-3)), (20, dict(y=6, rot=3)), (30, dict(y=10, rot=-2)),
                     (40, dict(y=6))])
    return mv


def happy():
    """After the cheer: bright eyes that blink, ears fanning, trunk up and swaying, smiling."""
    mv = Movement("happy", 48, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.025)
    moves.sway(mv, "head", 3.0, dy=2.0, phase=0.1)
    moves.sway(mv, "earL", -10.0, period=24)
    moves.sway(mv, "earR", 10.0, period=24, phase=0.05)
    for fr, rot in ((0, 0), (12, 6), (24, 0), (36, -6), (48, 0)):
        mv.key("trunk", fr, "sineInOut", rot=rot, d=TRUNK["up"])
    for b in ("eyeL", "eyeR"):
        mv.key(b, 0, "step", d=EYE["open"], sy=1.0)
        mv.key(b, 30, "step", d=EYE["happy"], sy=1.0)
        mv.key(b, 40, "step", d=EYE["open"], sy=1.0)
        mv.key(b, 48, "step", d=EYE["open"], sy=1.0)
    mv.key("mouth", 0, "step", d=MOUTH["grin"]).key("mouth", 24, "step", d=MOUTH["smile"])
    mv.key("mouth", 48, "step", d=MOUTH["grin"])
    moves.sway(mv, "armL", 6.0, period=24, phase=0.3)
    moves.sway(mv, "armR", -6.0, period=24, phase=0.3)
    return mv


def movements():
    return [idle(), reaction("L"), reaction("R"), cured(), smile(), happy()]

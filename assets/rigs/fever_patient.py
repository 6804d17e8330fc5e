"""The fever patient: the lobby's orange fox (patient 5) sitting up in bed, drawn from the same
parts at 2.15 times the lobby size, close to us, under a patchwork blanket with a bed tray,
its head on a big pillow, flushed and sweating.

Registration point at the muzzle: the game stands it at P = (cx, cy - 15) at design scale 1, so
figure points are screen offsets from P (y down). The mouth is drawn at (64, 20), over the
game's mouth area; the cup on the tray at (55, 147), where the game's cup stands; the forehead
at (30, -145), where the forehead outline is.

The head bone's axes are turned a quarter anticlockwise at rest (its x axis points up), so a
bone the game adds to it at (270, 0) units, turned 90 degrees, lies upright 202.5 points above
the head joint: on the forehead. Movements: idle, measure_start, measure_hold (loops),
measure_end, drink_1, drink_2 (loops), drink_3, smile, happy (loops)."""

import math

from lib import moves
from lib import palette as P
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect, heart
from art import animals as A
from art import fever as F
from rigs import vignette_common as V

NAME = "fever_patient"
K = 2.15
BOX = (-249, -270, 531, 621)
FOX = V.Placed(A.FOX, K, -8.7, 467.75)
HEAD = (30, 57.5)
MOUTH = (64, 20)
CUP = (55, 147)
# the right paw at the end of its arm (figure points): drawn again over the cup while the fox
# drinks, so the paw holds the cup instead of hiding behind it
HAND = ((-8.7 + 60 * K), 467.75 - 84 * K)
HELD = (-40, 0)  # the held cup's middle from the paw on its handle
E = V.E
M = V.M
REST_ROT = {"head": -90}

BONES = [
    ("pillow", None, (30, -40), 1, ["pillow"]),
    ("armL", "body", FOX.joint("armL"), 8, ["armL"]),
    ("body", None, FOX.joint("body"), 10, ["body"]),
    ("armR", "body", FOX.joint("armR"), 12, ["armR"]),
    ("head", "body", HEAD, 20, ["head"]),
    ("eyes", "head", FOX.joint("eyes"), 22, ["eyes_" + s for s in A.EYE_STYLES]),
    ("mouth", "head", FOX.joint("mouth"), 22, ["mouth_" + s for s in A.MOUTH_STYLES]),
    ("flush", "head", (30, -20), 23, ["flush"]),
    ("thermo", "head", MOUTH, 24, ["thermo"], -1),
    ("blanket", None, (20, 230), 26, ["blanket"]),
    ("cup", None, CUP, 30, ["cup_full", "cup_empty"], -1),
    ("heldcup", "armR", HAND, 31, ["held_full", "held_empty"], -1),
    ("hand", "heldcup", HAND, 32, ["hand"], -1),
]


def pillow(d):
    d.fill(ellipse(40, 70, 230, 40), "#000000", 0.06)
    sh = smooth([(-190, -60), (-150, -140), (30, -160), (210, -140), (250, -60), (220, 60),
                 (30, 80), (-160, 60)], tension=0.8)
    d.shape(sh, "#ffffff", "#dfe6f2", off=(-8, -8))
    d.stroke(smooth([(-150, -120), (-120, -70), (-150, 20)], closed=False), "#dfe6f2", 4)
    d.stroke(smooth([(210, -120), (180, -70), (210, 20)], closed=False), "#dfe6f2", 4)


def blanket(d):
    top = 186
    sh = smooth([(-236, top + 24), (-120, top + 6), (20, top), (160, top + 6), (270, top + 22),
                 (272, 330), (-238, 330)], tension=0.5)
    d.shape(sh, "#ffd6e4", "#f6b6cc", off=(-6, -8))
    with d.group(clip=sh):
        cols = ["#ffe9a8", "#cfeedd", "#d9e4ff", "#ffd6e4"]
        for i in range(-3, 4):
            for j in range(3):
                x, y = 20 + i * 84, top + 30 + j * 70
                d.fill(rrect(x - 38, y, 76, 62, 12), cols[(i + j) % 4])
                d.stroke(rrect(x - 38, y, 76, 62, 12), "#ffffff", 3, dash="5 6")
        # the turned-down top edge
        d.fill(smooth([(-240, top + 20), (20, top - 4), (272, top + 18), (272, top + 40),
                       (20, top + 22), (-240, top + 44)], tension=0.5), "#ffffff")
        d.stroke(smooth([(-240, top + 44), (20, top + 22), (272, top + 40)], closed=False), "#e4dbe8", 4)
    d.stroke(sh, P.OUTLINE, 5)
    # the bed tray under the cup (its top at 190)
    d.shape(rrect(-10, 188, 130, 16, 7), P.WOOD, P.WOOD_D, off=(-2, -2), sw=4.5)
    d.fill(rrect(4, 204, 10, 12, 3), P.WOOD_D)
    d.fill(rrect(96, 204, 10, 12, 3), P.WOOD_D)


def flush(d):
    """Fever: hot red cheeks, a sweat drop and heat waves over the head."""
    for x, y, r in ((-55, -30, 30), (120, -32, 24)):
        d.fill(ellipse(x, y, r, r * 0.62), "#ff5a6e", 0.55)
        d.fill(ellipse(x - r * 0.3, y - r * 0.2, r * 0.3, r * 0.15), "#ffffff", 0.4)
    tx, ty = -112, -130
    d.shape("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        tx, ty - 22, tx + 15, ty, tx + 15, ty + 12, tx, ty + 16, tx - 15, ty + 12, tx - 15, ty, tx, ty - 22),
        "#a8e0ff", "#6cc0f0", off=(-2, -2), sw=3.5)
    for x in (-160, 210):
        d.stroke(smooth([(x, -110), (x - 8, -130), (x + 6, -150), (x - 4, -172)], closed=False), "#ff8a7a", 5)


def hand(d):
    """The paw round the cup's handle: the dark paw with three fingers curled over the cup's
    side, pointing at the cup."""
    x, y = HAND
    dark = A.FOX.dark
    d.shape(ellipse(x + 2, y, 26, 25), dark, P.darker(dark, 0.18), off=(3, -3), sw=4.5)
    for k, dy in enumerate((-15, 0, 15)):
        d.shape(ellipse(x - 22 + abs(dy) * 0.25, y + dy, 10, 8), dark, None, sw=4)
    d.fill(ellipse(x + 6, y - 8, 7, 5), P.lighter(dark, 0.3), 0.7)


def thermo(d):
    """The thermometer held in the mouth, sticking out to the right."""
    mx, my = MOUTH
    with d.group("rotate(-55 %s %s)" % (mx, my)):
        F.thermometer(d, mx - F.THERMO_TIP[0] * 0.8, my - F.THERMO_TIP[1] * 0.8, 0.8)


def draw(d, part, costume):
    if part == "pillow":
        pillow(d)
    elif part == "blanket":
        blanket(d)
    elif part == "flush":
        flush(d)
    elif part == "thermo":
        thermo(d)
    elif part == "hand":
        hand(d)
    elif part in ("held_full", "held_empty"):
        F.cup(d, HAND[0] + HELD[0], HAND[1] + HELD[1], level=1.0 if part == "held_full" else 0.0)
    elif part == "cup_full":
        F.cup(d, CUP[0], CUP[1], level=1.0)
    elif part == "cup_empty":
        F.cup(d, CUP[0], CUP[1])
    elif part == "eyes_sad":
        # feverish eyes: heavy lids and worried brows, no tear (the sweat drop says it)
        FOX.draw(d, "eyes_open")
        ex, ey = A.FOX.eye_c
        for dx, t in ((-A.FOX.eye_gap, 6), (A.FOX.eye_gap, -6)):
            with d.group("translate(%s,%s) scale(%s)" % (FOX.x, FOX.y, K)):
                x = ex + dx
                r = A.FOX.eye_r
                d.fill("M%s,%s A%s,%s 0 0 1 %s,%s Z" % (x - r - 1, ey - 1, r + 1, r + 1, x + r + 1, ey - 1),
                       A.FOX.fur)
                d.stroke("M%s,%s H%s" % (x - r, ey - 1, x + r), P.OUTLINE, 3)
                d.stroke("M%s,%s L%s,%s" % (x - 9, ey - r - 8 - t * 0.5, x + 9, ey - r - 8 + t * 0.5), P.OUTLINE, 4)
    else:
        FOX.draw(d, part)


def sick_face(mv, blinks=()):
    moves.hold(mv, "eyes", d=E["sad"])
    for fr in blinks:
        mv.key("eyes", fr, "step", d=E["closed"]).key("eyes", fr + 4, "step", d=E["sad"])
    moves.hold(mv, "mouth", d=M["sad"])


def idle():
    """Hot and tired: slow heavy breathing, the head lolls on the pillow, the flush throbs,
    a shiver now and then."""
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02)
    mv.keys("head", [(0, dict(rot=-2)), (36, dict(rot=3, y=-3)), (72, dict(rot=-2))])
    mv.keys("flush", [(0, dict(sx=1.0, sy=1.0)), (18, dict(sx=1.06, sy=1.05)), (36, dict()),
                      (54, dict(sx=1.06, sy=1.05)), (72, dict())])
    mv.keys("blanket", [(0, dict()), (50, dict()), (52, dict(x=2)), (54, dict(x=-2)), (56, dict(x=2)),
                        (58, dict()), (72, dict())])
    sick_face(mv, blinks=(30,))
    return mv


def measure_start():
    """The thermometer goes in: the mouth closes on it and the fox looks down at it."""
    mv = Movement("measure_start", 24, loop=False, durationTo=2)
    mv.keys("thermo", [(0, dict(d=0, x=60, y=-30, sx=0.6, sy=0.6, op=0), "quadOut"),
                       (10, dict(d=0, sx=1.05, sy=1.05)), (16, dict(d=0)), (24, dict(d=0))])
    mv.keys("head", [(0, dict()), (10, dict(rot=4, y=-2)), (24, dict(rot=2))])
    moves.breathe(mv, "body", 0.015)
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 10, "step", d=E["squint"]).key("eyes", 24, "step", d=E["sad"])
    mv.key("mouth", 0, "step", d=M["open"]).key("mouth", 10, "step", d=M["sad"]).key("mouth", 24, "step", d=M["sad"])
    return mv


def measure_hold():
    """Holding still with the thermometer in: it bobs a little, the cheeks glow hotter."""
    mv = Movement("measure_hold", 48, loop=True, durationTo=4)
    mv.keys("thermo", [(0, dict(d=0)), (12, dict(d=0, rot=-4)), (24, dict(d=0)), (36, dict(d=0, rot=3)),
                       (48, dict(d=0))])
    mv.keys("head", [(0, dict(rot=2)), (24, dict(rot=3, y=-2)), (48, dict(rot=2))])
    mv.keys("flush", [(0, dict()), (24, dict(sx=1.12, sy=1.1)), (48, dict())])
    moves.breathe(mv, "body", 0.015)
    sick_face(mv, blinks=(20,))
    return mv


def measure_end():
    """Done: the thermometer comes out and floats away up right; a tired sigh."""
    mv = Movement("measure_end", 36, loop=False, durationTo=2)
    mv.keys("thermo", [(0, dict(d=0)), (8, dict(d=0, x=14, y=6, rot=-6), "quadIn"),
                       (22, dict(d=0, x=110, y=80, rot=-30, op=0), "linear"),
                       (23, dict(d=-1)), (36, dict(d=-1))])
    mv.keys("head", [(0, dict(rot=2)), (10, dict(rot=-3, y=-4)), (24, dict(rot=1, y=2)), (36, dict())])
    moves.breathe(mv, "body", 0.03)
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 10, "step", d=E["closed"]).key("eyes", 26, "step", d=E["sad"])
    mv.key("eyes", 36, "step", d=E["sad"])
    mv.key("mouth", 0, "step", d=M["sad"]).key("mouth", 10, "step", d=M["open"]).key("mouth", 26, "step", d=M["sad"])
    mv.key("mouth", 36, "step", d=M["sad"])
    return mv


# Drinking: the paw holds the cup by its handle. While the fox drinks, the cup it holds is a
# bone on the arm (heldcup), so cup and paw cannot drift apart; the cup on the tray is swapped
# for it at the moment the paw reaches the tray. A pose names where the held cup's middle is
# and how it tilts, and the arm's turn; the shoulder is placed to match (hidden under the
# blanket while the paw reaches up to the tray, at the shoulder at the mouth).
ARM_J = FOX.joint("armR")
REACH = (HAND[0] - ARM_J[0], HAND[1] - ARM_J[1])
ARM_Z = 25  # behind the blanket's edge, in front of the face


def turned(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def hold_pose(cup_at, tilt, arm_rot):
    """The arm's and the held cup's keys for the held cup's middle at cup_at (figure points)."""
    off = turned(HELD, tilt)
    paw = (cup_at[0] - off[0], cup_at[1] - off[1])
    reach = turned(REACH, arm_rot)
    shoulder = (paw[0] - reach[0], paw[1] - reach[1])
    arm = dict(rot=arm_rot, x=shoulder[0] - ARM_J[0], y=ARM_J[1] - shoulder[1], z=ARM_Z)
    return arm, dict(rot=tilt - arm_rot)


ON_TRAY = hold_pose(CUP, 0, -155)
UNDER_BLANKET = (dict(ON_TRAY[0], y=ON_TRAY[0]["y"] - 100), ON_TRAY[1])
AT_MOUTH = hold_pose((85, 35), -28, -155)
TIPPED = hold_pose((78, 36), -40, -160)


def held(mv, frame, pose, d):
    arm, cup = pose
    mv.key("armR", frame, **arm)
    mv.key("heldcup", frame, d=d, **cup)
    mv.key("hand", frame, "step", d=0 if d >= 0 else -1)


def drink_1():
    """A paw comes out from under the blanket, takes the cup from the tray by its handle and
    lifts it to the mouth."""
    mv = Movement("drink_1", 24, loop=False, durationTo=2)
    mv.key("cup", 0, "step", d=0).key("cup", 8, "step", d=-1).key("cup", 24, "step", d=-1)
    held(mv, 0, UNDER_BLANKET, -1)
    mv.key("heldcup", 7, "step", d=-1)
    held(mv, 8, ON_TRAY, 0)
    held(mv, 20, AT_MOUTH, 0)
    held(mv, 24, AT_MOUTH, 0)
    mv.keys("head", [(0, dict()), (20, dict(rot=-4, y=2)), (24, dict(rot=-4, y=2))])
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 16, "step", d=E["open"]).key("eyes", 24, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["sad"]).key("mouth", 14, "step", d=M["open"]).key("mouth", 24, "step", d=M["open"])
    return mv


def drink_2():
    """Gulp, gulp: the cup tips up and the head goes back with each swallow."""
    mv = Movement("drink_2", 24, loop=True, durationTo=3)
    moves.hold(mv, "cup", d=-1)
    held(mv, 0, AT_MOUTH, 0)
    held(mv, 12, TIPPED, 0)
    held(mv, 24, AT_MOUTH, 0)
    mv.keys("head", [(0, dict(rot=-4, y=2)), (12, dict(rot=-8, y=4)), (24, dict(rot=-4, y=2))])
    mv.keys("body", [(0, dict()), (6, dict(sy=1.02)), (12, dict()), (18, dict(sy=1.02)), (24, dict())])
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 24, "step", d=E["closed"])
    mv.key("mouth", 0, "step", d=M["open"]).key("mouth", 6, "step", d=M["smile"]).key("mouth", 12, "step", d=M["open"])
    mv.key("mouth", 18, "step", d=M["smile"]).key("mouth", 24, "step", d=M["open"])
    return mv


def drink_3():
    """All gone: the paw puts the empty cup back on the tray and goes under the blanket, the cup
    vanishes with a pop; a little better already."""
    mv = Movement("drink_3", 36, loop=False, durationTo=2)
    held(mv, 0, AT_MOUTH, 1)
    held(mv, 14, ON_TRAY, 1)
    mv.key("heldcup", 15, "step", d=-1)
    held(mv, 15, ON_TRAY, -1)
    held(mv, 24, UNDER_BLANKET, -1)
    mv.key("armR", 36, z=ARM_Z)
    mv.key("heldcup", 36, "step", d=-1).key("hand", 36, "step", d=-1)
    mv.keys("cup", [(0, dict(d=-1)), (14, dict(d=-1)), (15, dict(d=1)), (24, dict(d=1)),
                    (28, dict(d=1, sx=1.15, sy=1.15), "quadIn"), (32, dict(d=1, sx=0.2, sy=0.2, op=0)),
                    (33, dict(d=-1)), (36, dict(d=-1))])
    mv.keys("head", [(0, dict(rot=-4, y=2)), (18, dict(rot=2)), (36, dict())])
    mv.key("eyes", 0, "step", d=E["open"]).key("eyes", 24, "step", d=E["sad"]).key("eyes", 36, "step", d=E["sad"])
    mv.key("mouth", 0, "step", d=M["smile"]).key("mouth", 24, "step", d=M["sad"]).key("mouth", 36, "step", d=M["sad"])
    return mv


def smile():
    """Cool again: the flush fades away, the fox sits up tall, paws out of the blanket, grin."""
    mv = Movement("smile", 36, loop=False, durationTo=3)
    mv.keys("flush", [(0, dict()), (14, dict(op=0, sx=0.8, sy=0.8)), (15, dict(visible=False)),
                      (36, dict(visible=False))])
    mv.keys("body", [(0, dict()), (10, dict(y=-6, sy=0.96, sx=1.03), "quadOut"), (20, dict(y=14, sy=1.04)),
                     (28, dict(y=6)), (36, dict(y=6))])
    mv.keys("head", [(0, dict()), (20, dict(rot=-5)), (28, dict(rot=3)), (36, dict())])
    mv.keys("armL", [(0, dict()), (20, dict(rot=150, y=20)), (36, dict(rot=130, y=20))])
    mv.keys("armR", [(0, dict(z=29)), (20, dict(rot=-150, y=20, z=29)), (36, dict(rot=-130, y=20, z=29))])
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 10, "step", d=E["closed"]).key("eyes", 36, "step", d=E["closed"])
    mv.key("mouth", 0, "step", d=M["open"]).key("mouth", 10, "step", d=M["grin"]).key("mouth", 36, "step", d=M["grin"])
    return mv


def happy():
    """Bounces in bed for joy, paws waving."""
    mv = Movement("happy", 36, loop=True, durationTo=4)
    mv.keys("body", [(0, dict(y=6)), (9, dict(y=18, sy=1.03), "quadOut"), (18, dict(y=6, sy=0.97), "quadIn"),
                     (27, dict(y=18, sy=1.03), "quadOut"), (36, dict(y=6))])
    mv.keys("armL", [(0, dict(rot=130, y=20)), (18, dict(rot=155, y=20)), (36, dict(rot=130, y=20))])
    mv.keys("armR", [(0, dict(rot=-130, y=20, z=29)), (18, dict(rot=-155, y=20, z=29)), (36, dict(rot=-130, y=20, z=29))])
    mv.keys("head", [(0, dict()), (9, dict(rot=-4)), (27, dict(rot=4)), (36, dict())])
    mv.keys("blanket", [(0, dict()), (9, dict(y=3)), (18, dict()), (27, dict(y=3)), (36, dict())])
    mv.key("flush", 0, "step", visible=False).key("flush", 36, "step", visible=False)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    return mv


def movements():
    return [idle(), measure_start(), measure_hold(), measure_end(), drink_1(), drink_2(), drink_3(),
            smile(), happy()]

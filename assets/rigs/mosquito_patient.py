"""The mosquito patient: the lobby's golden monkey with its red cap (patient 7), sitting on the
rug with its near knee up, scratching its cheek. Body, tail, head and face are the lobby's parts
at 1.9 times the lobby size; the sitting limbs are drawn here in the same colours.

Registration point: 140 points above the seat, in the middle of the figure; the game stands it
at (cx, cy - 80) at design scale 0.9, so a figure point is 0.9 times its screen offset (y down).
Six bites, each with a dab of ointment at the same place (the game's six hint positions over
0.9): on the scratching hand and the cheek, on the chest, on the knee and the thigh, and on the
seat. Bones bumpN and dabN (N = 1..6); the dabs have no picture in the rest pose. Movements: idle
(itchy), bitten (once), smile (once), happy."""

from lib import moves
from lib import palette as P
from lib.rig import Movement
from lib.svg import ellipse, smooth
from art import animals as A
from art import ointment as O
from rigs import vignette_common as V

NAME = "mosquito_patient"
K = 1.9
ORIGIN = (30, 220)
BOX = (-240, -480, 540, 660)
G = A.GOLDEN
E = V.E
M = V.M

SPOTS = [
    ((183, -156), "armR"),
    ((150, -194), "head"),
    ((-50, -17), "body"),
    ((161, 67), "legR"),
    ((83, 89), "legR"),
    ((-11, 133), "body"),
]
ARM_R = ((117, -57), (190, -152))
ARM_L = ((-54, -57), (-118, 70))
THIGH_R = ((79, 108), (165, 52))
SHIN_R = ((165, 52), (222, 122))
LEG_L = ((-16, 117), (196, 146))
LIMB_Z = {"tail": 2, "legL": 4, "armL": 8, "body": 10, "legR": 12, "head": 20, "armR": 24}


def lobby(lx, ly):
    return (ORIGIN[0] + K * lx, ORIGIN[1] + K * ly)


def spot_bones():
    out = []
    for i, (pos, limb) in enumerate(SPOTS, start=1):
        z = LIMB_Z[limb] + 1 if limb != "head" else 23
        out.append(("bump%d" % i, limb, pos, z, ["bump%d" % i]))
        out.append(("dab%d" % i, limb, pos, z, ["dab%d" % i], -1))
    return out


BONES = [
    ("tail", "body", lobby(-46, -82), LIMB_Z["tail"], ["tail"]),
    ("legL", None, LEG_L[0], LIMB_Z["legL"], ["legL"]),
    ("body", None, lobby(0, -60), LIMB_Z["body"], ["body"]),
    ("armL", "body", ARM_L[0], LIMB_Z["armL"], ["armL"]),
    ("legR", None, THIGH_R[0], LIMB_Z["legR"], ["legR"]),
    ("head", "body", lobby(4, -160), LIMB_Z["head"], ["head"]),
    ("eyes", "head", lobby(14, -250), 22, ["eyes_" + s for s in A.EYE_STYLES]),
    ("mouth", "head", lobby(18, -205), 22, ["mouth_" + s for s in A.MOUTH_STYLES]),
    ("armR", "body", ARM_R[0], LIMB_Z["armR"], ["armR"]),
] + spot_bones()


def lobby_part(d, part):
    with d.group("translate(%s,%s) scale(%s)" % (ORIGIN[0], ORIGIN[1], K)):
        A.draw_part(d, G, part)


def hand(d, x, y, r, rot):
    d.shape(ellipse(x, y, r * 1.1, r, rot), G.light, G.light_d, off=(-3, -3), sw=4.5)
    for k in (-1, 0, 1):
        d.stroke("M%s,%s l%s,%s" % (x + k * r * 0.45, y - r * 0.6, k * 2, r * 0.5), G.light_d, 3)


def draw(d, part, costume):
    if part == "armR":
        O.limb(d, ARM_R[0], ARM_R[1], 26, 18, G.fur, G.fur_d)
        hand(d, ARM_R[1][0], ARM_R[1][1], 27, -40)
    elif part == "armL":
        O.limb(d, ARM_L[0], ARM_L[1], 24, 17, G.fur, G.fur_d)
        hand(d, ARM_L[1][0], ARM_L[1][1] + 8, 25, 20)
    elif part == "legR":
        O.limb(d, SHIN_R[0], SHIN_R[1], 28, 22, G.fur, G.fur_d)
        O.limb(d, THIGH_R[0], THIGH_R[1], 36, 30, G.fur, G.fur_d)
        x, y = SHIN_R[1]
        # the foot flat on the rug, a round heel and three toes at its front
        d.shape(smooth([(x - 24, y - 4), (x + 6, y - 12), (x + 32, y - 4), (x + 50, y + 8), (x + 52, y + 20),
                        (x + 36, y + 27), (x - 6, y + 27), (x - 26, y + 18)], tension=0.8),
                G.light, G.light_d, off=(-3, -3), sw=4.5)
        for tx in (30, 40, 48):
            d.stroke(smooth([(x + tx - 2, y + 6 + (tx - 30) * 0.3), (x + tx + 2, y + 14 + (tx - 30) * 0.2),
                             (x + tx, y + 22)], closed=False), G.light_d, 3)
    elif part == "legL":
        O.limb(d, LEG_L[0], LEG_L[1], 32, 22, P.darker(G.fur, 0.06), G.fur_d)
        x, y = LEG_L[1]
        d.shape(smooth([(x - 10, y - 30), (x + 14, y - 34), (x + 22, y - 6), (x + 14, y + 16), (x - 8, y + 14)],
                       tension=0.7), G.light, G.light_d, off=(-3, -3), sw=4.5)
    elif part[:-1] in ("bump", "dab"):
        (x, y), _ = SPOTS[int(part[-1]) - 1]
        (O.bite if part.startswith("bump") else O.dab)(d, x, y, 18)
    else:
        lobby_part(d, part)


def scratch(mv, frames, amount):
    seq = []
    for k, fr in enumerate(frames):
        seq.append((fr, dict(rot=(amount if k % 2 else 0))))
    mv.keys("armR", seq)


def idle():
    """Itchy: the hand scratches at the cheek, the body fidgets, the head tilts, sad eyes."""
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02)
    scratch(mv, [0, 6, 12, 18, 24, 30, 36, 72], -5)
    mv.keys("head", [(0, dict(rot=3)), (18, dict(rot=-2, y=-3)), (36, dict(rot=4)), (54, dict(rot=-1, y=-3)),
                     (72, dict(rot=3))])
    mv.keys("legR", [(0, dict()), (40, dict(rot=-3)), (52, dict(rot=2)), (72, dict())])
    moves.sway(mv, "tail", 8.0, period=36)
    moves.sway(mv, "armL", 3.0, period=36, phase=0.3)
    moves.hold(mv, "eyes", d=E["sad"])
    moves.talk(mv, "mouth", 0, 60, M["wail"], M["sad"], pattern=(5, 8, 4, 12, 6, 14))
    return mv


def bitten():
    """The mosquitoes come: a start, eyes squeezed, a quick slap at the cheek and the knee, a
    wail; it settles back into the itchy sitting pose."""
    mv = Movement("bitten", 48, loop=False, durationTo=2)
    mv.keys("body", [(0, dict()), (4, dict(y=14, sy=1.05, sx=0.96), "quadOut"), (10, dict(y=0, sy=0.95, sx=1.04)),
                     (16, dict()), (30, dict(x=3)), (34, dict(x=-3)), (38, dict(x=2)), (48, dict())])
    mv.keys("armR", [(0, dict()), (4, dict(rot=-14)), (8, dict(rot=4)), (14, dict(rot=-10)), (20, dict(rot=3)),
                     (48, dict())])
    mv.keys("armL", [(0, dict()), (6, dict(rot=-20)), (12, dict(rot=10)), (20, dict(rot=-6)), (48, dict())])
    mv.keys("head", [(0, dict()), (4, dict(rot=-6, y=6)), (16, dict(rot=4)), (48, dict())])
    mv.keys("tail", [(0, dict()), (4, dict(rot=-18)), (14, dict(rot=12)), (48, dict())])
    mv.key("eyes", 0, "step", d=E["squint"]).key("eyes", 30, "step", d=E["sad"]).key("eyes", 48, "step", d=E["sad"])
    mv.key("mouth", 0, "step", d=M["wail"]).key("mouth", 36, "step", d=M["sad"]).key("mouth", 48, "step", d=M["sad"])
    return mv


def smile():
    """No more itching: the hand leaves the cheek and waves, eyes shut happily, a big grin."""
    mv = Movement("smile", 40, loop=False, durationTo=3)
    mv.keys("armR", [(0, dict()), (12, dict(rot=30)), (24, dict(rot=18)), (40, dict(rot=26))])
    mv.keys("armL", [(0, dict()), (12, dict(rot=30)), (24, dict(rot=20)), (40, dict(rot=26))])
    mv.keys("body", [(0, dict()), (8, dict(sy=1.05, sx=0.97, y=6)), (16, dict(sy=0.97, sx=1.02)), (28, dict(sy=1.02)),
                     (40, dict())])
    mv.keys("head", [(0, dict()), (10, dict(rot=-6, y=6)), (22, dict(rot=5)), (40, dict())])
    moves.sway(mv, "tail", 14.0, period=20)
    mv.key("eyes", 0, "step", d=E["open"]).key("eyes", 8, "step", d=E["closed"]).key("eyes", 40, "step", d=E["closed"])
    mv.key("mouth", 0, "step", d=M["open"]).key("mouth", 8, "step", d=M["grin"]).key("mouth", 40, "step", d=M["grin"])
    return mv


def happy():
    """Bounces on the rug clapping its arms up and down, eyes shut, grinning."""
    mv = Movement("happy", 36, loop=True, durationTo=4)
    for fr, v, e in [(0, dict(y=0, sy=1.0, sx=1.0), "quadOut"), (6, dict(y=16, sy=1.04, sx=0.98), "quadIn"),
                     (12, dict(y=0, sy=0.95, sx=1.04), "quadOut"), (18, dict(y=0, sy=1.0, sx=1.0), "quadOut"),
                     (24, dict(y=16, sy=1.04, sx=0.98), "quadIn"), (30, dict(y=0, sy=0.95, sx=1.04), "quadOut"),
                     (36, dict(y=0, sy=1.0, sx=1.0), "linear")]:
        mv.key("body", fr, e, **v)
    mv.keys("armR", [(0, dict(rot=26)), (9, dict(rot=50)), (18, dict(rot=26)), (27, dict(rot=50)),
                     (36, dict(rot=26))])
    mv.keys("armL", [(0, dict(rot=26)), (9, dict(rot=60)), (18, dict(rot=26)), (27, dict(rot=60)), (36, dict(rot=26))])
    mv.keys("legR", [(0, dict()), (6, dict(rot=-6)), (12, dict()), (24, dict(rot=-6)), (30, dict()), (36, dict())])
    mv.keys("head", [(0, dict()), (9, dict(rot=-5, y=4)), (18, dict(rot=4)), (27, dict(rot=-5, y=4)), (36, dict())])
    moves.sway(mv, "tail", 18.0, period=12)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    return mv


def movements():
    return [idle(), bitten(), smile(), happy()]

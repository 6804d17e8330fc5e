"""The thorn patient: the lobby's yellow giraffe (patient 4), sitting on the floor after its fall
into the thorn bush: the near leg stretched out to screen right with its knee a little bent, the
far knee drawn up behind it, one arm held up to the doctor and the other out to the side. Both
arms grow from the shoulders at the sides of the body, below the neck, and pass behind the body
so its outline covers the joint; the tail curls up and droops its tuft on the floor. Body, neck, head and face are the lobby's parts at 1.45 times the lobby
size; the sitting limbs are drawn here in the same colours.

Registration point: 140 points above the floor, in the middle of the figure; the game stands it
at (cx, cy - 110) at design scale 1, so figure points are screen offsets (y down). Seven thorns
stick in it, each over a sore spot and a dab of ointment at the same place (the game's seven hint
positions): two on the raised arm, one on the other hand, two on the near leg, one on the tummy
and one in the tail's tuft. Bones thornN, woundN, dabN (N = 1..7); the dabs have no picture in
the rest pose. Movements: idle (sick), ouch (once), relief (once, ends calm), smile."""

from lib import moves
from lib import palette as P
from lib.rig import Movement
from lib.svg import ellipse, smooth
from art import animals as A
from art import ointment as O
from rigs import vignette_common as V

NAME = "prick_patient"
K = 1.45
ORIGIN = (30, 201)  # where the lobby figure's feet would be
BOX = (-190, -420, 450, 600)
G = A.GIRAFFE
E = V.E
M = V.M

# (spot, limb bone, thorn angle): the seven places, in the game's order
SPOTS = [
    ((185, -80), "armR", -50),
    ((135, -30), "armR", -120),
    ((-110, -40), "armL", -150),
    ((165, 125), "legR", -80),
    ((63, 145), "legR", 150),
    ((0, 82), "body", 200),
    ((-85, 96), "tail", -120),
]
# shoulder, elbow, hand
ARM_R = ((100, 34), (130, -20), (186, -80))
ARM_L = ((-28, 30), (-76, -4), (-116, -44))
# hip, knee, hoof: the near leg almost straight, the far one with its knee up behind it
LEG_R = ((40, 136), (125, 102), (212, 142))
LEG_L = ((20, 110), (142, 44), (216, 94))
TAIL = (-37, 82)
LIMB_Z = {"tail": 1, "legL": 3, "armL": 5, "armR": 7, "body": 10, "legR": 12, "head": 20}


def lobby(lx, ly):
    return (ORIGIN[0] + K * lx, ORIGIN[1] + K * ly)


def spot_bones():
    out = []
    for i, (pos, limb, _) in enumerate(SPOTS, start=1):
        z = LIMB_Z[limb] + 1
        out.append(("wound%d" % i, limb, pos, z, ["wound%d" % i]))
        out.append(("dab%d" % i, limb, pos, z, ["dab%d" % i], -1))
        out.append(("thorn%d" % i, limb, pos, z, ["thorn%d" % i]))
    return out


BONES = [
    ("tail", "body", TAIL, LIMB_Z["tail"], ["tail"]),
    ("legL", None, LEG_L[0], LIMB_Z["legL"], ["legL"]),
    ("body", None, lobby(0, -60), LIMB_Z["body"], ["body"]),
    ("armL", "body", ARM_L[0], LIMB_Z["armL"], ["armL"]),
    ("legR", None, LEG_R[0], LIMB_Z["legR"], ["legR"]),
    ("head", "body", lobby(4, -160), LIMB_Z["head"], ["head"]),
    ("eyes", "head", lobby(14, -250), 22, ["eyes_" + s for s in A.EYE_STYLES]),
    ("mouth", "head", lobby(18, -205), 22, ["mouth_" + s for s in A.MOUTH_STYLES]),
    ("armR", "body", ARM_R[0], LIMB_Z["armR"], ["armR"]),
] + spot_bones()


def lobby_part(d, part):
    with d.group("translate(%s,%s) scale(%s)" % (ORIGIN[0], ORIGIN[1], K)):
        A.draw_part(d, G, part)


def leg(d, hip, knee, hoof, far):
    """A thigh and a shin meeting at a round knee, spots on both, the hoof's sole to the right."""
    fur, shade = (P.darker(G.fur, 0.06), G.fur_d) if far else (G.fur, G.fur_d)
    for p0, p1, r0, r1, ts in ((knee, hoof, 20, 15, (0.4, 0.75)), (hip, knee, 27, 21, (0.35, 0.75))):
        shape = O.limb(d, p0, p1, r0, r1, fur, shade)
        with d.group(clip=shape):
            (x0, y0), (x1, y1) = p0, p1
            A.spots(d, [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 4, 9 - 2 * k) for k, t in enumerate(ts)], G)
        d.stroke(shape, P.OUTLINE, 5)
    # the knee's crease, so the bend reads
    kx, ky = knee
    d.stroke(smooth([(kx - 12, ky + 10), (kx - 2, ky + 16), (kx + 8, ky + 13)], closed=False), G.fur_d, 3)
    x, y = hoof
    hoof_shape = smooth([(x - 4, y - 24), (x + 14, y - 22), (x + 20, y + 2), (x + 16, y + 22), (x - 2, y + 20),
                         (x - 8, y)], tension=0.6)
    d.shape(hoof_shape, G.dark, P.darker(G.dark, 0.3), off=(-3, -2), sw=4.5)
    d.stroke("M%s,%s L%s,%s" % (x + 17, y - 2, x + 8, y), P.OUTLINE, 3)


def arm(d, shoulder, elbow, hand):
    for p0, p1, r0, r1 in ((shoulder, elbow, 20, 16), (elbow, hand, 16, 14)):
        shape = O.limb(d, p0, p1, r0, r1, G.fur, G.fur_d)
        with d.group(clip=shape):
            (x0, y0), (x1, y1) = p0, p1
            A.spots(d, [(x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.5 + 5, 7)], G)
        d.stroke(shape, P.OUTLINE, 5)
    x, y = hand
    d.shape(ellipse(x, y, 21, 19), G.dark, P.darker(G.dark, 0.25), off=(-3, -3), sw=4.5)
    d.stroke("M%s,%s L%s,%s" % (x - 4, y - 6, x + 6, y + 8), P.OUTLINE, 3)


def tail(d):
    """A thin rope of a tail that arches up from the back and hangs its dark tuft (over the
    seventh thorn's place) down to the floor."""
    x, y = TAIL
    path = smooth([(x + 4, y + 2), (x - 14, y - 10), (x - 34, y - 14), (x - 46, y - 4), (x - 50, y + 10)],
                  closed=False)
    d.stroke(path, P.OUTLINE, 13)
    d.stroke(path, G.fur, 6)
    tuft = smooth([(x - 58, y + 4), (x - 42, y + 4), (x - 36, y + 18), (x - 40, y + 34), (x - 48, y + 42),
                   (x - 56, y + 34), (x - 64, y + 38), (x - 64, y + 20)], tension=0.8)
    d.shape(tuft, G.dark, P.darker(G.dark, 0.3), off=(-3, -3), sw=4)
    for dx in (-6, 4):
        d.stroke("M%s,%s l%s,%s" % (x - 50 + dx, y + 18, dx * 0.3, 14), P.darker(G.dark, 0.3), 2.5)


def draw(d, part, costume):
    if part == "legL":
        leg(d, *LEG_L, far=True)
    elif part == "legR":
        leg(d, *LEG_R, far=False)
    elif part == "armL":
        arm(d, *ARM_L)
    elif part == "armR":
        arm(d, *ARM_R)
    elif part == "tail":
        tail(d)
    elif part[:-1] in ("wound", "dab", "thorn"):
        (x, y), _, angle = SPOTS[int(part[-1]) - 1]
        if part.startswith("wound"):
            O.sore(d, x, y)
        elif part.startswith("dab"):
            O.dab(d, x, y)
        else:
            O.thorn(d, x, y, angle)
    else:
        lobby_part(d, part)


def idle():
    """Sore and sorry for itself: breathing, a little rock of the head, sad eyes and a moan; the
    limbs with the thorns hold still but for a small tremble."""
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02)
    mv.keys("head", [(0, dict(rot=3, y=-3)), (18, dict(rot=-2, y=-5)), (36, dict(rot=4, y=-3)),
                     (54, dict(rot=-1, y=-5)), (72, dict(rot=3, y=-3))])
    moves.sway(mv, "armR", 2.0, period=36)
    moves.sway(mv, "armL", -2.0, period=36, phase=0.25)
    moves.sway(mv, "tail", 4.0, period=36)
    moves.hold(mv, "eyes", d=E["sad"])
    moves.talk(mv, "mouth", 0, 60, M["wail"], M["sad"], pattern=(6, 9, 5, 12, 6, 14))
    return mv


def ouch():
    """A thorn comes out: a jolt, eyes squeezed shut, mouth wide open, arms and tail flinch, then
    back to the sitting pose (the game plays idle again)."""
    mv = Movement("ouch", 30, loop=False, durationTo=2)
    mv.keys("body", [(0, dict()), (3, dict(sy=1.06, sx=0.96, y=6), "quadOut"), (10, dict(sy=0.97, sx=1.02)),
                     (18, dict(sy=1.01)), (30, dict())])
    mv.keys("head", [(0, dict()), (3, dict(rot=-8, y=8), "quadOut"), (12, dict(rot=4, y=-2)), (30, dict())])
    mv.keys("armR", [(0, dict()), (3, dict(rot=-8), "quadOut"), (14, dict(rot=3)), (30, dict())])
    mv.keys("armL", [(0, dict()), (3, dict(rot=8), "quadOut"), (14, dict(rot=-3)), (30, dict())])
    mv.keys("tail", [(0, dict()), (3, dict(rot=-14)), (10, dict(rot=8)), (18, dict(rot=-4)), (30, dict())])
    mv.keys("legR", [(0, dict()), (3, dict(rot=-3)), (12, dict()), (30, dict())])
    mv.key("eyes", 0, "step", d=E["squint"]).key("eyes", 22, "step", d=E["sad"]).key("eyes", 30, "step", d=E["sad"])
    mv.key("mouth", 0, "step", d=M["wail"]).key("mouth", 22, "step", d=M["sad"]).key("mouth", 30, "step", d=M["sad"])
    return mv


def relief():
    """All thorns out: a long sigh, eyes shut in relief, a small smile; it ends calm and stays so
    while the ointment goes on."""
    mv = Movement("relief", 40, loop=False, durationTo=4)
    mv.keys("body", [(0, dict()), (12, dict(sy=1.04, sx=0.98, y=3)), (28, dict(sy=0.98, sx=1.01)), (40, dict())])
    mv.keys("head", [(0, dict()), (12, dict(rot=-6, y=6)), (28, dict(rot=3, y=-2)), (40, dict(rot=2))])
    mv.keys("armR", [(0, dict()), (14, dict(rot=-4)), (40, dict())])
    mv.keys("armL", [(0, dict()), (14, dict(rot=4)), (40, dict())])
    mv.keys("tail", [(0, dict()), (20, dict(rot=10)), (40, dict())])
    mv.key("eyes", 0, "step", d=E["open"]).key("eyes", 10, "step", d=E["closed"]).key("eyes", 40, "step", d=E["closed"])
    mv.key("mouth", 0, "step", d=M["open"]).key("mouth", 10, "step", d=M["smile"]).key("mouth", 40, "step", d=M["smile"])
    return mv


def smile():
    """Better! Bounces on its seat with both arms waving, eyes shut happily, a big grin."""
    mv = Movement("smile", 36, loop=True, durationTo=4)
    for fr, v, e in [(0, dict(y=0, sy=1.0, sx=1.0), "quadOut"), (6, dict(y=14, sy=1.04, sx=0.98), "quadIn"),
                     (12, dict(y=0, sy=0.95, sx=1.04), "quadOut"), (18, dict(y=0, sy=1.0, sx=1.0), "quadOut"),
                     (24, dict(y=14, sy=1.04, sx=0.98), "quadIn"), (30, dict(y=0, sy=0.95, sx=1.04), "quadOut"),
                     (36, dict(y=0, sy=1.0, sx=1.0), "linear")]:
        mv.key("body", fr, e, **v)
    mv.keys("armR", [(0, dict()), (9, dict(rot=-25)), (18, dict(rot=5)), (27, dict(rot=-25)), (36, dict())])
    mv.keys("armL", [(0, dict()), (9, dict(rot=25)), (18, dict(rot=-5)), (27, dict(rot=25)), (36, dict())])
    mv.keys("head", [(0, dict()), (9, dict(rot=-5, y=4)), (18, dict(rot=4)), (27, dict(rot=-5, y=4)), (36, dict())])
    mv.keys("legR", [(0, dict()), (6, dict(rot=-8)), (12, dict()), (24, dict(rot=-8)), (30, dict()), (36, dict())])
    mv.keys("legL", [(0, dict()), (6, dict(rot=-6)), (12, dict()), (24, dict(rot=-6)), (30, dict()), (36, dict())])
    moves.sway(mv, "tail", 16.0, period=12)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    return mv


def movements():
    return [idle(), ouch(), relief(), smile()]

"""The lobby's patient: one rig, seven costumes (monkey, elephant, bear, giraffe, fox, fennec
fox, golden monkey). Sheets patient_1 ... patient_7 hold the same frame names.

Faces screen right (the lobby mirrors it while it walks in). Registration point between the
feet. Movements: idle, walk, complaint, happy."""

from lib import moves
from lib.rig import Movement
from art import animals as A

NAME = "patient"
BOX = (-180, -450, 360, 462)
COSTUMES = A.COSTUMES
SHEETS = ["patient_%d" % (i + 1) for i in range(len(COSTUMES))]

E = {s: i for i, s in enumerate(A.EYE_STYLES)}
M = {s: i for i, s in enumerate(A.MOUTH_STYLES)}
J = A.JOINTS

BONES = [
    ("tail", "body", J["tail"], 2, ["tail"]),
    ("legL", None, J["legL"], 4, ["legL"]),
    ("legR", None, J["legR"], 5, ["legR"]),
    ("body", None, J["body"], 10, ["body"]),
    ("armL", "body", J["armL"], 8, ["armL"]),
    ("head", "body", J["head"], 20, ["head"]),
    ("eyes", "head", J["eyes"], 22, ["eyes_" + s for s in A.EYE_STYLES]),
    ("mouth", "head", J["mouth"], 22, ["mouth_" + s for s in A.MOUTH_STYLES]),
    ("armR", "body", J["armR"], 24, ["armR"]),
]


def draw(d, part, costume):
    A.draw_part(d, costume, part)


def idle():
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.025)
    moves.sway(mv, "head", 2.5, dy=1.5, phase=0.1)
    moves.sway(mv, "armL", 4.0, phase=0.3)
    moves.sway(mv, "armR", -4.0, phase=0.3)
    moves.sway(mv, "tail", 9.0, period=36)
    moves.blink(mv, "eyes", [20, 58], E["open"], E["blink"])
    return mv


def walk():
    mv = Movement("walk", 20, loop=True, durationTo=4)
    moves.walk_legs(mv, "legL", "legR", lift=13, swing=10)
    moves.bounce_body(mv, "body", depth=7, roll=3.5)
    moves.sway(mv, "armL", 20.0)
    moves.sway(mv, "armR", 20.0)
    moves.sway(mv, "head", -3.0, period=10, phase=0.25)
    moves.sway(mv, "tail", 16.0, period=10)
    mv.event("step", 0, "legR").event("step", 10, "legL")
    return mv


def complaint():
    """Droops: head hangs and rocks, sad eyes with a tear, the near hand rubs the face."""
    mv = Movement("complaint", 48, loop=True, durationTo=6)
    mv.keys("body", [(0, dict(sy=0.96, sx=1.02, rot=-3)), (24, dict(sy=0.94, sx=1.03, rot=-5)),
                     (48, dict(sy=0.96, sx=1.02, rot=-3))])
    mv.keys("head", [(0, dict(rot=10, y=-6)), (12, dict(rot=5, y=-8)), (24, dict(rot=12, y=-7)),
                     (36, dict(rot=6, y=-9)), (48, dict(rot=10, y=-6))])
    mv.keys("armR", [(0, dict(rot=-130)), (8, dict(rot=-138)), (16, dict(rot=-128)), (24, dict(rot=-138)),
                     (32, dict(rot=-128)), (40, dict(rot=-138)), (48, dict(rot=-130))])
    mv.keys("armL", [(0, dict(rot=8)), (24, dict(rot=12)), (48, dict(rot=8))])
    mv.keys("tail", [(0, dict(rot=-18)), (24, dict(rot=-24)), (48, dict(rot=-18))])
    moves.hold(mv, "eyes", d=E["sad"])
    moves.talk(mv, "mouth", 0, 44, M["wail"], M["sad"], pattern=(4, 3, 5, 3, 4, 2, 6, 3))
    return mv


def happy():
    """Jumps for joy: crouch, leap with arms up, land with a squash, twice per loop."""
    mv = Movement("happy", 36, loop=True, durationTo=4)
    seq = [(0, dict(y=0, sy=1.0, sx=1.0), "quadIn"), (4, dict(y=-6, sy=0.9, sx=1.08), "quadOut"),
           (12, dict(y=38, sy=1.06, sx=0.96), "quadIn"), (20, dict(y=0, sy=0.9, sx=1.08), "quadOut"),
           (26, dict(y=0, sy=1.02, sx=0.99), "sineInOut"), (36, dict(y=0, sy=1.0, sx=1.0), "linear")]
    for fr, v, e in seq:
        mv.key("body", fr, e, **v)
    for leg, s in (("legL", 1), ("legR", -1)):
        mv.keys(leg, [(0, dict()), (4, dict(y=-2)), (12, dict(y=38, rot=12 * s)), (20, dict()),
                      (36, dict())], ease="sineInOut")
    mv.keys("armL", [(0, dict(rot=10)), (4, dict(rot=20)), (12, dict(rot=150)), (20, dict(rot=120)),
                     (28, dict(rot=140)), (36, dict(rot=10))])
    mv.keys("armR", [(0, dict(rot=-10)), (4, dict(rot=-20)), (12, dict(rot=-150)), (20, dict(rot=-120)),
                     (28, dict(rot=-140)), (36, dict(rot=-10))])
    mv.keys("head", [(0, dict()), (12, dict(rot=-6, y=4)), (20, dict(rot=4)), (28, dict(rot=-3)),
                     (36, dict())])
    moves.sway(mv, "tail", 22.0, period=12)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    mv.event("land", 20, "body")
    return mv


def movements():
    return [idle(), walk(), complaint(), happy()]

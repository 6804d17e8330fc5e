"""The vaccination patient: the lobby's fennec fox (patient 6, blue scarf), drawn from the same
parts at 2.15 times the lobby size so that it fills the room as closely as the other patients (its
very large ears stay clear of the top edge), standing and holding its far arm out to the left and a
little down for the shot, a little scared.

Registration point in the upper middle of the body; the game stands it at P = (cx, cy - 100) at
design scale 0.7, so a figure point times 0.7 is a screen offset from P (y down). The injection spot
is on the upper arm, just out from the shoulder, at (-133, -34), under the game's wipe area
(P + (-118, -1), 50 x 50 on screen); the syringe in the arm runs from its plunger at (-350, -136),
under the two tap areas, down to its needle tip on the spot, 25 degrees like the tap areas. The
bushy tail is swept down behind the legs, so nothing but the arm lies under the spot and the syringe.

Bones of the treatment: `mark` (the wiped spot) and `ring` (the target ring), both on the arm and
switched by the game; `syringe` with its `plunger`, and `plaster` after the shot. Movements:
idle, injection, injection_idle, tap_1, wait_2, tap_2, recover_1, recover_2, recover_3, smile."""

from lib import moves
from lib.rig import Movement
from art import animals as A
from art import vaccine as VC
from rigs import vignette_common as V

NAME = "vaccine_patient"
K = 2.15
BOX = (-390, -534, 660, 822)
# The feet stand low and a little left of the registration point: the shoulder then comes down
# beside the spot, so the spot falls on the upper arm rather than out at the paw.
FEN = V.Placed(A.FENNEC, K, -12, 258)
SPOT = (-133, -34)
SYR_TL = (SPOT[0] - VC.SYR_B[0], SPOT[1] - VC.SYR_B[1])
ARM_TURN = 52  # the far arm held out to the left, a little down, its upper arm under the spot
TAIL_TURN = -34  # the tail swept down behind the legs, out from under the arm
E = V.E
M = V.M

_bones = FEN.bones(z0=0)
BONES = [b for b in _bones if b[0] != "armL"] + [
    ("armL", "body", FEN.joint("armL"), 30, ["armL"]),
    ("mark", "armL", SPOT, 31, ["mark"]),
    ("ring", "armL", SPOT, 32, ["ring"]),
    ("plaster", "armL", SPOT, 33, ["plaster"], -1),
    ("syringe", None, (SPOT[0] - 100, SPOT[1] - 50), 40, ["syr_full", "syr_half", "syr_empty"], -1),
    ("plunger", "syringe", (SYR_TL[0] + VC.SYR_A[0], SYR_TL[1] + VC.SYR_A[1]), 41, ["plunger"], -1),
]
# along the syringe, in screen points (y up): the plunger's push
AX = (0.906, -0.423)


def draw(d, part, costume):
    jx, jy = FEN.joint("armL")
    if part == "armL":
        with d.group("rotate(%s %s %s)" % (ARM_TURN, jx, jy)):
            FEN.draw(d, "armL")
    elif part == "tail":
        with d.group("rotate(%s %s %s)" % ((TAIL_TURN,) + FEN.joint("tail"))):
            FEN.draw(d, "tail")
    elif part == "mark":
        VC.mark(d, *SPOT, r=27)
    elif part == "ring":
        VC.ring(d, *SPOT)
    elif part == "plaster":
        VC.plaster(d, *SPOT, s=1.3)
    elif part.startswith("syr_"):
        fill = {"syr_full": 1.0, "syr_half": 0.5, "syr_empty": 0.0}[part]
        VC.syringe(d, SYR_TL[0], SYR_TL[1], fill=fill, part="barrel")
    elif part == "plunger":
        VC.syringe(d, SYR_TL[0], SYR_TL[1], part="plunger")
    else:
        FEN.draw(d, part)


def push(amount, **extra):
    """Plunger offset for a push of `amount` (0-1) along the syringe."""
    s = amount * 44
    return dict(x=AX[0] * s, y=AX[1] * s, **extra)


def tremble(mv, bone="body", every=4, dx=2.0):
    seq = [(fr, dict(x=dx if (fr // every) % 2 else -dx)) for fr in range(0, mv.length, every)]
    mv.keys(bone, seq + [(mv.length, dict(x=-dx))], ease="linear")


def syringe_in(mv, fill_d, plunger, frames=(0,)):
    for fr in frames:
        mv.key("syringe", fr, "linear", d=fill_d)
        mv.key("plunger", fr, "linear", d=0, **plunger)
    mv.key("syringe", mv.length, "linear", d=fill_d)
    mv.key("plunger", mv.length, "linear", d=0, **plunger)


def idle():
    """Scared of the shot: trembling, worried eyes, a little whimper, the arm held out bravely."""
    mv = Movement("idle", 48, loop=True, durationTo=6)
    tremble(mv)
    moves.sway(mv, "head", 3.0, period=24)
    moves.sway(mv, "tail", 6.0, period=24)
    moves.hold(mv, "eyes", d=E["sad"])
    moves.talk(mv, "mouth", 0, 40, M["wail"], M["sad"], pattern=(6, 10, 5, 12))
    return mv


SLIDE_FROM = dict(x=54, y=53)  # where the dragged syringe was let go, 0.7 x figure offset


def injection():
    """The syringe comes down into the arm; the fennec squeezes its eyes shut."""
    mv = Movement("injection", 24, loop=False, durationTo=2)
    mv.keys("syringe", [(0, dict(d=0, x=77, y=76), "quadIn"), (8, dict(d=0)), (24, dict(d=0))])
    mv.keys("plunger", [(0, dict(d=0)), (24, dict(d=0))])
    mv.keys("body", [(0, dict()), (8, dict(sy=0.95, sx=1.03)), (14, dict(x=3)), (18, dict(x=-3)), (24, dict())])
    mv.keys("head", [(0, dict()), (8, dict(rot=6)), (24, dict(rot=4))])
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 8, "step", d=E["squint"]).key("eyes", 24, "step", d=E["squint"])
    mv.key("mouth", 0, "step", d=M["sad"]).key("mouth", 8, "step", d=M["wail"]).key("mouth", 24, "step", d=M["wail"])
    return mv


def injection_idle():
    """Holding very still with the syringe in, peeking."""
    mv = Movement("injection_idle", 24, loop=True, durationTo=3)
    syringe_in(mv, 0, push(0))
    tremble(mv, dx=1.2)
    mv.keys("head", [(0, dict(rot=4)), (12, dict(rot=5)), (24, dict(rot=4))])
    mv.key("eyes", 0, "step", d=E["squint"]).key("eyes", 14, "step", d=E["sad"]).key("eyes", 20, "step", d=E["squint"])
    mv.key("eyes", 24, "step", d=E["squint"])
    moves.hold(mv, "mouth", d=M["sad"])
    return mv


def tap(name, fill_from, fill_to, push_from, push_to):
    """A tap on the plunger: it goes in, the medicine goes down, a little jump and an 'eek'."""
    mv = Movement(name, 20, loop=False, durationTo=1)
    mv.key("syringe", 0, "step", d=fill_from).key("syringe", 6, "step", d=fill_to).key("syringe", 20, "step", d=fill_to)
    mv.keys("plunger", [(0, dict(d=0, **push(push_from)), "quadOut"), (6, dict(d=0, **push(push_to))),
                        (20, dict(d=0, **push(push_to)))])
    mv.keys("body", [(0, dict()), (4, dict(y=10, sy=1.04), "quadOut"), (10, dict(sy=0.96)), (20, dict())])
    mv.keys("head", [(0, dict(rot=4)), (4, dict(rot=-4)), (12, dict(rot=5)), (20, dict(rot=4))])
    mv.key("eyes", 0, "step", d=E["squint"]).key("eyes", 20, "step", d=E["squint"])
    mv.key("mouth", 0, "step", d=M["wail"]).key("mouth", 14, "step", d=M["sad"]).key("mouth", 20, "step", d=M["sad"])
    return mv


def wait_2():
    mv = Movement("wait_2", 24, loop=True, durationTo=2)
    syringe_in(mv, 1, push(0.5))
    tremble(mv, dx=1.2)
    mv.keys("head", [(0, dict(rot=4)), (12, dict(rot=6)), (24, dict(rot=4))])
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 10, "step", d=E["squint"]).key("eyes", 24, "step", d=E["sad"])
    moves.hold(mv, "mouth", d=M["sad"])
    return mv


def recover_1():
    """Done: the syringe comes out and goes, a plaster pops onto the spot."""
    mv = Movement("recover_1", 24, loop=False, durationTo=2)
    out = dict(x=-AX[0] * 60, y=-AX[1] * 60)
    mv.keys("syringe", [(0, dict(d=2)), (10, dict(d=2, op=0, **out), "quadIn"), (11, dict(d=-1)), (24, dict(d=-1))])
    mv.keys("plunger", [(0, dict(d=0, **push(1))), (10, dict(d=0, op=0, x=push(1)["x"], y=push(1)["y"])),
                        (11, dict(d=-1)), (24, dict(d=-1))])
    mv.keys("plaster", [(0, dict(d=-1)), (10, dict(d=0, sx=0.2, sy=0.2), "backOut"), (18, dict(d=0)), (24, dict(d=0))])
    mv.keys("head", [(0, dict(rot=4)), (24, dict())])
    mv.key("eyes", 0, "step", d=E["squint"]).key("eyes", 12, "step", d=E["open"]).key("eyes", 24, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["sad"]).key("mouth", 12, "step", d=M["open"]).key("mouth", 24, "step", d=M["open"])
    return mv


def recover_2():
    """A big sigh of relief."""
    mv = Movement("recover_2", 24, loop=False, durationTo=2)
    mv.keys("plaster", [(0, dict(d=0)), (24, dict(d=0))])
    mv.keys("body", [(0, dict()), (10, dict(sy=1.05, sx=0.98)), (24, dict(sy=0.98))])
    mv.keys("head", [(0, dict()), (10, dict(rot=-5, y=4)), (24, dict())])
    mv.key("eyes", 0, "step", d=E["open"]).key("eyes", 6, "step", d=E["closed"]).key("eyes", 24, "step", d=E["closed"])
    mv.key("mouth", 0, "step", d=M["open"]).key("mouth", 12, "step", d=M["smile"]).key("mouth", 24, "step", d=M["smile"])
    return mv


def recover_3():
    """It looks at the plaster, proud: that was not so bad."""
    mv = Movement("recover_3", 24, loop=False, durationTo=2)
    mv.keys("plaster", [(0, dict(d=0)), (12, dict(d=0, sx=1.15, sy=1.15)), (24, dict(d=0))])
    mv.keys("head", [(0, dict()), (10, dict(rot=-8)), (24, dict(rot=-4))])
    mv.keys("armL", [(0, dict()), (10, dict(rot=-8)), (24, dict(rot=-4))])
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 8, "step", d=E["open"]).key("eyes", 24, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["smile"]).key("mouth", 8, "step", d=M["grin"]).key("mouth", 24, "step", d=M["grin"])
    return mv


def smile():
    """Brave and happy: hops with both arms up, the plaster on show."""
    mv = Movement("smile", 36, loop=True, durationTo=4)
    mv.keys("plaster", [(0, dict(d=0)), (36, dict(d=0))])
    for fr, v, e in [(0, dict(), "quadIn"), (4, dict(y=-6, sy=0.92, sx=1.06), "quadOut"),
                     (12, dict(y=28, sy=1.03, sx=0.98), "quadIn"), (20, dict(sy=0.92, sx=1.06), "quadOut"),
                     (28, dict(), "linear"), (36, dict(), "linear")]:
        mv.key("body", fr, e, **v)
    for leg, s in (("legL", 1), ("legR", -1)):
        mv.keys(leg, [(0, dict()), (4, dict(y=-2)), (12, dict(y=28, rot=12 * s)), (20, dict()), (36, dict())])
    mv.keys("armL", [(0, dict()), (12, dict(rot=75)), (28, dict(rot=60)), (36, dict())])
    mv.keys("armR", [(0, dict(rot=-10)), (12, dict(rot=-125)), (28, dict(rot=-110)), (36, dict(rot=-10))])
    mv.keys("head", [(0, dict()), (12, dict(rot=-4)), (20, dict(rot=4)), (36, dict())])
    moves.sway(mv, "tail", 18.0, period=12)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    return mv


def movements():
    return [idle(), injection(), injection_idle(), tap("tap_1", 0, 1, 0, 0.5), wait_2(),
            tap("tap_2", 1, 2, 0.5, 1), recover_1(), recover_2(), recover_3(), smile()]

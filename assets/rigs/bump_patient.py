"""The bumped-head patient: the lobby's brown bear (patient 3), drawn from the same parts at
1.745 times the lobby size, facing screen right, with a swollen bump on top of its head and an
ice bag that appears on it.

Registration point between the feet; the game stands it at P = (cx, cy - 130) at design scale
0.6. The bump is drawn round P + (0, 310) on screen (figure point (0, -522), y down), inside
the 120 x 110 target area; the dragged bag is put down at P + (0, 370) and the `iceBag` bone
takes over from there (its apply movement starts 79 points higher than its rest place and
lowers it onto the head). The hint finger taps P + (30, 290), which lies on the bag resting on
the head, so the bag's touch area (its bone's picture) is under the finger.

Bones of the treatment: `bump` (throbs, then shrinks away) and `iceBag` (hidden until the
apply movement: its rest display is none). Movements: idle, apply (once), rest, shrink (once),
smile."""

import math

from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth
from art import animals as A
from art import bump as B
from rigs import vignette_common as V

NAME = "bump_patient"
K = 1.745
BOX = (-315, -660, 630, 684)
BEAR = V.Placed(A.BEAR, K, 0, 0)
BUMP = (0, -522)
BAG = (8, -540)
E = V.E
M = V.M

BONES = BEAR.bones(z0=0) + [
    ("bump", "head", BUMP, 26, ["bump"]),
    ("iceBag", "head", BAG, 28, ["iceBag"], -1),
]


def draw(d, part, costume):
    if part == "bump":
        x, y = BUMP
        # a swollen dome in the fur colour flushed red, with a shine and three throb lines
        d.shape(ellipse(x, y, 40, 33), "#d9785e", "#b95c45", off=(-5, -5),
                hl=(ellipse(x - 12, y - 13, 11, 6, -20), 0.55), sw=6)
        d.fill(ellipse(x + 4, y + 4, 22, 15), "#ff7b6b", 0.55)
        for a, l in ((-50, 16), (0, 18), (50, 16)):
            r = math.radians(a - 90)
            x0, y0 = x + 50 * math.cos(r), y + 43 * math.sin(r)
            d.stroke("M%s,%s L%s,%s" % (x0, y0, x0 + l * math.cos(r), y0 + l * math.sin(r)), "#ff6f7d", 5)
    elif part == "iceBag":
        with d.group("rotate(-6 %s %s)" % BAG):
            B.bag(d, BAG[0], BAG[1], 204, 136, draped=True)
    else:
        BEAR.draw(d, part)


def hide_bag(mv):
    mv.key("iceBag", 0, "step", d=-1)
    mv.key("iceBag", mv.length, "step", d=-1)


def idle():
    """Sore: the bump throbs, a paw rubs near it, the head rocks, sad eyes, a little moan."""
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02)
    mv.keys("head", [(0, dict(rot=4, y=-4)), (18, dict(rot=-2, y=-6)), (36, dict(rot=5, y=-4)),
                     (54, dict(rot=-1, y=-6)), (72, dict(rot=4, y=-4))])
    for fr in (0, 24, 48):
        mv.key("bump", fr, "quadOut", sx=1.0, sy=1.0)
        mv.key("bump", fr + 6, "sineInOut", sx=1.14, sy=1.12)
    mv.key("bump", 72, "linear", sx=1.0, sy=1.0)
    mv.keys("armR", [(0, dict(rot=-140)), (9, dict(rot=-150)), (18, dict(rot=-140)), (27, dict(rot=-150)),
                     (36, dict(rot=-140)), (45, dict(rot=-150)), (54, dict(rot=-140)), (63, dict(rot=-150)),
                     (72, dict(rot=-140))])
    moves.sway(mv, "armL", 4.0, phase=0.3)
    moves.sway(mv, "tail", 6.0, period=36)
    moves.hold(mv, "eyes", d=E["sad"])
    moves.talk(mv, "mouth", 0, 60, M["wail"], M["sad"], pattern=(6, 8, 5, 10, 6, 12))
    hide_bag(mv)
    return mv


def apply():
    """The bag comes down onto the head: a squash as it lands, a shiver and a squint (cold!),
    the paw goes up to it, then the eyes close with relief."""
    mv = Movement("apply", 36, loop=False, durationTo=0)
    mv.keys("iceBag", [(0, dict(d=0, x=-8, y=79, sx=0.9, sy=1.15), "quadIn"), (8, dict(d=0, sy=0.82, sx=1.1), "quadOut"),
                       (14, dict(d=0, sy=1.06, sx=0.97)), (20, dict(d=0)), (36, dict(d=0))])
    mv.keys("head", [(0, dict()), (8, dict(y=-10, rot=2), "quadOut"), (14, dict(y=-3)), (24, dict(y=-4, rot=-2)),
                     (36, dict(y=-4))])
    mv.keys("body", [(0, dict()), (8, dict(sy=0.94, sx=1.04)), (10, dict(x=3)), (12, dict(x=-3)), (14, dict(x=3)),
                     (16, dict(x=-2)), (18, dict()), (36, dict())])
    mv.keys("armR", [(0, dict(rot=-140)), (12, dict(rot=-120)), (24, dict(rot=-165)), (36, dict(rot=-160))])
    mv.keys("armL", [(0, dict()), (10, dict(rot=14)), (18, dict(rot=6)), (36, dict())])
    mv.key("eyes", 0, "step", d=E["sad"]).key("eyes", 8, "step", d=E["squint"]).key("eyes", 24, "step", d=E["closed"])
    mv.key("eyes", 36, "step", d=E["closed"])
    mv.key("mouth", 0, "step", d=M["sad"]).key("mouth", 8, "step", d=M["open"]).key("mouth", 24, "step", d=M["smile"])
    mv.key("mouth", 36, "step", d=M["smile"])
    return mv


def rest():
    """The bag rests on the head; the bear holds still, eyes shut, breathing out slowly."""
    mv = Movement("rest", 48, loop=True, durationTo=4)
    moves.breathe(mv, "body", 0.02)
    mv.keys("head", [(0, dict(y=-4)), (24, dict(y=-4, rot=-2)), (48, dict(y=-4))])
    mv.keys("iceBag", [(0, dict(d=0)), (24, dict(d=0, sx=1.02, sy=0.97)), (48, dict(d=0))])
    mv.keys("armR", [(0, dict(rot=-160)), (24, dict(rot=-156)), (48, dict(rot=-160))])
    moves.sway(mv, "tail", 5.0)
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 30, "step", d=E["blink"]).key("eyes", 34, "step", d=E["closed"])
    mv.key("eyes", 48, "step", d=E["closed"])
    moves.hold(mv, "mouth", d=M["smile"])
    return mv


def shrink():
    """Tapped: the bag presses down twice and the bump under it melts away; the bear opens its
    eyes in surprise and smiles."""
    mv = Movement("shrink", 36, loop=False, durationTo=2)
    mv.keys("iceBag", [(0, dict(d=0)), (4, dict(d=0, sy=0.86, sx=1.06, y=-6), "quadOut"), (10, dict(d=0)),
                       (14, dict(d=0, sy=0.9, sx=1.04, y=-6), "quadOut"), (20, dict(d=0, y=-10)),
                       (36, dict(d=0, y=-12))])
    mv.keys("bump", [(0, dict()), (4, dict(sx=1.1, sy=0.9)), (24, dict(sx=0.15, sy=0.1), "quadIn"),
                     (26, dict(sx=0.15, sy=0.1, visible=False)), (36, dict(sx=0.15, sy=0.1, visible=False))])
    mv.keys("head", [(0, dict(y=-4)), (4, dict(y=-8)), (12, dict(y=-4)), (24, dict(y=2, rot=-3)), (36, dict())])
    mv.keys("armR", [(0, dict(rot=-160)), (24, dict(rot=-150)), (36, dict(rot=-40))])
    mv.keys("body", [(0, dict()), (24, dict(sy=1.04, sx=0.98)), (36, dict())])
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 20, "step", d=E["open"]).key("eyes", 36, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["smile"]).key("mouth", 20, "step", d=M["open"]).key("mouth", 30, "step", d=M["grin"])
    mv.key("mouth", 36, "step", d=M["grin"])
    return mv


def smile():
    """Better! Jumps for joy like the lobby's happy patient: crouch, leap with arms up, land."""
    mv = Movement("smile", 36, loop=True, durationTo=4)
    for fr, v, e in [(0, dict(y=0, sy=1.0, sx=1.0), "quadIn"), (4, dict(y=-6, sy=0.92, sx=1.06), "quadOut"),
                     (12, dict(y=40, sy=1.05, sx=0.97), "quadIn"), (20, dict(y=0, sy=0.92, sx=1.06), "quadOut"),
                     (26, dict(y=0, sy=1.02, sx=0.99), "sineInOut"), (36, dict(y=0, sy=1.0, sx=1.0), "linear")]:
        mv.key("body", fr, e, **v)
    for leg, s in (("legL", 1), ("legR", -1)):
        mv.keys(leg, [(0, dict()), (4, dict(y=-2)), (12, dict(y=40, rot=12 * s)), (20, dict()), (36, dict())])
    mv.keys("armL", [(0, dict(rot=10)), (4, dict(rot=20)), (12, dict(rot=150)), (20, dict(rot=120)),
                     (28, dict(rot=140)), (36, dict(rot=10))])
    mv.keys("armR", [(0, dict(rot=-10)), (4, dict(rot=-20)), (12, dict(rot=-150)), (20, dict(rot=-120)),
                     (28, dict(rot=-140)), (36, dict(rot=-10))])
    mv.keys("head", [(0, dict()), (12, dict(rot=-6, y=4)), (20, dict(rot=4)), (28, dict(rot=-3)), (36, dict())])
    moves.sway(mv, "tail", 14.0, period=12)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    # the game hides the bag and the bump for the smile; they stay hidden here too
    hide_bag(mv)
    mv.key("bump", 0, "step", visible=False).key("bump", 36, "step", visible=False)
    return mv


def movements():
    return [idle(), apply(), rest(), shrink(), smile()]

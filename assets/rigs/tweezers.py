"""The tweezers that pull the thorns: two steel blades joined at a pink end, held near the tips.

Registration point: where the finger holds them. The tips meet 17 points left of and 40 points
above it (the game's tip point at scale 1); the blades run down right to the joined end. The
default pose is open and empty. Movements (the game plays them at 4 times their speed from the
first grab on): grab (once: the tips close on a thorn and tug it out), hold (loops: the thorn held
in the closed tips), drop (once: the tips open and the thorn falls away and fades)."""

from lib.rig import Movement
from art import ointment as O

NAME = "tweezers"
BOX = (-48, -72, 141, 240)

BONES = [
    ("back", None, (70, 150), 1, ["back_open", "back_closed"]),
    ("thorn", None, O.TWEEZER_TIP, 2, ["thorn"], -1),
    ("front", None, (70, 150), 3, ["front_open", "front_closed"]),
]


def draw(d, part, costume):
    if part == "thorn":
        O.tweezers_thorn(d)
    else:
        side = -1 if part.startswith("back") else 1
        O.tweezers_arm(d, side, part.endswith("closed"))


def pinch(mv, frame, closed):
    mv.key("back", frame, "step", d=1 if closed else 0)
    mv.key("front", frame, "step", d=1 if closed else 0)


def grab():
    mv = Movement("grab", 24, loop=False, durationTo=0)
    pinch(mv, 0, False)
    pinch(mv, 6, True)
    pinch(mv, 24, True)
    mv.keys("thorn", [(0, dict(d=-1)), (6, dict(d=0)), (24, dict(d=0))], ease="step")
    for b in ("back", "front", "thorn"):
        mv.keys(b, [(0, dict()), (6, dict(rot=-4)), (12, dict(x=8, y=10, rot=-8), "quadOut"), (18, dict(x=4, y=6, rot=-4)),
                    (24, dict(rot=0))])
    return mv


def hold():
    mv = Movement("hold", 48, loop=True, durationTo=2)
    pinch(mv, 0, True)
    pinch(mv, 48, True)
    mv.keys("thorn", [(0, dict(d=0)), (24, dict(d=0, rot=6)), (48, dict(d=0))])
    for b in ("back", "front"):
        mv.keys(b, [(0, dict()), (24, dict(rot=2)), (48, dict())])
    return mv


def drop():
    mv = Movement("drop", 48, loop=False, durationTo=0)
    pinch(mv, 0, True)
    pinch(mv, 8, False)
    pinch(mv, 48, False)
    mv.keys("thorn", [(0, dict(d=0)), (8, dict(d=0)), (30, dict(d=0, y=-90, x=-10, rot=-120, op=120), "quadIn"),
                      (38, dict(d=0, y=-120, x=-14, rot=-160, op=0)), (48, dict(d=-1, y=-120, op=0))])
    for b in ("back", "front"):
        mv.keys(b, [(0, dict()), (8, dict(rot=3)), (20, dict()), (48, dict())])
    return mv


def movements():
    return [grab(), hold(), drop()]

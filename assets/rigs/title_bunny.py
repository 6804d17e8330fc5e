"""Title figure 4: the bunny nurse, Pelu's companion. Registration point between her feet.

Movements: idle (breathes, ears sway, blinks, hums along), reaction (a happy hop with a twirl
of the ears and a wave, once). Touch bones: head, body."""

from lib import moves
from lib.rig import Movement
from art import bunny as B

NAME = "title_bunny"
PLACE = B.Place()
BOX = (-99, -342, 198, 351)
BONES = B.bones(PLACE)
E = {s: i for i, s in enumerate(B.EYES)}
M = {s: i for i, s in enumerate(B.MOUTHS)}


def draw(d, part, costume):
    B.draw_placed(d, part, PLACE)


def idle():
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.025)
    moves.sway(mv, "head", 3.0, phase=0.1)
    moves.sway(mv, "earL", 8.0, period=36)
    moves.sway(mv, "earR", -8.0, period=36, phase=0.2)
    moves.sway(mv, "armL", 4.0)
    moves.sway(mv, "armR", -4.0)
    moves.sway(mv, "tail", 12.0, period=24)
    moves.blink(mv, "eyes", [40], E["open"], E["blink"])
    return mv


def reaction():
    mv = Movement("reaction", 36, loop=False, durationTo=2)
    mv.keys("body", [(0, dict()), (4, dict(sy=0.9, sx=1.06)), (12, dict(y=60, sy=1.06, sx=0.96), "quadIn"),
                     (20, dict(y=0, sy=0.9, sx=1.06), "quadOut"), (26, dict()), (36, dict())], ease="quadOut")
    for leg in ("legL", "legR"):
        mv.keys(leg, [(0, dict()), (4, dict()), (12, dict(y=60, rot=(10 if leg == "legL" else -10))), (20, dict()),
                      (36, dict())], ease="quadOut")
    mv.keys("earL", [(0, dict()), (8, dict(rot=-25)), (14, dict(rot=20)), (20, dict(rot=-15)), (28, dict(rot=6)),
                     (36, dict())])
    mv.keys("earR", [(0, dict()), (8, dict(rot=25)), (14, dict(rot=-20)), (20, dict(rot=15)), (28, dict(rot=-6)),
                     (36, dict())])
    mv.keys("armR", [(0, dict()), (6, dict(rot=-150)), (12, dict(rot=-120)), (18, dict(rot=-150)),
                     (24, dict(rot=-120)), (36, dict())])
    mv.keys("armL", [(0, dict()), (10, dict(rot=40)), (26, dict(rot=30)), (36, dict())])
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 32, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["grin"]).key("mouth", 32, "step", d=M["smile"])
    return mv


def movements():
    return [idle(), reaction()]

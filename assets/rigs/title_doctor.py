"""Title figure 1: Pelu greeting the player in front of his clinic. Same drawing as the lobby
doctor (rigs/pelu.py), its own frames and movements.

Movements: idle (breathes, a friendly little wave every few seconds), reaction (jumps with
both arms up and a big grin, once). Touch bones: head, body."""

from lib import moves
from lib.rig import Movement
from rigs import pelu as P0

NAME = "title_doctor"
BOX = P0.BOX
BONES = P0.BONES
draw = P0.draw
E_OPEN, E_BLINK, E_HAPPY = P0.EYES_OPEN, P0.EYES_BLINK, P0.EYES_HAPPY
M_SMILE, M_OPEN, M_O, M_GRIN = P0.M_SMILE, P0.M_OPEN, P0.M_O, P0.M_GRIN


def idle():
    mv = Movement("idle", 96, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02, period=48)
    mv.keys("armR", [(0, dict()), (48, dict()), (56, dict(rot=-150)), (62, dict(rot=-125)), (68, dict(rot=-150)),
                     (74, dict(rot=-125)), (80, dict(rot=-150)), (90, dict()), (96, dict())])
    mv.keys("head", [(0, dict()), (24, dict(rot=2)), (48, dict()), (60, dict(rot=-5)), (80, dict(rot=-5)),
                     (96, dict())])
    moves.sway(mv, "armL", 3.0, period=48)
    moves.sway(mv, "earL", 6.0, period=48)
    moves.sway(mv, "earR", -6.0, period=48, phase=0.25)
    moves.sway(mv, "tail", 10.0, period=48)
    moves.blink(mv, "eyes", [30], E_OPEN, E_BLINK)
    mv.key("eyes", 56, "step", d=E_HAPPY).key("eyes", 84, "step", d=E_OPEN)
    mv.key("mouth", 0, "step", d=M_SMILE).key("mouth", 56, "step", d=M_GRIN).key("mouth", 84, "step", d=M_SMILE)
    return mv


def reaction():
    mv = Movement("reaction", 40, loop=False, durationTo=2)
    mv.keys("body", [(0, dict()), (5, dict(sy=0.88, sx=1.08), "quadOut"), (14, dict(y=50, sy=1.08, sx=0.95), "quadIn"),
                     (22, dict(y=0, sy=0.9, sx=1.08), "quadOut"), (28, dict(sy=1.03)), (40, dict())])
    for leg in ("legL", "legR"):
        mv.keys(leg, [(0, dict()), (5, dict()), (14, dict(y=50)), (22, dict()), (40, dict())])
    mv.keys("armL", [(0, dict()), (6, dict(rot=40)), (14, dict(rot=150)), (24, dict(rot=140)), (40, dict())])
    mv.keys("armR", [(0, dict()), (6, dict(rot=-40)), (14, dict(rot=-150)), (24, dict(rot=-140)), (40, dict())])
    mv.keys("earL", [(0, dict()), (14, dict(rot=-20)), (22, dict(rot=14)), (30, dict(rot=-6)), (40, dict())])
    mv.keys("earR", [(0, dict()), (14, dict(rot=20)), (22, dict(rot=-14)), (30, dict(rot=6)), (40, dict())])
    mv.keys("head", [(0, dict()), (14, dict(rot=-6)), (22, dict(rot=4)), (40, dict())])
    mv.key("eyes", 0, "step", d=E_HAPPY).key("eyes", 36, "step", d=E_OPEN)
    mv.key("mouth", 0, "step", d=M_GRIN).key("mouth", 36, "step", d=M_SMILE)
    return mv


def movements():
    return [idle(), reaction()]

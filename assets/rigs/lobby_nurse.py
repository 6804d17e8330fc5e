"""Waiting-room figure 2: the bunny nurse peeking out of the exam-room door.

Registration point at her middle (the game puts it at the doorway's centre); her feet stand
84 points below it at design scale 1. Movements: idle (breathes, peeks, ears flop, blinks),
wave (a cheerful wave and hop, once). Touch bone: head."""

from lib import moves
from lib.rig import Movement
from art import bunny as B

NAME = "lobby_nurse"
PLACE = B.Place(k=0.52, dx=-4, dy=84)
BOX = (-66, -123, 132, 210)
BONES = B.bones(PLACE)
E = {s: i for i, s in enumerate(B.EYES)}
M = {s: i for i, s in enumerate(B.MOUTHS)}


def draw(d, part, costume):
    B.draw_placed(d, part, PLACE)


def idle():
    mv = Movement("idle", 96, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.03, period=48)
    mv.keys("head", [(0, dict(rot=0)), (24, dict(rot=-8, x=-2)), (48, dict(rot=-8, x=-2)),
                     (72, dict(rot=4)), (96, dict(rot=0))])
    moves.sway(mv, "earL", 7.0, period=48)
    moves.sway(mv, "earR", -7.0, period=48, phase=0.2)
    moves.sway(mv, "armL", 3.0, period=48)
    moves.sway(mv, "armR", -3.0, period=48)
    moves.blink(mv, "eyes", [30, 80], E["open"], E["blink"])
    return mv


def wave():
    mv = Movement("wave", 40, loop=False, durationTo=3)
    mv.keys("armR", [(0, dict()), (6, dict(rot=-150)), (12, dict(rot=-120)), (18, dict(rot=-155)),
                     (24, dict(rot=-120)), (30, dict(rot=-150)), (40, dict())])
    mv.keys("body", [(0, dict()), (8, dict(y=10, sy=1.04), "quadOut"), (16, dict(y=0, sy=0.95), "quadIn"),
                     (22, dict(sy=1.0)), (40, dict())])
    mv.keys("legL", [(0, dict()), (8, dict(y=10)), (16, dict()), (40, dict())])
    mv.keys("legR", [(0, dict()), (8, dict(y=10)), (16, dict()), (40, dict())])
    mv.keys("head", [(0, dict()), (10, dict(rot=6)), (20, dict(rot=-6)), (30, dict(rot=6)), (40, dict())])
    mv.keys("earL", [(0, dict()), (8, dict(rot=-14)), (16, dict(rot=10)), (26, dict(rot=-6)), (40, dict())])
    mv.keys("earR", [(0, dict()), (8, dict(rot=14)), (16, dict(rot=-10)), (26, dict(rot=6)), (40, dict())])
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 34, "step", d=E["closed"]).key("eyes", 36, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["grin"]).key("mouth", 36, "step", d=M["smile"])
    return mv


def movements():
    return [idle(), wave()]

"""The loading scene's figure: the bunny nurse running on the spot with the doctor's bag.
Registration point between her feet. Movement: loading (looping run cycle)."""

import math

from lib import moves
from lib.rig import Movement
from art import bunny as B

NAME = "loading"
PREFIX = "loadrun"  # frame names must not look like the scene's own pictures (loading_head.png)
PLACE = B.Place()
BOX = (-105, -342, 210, 351)
BONES = B.bones(PLACE, with_bag=True)
E = {s: i for i, s in enumerate(B.EYES)}
M = {s: i for i, s in enumerate(B.MOUTHS)}


def draw(d, part, costume):
    B.draw_placed(d, part, PLACE)


def movements():
    mv = Movement("loading", 16, loop=True, durationTo=0)
    for leg, off in (("legL", 0), ("legR", 8)):
        def fn(t, off=off):
            p = ((t + off) % 16) / 16.0
            return {"y": 22 * max(0.0, math.sin(p * 2 * math.pi)), "rot": -28 * math.sin(p * 2 * math.pi)}
        mv.curve(leg, fn, step=1, tol=0.3)
    mv.curve("body", lambda t: {"y": 10 * abs(math.sin(t / 16.0 * 2 * math.pi)), "rot": 8}, step=1, tol=0.3)
    moves.sway(mv, "armL", 34.0, period=16)
    moves.sway(mv, "armR", -20.0, period=16, base_rot=-10)
    moves.sway(mv, "earL", -14.0, period=8)
    moves.sway(mv, "earR", -14.0, period=8, phase=0.15)
    moves.sway(mv, "bag", 10.0, period=8)
    moves.sway(mv, "head", 3.0, period=8)
    mv.key("eyes", 0, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["grin"])
    return [mv]

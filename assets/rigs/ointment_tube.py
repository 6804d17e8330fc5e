"""The ointment tube: a mint tube with a red cross on its label, held with its white nozzle up and
to the left, its crimped end down right.

Registration point: where the finger holds it. The nozzle's tip is 35 points left of and 84 above
it at design scale 1 (the games' nozzle offsets: (-27, 65) at 0.8, (-38, 90) at 1). Movements: idle
(loops: resting, a little bob), squeeze (loops while held: pressed in the middle, a curl of cream
swelling at the nozzle)."""

from lib.rig import Movement
from art import ointment as O

NAME = "ointment_tube"
BOX = (-81, -111, 192, 243)

BONES = [
    ("body", None, (0, 0), 1, ["body"]),
    ("nozzle", "body", (-18, -38), 2, ["nozzle"]),
    ("bead", "nozzle", O.TUBE_NOZZLE, 3, ["bead"], -1),
]


def draw(d, part, costume):
    {"body": O.tube_body, "nozzle": O.tube_nozzle, "bead": O.tube_bead}[part](d)


def idle():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("body", [(0, dict()), (24, dict(rot=3, sy=1.01)), (48, dict())])
    mv.keys("bead", [(0, dict(d=-1)), (48, dict(d=-1))], ease="step")
    return mv


def squeeze():
    mv = Movement("squeeze", 24, loop=True, durationTo=2)
    mv.keys("body", [(0, dict(sx=1.0, sy=1.0)), (8, dict(sx=0.9, sy=1.03)), (16, dict(sx=0.93, sy=1.02)),
                     (24, dict(sx=1.0, sy=1.0))])
    mv.keys("bead", [(0, dict(d=0, sx=0.5, sy=0.5)), (10, dict(d=0, sx=1.1, sy=1.1)), (24, dict(d=0, sx=0.5, sy=0.5))])
    return mv


def movements():
    return [idle(), squeeze()]

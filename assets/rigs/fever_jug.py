"""The water jug: a glass jug with a heart on it, spout on the left towards the patient, 130 x
150 points. Registration point at the lower-left corner of its box; the game sets its anchor to
(0.5, 0.6), so the finger holds it just above its middle. Movement: idle (the water sways)."""

from lib.rig import Movement
from lib.svg import ellipse
from art import fever as F

NAME = "fever_jug"
BOX = (-6, -159, 141, 165)

BONES = [
    ("jug", None, (65, 0), 1, ["jug"]),
    ("ripple", "jug", (70, -60), 2, ["ripple"]),
]


def draw(d, part, costume):
    if part == "jug":
        F.jug(d, 0, -F.JUG_H)
    else:
        d.fill(ellipse(70, -60, 16, 3), "#ffffff", 0.7)


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("ripple", [(0, dict(x=-8)), (24, dict(x=8, sx=0.8)), (48, dict(x=-8))])
    return [mv]

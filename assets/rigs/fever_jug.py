"""The water jug: a glass jug with a heart on it, spout on the left towards the patient, 130 x
150 points. Registration point at the middle of its box; the game holds it by the point 60 per
cent up its box, just above the middle. Movement: idle (the water sways)."""

from lib.rig import Movement
from lib.svg import ellipse
from art import fever as F

NAME = "fever_jug"
BOX = (-72, -81, 141, 165)

BONES = [
    ("jug", None, (0, 75), 1, ["jug"]),
    ("ripple", "jug", (5, 15), 2, ["ripple"]),
]


def draw(d, part, costume):
    if part == "jug":
        F.jug_in_box(d, -F.JUG_W / 2, -F.JUG_H / 2)
    else:
        d.fill(ellipse(5, 15, 16, 3), "#ffffff", 0.7)


def movements():
    mv = Movement("idle", 48, loop=True, durationTo=4)
    mv.keys("ripple", [(0, dict(x=-8)), (24, dict(x=8, sx=0.8)), (48, dict(x=-8))])
    return [mv]

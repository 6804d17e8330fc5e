"""Pelu's assistant, a pink bunny nurse with a cap and a teal uniform. She is the nurse peeking
from the exam room, the title's companion and the loading-screen runner.

Base figure: 270 points tall, origin between the feet, y down, facing the viewer turned a
little to screen right. `place(k, dx, dy)` gives the transform and joint mapping for rigs that
use her at another size or registration point."""

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, cross
from art import face

FUR = "#ffd3e2"
FUR_D = "#f3adc6"
WHITE = "#fffafc"
WHITE_D = "#f1dfe8"
DRESS = "#5fd0c5"
DRESS_D = "#3db0a6"
INNER = "#ff9fbf"

JOINTS = {
    "legL": (-20, -40),
    "legR": (22, -40),
    "body": (0, -46),
    "tail": (-40, -60),
    "armL": (-34, -122),
    "armR": (36, -122),
    "head": (2, -132),
    "earL": (-22, -236),
    "earR": (26, -238),
    "eyes": (8, -188),
    "mouth": (10, -160),
    "bag": (46, -70),
}

EYES = ["open", "blink", "closed"]
MOUTHS = ["smile", "open", "grin"]


class Place:
    """Maps the base drawing to a rig's figure coordinates: p' = p * k + (dx, dy)."""

    def __init__(self, k=1.0, dx=0.0, dy=0.0):
        self.k, self.dx, self.dy = k, dx, dy

    def joint(self, name):
        x, y = JOINTS[name]
        return (x * self.k + self.dx, y * self.k + self.dy)

    def transform(self):
        return "translate(%s,%s) scale(%s)" % (self.dx, self.dy, self.k)


def leg(d, side):
    x = JOINTS["leg" + side][0]
    d.shape(smooth([(x - 14, -48), (x + 14, -48), (x + 15, -14), (x + 24, -6), (x + 20, 2), (x - 14, 2),
                    (x - 17, -12)]), FUR, FUR_D, off=(-3, -3), sw=4.5)
    d.shape(ellipse(x + 4, -3, 14, 6), WHITE, None, sw=3.5)


def body(d):
    dress = smooth([(-30, -130), (0, -136), (32, -130), (46, -90), (54, -44), (0, -36), (-52, -44),
                    (-44, -90)])
    d.shape(dress, DRESS, DRESS_D, off=(-6, -5))
    d.shape(smooth([(-20, -96), (20, -96), (24, -56), (-22, -56)], tension=0.5), WHITE, WHITE_D,
            off=(-3, -3), sw=4)  # apron
    d.fill(cross(2, -80, 8), P.RED)
    d.shape(smooth([(-16, -134), (0, -122), (18, -134), (6, -140), (-6, -140)], tension=0.6), WHITE, None,
            sw=3.5)  # collar


def tail(d):
    jx, jy = JOINTS["tail"]
    d.shape(smooth([(jx + 6, jy - 6), (jx - 8, jy - 16), (jx - 20, jy - 4), (jx - 14, jy + 12), (jx + 4, jy + 10)]),
            WHITE, WHITE_D, off=(-2, -2), sw=4)


def arm(d, side):
    jx, jy = JOINTS["arm" + side]
    s = -1 if side == "L" else 1
    pts = [(jx - 10 * s, jy - 6), (jx + 10 * s, jy - 6), (jx + 16 * s, jy + 18), (jx + 18 * s, jy + 44),
           (jx + 2 * s, jy + 46), (jx - 8 * s, jy + 16)]
    d.shape(smooth(pts), DRESS, DRESS_D, off=(-3, -3), sw=4.5)
    d.shape(circle(jx + 10 * s, jy + 50, 11), FUR, FUR_D, off=(-2, -2), sw=4)


def head(d):
    skull = smooth([(-52, -168), (-40, -214), (4, -232), (48, -214), (60, -168), (44, -136), (2, -126),
                    (-40, -136)])
    d.shape(skull, FUR, FUR_D, off=(-6, -7), hl=(ellipse(-22, -212, 18, 9, -20), 0.35))
    d.shape(ellipse(12, -154, 26, 18), WHITE, WHITE_D, off=(-3, -3), sw=4)
    d.shape(ellipse(12, -166, 7, 5), INNER, None, sw=3)
    face.blush(d, -28, -162, 10)
    face.blush(d, 48, -162, 9)
    # nurse cap
    cap = smooth([(-30, -222), (-22, -248), (28, -250), (38, -224), (4, -230)], tension=0.6)
    d.shape(cap, WHITE, WHITE_D, off=(-3, -3), sw=4.5)
    d.fill(cross(4, -238, 7), P.RED)


def ear(d, side):
    jx, jy = JOINTS["ear" + side]
    s = -1 if side == "L" else 1
    outer = smooth([(jx - 12, jy + 6), (jx - 16 + 6 * s, jy - 50), (jx + 4 * s, jy - 92), (jx + 16 + 6 * s, jy - 52),
                    (jx + 12, jy + 6)], tension=0.8)
    d.shape(outer, FUR, FUR_D, off=(-3, -3), sw=4.5)
    d.fill(smooth([(jx - 5, jy - 4), (jx - 7 + 5 * s, jy - 48), (jx + 3 * s, jy - 78), (jx + 8 + 5 * s, jy - 48),
                   (jx + 5, jy - 4)], tension=0.8), INNER)


def eyes(d, style):
    for ex in (-14, 32):
        face.eye(d, ex, -188, 15, look=(0.2, 0.1), style=style)


def mouth(d, style):
    face.mouth(d, 14, -148, 20, style)


def bag(d):
    """A little doctor's bag (for the loading runner)."""
    jx, jy = JOINTS["bag"]
    handle = smooth([(jx - 12, jy + 16), (jx, jy + 2), (jx + 12, jy + 16)], closed=False)
    d.stroke(handle, P.OUTLINE, 8)
    d.stroke(handle, "#c98b5b", 3)
    d.shape(rrect(jx - 30, jy + 12, 60, 40, 10), "#ff6b6b", "#e04b4b", off=(-3, -3), sw=4.5)
    d.shape(rrect(jx - 12, jy + 20, 24, 24, 5), P.WHITE, None, sw=3)
    d.fill(cross(jx, jy + 32, 8), P.RED)


def draw_part(d, part):
    if part in ("legL", "legR"):
        leg(d, part[-1])
    elif part == "body":
        body(d)
    elif part == "tail":
        tail(d)
    elif part in ("armL", "armR"):
        arm(d, part[-1])
    elif part == "head":
        head(d)
    elif part in ("earL", "earR"):
        ear(d, part[-1])
    elif part.startswith("eyes_"):
        eyes(d, part[5:])
    elif part.startswith("mouth_"):
        mouth(d, part[6:])
    elif part == "bag":
        bag(d)
    else:
        raise KeyError(part)


def bones(place, with_bag=False, z0=0):
    """The bunny's bone list for a rig, in that rig's coordinates."""
    j = place.joint
    out = [
        ("tail", "body", j("tail"), z0 + 2, ["tail"]),
        ("legL", None, j("legL"), z0 + 4, ["legL"]),
        ("legR", None, j("legR"), z0 + 5, ["legR"]),
        ("body", None, j("body"), z0 + 10, ["body"]),
        ("armL", "body", j("armL"), z0 + 12, ["armL"]),
        ("earL", "head", j("earL"), z0 + 18, ["earL"]),
        ("earR", "head", j("earR"), z0 + 18, ["earR"]),
        ("head", "body", j("head"), z0 + 20, ["head"]),
        ("eyes", "head", j("eyes"), z0 + 22, ["eyes_" + s for s in EYES]),
        ("mouth", "head", j("mouth"), z0 + 22, ["mouth_" + s for s in MOUTHS]),
        ("armR", "body", j("armR"), z0 + 24, ["armR"]),
    ]
    if with_bag:
        out.append(("bag", "armR", j("bag"), z0 + 23, ["bag"]))
    return out


def draw_placed(d, part, place):
    with d.group(place.transform()):
        draw_part(d, part)

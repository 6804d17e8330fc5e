"""The bumped-head patient: the lobby's brown bear (patient 3), drawn from the same parts at
2.65 times the lobby size, facing screen right, with a swollen bump rising out of the crown of
its head, little pain stars round it, and an ice bag that appears on it.

The game stands the registration point at P = (cx, cy - 130) at design scale 0.6, which would
leave a bear standing there small in an empty room. So the bear is drawn close up: its feet are
290 figure points below the registration point (174 points on screen, near the bottom edge),
and the crown of its head comes up to where the game puts the bump. The bump is drawn round
P + (0, 310) on screen (figure point (0, -522), y down), inside the 120 x 110 target area; the
dragged bag is put down at P + (0, 370) and the `iceBag` bone takes over from there (its apply
movement starts 79 points higher than its rest place and lowers it onto the head). The hint
finger taps P + (30, 290), which lies on the bag resting on the head, so the bag's touch area
(its bone's picture) is under the finger.

Bones of the treatment: `bump` (throbs, then shrinks away), `stars` (circle the bump while it
hurts) and `iceBag` (hidden until the apply movement: its rest display is none). Movements:
idle, apply (once), rest, shrink (once), smile."""

import math

from lib import moves
from lib import palette as P
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, star
from art import animals as A
from art import bump as B
from rigs import vignette_common as V

NAME = "bump_patient"
K = 2.65
FEET = 290
BOX = (-471, -900, 942, 1221)
BEAR = V.Placed(A.BEAR, K, 0, FEET)
BUMP = (0, -522)
BAG = (8, -540)
BAG_W, BAG_H = 286, 168
# where the dragged bag is put down (figure point (0, -617)), as an offset of the bag on the head
DROPPED = (-8, 79)
E = V.E
M = V.M

BONES = BEAR.bones(z0=0) + [
    ("bump", "head", BUMP, 26, ["bump"]),
    ("stars", "head", BUMP, 27, ["stars"]),
    ("iceBag", "head", BAG, 28, ["iceBag"], -1),
]

SKIN = "#f8a99c"
SKIN_D = "#d9705f"
ROSY = "#d9866a"


def crown(x):
    """Height of the top of the bear's head at x (figure points): the head's skull curve, which
    is close to a parabola between its top and the points where the ears sit."""
    hx, hy = A.BEAR.head_c
    top = FEET + (hy - 72) * K
    reach = (58 if x < hx * K else 62) * K
    return top + 20 * K * ((x - hx * K) / reach) ** 2


def bump(d):
    """A swelling growing out of the crown: the head's outline rises into it and its fur turns
    pink and shiny towards the top, so it reads as a lump of the head, not a ball lying on it."""
    x, y = BUMP
    xl, xr = x - 108, x + 108
    yl, yr = crown(xl), crown(xr)
    top = y - 70
    # a round top (a circle's upper half) that the head's outline runs up into with a small fillet
    r = 70
    c = top + r
    arc = [(x + r * math.cos(math.radians(a)), c + r * math.sin(math.radians(a))) for a in range(195, 346, 30)]
    profile = smooth([(xl, yl), (x - r - 8, crown(x - r - 8) - 6)] + arc + [(x + r + 8, crown(x + r + 8) - 6),
                                                                        (xr, yr)], closed=False, tension=0.9)
    fill = profile + " L%s,%s Q%s,%s %s,%s Z" % (xr - 6, yr + 16, x, crown(x) + 30, xl + 6, yl + 16)
    gid = d.uid("swell")
    d.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
                  '<stop offset="0" stop-color="%s"/><stop offset="0.3" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></linearGradient>'
                  % (gid, crown(x) + 6, top, A.BEAR.fur, ROSY, SKIN))
    d.fill(fill, "url(#%s)" % gid)
    with d.group(clip=fill):
        # a soft shade on the lower right, the shine of stretched skin at the upper left
        d.fill(ellipse(x + 86, y + 8, 46, 70, 20), SKIN_D, 0.4)
        d.fill(ellipse(x - 34, y - 38, 26, 13, -30), "#ffffff", 0.8)
        d.fill(ellipse(x - 2, y - 52, 7, 5), "#ffffff", 0.8)
    d.stroke(profile, P.OUTLINE, 5 * K)


STARS = ((-118, -96, 30, -10), (122, -84, 27, 14), (8, -150, 22, 6))


def stars(d):
    """Three little stars of pain round the bump."""
    x, y = BUMP
    for dx, dy, r, rot in STARS:
        d.shape(star(x + dx, y + dy, r, r * 0.48, rot=-90 + rot, round_k=0.7), P.YELLOW, P.YELLOW_D,
                off=(-3, -3), sw=5)


def draw(d, part, costume):
    if part == "bump":
        bump(d)
    elif part == "stars":
        stars(d)
    elif part == "iceBag":
        with d.group("rotate(-6 %s %s)" % BAG):
            B.bag(d, BAG[0], BAG[1], BAG_W, BAG_H, draped=True)
    else:
        BEAR.draw(d, part)


def hide(mv, bone):
    mv.key(bone, 0, "step", d=-1)
    mv.key(bone, mv.length, "step", d=-1)


def idle():
    """Sore: the bump throbs, stars circle it, a paw rubs near it, the head rocks, sad eyes, a
    little moan."""
    mv = Movement("idle", 72, loop=True, durationTo=6)
    moves.breathe(mv, "body", 0.02)
    mv.keys("head", [(0, dict(rot=4, y=-6)), (18, dict(rot=-2, y=-9)), (36, dict(rot=5, y=-6)),
                     (54, dict(rot=-1, y=-9)), (72, dict(rot=4, y=-6))])
    for fr in (0, 24, 48):
        mv.key("bump", fr, "quadOut", sx=1.0, sy=1.0)
        mv.key("bump", fr + 6, "sineInOut", sx=1.1, sy=1.12)
    mv.key("bump", 72, "linear", sx=1.0, sy=1.0)
    # the stars swing round the bump and twinkle with each throb
    for fr, rot, sc in ((0, -14, 1.0), (18, 0, 0.86), (36, 14, 1.0), (54, 0, 0.86), (72, -14, 1.0)):
        mv.key("stars", fr, "sineInOut", rot=rot, sx=sc, sy=sc)
    mv.keys("armR", [(0, dict(rot=-140)), (9, dict(rot=-150)), (18, dict(rot=-140)), (27, dict(rot=-150)),
                     (36, dict(rot=-140)), (45, dict(rot=-150)), (54, dict(rot=-140)), (63, dict(rot=-150)),
                     (72, dict(rot=-140))])
    moves.sway(mv, "armL", 4.0, phase=0.3)
    moves.sway(mv, "tail", 6.0, period=36)
    moves.hold(mv, "eyes", d=E["sad"])
    moves.talk(mv, "mouth", 0, 60, M["wail"], M["sad"], pattern=(6, 8, 5, 10, 6, 12))
    hide(mv, "iceBag")
    return mv


def apply():
    """The bag comes down onto the head: a squash as it lands, a shiver and a squint (cold!),
    the paw goes up to it, then the eyes close with relief."""
    mv = Movement("apply", 36, loop=False, durationTo=0)
    # it starts as big as the dragged bag and where that was put down
    sx, sy = 180.0 / BAG_W * 1.05, 150.0 / BAG_H * 1.05
    mv.keys("iceBag", [(0, dict(d=0, x=DROPPED[0], y=DROPPED[1], sx=sx, sy=sy), "quadIn"),
                       (8, dict(d=0, sy=0.82, sx=1.1), "quadOut"), (14, dict(d=0, sy=1.06, sx=0.97)),
                       (20, dict(d=0)), (36, dict(d=0))])
    mv.keys("stars", [(0, dict(op=255)), (6, dict(op=0, sx=0.6, sy=0.6)), (7, dict(d=-1)), (36, dict(d=-1))])
    mv.keys("head", [(0, dict()), (8, dict(y=-16, rot=2), "quadOut"), (14, dict(y=-5)), (24, dict(y=-6, rot=-2)),
                     (36, dict(y=-6))])
    mv.keys("body", [(0, dict()), (8, dict(sy=0.94, sx=1.04)), (10, dict(x=5)), (12, dict(x=-5)), (14, dict(x=5)),
                     (16, dict(x=-3)), (18, dict()), (36, dict())])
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
    mv.keys("head", [(0, dict(y=-6)), (24, dict(y=-6, rot=-2)), (48, dict(y=-6))])
    mv.keys("iceBag", [(0, dict(d=0)), (24, dict(d=0, sx=1.02, sy=0.97)), (48, dict(d=0))])
    mv.keys("armR", [(0, dict(rot=-160)), (24, dict(rot=-156)), (48, dict(rot=-160))])
    moves.sway(mv, "tail", 5.0)
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 30, "step", d=E["blink"]).key("eyes", 34, "step", d=E["closed"])
    mv.key("eyes", 48, "step", d=E["closed"])
    moves.hold(mv, "mouth", d=M["smile"])
    hide(mv, "stars")
    return mv


def shrink():
    """Tapped: the bag presses down twice and the bump under it melts away; the bear opens its
    eyes in surprise and smiles."""
    mv = Movement("shrink", 36, loop=False, durationTo=2)
    mv.keys("iceBag", [(0, dict(d=0)), (4, dict(d=0, sy=0.86, sx=1.06, y=-9), "quadOut"), (10, dict(d=0)),
                       (14, dict(d=0, sy=0.9, sx=1.04, y=-9), "quadOut"), (20, dict(d=0, y=-16)),
                       (36, dict(d=0, y=-19))])
    mv.keys("bump", [(0, dict()), (4, dict(sx=1.1, sy=0.9)), (24, dict(sx=0.15, sy=0.1), "quadIn"),
                     (26, dict(sx=0.15, sy=0.1, visible=False)), (36, dict(sx=0.15, sy=0.1, visible=False))])
    mv.keys("head", [(0, dict(y=-6)), (4, dict(y=-12)), (12, dict(y=-6)), (24, dict(y=3, rot=-3)), (36, dict())])
    mv.keys("armR", [(0, dict(rot=-160)), (24, dict(rot=-150)), (36, dict(rot=-40))])
    mv.keys("body", [(0, dict()), (24, dict(sy=1.04, sx=0.98)), (36, dict())])
    mv.key("eyes", 0, "step", d=E["closed"]).key("eyes", 20, "step", d=E["open"]).key("eyes", 36, "step", d=E["open"])
    mv.key("mouth", 0, "step", d=M["smile"]).key("mouth", 20, "step", d=M["open"]).key("mouth", 30, "step", d=M["grin"])
    mv.key("mouth", 36, "step", d=M["grin"])
    hide(mv, "stars")
    return mv


def smile():
    """Better! Jumps for joy like the lobby's happy patient: crouch, leap with arms up, land."""
    mv = Movement("smile", 36, loop=True, durationTo=4)
    for fr, v, e in [(0, dict(y=0, sy=1.0, sx=1.0), "quadIn"), (4, dict(y=-9, sy=0.92, sx=1.06), "quadOut"),
                     (12, dict(y=62, sy=1.05, sx=0.97), "quadIn"), (20, dict(y=0, sy=0.92, sx=1.06), "quadOut"),
                     (26, dict(y=0, sy=1.02, sx=0.99), "sineInOut"), (36, dict(y=0, sy=1.0, sx=1.0), "linear")]:
        mv.key("body", fr, e, **v)
    for leg, s in (("legL", 1), ("legR", -1)):
        mv.keys(leg, [(0, dict()), (4, dict(y=-3)), (12, dict(y=62, rot=12 * s)), (20, dict()), (36, dict())])
    mv.keys("armL", [(0, dict(rot=10)), (4, dict(rot=20)), (12, dict(rot=150)), (20, dict(rot=120)),
                     (28, dict(rot=140)), (36, dict(rot=10))])
    mv.keys("armR", [(0, dict(rot=-10)), (4, dict(rot=-20)), (12, dict(rot=-150)), (20, dict(rot=-120)),
                     (28, dict(rot=-140)), (36, dict(rot=-10))])
    mv.keys("head", [(0, dict()), (12, dict(rot=-6, y=6)), (20, dict(rot=4)), (28, dict(rot=-3)), (36, dict())])
    moves.sway(mv, "tail", 14.0, period=12)
    moves.hold(mv, "eyes", d=E["closed"])
    moves.hold(mv, "mouth", d=M["grin"])
    # the game hides the bag and the bump for the smile; they stay hidden here too
    hide(mv, "iceBag")
    hide(mv, "stars")
    mv.key("bump", 0, "step", visible=False).key("bump", 36, "step", visible=False)
    return mv


def movements():
    return [idle(), apply(), rest(), shrink(), smile()]

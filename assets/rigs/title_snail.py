"""Title figure 5: a friendly snail with a candy-striped shell. Registration point under its
foot, at the ground.

Movements: idle (stretches forward and back, eye stalks sway), reaction (pulls into its shell,
the shell wobbles, it pops out again, once). Touch bones: shell, body."""

from lib import palette as P
from lib import moves
from lib.rig import Movement
from lib.svg import circle, ellipse, smooth, rrect
from art import face

NAME = "title_snail"
BOX = (-117, -180, 240, 186)

SKIN = "#b9e39a"
SKIN_D = "#93c874"
SHELL = "#ffb56b"
SHELL_D = "#f08f3e"

BONES = [
    ("body", None, (0, 0), 5, ["body"]),
    ("shell", "body", (-30, -34), 10, ["shell"]),
    ("head", "body", (58, -40), 8, ["head"]),
    ("stalkL", "head", (60, -96), 11, ["stalkL"]),
    ("stalkR", "head", (84, -94), 13, ["stalkR"]),
    ("eyeL", "stalkL", (54, -150), 14, ["eyeL", "eyeL_blink"]),
    ("eyeR", "stalkR", (94, -148), 15, ["eyeR", "eyeR_blink"]),
]


def draw(d, part, costume):
    if part == "body":
        d.fill(ellipse(0, 2, 110, 8), "#000000", 0.1)
        foot = smooth([(-104, -6), (-60, -20), (20, -26), (70, -34), (104, -16), (92, 0), (0, 2), (-96, 2)])
        d.shape(foot, SKIN, SKIN_D, off=(-4, -4))
    elif part == "shell":
        sh = circle(-30, -78, 62)
        d.shape(sh, SHELL, SHELL_D, off=(-7, -7), hl=(ellipse(-54, -116, 18, 9, -30), 0.45))
        spiral = smooth([(-30, -78), (-18, -84), (-20, -98), (-38, -102), (-56, -88), (-56, -62), (-36, -44),
                         (-8, -46), (12, -70), (8, -104), (-20, -128), (-58, -124), (-82, -96)], closed=False)
        d.stroke(spiral, "#ffffff", 12, opacity=0.55)
        d.stroke(spiral, P.OUTLINE, 4)
    elif part == "head":
        neck = smooth([(40, -20), (52, -64), (66, -104), (98, -110), (118, -86), (110, -40), (96, -24)])
        d.shape(neck, SKIN, SKIN_D, off=(-4, -4))
        face.blush(d, 106, -66, 8)
        d.stroke(smooth([(88, -66), (98, -58), (110, -64)], closed=False), P.OUTLINE, 3.5)
    elif part in ("stalkL", "stalkR"):
        x0, y0, x1, y1 = (60, -96, 54, -142) if part == "stalkL" else (84, -94, 94, -140)
        d.stroke("M%s,%s L%s,%s" % (x0, y0, x1, y1), P.OUTLINE, 10)
        d.stroke("M%s,%s L%s,%s" % (x0, y0, x1, y1), SKIN, 4)
    elif part.startswith("eye"):
        x, y = (54, -150) if part.startswith("eyeL") else (94, -148)
        d.shape(circle(x, y, 13), SKIN, None, sw=4)
        face.eye(d, x, y, 10, look=(0.25, 0.1), style="blink" if part.endswith("blink") else "open")


def idle():
    mv = Movement("idle", 96, loop=True, durationTo=6)
    mv.keys("head", [(0, dict()), (48, dict(x=10, rot=4)), (96, dict())])
    mv.keys("body", [(0, dict(sx=1.0)), (48, dict(sx=1.05, sy=0.97)), (96, dict(sx=1.0))])
    mv.keys("shell", [(0, dict()), (48, dict(rot=-3, x=-2)), (96, dict())])
    moves.sway(mv, "stalkL", 8.0, period=48)
    moves.sway(mv, "stalkR", -8.0, period=48, phase=0.3)
    for eye in ("eyeL", "eyeR"):
        mv.key(eye, 0, "step", d=0).key(eye, 70, "step", d=1).key(eye, 74, "step", d=0)
    return mv


def reaction():
    mv = Movement("reaction", 48, loop=False, durationTo=2)
    hide = dict(x=-60, y=-10, sx=0.3, sy=0.3)
    mv.keys("head", [(0, dict()), (6, hide, "quadIn"), (30, hide), (38, dict(x=6), "backOut"), (48, dict())])
    mv.keys("shell", [(0, dict()), (8, dict(rot=-8)), (12, dict(rot=8)), (16, dict(rot=-6)), (20, dict(rot=6)),
                      (24, dict(rot=-3)), (30, dict()), (48, dict())])
    mv.keys("body", [(0, dict()), (6, dict(sx=0.7, sy=1.0)), (30, dict(sx=0.7)), (38, dict(sx=1.06)), (48, dict())])
    for eye in ("eyeL", "eyeR"):
        mv.key(eye, 0, "step", d=1).key(eye, 6, "step", d=1, visible=False).key(eye, 30, "step", d=1) \
          .key(eye, 38, "step", d=0)
    for st in ("stalkL", "stalkR"):
        mv.key(st, 0, "step").key(st, 6, "step", visible=False).key(st, 30, "step")
    return mv


def movements():
    return [idle(), reaction()]

"""The seven patient animals, drawn part by part in one shared figure layout so that they can be
costumes of one rig (rigs/patient.py) and reused in the injury vignettes.

Figure coordinates: design points at design scale 1, y down, origin between the feet. Every
animal stands about 330 points tall (the giraffe's head rides higher on its neck) and faces
screen right in a three-quarter view. Joints are shared by all costumes (see JOINTS); each
animal draws its parts around them."""

from lib import palette as P
from lib.svg import circle, ellipse, smooth, rrect, poly
from art import face

# shared joints (figure coordinates, y down)
JOINTS = {
    "legL": (-24, -54),
    "legR": (26, -54),
    "body": (0, -60),
    "tail": (-46, -82),
    "armL": (-44, -146),
    "armR": (46, -146),
    "head": (4, -160),
    "eyes": (14, -250),
    "mouth": (18, -205),
}


class Animal:
    """Colours and face geometry of one costume."""

    def __init__(self, key, **kw):
        self.key = key
        self.fur = kw.pop("fur")
        self.fur_d = kw.pop("fur_d")
        self.light = kw.pop("light")
        self.light_d = kw.pop("light_d")
        self.dark = kw.pop("dark", P.darker(self.fur, 0.35))
        self.inner = kw.pop("inner", "#f6a9b8")
        self.eye_c = kw.pop("eye_c", (18, -252))  # centre between the eyes
        self.eye_gap = kw.pop("eye_gap", 27)
        self.eye_r = kw.pop("eye_r", 17)
        self.mouth_c = kw.pop("mouth_c", (24, -204))
        self.mouth_w = kw.pop("mouth_w", 34)
        self.head_c = kw.pop("head_c", (6, -232))
        self.extra = kw


MONKEY = Animal("monkey", fur="#a86a3d", fur_d="#87522c", light="#f6d5a8", light_d="#e4b884",
                inner="#f2b99a", eye_c=(20, -250), mouth_c=(26, -206))
ELEPHANT = Animal("elephant", fur="#9db3d3", fur_d="#7b93b8", light="#c9d7ea", light_d="#a9bcd8",
                  inner="#f3b3c4", eye_c=(16, -258), eye_gap=30, mouth_c=(2, -198), mouth_w=30)
BEAR = Animal("bear", fur="#b97e4f", fur_d="#98623a", light="#f0d2aa", light_d="#dcb485",
              inner="#e9a78d", eye_c=(16, -256), mouth_c=(24, -204))
GIRAFFE = Animal("giraffe", fur="#ffcf4a", fur_d="#f0ab2c", light="#fde6ad", light_d="#f4cd80",
                 dark="#c9772e", inner="#f5a9a0", eye_c=(30, -338), eye_gap=28, eye_r=16,
                 mouth_c=(48, -288), mouth_w=30, head_c=(26, -326))
FOX = Animal("fox", fur="#ff8a3d", fur_d="#e06a22", light="#fff4e6", light_d="#f3dcc6",
             dark="#5a3526", inner="#ffc4a6", eye_c=(18, -250), mouth_c=(34, -208),
             mouth_w=28)
FENNEC = Animal("fennec", fur="#f4c58a", fur_d="#dfa763", light="#fffaf0", light_d="#f3e3cc",
                dark="#8a5a3b", inner="#ffc9c0", eye_c=(18, -250), mouth_c=(34, -208),
                mouth_w=28, scarf="#6fc3ff", scarf_d="#3f98dc")
GOLDEN = Animal("monkey2", fur="#d9a04e", fur_d="#bb8236", light="#fff0d2", light_d="#f2d7a8",
                inner="#f7c3a0", eye_c=(20, -250), mouth_c=(26, -206), cap="#ff5a5f",
                cap_d="#d63d4a")

COSTUMES = [MONKEY, ELEPHANT, BEAR, GIRAFFE, FOX, FENNEC, GOLDEN]


# ---------------------------------------------------------------------------------------
# legs, arms, body, tail


def leg(d, a, side):
    x = JOINTS["leg" + side][0]
    fur, shade = a.fur, a.fur_d
    if a.key in ("fox", "fennec"):
        fur, shade = a.dark, P.darker(a.dark, 0.25)
    if a.key == "giraffe":
        pts = [(x - 14, -64), (x + 14, -64), (x + 13, -14), (x + 16, -4), (x - 16, -4),
               (x - 13, -14)]
        d.shape(smooth(pts, tension=0.6), fur, shade, off=(-4, -3))
        d.shape(rrect(x - 17, -14, 34, 16, 6), a.dark, P.darker(a.dark, 0.3), off=(-3, -2), sw=4.5)
        return
    w = 19 if a.key in ("bear", "elephant") else 16
    pts = [(x - w, -66), (x + w, -66), (x + w + 2, -22), (x + w + 8, -8), (x + w + 4, 2),
           (x - w - 2, 2), (x - w - 4, -8), (x - w, -24)]
    d.shape(smooth(pts), fur, shade, off=(-4, -4))
    if a.key == "elephant":
        for tx in (-9, 1, 11):
            d.shape(ellipse(x + tx + 3, -5, 4.5, 3.5), P.SNOW, None, sw=2.5)
    elif a.key in ("monkey", "monkey2"):
        d.shape(ellipse(x + 4, -6, w + 2, 8), a.light, a.light_d, off=(-2, -2), sw=4)


def arm(d, a, side):
    jx, jy = JOINTS["arm" + side]
    s = -1 if side == "L" else 1
    fur, shade = a.fur, a.fur_d
    if a.key in ("fox", "fennec"):
        hand_col = a.dark
    elif a.key in ("monkey", "monkey2"):
        hand_col = a.light
    elif a.key == "giraffe":
        hand_col = a.dark
    else:
        hand_col = a.fur
    length = 74 if a.key in ("monkey", "monkey2") else 62
    tip = (jx + 12 * s, jy + length)
    pts = [(jx - 14 * s, jy - 6), (jx + 12 * s, jy - 8), (jx + 20 * s, jy + 20),
           (tip[0] + 12 * s, tip[1] - 8), (tip[0] - 8 * s, tip[1] - 6), (jx - 10 * s, jy + 22)]
    d.shape(smooth(pts), fur, shade, off=(-4 * (1 if s > 0 else -1), -4))
    d.shape(ellipse(tip[0] + 2 * s, tip[1], 15, 14), hand_col, P.darker(hand_col, 0.18),
            off=(-3 * (1 if s > 0 else -1), -3), sw=4.5)
    if a.key == "giraffe":
        d.stroke("M%s,%s L%s,%s" % (tip[0] + 2 * s, tip[1] + 4, tip[0] + 2 * s, tip[1] + 13),
                 P.OUTLINE, 3)


def body(d, a):
    chubby = 8 if a.key in ("bear", "elephant") else 0
    pts = [(-38 - chubby * 0.4, -166), (0, -176), (42 + chubby * 0.4, -166),
           (58 + chubby, -120), (60 + chubby, -76), (48 + chubby, -50), (0, -42),
           (-48 - chubby, -50), (-58 - chubby, -80), (-54 - chubby, -124)]
    d.shape(smooth(pts), a.fur, a.fur_d, off=(-8, -7))
    # belly patch
    belly = smooth([(-16, -140), (12, -146), (40, -128), (46, -88), (34, -58), (2, -52),
                    (-26, -62), (-34, -96), (-30, -126)])
    if a.key == "giraffe":
        spots(d, [(-30, -120, 13), (-40, -80, 10), (38, -150, 9)], a)
        d.shape(belly, a.light, a.light_d, off=(-4, -4), sw=0)
    elif a.key != "elephant":
        d.shape(belly, a.light, a.light_d, off=(-4, -4), sw=0)
    d.stroke(smooth(pts), P.OUTLINE, 5)
    if a.key == "fennec":
        # a light blue scarf makes the second fox easy to tell apart
        sc = smooth([(-44, -170), (0, -158), (48, -172), (50, -150), (0, -136), (-46, -150)])
        d.shape(sc, a.extra["scarf"], a.extra["scarf_d"], off=(-3, -4), sw=4.5)
        d.shape(smooth([(22, -150), (40, -146), (44, -104), (26, -108)], tension=0.5),
                a.extra["scarf"], a.extra["scarf_d"], off=(-3, -3), sw=4.5)
        for yy in (-140, -125):
            d.stroke("M26,%d L42,%d" % (yy, yy + 2), "#ffffff", 3)
    if a.key == "elephant":
        d.stroke(smooth([(-20, -120), (0, -115), (20, -120)], closed=False), a.fur_d, 3)
        d.stroke(smooth([(-22, -100), (0, -95), (22, -100)], closed=False), a.fur_d, 3)


def spots(d, lst, a):
    for x, y, r in lst:
        d.fill(smooth([(x - r, y), (x - r * 0.3, y - r * 0.9), (x + r * 0.9, y - r * 0.6),
                       (x + r, y + r * 0.4), (x + r * 0.1, y + r), (x - r * 0.8, y + r * 0.6)]),
               a.dark, 0.9)


def tail(d, a):
    jx, jy = JOINTS["tail"]
    if a.key in ("monkey", "monkey2"):
        pts = [(jx + 6, jy + 2), (jx - 30, jy + 10), (jx - 62, jy - 10), (jx - 70, jy - 50),
               (jx - 52, jy - 76), (jx - 30, jy - 70), (jx - 34, jy - 52)]
        dpath = smooth(pts, closed=False)
        d.stroke(dpath, P.OUTLINE, 19)
        d.stroke(dpath, a.fur, 10)
    elif a.key == "elephant":
        d.stroke(smooth([(jx + 4, jy), (jx - 18, jy + 8), (jx - 26, jy + 26)], closed=False), P.OUTLINE, 10)
        d.stroke(smooth([(jx + 4, jy), (jx - 18, jy + 8), (jx - 26, jy + 26)], closed=False), a.fur, 4)
        d.shape(ellipse(jx - 27, jy + 30, 6, 8), P.OUTLINE_SOFT, None, sw=3)
    elif a.key == "bear":
        d.shape(circle(jx - 8, jy + 4, 14), a.fur, a.fur_d, off=(-3, -3))
    elif a.key == "giraffe":
        d.stroke(smooth([(jx + 4, jy), (jx - 20, jy + 10), (jx - 30, jy + 34)], closed=False), P.OUTLINE, 10)
        d.stroke(smooth([(jx + 4, jy), (jx - 20, jy + 10), (jx - 30, jy + 34)], closed=False), a.fur, 4)
        d.shape(smooth([(jx - 36, jy + 30), (jx - 24, jy + 28), (jx - 26, jy + 50), (jx - 36, jy + 48)]),
                a.dark, None, sw=3.5)
    else:  # foxes: big bushy tail with a white (or dark) tip
        pts = [(jx + 8, jy - 6), (jx - 20, jy - 30), (jx - 64, jy - 62), (jx - 92, jy - 58),
               (jx - 96, jy - 30), (jx - 70, jy + 6), (jx - 30, jy + 18), (jx + 6, jy + 12)]
        sh = smooth(pts)
        d.shape(sh, a.fur, a.fur_d, off=(-5, -6))
        tipcol = a.light if a.key == "fox" else a.dark
        with d.group(clip=sh):
            d.fill(ellipse(jx - 88, jy - 44, 26, 30, -30), tipcol)
        d.stroke(sh, P.OUTLINE, 5)


# ---------------------------------------------------------------------------------------
# heads (ears, muzzles and accessories are part of the head picture)


def head(d, a):
    k = a.key
    hx, hy = a.head_c
    if k in ("monkey", "monkey2"):
        for ex, sc in ((-66, 1), (76, 1)):
            d.shape(circle(hx + ex, hy + 4, 24), a.fur, a.fur_d, off=(-3, -3))
            d.fill(circle(hx + ex + (3 if ex > 0 else -3), hy + 5, 13), a.inner)
        skull = smooth([(hx - 70, hy + 6), (hx - 56, hy - 52), (hx, hy - 76), (hx + 58, hy - 56),
                        (hx + 76, hy), (hx + 52, hy + 62), (hx, hy + 72), (hx - 54, hy + 60)])
        d.shape(skull, a.fur, a.fur_d, off=(-8, -8), hl=(ellipse(hx - 30, hy - 48, 24, 12, -20), 0.25))
        mask = smooth([(hx - 48, hy - 4), (hx - 40, hy - 44), (hx - 12, hy - 56), (hx + 16, hy - 46),
                       (hx + 44, hy - 58), (hx + 68, hy - 42), (hx + 70, hy - 4), (hx + 60, hy + 44),
                       (hx + 16, hy + 62), (hx - 36, hy + 48)])
        d.shape(mask, a.light, a.light_d, off=(-5, -5), sw=4)
        d.fill(ellipse(hx + 22, hy + 16, 5, 3.5), P.OUTLINE_SOFT)
        d.fill(ellipse(hx + 34, hy + 16, 5, 3.5), P.OUTLINE_SOFT)
        face.blush(d, hx - 24, hy + 22, 11)
        face.blush(d, hx + 58, hy + 20, 9)
        if k == "monkey":
            d.shape(smooth([(hx - 12, hy - 72), (hx - 4, hy - 96), (hx + 8, hy - 78), (hx + 20, hy - 92),
                            (hx + 20, hy - 70)], tension=0.8), a.fur, a.fur_d, off=(-2, -2), sw=4.5)
        else:
            cap = smooth([(hx - 62, hy - 30), (hx - 48, hy - 70), (hx + 4, hy - 90), (hx + 54, hy - 72),
                          (hx + 70, hy - 34), (hx, hy - 42)])
            d.shape(cap, a.extra["cap"], a.extra["cap_d"], off=(-5, -5))
            d.shape(smooth([(hx + 40, hy - 44), (hx + 104, hy - 46), (hx + 106, hy - 34), (hx + 50, hy - 30)],
                           tension=0.5), a.extra["cap_d"], None, sw=4.5)
            d.shape(circle(hx + 2, hy - 90, 8), P.WHITE, None, sw=4)
            d.stroke(smooth([(hx - 58, hy - 40), (hx, hy - 48), (hx + 66, hy - 40)], closed=False), "#ffffff", 4)
    elif k == "elephant":
        # big ears behind the head
        earl = smooth([(hx - 40, hy - 50), (hx - 96, hy - 74), (hx - 128, hy - 30), (hx - 118, hy + 30),
                       (hx - 80, hy + 56), (hx - 46, hy + 30)])
        d.shape(earl, a.fur, a.fur_d, off=(-6, -6))
        d.fill(smooth([(hx - 52, hy - 36), (hx - 94, hy - 54), (hx - 114, hy - 24), (hx - 106, hy + 22),
                       (hx - 80, hy + 40), (hx - 56, hy + 20)]), a.inner)
        earr = smooth([(hx + 46, hy - 50), (hx + 96, hy - 70), (hx + 124, hy - 28), (hx + 112, hy + 28),
                       (hx + 78, hy + 50), (hx + 50, hy + 26)])
        d.shape(earr, a.fur, a.fur_d, off=(-6, -6))
        d.fill(smooth([(hx + 58, hy - 36), (hx + 94, hy - 52), (hx + 110, hy - 22), (hx + 100, hy + 20),
                       (hx + 78, hy + 36), (hx + 60, hy + 18)]), a.inner)
        skull = smooth([(hx - 62, hy + 4), (hx - 50, hy - 56), (hx + 6, hy - 78), (hx + 60, hy - 56),
                        (hx + 70, hy + 4), (hx + 46, hy + 54), (hx + 4, hy + 64), (hx - 42, hy + 52)])
        d.shape(skull, a.fur, a.fur_d, off=(-8, -8), hl=(ellipse(hx - 24, hy - 50, 22, 11, -20), 0.3))
        trunk = smooth([(hx + 2, hy + 6), (hx + 34, hy + 4), (hx + 40, hy + 40), (hx + 56, hy + 62),
                        (hx + 74, hy + 54), (hx + 88, hy + 40), (hx + 98, hy + 48), (hx + 90, hy + 72),
                        (hx + 64, hy + 88), (hx + 34, hy + 80), (hx + 12, hy + 48)], tension=0.9)
        d.shape(trunk, a.fur, a.fur_d, off=(-5, -4))
        d.shape(ellipse(hx + 93, hy + 57, 5, 9, 30), a.fur_d, None, sw=3)
        for t in (30, 44, 58):
            d.stroke(smooth([(hx + 14 + t * 0.2, hy + t), (hx + 26 + t * 0.3, hy + t + 3),
                             (hx + 38 + t * 0.3, hy + t - 2)], closed=False), a.fur_d, 3)
        face.blush(d, hx - 28, hy + 22, 12)
        face.blush(d, hx + 50, hy + 20, 10)
    elif k == "bear":
        for ex in (-50, 58):
            d.shape(circle(hx + ex, hy - 56, 22), a.fur, a.fur_d, off=(-3, -3))
            d.fill(circle(hx + ex, hy - 54, 11), a.inner)
        skull = smooth([(hx - 70, hy + 6), (hx - 58, hy - 52), (hx, hy - 72), (hx + 62, hy - 52),
                        (hx + 76, hy + 6), (hx + 52, hy + 60), (hx, hy + 70), (hx - 54, hy + 58)])
        d.shape(skull, a.fur, a.fur_d, off=(-8, -8), hl=(ellipse(hx - 28, hy - 46, 24, 12, -20), 0.25))
        d.shape(ellipse(hx + 22, hy + 26, 34, 26), a.light, a.light_d, off=(-4, -4), sw=4)
        d.shape(smooth([(hx + 10, hy + 8), (hx + 36, hy + 8), (hx + 23, hy + 24)], tension=0.7),
                P.OUTLINE, None, sw=3)
        face.blush(d, hx - 34, hy + 22, 12)
        face.blush(d, hx + 62, hy + 18, 9)
    elif k == "giraffe":
        # neck from the shoulders up to the head
        neck = smooth([(-30, -150), (-22, -230), (-2, -300), (36, -300), (30, -230), (34, -150)],
                      tension=0.7)
        d.shape(neck, a.fur, a.fur_d, off=(-6, -4))
        with d.group(clip=neck):
            spots(d, [(-8, -180, 13), (18, -215, 11), (-2, -250, 10), (22, -168, 9)], a)
        d.stroke(neck, P.OUTLINE, 5)
        d.stroke(smooth([(-24, -160), (-18, -230), (-4, -290)], closed=False), a.dark, 7)
        # ossicones and ears
        for ox in (-2, 36):
            d.stroke("M%s,%s L%s,%s" % (hx + ox, hy - 52, hx + ox + (-4 if ox < 10 else 4), hy - 82),
                     P.OUTLINE, 12)
            d.stroke("M%s,%s L%s,%s" % (hx + ox, hy - 52, hx + ox + (-4 if ox < 10 else 4), hy - 82),
                     a.fur, 5)
            d.shape(circle(hx + ox + (-4 if ox < 10 else 4), hy - 86, 8), a.dark, None, sw=4)
        d.shape(ellipse(hx - 54, hy - 30, 24, 11, -25), a.fur, a.fur_d, off=(-2, -2), sw=4.5)
        d.shape(ellipse(hx + 78, hy - 34, 22, 10, 25), a.fur, a.fur_d, off=(-2, -2), sw=4.5)
        skull = smooth([(hx - 48, hy + 6), (hx - 40, hy - 44), (hx + 8, hy - 60), (hx + 54, hy - 42),
                        (hx + 62, hy + 4), (hx + 44, hy + 44), (hx + 4, hy + 52), (hx - 36, hy + 40)])
        d.shape(skull, a.fur, a.fur_d, off=(-7, -7), hl=(ellipse(hx - 18, hy - 40, 18, 9, -20), 0.3))
        d.shape(ellipse(hx + 28, hy + 32, 40, 28), a.light, a.light_d, off=(-4, -4), sw=4.5)
        d.fill(ellipse(hx + 16, hy + 24, 5, 3.5), P.OUTLINE_SOFT)
        d.fill(ellipse(hx + 42, hy + 24, 5, 3.5), P.OUTLINE_SOFT)
        spots(d, [(hx - 26, hy - 16, 8)], a)
        face.blush(d, hx - 22, hy + 18, 10)
    else:  # foxes
        big = k == "fennec"
        e_h = 92 if big else 70
        e_w = 34 if big else 26
        for ex, tilt in ((-40, -1), (50, 1)):
            bx = hx + ex
            ear = smooth([(bx - e_w, hy - 30), (bx + tilt * 14, hy - 30 - e_h), (bx + e_w, hy - 34)],
                         tension=0.35)
            d.shape(ear, a.fur, a.fur_d, off=(-3, -3))
            inner = smooth([(bx - e_w * 0.55, hy - 38), (bx + tilt * 11, hy - 22 - e_h * 0.92),
                            (bx + e_w * 0.55, hy - 40)], tension=0.35)
            d.fill(inner, a.inner if big else a.dark)
        skull = smooth([(hx - 66, hy + 8), (hx - 54, hy - 44), (hx, hy - 62), (hx + 56, hy - 46),
                        (hx + 72, hy + 2), (hx + 98, hy + 30), (hx + 60, hy + 56), (hx + 4, hy + 64),
                        (hx - 52, hy + 50)])
        d.shape(skull, a.fur, a.fur_d, off=(-8, -8), hl=(ellipse(hx - 26, hy - 40, 22, 11, -20), 0.25))
        cheeks = smooth([(hx - 58, hy + 24), (hx - 20, hy + 8), (hx + 30, hy + 10), (hx + 96, hy + 30),
                         (hx + 60, hy + 58), (hx + 4, hy + 64), (hx - 48, hy + 50)])
        with d.group(clip=skull):
            d.fill(cheeks, a.light)
        d.stroke(skull, P.OUTLINE, 5)
        d.shape(ellipse(hx + 96, hy + 28, 9, 7), P.OUTLINE, None, sw=0)
        d.fill(ellipse(hx + 93, hy + 25, 3, 2), "#ffffff", 0.8)
        face.blush(d, hx - 28, hy + 28, 11)
        face.blush(d, hx + 54, hy + 34, 9)


# ---------------------------------------------------------------------------------------
# eyes and mouths (separate bones so the expression can change)

EYE_STYLES = ["open", "blink", "sad", "closed", "squint"]
MOUTH_STYLES = ["smile", "open", "sad", "wail", "grin"]


def eyes(d, a, style):
    cx, cy = a.eye_c
    g = a.eye_gap
    r = a.eye_r
    look = (0.22, 0.12)
    st = {"sad": "sad", "squint": "squint"}.get(style, style)
    lid = a.fur if a.key not in ("fox", "fennec") else a.fur
    if a.key in ("monkey", "monkey2"):
        lid = a.light
    for i, ex in enumerate((cx - g, cx + g)):
        if st == "squint":
            # >  < : mirrored for the two eyes
            if i == 0:
                face.eye(d, ex, cy, r, style="squint")
            else:
                d.stroke("M%s,%s L%s,%s L%s,%s" % (ex + r * 0.8, cy - r * 0.45, ex - r * 0.55, cy,
                                                     ex + r * 0.8, cy + r * 0.45), P.EYE, r * 0.36)
        else:
            face.eye(d, ex, cy, r, look=look, style=st, lid=lid if st == "sad" else None)
    if style == "sad":
        face.brow(d, cx - g, cy - r - 12, 20, tilt=6, width=4)
        face.brow(d, cx + g, cy - r - 12, 20, tilt=-6, width=4)
        # a tear on the near cheek
        tx, ty = cx + g + r * 0.4, cy + r + 6
        d.shape("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            tx, ty - 10, tx + 7, ty, tx + 7, ty + 6, tx, ty + 8, tx - 7, ty + 6, tx - 7, ty, tx, ty - 10),
            "#8fd3ff", "#5fb6f0", off=(-1.5, -1.5), sw=2.5)
    elif style == "squint":
        face.brow(d, cx - g, cy - r - 8, 20, tilt=5, width=4)
        face.brow(d, cx + g, cy - r - 8, 20, tilt=-5, width=4)


def mouth(d, a, style):
    cx, cy = a.mouth_c
    w = a.mouth_w
    if a.key == "elephant":
        # the mouth peeps out under the trunk
        cx, cy = a.head_c[0] - 16, a.head_c[1] + 40
        w = 22
    face.mouth(d, cx, cy, w, {"wail": "wail", "grin": "grin"}.get(style, style))


def draw_part(d, a, part):
    if part in ("legL", "legR"):
        leg(d, a, part[-1])
    elif part in ("armL", "armR"):
        arm(d, a, part[-1])
    elif part == "body":
        body(d, a)
    elif part == "tail":
        tail(d, a)
    elif part == "head":
        head(d, a)
    elif part.startswith("eyes_"):
        eyes(d, a, part[5:])
    elif part.startswith("mouth_"):
        mouth(d, a, part[6:])
    else:
        raise KeyError(part)


def draw_whole(d, a, eyes_style="open", mouth_style="smile"):
    """The whole animal in its rest pose (for pictures and checks)."""
    for part in ("tail", "legL", "legR", "body", "armL", "head", "eyes_" + eyes_style,
                 "mouth_" + mouth_style, "armR"):
        draw_part(d, a, part)

"""Reusable motion patterns for rig movements (all in points, y up, degrees clockwise).

These keep the cast moving the same way: the same breathing, the same blink, the same walk
rhythm, the same talking mouth."""

import math


def breathe(mv, bone, amount=0.025, start=0, period=None, ease="sineInOut"):
    """Inhale to the middle of the period and back: taller and slightly narrower."""
    period = period or mv.length
    for i in range(start, mv.length + 1, period):
        mv.key(bone, i, ease, sy=1.0, sx=1.0)
        if i + period // 2 <= mv.length:
            mv.key(bone, i + period // 2, ease, sy=1.0 + amount, sx=1.0 - amount * 0.4)


def sway(mv, bone, deg, period=None, phase=0.0, dy=0.0, dx=0.0, base_rot=0.0, steps=4):
    """A smooth periodic rotation: rot = base + deg * sin(2 pi (t / period + phase)).

    Written as keys on the turning points with sineInOut easing (which is exactly a sine between
    two extremes), so files stay small. With dy/dx (a bob at twice the rate) it is baked."""
    period = period or mv.length
    if dy or dx:
        def fn(t):
            a = 2 * math.pi * (t / float(period) + phase)
            return {"rot": base_rot + deg * math.sin(a), "y": dy * math.sin(2 * a),
                    "x": dx * math.sin(a)}
        mv.curve(bone, fn, step=max(1, period // (steps * 4)))
        return

    def val(t):
        return base_rot + deg * math.sin(2 * math.pi * (t / float(period) + phase))

    # turning points: t / period + phase = 1/4 + k/2
    ext = []
    k = -4
    while True:
        t = (0.25 + k * 0.5 - phase) * period
        if t > mv.length:
            break
        if t > 0:
            ext.append(t)
        k += 1
    pts = [0.0] + [t for t in ext if 0 < t < mv.length] + [float(mv.length)]
    frames = sorted(set(int(round(t)) for t in pts))
    for i, fr in enumerate(frames):
        if i == len(frames) - 1:
            ease = "linear"
        elif fr == 0 and (not ext or abs(ext[0]) > 0.5):
            ease = "sineOut"
        elif frames[i + 1] == mv.length and (not ext or mv.length - ext[-1] > 0.5):
            ease = "sineIn"
        else:
            ease = "sineInOut"
        mv.key(bone, fr, ease, rot=val(fr))


def blink(mv, bone, frames, open_d=0, shut_d=1, dur=3):
    """Blinks by swapping the eye picture (step keys)."""
    mv.key(bone, 0, "step", d=open_d)
    for fr in frames:
        mv.key(bone, fr, "step", d=shut_d)
        mv.key(bone, fr + dur, "step", d=open_d)
    mv.key(bone, mv.length, "step", d=open_d)


def talk(mv, bone, start, end, open_d, shut_d, pattern=(3, 2, 4, 2, 3, 3, 2, 4)):
    """Mouth flaps with an uneven, speech-like rhythm between start and end."""
    fr = start
    i = 0
    mv.key(bone, 0, "step", d=shut_d)
    while fr < end:
        mv.key(bone, fr, "step", d=open_d if i % 2 == 0 else shut_d)
        fr += pattern[i % len(pattern)]
        i += 1
    mv.key(bone, min(end, mv.length), "step", d=shut_d)
    if end < mv.length:
        mv.key(bone, mv.length, "step", d=shut_d)


def hold(mv, bone, **vals):
    """Keeps a bone at one offset for the whole movement."""
    mv.key(bone, 0, "linear", **vals)
    mv.key(bone, mv.length, "linear", **vals)


def walk_legs(mv, left, right, lift=10.0, swing=10.0, half=None):
    """Two-step walk cycle in place: each leg lifts and swings forward while the other
    carries the weight."""
    half = half or mv.length // 2
    for leg, off in ((left, 0), (right, half)):
        def fn(t, off=off):
            p = ((t - off) % (2 * half)) / float(2 * half)  # 0..1 over the cycle
            if p < 0.5:  # swing phase
                s = math.sin(p * 2 * math.pi)
                return {"y": lift * s, "rot": -swing * math.sin(p * 2 * math.pi - math.pi / 2) * 0.6}
            return {"y": 0.0, "rot": swing * 0.6 * math.sin((p - 0.5) * 2 * math.pi - math.pi / 2)}
        mv.curve(leg, fn, step=1)


def bounce_body(mv, bone, depth=5.0, half=None, roll=2.5):
    """Body dips on each foot contact and rises between, rolling towards the carrying leg."""
    half = half or mv.length // 2

    def fn(t):
        p = (t % half) / float(half)
        side = 1 if (t % (2 * half)) < half else -1
        return {"y": -depth * (0.5 + 0.5 * math.cos(p * 2 * math.pi)) + depth * 0.5,
                "rot": roll * side * math.sin(p * math.pi)}

    mv.curve(bone, fn, step=1)

"""Renders music from note lists (pure Python synthesis, then sox for room and level).

A score is plain data:

    {"bpm": 112, "beats": 64, "tracks": [
        {"inst": "marimba", "vol": 0.5, "pan": -0.2, "notes": "C5/1 E5/.5 G5/.5 | r/2 C5+E5/2"},
    ]}

Tokens are NOTE/BEATS; NOTE is a pitch (C4, F#5, Bb3), several pitches joined by + (a chord), or
r (rest); an optional *V scales the loudness (C5/1*0.6); | is a bar line and only for reading.
Each track must add up to `beats` (the loop length). The loop is seamless: the score is rendered
twice in a row with reverb, and the second pass is kept, so the end rings into the start."""

import array
import math
import os
import re
import subprocess
import sys
import wave

RATE = 44100
NOTE_RE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
SEMI = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    m = NOTE_RE.match(name)
    if not m:
        raise ValueError("bad note " + name)
    n = SEMI[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) + 1)
    return 440.0 * 2 ** ((n - 69) / 12.0)


def parse(notes):
    out = []
    t = 0.0
    for tok in notes.replace("|", " ").split():
        vel = 1.0
        if "*" in tok:
            tok, v = tok.split("*")
            vel = float(v)
        pitch, _, beats = tok.partition("/")
        beats = float(beats)
        if pitch != "r":
            for p in pitch.split("+"):
                out.append((t, beats, freq(p), vel))
        t += beats
    return out, t


class Rng:
    """Deterministic noise source (a plain LCG), so renders never differ."""

    def __init__(self, seed=12345):
        self.s = seed

    def next(self):
        self.s = (self.s * 1103515245 + 12345) & 0x7FFFFFFF
        return self.s / float(0x3FFFFFFF) - 1.0


def add_note(buf, start, dur, f, vel, inst, rng):
    sr = RATE
    i0 = int(start * sr)
    two_pi = 2 * math.pi
    sin = math.sin
    exp = math.exp
    if inst == "marimba":
        n = int((min(dur, 1.2) + 0.5) * sr)
        w1 = two_pi * f / sr
        w2 = two_pi * f * 3.9 / sr
        for i in range(n):
            if i0 + i >= len(buf):
                break
            t = i / sr
            env = exp(-t * 5.0) * min(1.0, t * 400)
            buf[i0 + i] += vel * env * (sin(w1 * i) + 0.25 * exp(-t * 28) * sin(w2 * i))
    elif inst == "bell":
        n = int(2.0 * sr)
        ws = [(two_pi * f * k / sr, a, d) for k, a, d in ((1, 1.0, 2.2), (2.0, 0.35, 3.5),
                                                          (3.01, 0.18, 6.0), (4.2, 0.1, 9.0))]
        for i in range(n):
            if i0 + i >= len(buf):
                break
            t = i / sr
            a = min(1.0, t * 300)
            s = 0.0
            for w, amp, dec in ws:
                s += amp * exp(-t * dec) * sin(w * i)
            buf[i0 + i] += vel * a * s * 0.7
    elif inst == "pluck":
        period = max(2, int(round(sr / f)))
        line = [rng.next() * 0.5 for _ in range(period)]
        # soften the initial burst so it sounds like a nylon string, not a harpsichord
        for k in range(3):
            line = [(line[j] + line[j - 1]) * 0.5 for j in range(period)]
        n = int((dur + 0.3) * sr)
        idx = 0
        decay = 0.996
        for i in range(n):
            if i0 + i >= len(buf):
                break
            j = idx % period
            nxt = (idx + 1) % period
            v = line[j]
            line[j] = decay * 0.5 * (line[j] + line[nxt])
            idx += 1
            rel = 1.0 if i < dur * sr else max(0.0, 1.0 - (i - dur * sr) / (0.3 * sr))
            buf[i0 + i] += vel * v * rel * 1.6
    elif inst == "pad":
        n = int((dur + 0.6) * sr)
        ws = [(two_pi * f * k / sr, 1.0 / (k * k)) for k in (1, 3, 5)]
        det = two_pi * f * 1.004 / sr
        att = 0.25 * sr
        for i in range(n):
            if i0 + i >= len(buf):
                break
            if i < att:
                env = i / att
            elif i < dur * sr:
                env = 1.0
            else:
                env = max(0.0, 1.0 - (i - dur * sr) / (0.6 * sr))
            s = 0.0
            for w, a in ws:
                s += a * sin(w * i)
            s += 0.5 * sin(det * i)
            buf[i0 + i] += vel * env * s * 0.35
    elif inst == "bass":
        n = int((dur + 0.15) * sr)
        w = two_pi * f / sr
        for i in range(n):
            if i0 + i >= len(buf):
                break
            t = i / sr
            env = min(1.0, t * 200) * exp(-t * 2.2)
            if i > dur * sr:
                env *= max(0.0, 1.0 - (i - dur * sr) / (0.15 * sr))
            buf[i0 + i] += vel * env * (sin(w * i) + 0.3 * sin(2 * w * i) + 0.1 * sin(3 * w * i))
    elif inst == "kick":
        n = int(0.25 * sr)
        ph = 0.0
        for i in range(n):
            if i0 + i >= len(buf):
                break
            t = i / sr
            fr = 45 + 90 * exp(-t * 30)
            ph += two_pi * fr / sr
            buf[i0 + i] += vel * exp(-t * 14) * sin(ph) * 1.4
    elif inst == "shaker":
        n = int(0.09 * sr)
        lp = 0.0
        prev = 0.0
        for i in range(n):
            if i0 + i >= len(buf):
                break
            t = i / sr
            x = rng.next()
            hp = x - prev  # crude high-pass: difference of successive noise samples
            prev = x
            lp = lp + 0.5 * (hp - lp)
            env = min(1.0, t * 800) * exp(-t * 45)
            buf[i0 + i] += vel * env * lp * 0.35
    elif inst == "snap":
        n = int(0.12 * sr)
        for i in range(n):
            if i0 + i >= len(buf):
                break
            t = i / sr
            env = exp(-t * 35)
            buf[i0 + i] += vel * env * (0.6 * rng.next() + 0.5 * sin(two_pi * 190 * t)) * 0.6
    else:
        raise ValueError("unknown instrument " + inst)


def render(score, out_wav):
    spb = 60.0 / score["bpm"]
    loop = score["beats"] * spb
    n = int(round(loop * 2 * RATE)) + int(4 * RATE)
    left = array.array("d", bytes(8 * n))
    right = array.array("d", bytes(8 * n))
    for ti, tr in enumerate(score["tracks"]):
        notes, total = parse(tr["notes"])
        if abs(total - score["beats"]) > 1e-6:
            raise ValueError("track %d of %s lasts %s beats, not %s" % (ti, out_wav, total,
                                                                         score["beats"]))
        buf = array.array("d", bytes(8 * n))
        for rep in range(2):
            for j, (t, beats, f, vel) in enumerate(notes):
                # each note draws its own noise, the same in both passes, so the loop is periodic
                add_note(buf, rep * loop + t * spb, beats * spb, f, vel, tr["inst"], Rng(1000 + ti * 7919 + j))
        vol = tr.get("vol", 0.5)
        pan = tr.get("pan", 0.0)
        gl = vol * math.cos((pan + 1) * math.pi / 4)
        gr = vol * math.sin((pan + 1) * math.pi / 4)
        for i in range(n):
            v = buf[i]
            if v:
                left[i] += v * gl
                right[i] += v * gr
    peak = max(max(abs(x) for x in left), max(abs(x) for x in right)) or 1.0
    g = 0.7 * 32767 / peak
    pcm = array.array("h", [0]) * (2 * n)
    for i in range(n):
        pcm[2 * i] = int(left[i] * g)
        pcm[2 * i + 1] = int(right[i] * g)
    with wave.open(out_wav, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
    return loop


def build(name, score, outdir):
    """Runs the renderer in its own process (it is pure Python and CPU-bound), then adds the
    room with sox and keeps the second pass as the loop."""
    from . import audio, raster
    raw = raster.cache_path("music", name + ".raw.wav")
    wav = raster.cache_path("music", name + ".wav")
    import json
    spec = raster.cache_path("music", name + ".json")
    with open(spec, "w") as fh:
        json.dump(score, fh)
    subprocess.run([sys.executable, os.path.abspath(__file__), spec, raw], check=True,
                   cwd=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    loop = score["beats"] * 60.0 / score["bpm"]
    samples = int(round(loop * RATE))
    audio.sox(raw, wav, "reverb", score.get("reverb", 30), 50, 70, "trim", "%ds" % samples,
              "%ds" % samples, "gain", "-n", -1.0)
    from . import loudness
    return loudness.encode_matched(wav, os.path.join(outdir, name + ".ogg"), loudness.MUSIC_LUFS,
                                   measure_rate=22050)


if __name__ == "__main__":
    import json
    render(json.load(open(sys.argv[1])), sys.argv[2])

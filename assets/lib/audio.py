"""Sound building: sox recipes for effects, espeak-ng for voices (speech.py), the note-list
renderer for music (music.py), and the OGG Vorbis encoder. Every step is repeatable: sox runs
with -R (fixed random numbers for noise and dither) and oggenc with a fixed stream serial."""

import os
import shutil

from . import raster

SFX_RATE = 44100
OGG_Q = 3


def sox(*args):
    raster.run(["sox", "-R", "-V1"] + [str(a) for a in args])


def to_ogg(wav, ogg, q=OGG_Q):
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    raster.run(["oggenc", "-Q", "-q", str(q), "-s", "1", "-o", ogg, wav])
    return ogg


class Layer:
    """One voice of an effect: a sox `synth` (or an input file) with its own effects,
    starting `at` seconds into the effect, mixed at `vol`."""

    def __init__(self, synth=None, effects=(), at=0.0, vol=1.0, src=None):
        self.synth = list(synth or [])
        self.effects = list(effects)
        self.at = at
        self.vol = vol
        self.src = src


def tone(dur, wave, freq, vol=1.0, at=0.0, attack=0.005, release=None, effects=()):
    """A single shaped tone. freq may be a sweep "a-b" (linear) or "a:b" (exponential)."""
    release = dur * 0.8 if release is None else release
    fx = ["fade", "q", attack, dur, release] + list(effects)
    return Layer(["synth", dur, wave, freq], fx, at, vol)


def noise(dur, kind="pinknoise", vol=1.0, at=0.0, attack=0.01, release=None, effects=()):
    release = dur * 0.7 if release is None else release
    return Layer(["synth", dur, kind], ["fade", "q", attack, dur, release] + list(effects), at, vol)


def render_layers(layers, out_wav, final=(), rate=SFX_RATE, norm=-3.0):
    """Renders layers to mono WAVs, delays them, mixes and normalises."""
    tmpdir = out_wav + ".d"
    shutil.rmtree(tmpdir, ignore_errors=True)
    os.makedirs(tmpdir)
    parts = []
    for i, L in enumerate(layers):
        p = os.path.join(tmpdir, "l%02d.wav" % i)
        if L.src:
            sox(L.src, "-r", rate, "-c", 1, "-b", 16, p, *(L.effects + ["pad", L.at]))
        else:
            sox("-n", "-r", rate, "-c", 1, "-b", 16, p, *(L.synth + L.effects + ["pad", L.at]))
        parts.append((p, L.vol))
    if len(parts) == 1:
        inputs = ["-v", parts[0][1], parts[0][0]]
        sox(*(inputs + [out_wav] + list(final) + ["norm", norm]))
    else:
        inputs = []
        for p, v in parts:
            inputs += ["-v", v, p]
        sox("-m", *(inputs + [out_wav] + list(final) + ["norm", norm]))
    shutil.rmtree(tmpdir, ignore_errors=True)
    return out_wav


def build_sfx(name, layers, outdir, final=(), norm=-3.0):
    from . import loudness
    wav = raster.cache_path("sfx", name + ".wav")
    render_layers(layers, wav, final=final, norm=norm)
    return loudness.encode_matched(wav, os.path.join(outdir, name + ".ogg"), loudness.EFFECT_LUFS)


def build_module(mod, res_dir, pool):
    """A sound module may offer sfx() -> [(name, layers, final)], music() -> [(name, score)]
    and voices() -> [(name, speaker, {lang: text})]."""
    futs = []
    en = os.path.join(res_dir, "music_en")
    if hasattr(mod, "sfx"):
        for item in mod.sfx():
            name, layers = item[0], item[1]
            final = item[2] if len(item) > 2 else ()
            futs.append(pool.submit(build_sfx, name, layers, en, final))
    if hasattr(mod, "voices"):
        from . import speech
        for name, spk, texts in mod.voices():
            for lang, text in sorted(texts.items()):
                futs.append(pool.submit(speech.build_voice, name, lang, text, spk, res_dir))
    if hasattr(mod, "music"):
        from . import music
        for name, score in mod.music():
            futs.append(pool.submit(music.build, name, score, en))
    for fu in futs:
        fu.result()
    print("  %-10s %d files" % (mod.__name__.split(".")[-1], len(futs)))


def wobble(name, dur, f0, f1=None, vib=(0.0, 0.0), trem=(0.0, 0.0), harmonics=((1, 1.0),),
           attack=0.02, release=0.1, rate=SFX_RATE):
    """A tone sox's synth cannot make: a glide from f0 to f1 with vibrato (rate Hz, depth in
    semitones) and tremolo (rate Hz, depth 0-1), written as a WAV to use as a Layer source."""
    import array
    import math
    import wave
    f1 = f0 if f1 is None else f1
    n = int(dur * rate)
    out = array.array("h", [0]) * n
    ph = 0.0
    vals = []
    for i in range(n):
        t = i / float(rate)
        u = t / dur
        f = f0 * (f1 / f0) ** u
        if vib[1]:
            f *= 2 ** (vib[1] * math.sin(2 * math.pi * vib[0] * t) / 12.0)
        ph += 2 * math.pi * f / rate
        s = 0.0
        for k, a in harmonics:
            s += a * math.sin(k * ph)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > dur - release:
            env *= max(0.0, (dur - t) / release)
        if trem[1]:
            env *= 1.0 - trem[1] * (0.5 + 0.5 * math.sin(2 * math.pi * trem[0] * t))
        vals.append(s * env)
    peak = max(abs(v) for v in vals) or 1.0
    for i, v in enumerate(vals):
        out[i] = int(v / peak * 30000)
    path = raster.cache_path("sfx", "src", name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())
    return path

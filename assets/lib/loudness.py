"""The loudness step of the sound pipeline: every clip is brought to the integrated loudness of
its kind (K-weighted and gated, in LUFS, the measure of ITU-R BS.1770), not to a peak, so that a
short loud tap and a long soft sentence sound as loud as their kind should.

Kinds, loudest first, as the player hears them: voice clips, then effects, then the music, which
the game plays at volume 0.4 (-8 dB) and so is written 8 dB louder than it is heard. A clip whose
peak would clip at its target goes through sox's limiter and is measured again.

Loudness here sums the K-weighted power of the channels, as BS.1770 does (a stereo clip is as loud
as both its speakers together; a mono clip, one channel, is measured once however many speakers
repeat it); the game's band test measures res/ the same way."""

import array
import math
import os
import wave


VOICE_LUFS = -19.0
EFFECT_LUFS = -25.0
MUSIC_VOLUME_DB = 20 * math.log10(0.4)  # the game's music volume
MUSIC_HEARD_LUFS = -29.0
MUSIC_LUFS = MUSIC_HEARD_LUFS - MUSIC_VOLUME_DB
# Below full scale by enough for the encoder's overshoot: the decoded clip never clips.
PEAK_LIMIT_DB = -2.0
DECODED_PEAK_DB = -0.5

BLOCK = 0.4  # seconds, stepped by a quarter
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0


def _biquad(b, a, xs):
    b0, b1, b2 = b
    _, a1, a2 = a
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(xs)
    for i, x in enumerate(xs):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def _k_filters(rate):
    """The two stages of the K-weighting (a high shelf for the head, a high pass), designed for
    any sample rate from their analogue prototypes."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0), \
        (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = (1.0, -2.0, 1.0), (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, highpass


def read_wav(path):
    """(channels as lists of floats in -1..1, sample rate) of a 16-bit PCM WAV."""
    with wave.open(path, "rb") as w:
        n, rate, width, frames = w.getnchannels(), w.getframerate(), w.getsampwidth(), w.getnframes()
        if width != 2:
            raise ValueError("%s: expected 16-bit samples" % path)
        data = array.array("h", w.readframes(frames))
    return [[s / 32768.0 for s in data[c::n]] for c in range(n)], rate


def integrated(channels, rate):
    """Integrated loudness in LUFS; -inf for silence. A clip shorter than one block is one block."""
    shelf, highpass = _k_filters(rate)
    weighted = [_biquad(*highpass, _biquad(*shelf, ch)) for ch in channels]
    length = len(weighted[0]) if weighted else 0
    size = int(BLOCK * rate)
    step = size // 4
    starts = list(range(0, length - size + 1, step)) if length >= size else [0]
    powers = []
    for s in starts:
        e = min(length, s + size)
        if e <= s:
            continue
        p = sum(sum(x * x for x in ch[s:e]) / (e - s) for ch in weighted)
        powers.append(p)

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else float("-inf")

    gated = [p for p in powers if lufs(p) > ABSOLUTE_GATE]
    if not gated:
        return float("-inf")
    threshold = lufs(sum(gated) / len(gated)) + RELATIVE_GATE
    kept = [p for p in gated if lufs(p) > threshold]
    return lufs(sum(kept) / len(kept))


def peak_db(channels):
    peak = max((abs(x) for ch in channels for x in ch), default=0.0)
    return 20 * math.log10(peak) if peak > 0 else float("-inf")


def measure(path):
    """(integrated loudness in LUFS, sample peak in dBFS) of a WAV."""
    channels, rate = read_wav(path)
    return integrated(channels, rate), peak_db(channels)


def _apply(wav, gain, peak, limit):
    """gain dB on wav; where that would lift the peaks above limit, sox's limiter (which acts at
    full scale) works on the clip lifted by -limit more, and the clip is then lowered by it."""
    from . import audio
    tmp = wav + ".gain.wav"
    if peak + gain > limit:
        audio.sox(wav, tmp, "gain", "-l", gain - limit, "gain", limit)
    else:
        audio.sox(wav, tmp, "gain", gain)
    os.replace(tmp, wav)


def match(wav, target, limit=PEAK_LIMIT_DB):
    """Rewrites wav at the target loudness (within 0.05 LU where the limiter allows), its peaks at
    or below limit dBFS. Returns the loudness reached."""
    level, peak = measure(wav)
    if level == float("-inf"):
        return level
    for _ in range(4):
        gain = target - level
        if abs(gain) < 0.05 and peak <= limit + 0.01:
            break
        _apply(wav, gain, peak, limit)
        level, peak = measure(wav)
    return level


def encode_matched(wav, ogg, target, measure_rate=None):
    """Matches wav to the target, encodes it, and measures the decoded clip: the encoder takes
    away some highs (up to 1 dB of a noisy clip) and adds some overshoot, so the gain and the peak
    limit are corrected by what the decoded clip shows until it is within 0.2 LU of the target and
    its peaks stay below -0.5 dBFS."""
    from . import audio
    limit, aim = PEAK_LIMIT_DB, target
    probe = wav + ".decoded.wav"
    for _ in range(4):
        if measure_rate:
            match_at_rate(wav, aim, measure_rate, limit)
        else:
            match(wav, aim, limit)
        audio.to_ogg(wav, ogg)
        audio.sox(ogg, "-b", 16, probe, *(["rate", measure_rate] if measure_rate else []))
        level, peak = measure(probe)
        if measure_rate:
            audio.sox(ogg, "-b", 16, probe)
            peak = measure(probe)[1]
        if level == float("-inf") or (abs(level - target) <= 0.2 and peak <= DECODED_PEAK_DB):
            break
        aim += target - level
        if peak > DECODED_PEAK_DB:
            limit -= peak - DECODED_PEAK_DB + 0.3
    return ogg


def match_at_rate(wav, target, rate=22050, limit=PEAK_LIMIT_DB):
    """match() for long clips (the music): measured on a copy at a lower sample rate, which the
    K-weighted loudness barely notices, then the gain applied to the clip itself."""
    from . import audio
    probe = wav + ".probe.wav"
    for _ in range(3):
        audio.sox(wav, probe, "rate", rate)
        level = measure(probe)[0]
        if level == float("-inf"):
            return level
        peak = peak_db(read_wav(wav)[0])
        gain = target - level
        if abs(gain) < 0.05 and peak <= limit + 0.01:
            break
        _apply(wav, gain, peak, limit)
    return level

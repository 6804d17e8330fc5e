"""Voice clips: each character speaks through an espeak-ng variant of its own, written at build
time from one of espeak's shipped variants with the character's pitch, formants, breath and waver,
then sox gives it its colour (a gentle pitch shift, EQ, soft compression, a touch of a small room).
The same voice and colour serve all twelve languages.

A recorded clip replaces the synthesised one: assets/sounds/recorded/<lang>/<clip>.wav (or .flac,
.ogg) is taken instead of espeak-ng for that clip in that language, trimmed, and goes through the
same loudness step."""

import os
import re
import shutil
import subprocess
import threading

from . import loudness, raster

VOICE_RATE = 22050
RECORDED = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "sounds",
                        "recorded")
RECORDED_TYPES = (".wav", ".flac", ".ogg")

ESPEAK_VOICE = {
    "en": "en-us", "fr": "fr", "gr": "de", "sp": "es", "it": "it", "ru": "ru", "cn": "cmn-latn-pinyin",
    "kr": "ko", "jp": "ja", "hu": "hu", "pt": "pt", "ar": "ar",
}

# espeak's languages do not speak equally fast at one speed setting (its Russian runs quick, its
# Mandarin, Korean and Arabic slow). A line says the same in every language, and languages differ
# in syllables a second, not in time a thought takes, so these bring each language's lines to
# about the length of the English ones, measured over all the lines: then every language keeps the
# character's pace. The character's pace is its English one.
LANG_PACE = {
    "en": 1.00, "fr": 0.88, "gr": 0.99, "sp": 1.01, "it": 1.05, "ru": 0.77, "cn": 1.22,
    "kr": 1.19, "jp": 1.10, "hu": 1.08, "pt": 1.02, "ar": 1.21,
}


class Speaker:
    """A character's voice.

    base: the shipped espeak-ng variant it starts from (m3, f2, klatt4 ...); pitch: (lowest,
    highest) Hz of its intonation before the shift, a wide span sounding livelier than a narrow
    one; wpm: espeak's speed setting for it in English (the finished clips' pace differs a little
    from the setting, by voice and by line: the table is tuned to what the clips measure);
    formants: percent of the base's vocal-tract resonances (above 100 a smaller animal); breath,
    flutter, roughness: espeak's aspiration noise, pitch waver and creak; shift: sox pitch shift
    in cents; eq: sox equalizer bands (Hz, width in octaves, dB) for the character's colour;
    room: reverberance percent of its small room."""

    def __init__(self, name, base, pitch, wpm, formants=100, breath=0, flutter=3, roughness=None,
                 shift=0, eq=(), room=15):
        self.name = name
        self.base = base
        self.pitch = pitch
        self.wpm = wpm
        self.formants = formants
        self.breath = breath
        self.flutter = flutter
        self.roughness = roughness
        self.shift = shift
        self.eq = list(eq)
        self.room = room

    def variant(self, base_lines):
        """The text of its espeak variant file: the base's lines, then its own settings, which
        espeak reads after them and so keeps."""
        out = ["language variant", "name " + self.name]
        scaled = set()
        for line in base_lines:
            words = line.split()
            if not words or words[0] in ("name", "language") or line.lstrip().startswith("//"):
                continue
            if words[0] == "formant" and len(words) >= 3 and words[1] in "12345":
                words[2] = str(round(int(words[2]) * self.formants / 100))
                scaled.add(words[1])
                line = " ".join(words)
            out.append(line.strip())
        for n in "12345":
            if n not in scaled:
                out.append("formant %s %d 100 100" % (n, self.formants))
        out.append("pitch %d %d" % self.pitch)
        out.append("flutter %d" % self.flutter)
        if self.roughness is not None:
            out.append("roughness %d" % self.roughness)
        if self.breath:
            b = self.breath
            out.append("breath 0 %d %d %d %d %d 0 0" % (b, b, b, b // 2 + 1, b // 2 + 1))
        return "\n".join(out) + "\n"

    def colour(self):
        """The sox effects that follow espeak-ng, before the silence is trimmed."""
        fx = ["highpass", 70]
        if self.shift:
            fx += ["pitch", self.shift]
        for freq, width, gain in self.eq:
            fx += ["equalizer", freq, "%go" % width, gain]
        # espeak's sibilants and buzz are harsh above 7 kHz (cut at 24 dB an octave); a soft 2:1
        # compression above -30 dB evens the loud syllables against the quiet ones, as a voice
        # booth's compressor does
        return fx + ["lowpass", 7500, "lowpass", 7500, "compand", "0.01,0.2",
                     "6:-70,-70,-30,-30,0,-15"]


_data_lock = threading.Lock()
_data_dir = []


def _espeak_data():
    """A private copy of espeak-ng's data with every character's variant file added, made once a
    build (the shipped data stays as it is)."""
    with _data_lock:
        if not _data_dir:
            info = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True,
                                  check=True).stdout
            shipped = re.search(r"Data at:\s*(\S+)", info).group(1)
            root = os.path.join(raster.CACHE, "espeak")
            copy = os.path.join(root, "espeak-ng-data")
            shutil.rmtree(copy, ignore_errors=True)
            shutil.copytree(shipped, copy)
            _data_dir.append(root)
        return _data_dir[0]


def _write_variant(spk):
    root = _espeak_data()
    variants = os.path.join(root, "espeak-ng-data", "voices", "!v")
    with open(os.path.join(variants, spk.base)) as f:
        text = spk.variant(f.read().splitlines())
    path = os.path.join(variants, spk.name)
    with _data_lock:
        if not os.path.exists(path):
            with open(path, "w") as f:
                f.write(text)
    return root


def recorded_clip(lang, name, folder=RECORDED):
    """The recorded file that replaces clip `name` in language `lang`, or None."""
    for ext in RECORDED_TYPES:
        p = os.path.join(folder, lang, name + ext)
        if os.path.isfile(p):
            return p
    return None


def _speak(lang, text, spk, raw):
    root = _write_variant(spk)
    speed = str(round(spk.wpm * LANG_PACE[lang]))
    cmd = ["espeak-ng", "--path=" + root, "-v", ESPEAK_VOICE[lang] + "+" + spk.name, "-s", speed,
           "-a", "160", "-w", raw, text]
    raster.run(cmd)
    # espeak's variants apply to every language it speaks, and an unknown one is ignored, not
    # refused: a clip without speech is a fault to stop at, not one to ship
    if os.path.getsize(raw) < 4096:
        raise RuntimeError("espeak-ng said nothing for %s in %s" % (spk.name, lang))


def build_voice(name, lang, text, spk, res_dir, recorded=RECORDED):
    from .audio import sox
    wav = raster.cache_path("voice", lang, name + ".wav")
    trim = ["silence", 1, 0.02, "0.3%", "reverse", "silence", 1, 0.02, "0.3%", "reverse"]
    source = recorded_clip(lang, name, recorded)
    if source:
        # a person's voice keeps its own colour: only the rumble and the silence around it go
        sox(source, "-r", VOICE_RATE, "-c", 1, "-b", 16, wav, "highpass", 60,
            *(trim + ["pad", 0.06, 0.12, "norm", -1.5]))
    else:
        raw = raster.cache_path("voice", lang, name + ".raw.wav")
        _speak(lang, text, spk, raw)
        # at a slow setting espeak stops for most of a second between sentences, which sounds
        # halting: pauses are held to 0.45 s. The padding at the end holds the small room's tail.
        pauses = ["silence", "-l", 1, 0.02, "0.3%", -1, 0.45, "0.3%"]
        sox(raw, "-r", VOICE_RATE, "-c", 1, "-b", 16, wav,
            *(spk.colour() + pauses + trim[4:] + ["pad", 0.06, 0.3, "reverb", spk.room, 60, 20, 0,
                                                 4, -9, "norm", -1.5]))
    # espeak's own level varies by language and by sentence: the loudness step, not the peak,
    # makes every clip of every language sound equally loud
    return loudness.encode_matched(wav, os.path.join(res_dir, "music_" + lang, name + ".ogg"),
                                   loudness.VOICE_LUFS)

"""Sound effects of the first three treatments and the patients' win sounds (written to
res/music_en/, effects have no language). Same recipe as sfx.py: soft layers with fades.

The win sounds play together with the patient's thank-you line at the start of the lobby's
celebration, so they are short cheerful jingles without words, kept to the low-middle and the
very top of the range around the voice; each patient has its own instrument and tune. Patients
2 and 3 use their thank-you clip as their win sound and have none here."""

from lib.audio import Layer, tone, noise, wobble
from sounds.sfx import chime


def plip(at=0.0, f0=520, f1=1700, vol=1.0):
    """A water drop: a fast upward sine glide with a tiny second bloop."""
    return [tone(0.11, "sine", "%d:%d" % (f0, f1), vol, at=at, attack=0.002, release=0.09),
            tone(0.07, "sine", "%d:%d" % (f1 * 0.7, f1 * 1.3), vol * 0.35, at=at + 0.06, attack=0.002,
                 release=0.06)]


def clinks(times, base=2600, vol=0.45):
    """Ice cubes knocking: short bright pings of slightly different pitch with a click."""
    out = []
    for i, t in enumerate(times):
        f = base * (1.0, 1.22, 0.9, 1.37, 1.1)[i % 5]
        out.append(tone(0.07, "sine", f, vol, at=t, attack=0.001, release=0.065))
        out.append(tone(0.05, "sine", f * 2.7, vol * 0.25, at=t, attack=0.001, release=0.045))
        out.append(noise(0.02, "whitenoise", vol * 0.25, at=t, attack=0.001, release=0.018,
                         effects=["highpass", 5000]))
    return out


def notes(seq, wave="pluck", vol=0.7, dur=0.35, start=0.0, octave=1.0):
    """A little tune: seq = [(time, frequency)], each note with a soft octave above."""
    out = []
    for t, f in seq:
        out.append(tone(dur, wave, f * octave, vol, at=start + t, attack=0.003, release=dur * 0.9))
        out.append(tone(dur * 0.7, "sine", f * octave * 2, vol * 0.18, at=start + t, attack=0.003,
                        release=dur * 0.6))
    return out


C4, D4, E4, F4, G4, A4, B4 = 262, 294, 330, 349, 392, 440, 494
C5, D5, E5, F5, G5, A5, B5 = 523, 587, 659, 698, 784, 880, 988
C6, E6, G6 = 1047, 1319, 1568


def sfx():
    return [
        # the scrape: a stone or twig knocked off the knee drops away (a falling whistle)
        ("debris_fall", [Layer(src=wobble("fall_glide", 0.6, 980, 300, vib=(9, 0.25), attack=0.01,
                                          release=0.25), vol=0.55),
                         tone(0.04, "sine", "1900:1200", 0.5, attack=0.001, release=0.035),
                         noise(0.5, "pinknoise", 0.18, at=0.05, attack=0.1, release=0.35,
                               effects=["bandpass", 1200, 800])]),
        # the scrape: the germs are gone (a fizz that settles into sparkles)
        ("disinfect", [noise(0.9, "whitenoise", 0.5, attack=0.05, release=0.6,
                             effects=["bandpass", 5200, 2500, "tremolo", 28, 60]),
                       noise(0.5, "pinknoise", 0.3, attack=0.02, release=0.4, effects=["highpass", 2500])]
         + chime([C6, E6, G6, C6 * 2], start=0.45, gap=0.09, vol=0.45, dur=0.7)),
        # eye drops: a drop leaves the bottle or lands in an eye
        ("eye_drop", plip() + [noise(0.05, "pinknoise", 0.12, attack=0.002, release=0.04,
                                     effects=["bandpass", 3000, 1500])]),
        # eye drops: both eyes are better (a bright rising twinkle)
        ("eye_cured", chime([G5, C6, E6, G6], gap=0.08, vol=0.6, dur=0.8)
         + [tone(0.9, "sine", C5, 0.35, at=0.3, attack=0.01, release=0.8),
            noise(0.8, "pinknoise", 0.1, at=0.2, attack=0.05, release=0.7, effects=["highpass", 7000])]),
        # bumped head: the ice bag comes in (cubes rattling in the bag)
        ("ice_bag", clinks([0.0, 0.07, 0.16, 0.21, 0.33, 0.38, 0.5, 0.61])
         + [noise(0.7, "brownnoise", 0.35, attack=0.03, release=0.4, effects=["lowpass", 900])]),
        # bumped head: the bag lands on the bump (a soft squish, a crunch of ice, a cold shiver)
        ("ice_on_bump", [noise(0.28, "brownnoise", 0.9, attack=0.005, release=0.22, effects=["lowpass", 700]),
                         tone(0.2, "sine", "180:90", 0.6, attack=0.003, release=0.18)]
         + clinks([0.05, 0.11, 0.19], base=3000, vol=0.3)
         + [Layer(src=wobble("brr_ice", 0.6, 330, 300, trem=(18, 0.6), harmonics=((1, 1.0), (2, 0.25)),
                                attack=0.04, release=0.25), at=0.3, vol=0.35)]),
        # win sounds, one tune per patient
        ("win_1", notes([(0.0, C5), (0.12, E5), (0.24, G5), (0.36, C6), (0.62, G5), (0.74, C6)], vol=0.8)
         + [Layer(src=wobble("ooh1", 0.22, 380, 760, attack=0.02, release=0.08), at=0.95, vol=0.45),
            Layer(src=wobble("ooh2", 0.22, 420, 840, attack=0.02, release=0.08), at=1.2, vol=0.45),
            Layer(src=wobble("aah1", 0.4, 620, 520, vib=(6, 0.4), attack=0.03, release=0.2), at=1.45, vol=0.4)]),
        ("win_4", notes([(0.0, C4), (0.1, E4), (0.2, G4), (0.3, C5), (0.4, E5), (0.5, G5), (0.6, C6)],
                        wave="triangle", vol=0.6, dur=0.3)
         + chime([E6, G6], start=0.8, gap=0.14, vol=0.4, dur=0.9)),
        ("win_5", notes([(0.0, G4), (0.15, B4), (0.3, D5), (0.55, G5), (0.7, D5), (0.85, G5)], vol=0.75)
         + chime([G6, G6 * 1.26], start=1.05, gap=0.1, vol=0.35, dur=0.8)
         + [noise(0.6, "pinknoise", 0.08, at=1.0, attack=0.05, release=0.5, effects=["highpass", 7000])]),
        ("win_6", notes([(0.0, E5), (0.2, G5), (0.4, C6), (0.6, B5), (0.8, C6), (1.0, E6)], wave="sine",
                        vol=0.6, dur=0.5)
         + [tone(1.2, "sine", C4, 0.25, at=0.0, attack=0.02, release=1.0)]),
        ("win_7", notes([(0.0, D5), (0.1, F5 * 1.06), (0.2, A5), (0.3, D5 * 2), (0.55, A5), (0.65, D5 * 2)],
                        vol=0.8, dur=0.3)
         + [Layer(src=wobble("ooh3", 0.2, 500, 1000, attack=0.02, release=0.08), at=0.85, vol=0.45),
            Layer(src=wobble("ooh4", 0.2, 560, 1120, attack=0.02, release=0.08), at=1.07, vol=0.45),
            Layer(src=wobble("eee1", 0.35, 900, 1300, vib=(7, 0.3), attack=0.02, release=0.15), at=1.3, vol=0.35)]),
    ]

"""Sound effects, each a short list of soft layers (sine, triangle, pluck, filtered noise, all
with fades) mixed and peak-normalised. Written to res/music_en/ (effects have no language)."""

from lib.audio import Layer, tone, noise, wobble


def steps(times, vol=1.0, pitch=1.0):
    """Soft footfalls: a low thump and a brush of filtered noise."""
    out = []
    for i, t in enumerate(times):
        f = (95 if i % 2 else 110) * pitch
        out.append(tone(0.09, "sine", "%d:%d" % (f * 1.6, f), vol, at=t, attack=0.002, release=0.08))
        out.append(noise(0.06, "brownnoise", 0.5 * vol, at=t, attack=0.002, release=0.05,
                         effects=["lowpass", 900]))
    return out


def chime(notes, start=0.0, gap=0.07, vol=0.8, dur=0.6, wave="sine"):
    out = []
    for i, f in enumerate(notes):
        at = start + i * gap
        out.append(tone(dur, wave, f, vol, at=at, attack=0.003, release=dur * 0.9))
        out.append(tone(dur * 0.6, "sine", f * 2, vol * 0.25, at=at, attack=0.003, release=dur * 0.5))
    return out


def sfx():
    return [
        ("btn_click", [tone(0.07, "sine", "1100:520", 1.0, attack=0.001, release=0.06),
                       tone(0.05, "triangle", "700:400", 0.5, attack=0.001, release=0.04),
                       noise(0.02, "whitenoise", 0.15, attack=0.001, release=0.015, effects=["highpass", 3000])]),
        # title figures
        ("doctor_touch", [tone(0.14, "sine", "120:60", 1.0, at=0.0, attack=0.003, release=0.12),
                          tone(0.14, "sine", "110:55", 0.9, at=0.18, attack=0.003, release=0.12),
                          tone(0.14, "sine", "120:60", 1.0, at=0.55, attack=0.003, release=0.12),
                          tone(0.14, "sine", "110:55", 0.9, at=0.73, attack=0.003, release=0.12)]
         + chime([784, 988, 1175], start=0.95, gap=0.09, vol=0.5, dur=0.5)),
        ("logo_touch", chime([523, 659, 784, 1047, 1319, 1568], gap=0.06, vol=0.7, dur=0.7)
         + [noise(0.8, "pinknoise", 0.12, attack=0.05, release=0.6, effects=["highpass", 5000])]),
        ("bunny_touch", [Layer(src=wobble("boing", 0.45, 260, 760, vib=(14, 0.6), attack=0.01, release=0.2),
                               effects=["fade", "q", 0.005, 0.45, 0.2]),
                         tone(0.12, "sine", "1400:1900", 0.35, at=0.3, attack=0.005, release=0.1)]),
        ("snail_touch", [Layer(src=wobble("bloop", 0.7, 620, 220, vib=(7, 0.3), attack=0.02, release=0.3)),
                         tone(0.12, "sine", "300:900", 0.6, at=0.95, attack=0.004, release=0.1),
                         tone(0.15, "sine", 1200, 0.25, at=1.05, attack=0.004, release=0.14)]),
        # lobby
        ("footsteps", steps([0.0, 0.42, 0.84, 1.26, 1.68, 2.1, 2.52], vol=0.9)),
        ("sad_elephant", [Layer(src=wobble("trumpet1", 0.55, 392, 370, vib=(5.5, 0.35),
                                           harmonics=((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1)),
                                           attack=0.06, release=0.15), effects=["lowpass", 2200]),
                          Layer(src=wobble("trumpet2", 1.0, 349, 262, vib=(5.0, 0.45),
                                           harmonics=((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1)),
                                           attack=0.08, release=0.5), effects=["lowpass", 2000], at=0.55)]),
        ("sad_bear", [Layer(src=wobble("groan", 1.3, 175, 120, vib=(4.5, 0.25), trem=(3.0, 0.25),
                                       harmonics=((1, 1.0), (2, 0.5), (3, 0.2)), attack=0.15, release=0.6),
                            effects=["lowpass", 900])]),
        # vignettes (times follow their movements: 24 frames a second)
        ("vignette_1", steps([0.05, 0.42, 0.8, 1.15], vol=0.8)
         + [noise(0.35, "pinknoise", 0.4, at=1.5, attack=0.05, release=0.25, effects=["bandpass", 1200, 300]),
            Layer(src=wobble("whoops", 0.4, 900, 380, attack=0.01, release=0.15), at=1.5, vol=0.6),
            tone(0.25, "sine", "140:50", 1.0, at=2.0, attack=0.002, release=0.22),
            noise(0.18, "brownnoise", 0.6, at=2.0, attack=0.002, release=0.15, effects=["lowpass", 600])]
         + chime([1568, 1319, 1568], start=2.2, gap=0.12, vol=0.35, dur=0.35)),
        ("vignette_2", [noise(1.6, "pinknoise", 1.0, at=0.0, attack=0.5, release=1.0,
                              effects=["bandpass", 700, 500, "tremolo", 1.5, 40]),
                        noise(1.4, "whitenoise", 0.35, at=0.25, attack=0.4, release=0.9,
                              effects=["highpass", 4000]),
                        noise(1.6, "pinknoise", 0.9, at=1.25, attack=0.5, release=1.0,
                              effects=["bandpass", 600, 450, "tremolo", 1.3, 40]),
                        noise(1.3, "whitenoise", 0.3, at=1.5, attack=0.4, release=0.8,
                              effects=["highpass", 4000])]),
        ("vignette_3", [noise(0.6, "pinknoise", 0.5, at=0.0, attack=0.2, release=0.2,
                              effects=["bandpass", 900, 600]),
                        tone(0.3, "sine", "420:160", 1.0, at=0.62, attack=0.002, release=0.26),
                        tone(0.2, "triangle", "900:400", 0.35, at=0.62, attack=0.002, release=0.18)]
         + [tone(0.09, "sine", "2200:2900", 0.3, at=1.4 + 0.5 * k, attack=0.005, release=0.07) for k in range(5)]
         + [tone(0.09, "sine", "2500:3100", 0.25, at=1.55 + 0.5 * k, attack=0.005, release=0.07) for k in range(5)]),
        ("vignette_4", steps([0.05, 0.33, 0.62, 0.9, 1.18], vol=0.8)
         + [noise(0.5, "whitenoise", 0.7, at=1.55, attack=0.01, release=0.4, effects=["bandpass", 2500, 1500]),
            noise(0.3, "brownnoise", 0.6, at=1.58, attack=0.005, release=0.25, effects=["lowpass", 500])]
         + [tone(0.06, "sine", 2600 + 300 * (k % 3), 0.3, at=2.0 + 0.3 * k, attack=0.002, release=0.05)
            for k in range(6)]),
        ("vignette_5", [tone(1.6, "sine", "70:40", 0.7, at=0.8, attack=0.1, release=1.3,
                             effects=["tremolo", 9, 60]),
                        noise(1.8, "brownnoise", 0.5, at=0.8, attack=0.1, release=1.5, effects=["lowpass", 300]),
                        noise(3.4, "pinknoise", 0.55, at=1.1, attack=0.5, release=0.8,
                              effects=["highpass", 1500, "lowpass", 7000]),
                        Layer(src=wobble("brr", 0.9, 200, 180, trem=(22, 0.7), harmonics=((1, 1.0), (2, 0.3)),
                                         attack=0.05, release=0.3), at=2.2, vol=0.5),
                        Layer(src=wobble("brr2", 0.9, 190, 170, trem=(22, 0.7), harmonics=((1, 1.0), (2, 0.3)),
                                         attack=0.05, release=0.3), at=3.4, vol=0.5)]),
        # the fennec, nervous before the shot: a racing heartbeat and a small worried whimper
        ("vignette_6", [tone(0.12, "sine", "95:55", 1.0, at=t, attack=0.003, release=0.1)
                        for t in (0.1, 0.34, 0.85, 1.09, 1.6, 1.84, 2.35, 2.59)]
         + [Layer(src=wobble("whimper", 0.6, 620, 470, vib=(7.0, 0.5), harmonics=((1, 1.0), (2, 0.25)),
                              attack=0.05, release=0.3), at=1.2, vol=0.45, effects=["lowpass", 2500])]),
        ("vignette_7", [Layer(src=wobble("buzz", 4.0, 560, 600, vib=(3.0, 1.2), trem=(45, 0.5),
                                         harmonics=((1, 1.0), (2, 0.35), (3, 0.15)), attack=0.3, release=0.6),
                              vol=0.5, effects=["lowpass", 3500])]
         + [tone(0.05, "sine", 4200, 0.12, at=0.2 + 0.35 * k, attack=0.005, release=0.04) for k in range(11)]
         + [tone(0.05, "sine", 4200, 0.1, at=0.27 + 0.35 * k, attack=0.005, release=0.04) for k in range(11)]),
        # particles shared by the treatments
        ("particle_1", chime([1047, 1319, 1568, 2093, 2637], gap=0.055, vol=0.7, dur=0.8)
         + [noise(0.9, "pinknoise", 0.12, attack=0.02, release=0.8, effects=["highpass", 6000])]),
        ("particle_2", [noise(0.5, "pinknoise", 0.6, attack=0.2, release=0.25, effects=["bandpass", 1800, 1400]),
                        Layer(src=wobble("swish", 0.45, 400, 1600, attack=0.02, release=0.2), vol=0.35)]
         + chime([1760, 2217, 2637], start=0.35, gap=0.08, vol=0.5, dur=0.6, wave="triangle")),
    ]

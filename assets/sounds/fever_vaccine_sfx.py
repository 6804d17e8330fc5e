"""Sound effects of the fever and the vaccination (res/music_en/). Same recipe as sfx.py: soft
layers with fades."""

from lib.audio import Layer, tone, noise, wobble
from sounds.sfx import chime
from sounds.treat_sfx import plip, C5, E5, G5, C6, E6, G6


def gulps(times, vol=0.8):
    out = []
    for t in times:
        out.append(tone(0.12, "sine", "260:140", vol, at=t, attack=0.005, release=0.1))
        out.append(noise(0.08, "brownnoise", vol * 0.4, at=t + 0.02, attack=0.005, release=0.07,
                         effects=["lowpass", 600]))
    return out


def sfx():
    return [
        # fever: the thermometer comes in (a glassy ting with a shimmer)
        ("thermometer", chime([E6, G6 * 1.5], gap=0.06, vol=0.5, dur=0.6)
         + [tone(0.5, "sine", G5, 0.25, at=0.05, attack=0.01, release=0.4)]),
        # fever: it goes into the mouth (a soft pop and a click)
        ("thermometer_in", [tone(0.09, "sine", "420:780", 0.7, attack=0.003, release=0.07),
                            noise(0.03, "whitenoise", 0.3, at=0.08, attack=0.001, release=0.025,
                                  effects=["highpass", 4000])]),
        # fever: the gauge climbs (a slow bubbling rise)
        ("gauge_rise", [Layer(src=wobble("gauge_glide", 2.2, 330, 990, vib=(7, 0.3), attack=0.1, release=0.4),
                              vol=0.4)]
         + [tone(0.06, "sine", f, 0.3, at=0.15 + i * 0.25, attack=0.003, release=0.05)
            for i, f in enumerate((660, 740, 830, 880, 990, 1110, 1250, 1320))]),
        # fever: water pours from the jug into the cup
        ("pouring", [noise(2.4, "pinknoise", 0.55, attack=0.2, release=0.6,
                           effects=["bandpass", 1800, 1400, "tremolo", 11, 40]),
                     noise(2.4, "brownnoise", 0.3, attack=0.2, release=0.6, effects=["lowpass", 500])]
         + plip(at=0.4, f0=600, f1=1300, vol=0.4) + plip(at=1.3, f0=700, f1=1500, vol=0.35)),
        # fever: the patient drinks
        ("gulp", gulps([0.0, 0.45, 0.9])),
        # fever: the towel lands on the forehead (a wet flop)
        ("towel_on", [noise(0.25, "pinknoise", 0.8, attack=0.005, release=0.2, effects=["lowpass", 1400]),
                      tone(0.15, "sine", "220:120", 0.5, attack=0.003, release=0.12)]
         + plip(at=0.12, f0=500, f1=1000, vol=0.3)),
        # fever: the cooling patch sticks on (a soft pat)
        ("patch_on", [tone(0.1, "sine", "300:180", 0.7, attack=0.002, release=0.09),
                      noise(0.12, "pinknoise", 0.4, attack=0.002, release=0.1, effects=["bandpass", 2500, 1500])]),
        # fever: the patch cools (an icy shimmer going down)
        ("cooling", chime([G6 * 1.5, E6 * 1.5, C6 * 1.5, G6], gap=0.1, vol=0.45, dur=0.9)
         + [noise(1.4, "whitenoise", 0.18, attack=0.2, release=0.8, effects=["highpass", 6000])]),
        # vaccination: the patient is scared (a trembling whimper, long enough to last the wiping)
        ("scared", [Layer(src=wobble("whimper", 1.1, 620, 480, vib=(9, 0.6), trem=(7, 0.5), attack=0.08,
                                     release=0.3), vol=0.45),
                    Layer(src=wobble("whimper2", 1.0, 560, 430, vib=(9, 0.6), trem=(7, 0.5), attack=0.08,
                                     release=0.3), at=1.6, vol=0.4)]),
        # vaccination: the needle goes in (a tiny click and a soft hiss)
        ("injection", [tone(0.05, "sine", "1400:900", 0.5, attack=0.002, release=0.04),
                       noise(0.45, "whitenoise", 0.3, at=0.04, attack=0.03, release=0.3, effects=["highpass", 3500])]),
        # vaccination: all done (a bright little ding)
        ("vaccine_done", chime([C6, E6, G6], gap=0.08, vol=0.6, dur=0.8)
         + [tone(0.7, "sine", C5, 0.3, at=0.1, attack=0.01, release=0.6), tone(0.5, "sine", E5, 0.2, at=0.2)]),
    ]

"""Sounds of the thorn and the mosquito treatments: the doctor's prompts for the tweezers and the
ointment in every language folder (his own voice, sounds/voices.py's PELU), and the effects
(res/music_en/, no language) made with the soft recipe of sfx.py."""

from lib.audio import Layer, tone, noise, wobble
from sounds.sfx import chime
from sounds.voices import PELU

PROMPTS = {
    "voice_tweezers": {
        "en": "Ouch, thorns! Pull them out with the tweezers, one by one!",
        "fr": "Aïe, des épines ! Retire-les avec la pince à épiler, une par une !",
        "gr": "Autsch, Dornen! Zieh sie mit der Pinzette heraus, einen nach dem anderen!",
        "sp": "¡Ay, espinas! ¡Sácalas con las pinzas, una por una!",
        "it": "Ahi, le spine! Toglile con la pinzetta, una alla volta!",
        "ru": "Ой, колючки! Вытащи их пинцетом, по одной!",
        "cn": "哎呀，有刺！用镊子一根一根拔出来！",
        "kr": "아야, 가시야! 핀셋으로 하나씩 뽑아 줘!",
        "jp": "いたた、とげだ！ ピンセットで ひとつずつ ぬいてね！",
        "hu": "Jaj, tüskék! Húzd ki őket a csipesszel, egyenként!",
        "pt": "Ai, espinhos! Tira-os com a pinça, um a um!",
        "ar": "آه، أشواك! انزعها بالملقط واحدة تلو الأخرى!",
    },
    "voice_ointment_wounds": {
        "en": "Well done! Now put ointment on every little wound, and rub it in!",
        "fr": "Bravo ! Maintenant, mets de la pommade sur chaque petite plaie, et fais-la pénétrer !",
        "gr": "Gut gemacht! Jetzt Salbe auf jede kleine Wunde, und schön einreiben!",
        "sp": "¡Muy bien! Ahora pon pomada en cada heridita, ¡y frota!",
        "it": "Bravo! Ora metti la pomata su ogni ferita, e massaggia!",
        "ru": "Молодец! Теперь намажь мазью каждую ранку и вотри её!",
        "cn": "真棒！现在给每个小伤口涂上药膏，再揉一揉！",
        "kr": "잘했어! 이제 작은 상처마다 연고를 바르고 문질러 줘!",
        "jp": "よくできました！ こんどは きずに ぬりぐすりを ぬって、 すりこんでね！",
        "hu": "Ügyes vagy! Most kenj kenőcsöt minden kis sebre, és dörzsöld be!",
        "pt": "Muito bem! Agora põe pomada em cada feridinha, e esfrega!",
        "ar": "أحسنت! الآن ضع المرهم على كل جرح صغير، وافركه!",
    },
    "voice_ointment_bites": {
        "en": "Tap the mosquitoes away, and put ointment on the itchy bites!",
        "fr": "Tape sur les moustiques pour les chasser, et mets de la pommade sur les piqûres !",
        "gr": "Tipp die Mücken weg, und tu Salbe auf die juckenden Stiche!",
        "sp": "¡Toca los mosquitos para espantarlos, y pon pomada en las picaduras!",
        "it": "Tocca le zanzare per scacciarle, e metti la pomata sulle punture!",
        "ru": "Прогони комаров, нажимая на них, и намажь укусы мазью!",
        "cn": "点一点把蚊子赶走，再给痒痒的包涂上药膏！",
        "kr": "모기를 톡톡 쳐서 쫓아내고, 가려운 곳에 연고를 발라 줘!",
        "jp": "かを タッチして おいはらって、 かゆい ところに くすりを ぬってね！",
        "hu": "Koppints a szúnyogokra, hogy elrepüljenek, és kenj kenőcsöt a csípésekre!",
        "pt": "Toca nos mosquitos para os afastar, e põe pomada nas picadas!",
        "ar": "انقر على البعوض لتطرده، وضع المرهم على اللدغات!",
    },
}


def voices():
    out = [(name, PELU, texts) for name, texts in PROMPTS.items()]
    for name, _, texts in out:
        assert len(texts) == 12, name
    return out


C5, E5, G5, C6, E6, G6 = 523, 659, 784, 1047, 1319, 1568


def clink(at, f, vol=0.5):
    return [tone(0.09, "sine", f, vol, at=at, attack=0.001, release=0.085),
            tone(0.06, "sine", f * 2.76, vol * 0.3, at=at, attack=0.001, release=0.055)]


def sfx():
    return [
        # the thorn treatment opens: the tweezers come in with a bright double clink and a sparkle
        ("tweezers_in", clink(0.0, 2400) + clink(0.09, 3000, 0.4)
         + chime([G6, C6 * 2], start=0.2, gap=0.08, vol=0.25, dur=0.4)),
        # a thorn is pulled: a soft cork pop ...
        ("thorn_pop", [tone(0.1, "sine", "320:900", 0.9, attack=0.002, release=0.08),
                       noise(0.05, "pinknoise", 0.35, attack=0.001, release=0.045, effects=["bandpass", 1800, 1200])]),
        # ... and a little rising pluck, like a string let go
        ("thorn_pluck", [tone(0.35, "pluck", 660, 0.7, at=0.04, attack=0.002, release=0.3),
                         tone(0.25, "sine", 1320, 0.2, at=0.04, attack=0.002, release=0.22)]),
        # the nozzle leaves a dab of cream: a soft squelch
        ("ointment_spread", [Layer(src=wobble("squish", 0.25, 240, 150, vib=(14, 0.6), attack=0.02, release=0.12),
                                   vol=0.5),
                             noise(0.22, "brownnoise", 0.5, attack=0.02, release=0.15, effects=["lowpass", 1100])]),
        # a dab is rubbed in: a gentle swish with a tiny twinkle
        ("ointment_rub", [noise(0.35, "pinknoise", 0.55, attack=0.05, release=0.25,
                                effects=["bandpass", 2200, 1800, "tremolo", 9, 50]),
                          tone(0.3, "sine", E6, 0.15, at=0.15, attack=0.01, release=0.25)]),
        # the mosquitoes come: a thin whine circling near and away
        ("mosquito_buzz", [Layer(src=wobble("whine", 2.0, 560, 640, vib=(5, 0.8), trem=(3, 0.5),
                                           harmonics=((1, 1.0), (2, 0.35), (3, 0.15)), attack=0.3, release=0.6),
                                 vol=0.45)]),
        # a mosquito is tapped: a soft pat and a tumbling fall
        ("mosquito_swat", [noise(0.07, "pinknoise", 0.9, attack=0.001, release=0.06, effects=["lowpass", 2500]),
                           tone(0.08, "sine", "220:120", 0.7, attack=0.001, release=0.07),
                           Layer(src=wobble("tumble", 0.6, 900, 260, vib=(10, 0.4), attack=0.02, release=0.25),
                                 at=0.06, vol=0.35)]),
    ]

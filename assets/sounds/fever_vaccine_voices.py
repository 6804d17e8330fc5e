"""Voice prompts of the fever and the vaccination: the doctor tells the child what to do with
each tool and says what he sees, in every language folder, with his own voice."""

from sounds.voices import PELU

PROMPTS = {
    "voice_thermometer": {
        "en": "You feel hot! Put the thermometer in the mouth.",
        "fr": "Tu es tout chaud ! Mets le thermomètre dans la bouche.",
        "gr": "Du bist ganz heiß! Steck das Thermometer in den Mund.",
        "sp": "¡Estás muy caliente! Pon el termómetro en la boca.",
        "it": "Scotti! Metti il termometro in bocca.",
        "ru": "Ты весь горячий! Поставь градусник в рот.",
        "cn": "你好烫呀！把体温计放进嘴里。",
        "kr": "몸이 뜨겁구나! 체온계를 입에 넣어 줘.",
        "jp": "からだが あついね！ たいおんけいを くちに いれてね。",
        "hu": "Forró vagy! Tedd a lázmérőt a szájába!",
        "pt": "Estás tão quente! Põe o termómetro na boca.",
        "ar": "أنت ساخن! ضع مقياس الحرارة في الفم.",
    },
    "voice_fever_measure": {
        "en": "Oh dear, it's a fever. Let's cool you down!",
        "fr": "Oh là là, c'est de la fièvre. On va te rafraîchir !",
        "gr": "Oje, das ist Fieber. Wir kühlen dich ab!",
        "sp": "¡Vaya, es fiebre! Vamos a refrescarte.",
        "it": "Oh, è febbre. Ti rinfreschiamo!",
        "ru": "Ой, это температура. Давай тебя охладим!",
        "cn": "哎呀，发烧了。我们来帮你降降温！",
        "kr": "이런, 열이 나네. 시원하게 해 주자!",
        "jp": "あらら、 ねつが あるね。 ひやして あげよう！",
        "hu": "Jaj, ez láz. Hűtsük le!",
        "pt": "Ai, é febre. Vamos refrescar-te!",
        "ar": "يا إلهي، إنها حمى. لنبرّدك قليلًا!",
    },
    "voice_water": {
        "en": "Pour some water into the cup for a drink.",
        "fr": "Verse de l'eau dans la tasse pour qu'il boive.",
        "gr": "Gieß Wasser in die Tasse zum Trinken.",
        "sp": "Echa agua en la taza para beber.",
        "it": "Versa un po' d'acqua nella tazza da bere.",
        "ru": "Налей воды в чашку, чтобы попить.",
        "cn": "往杯子里倒点水喝吧。",
        "kr": "컵에 물을 따라서 마시게 해 줘.",
        "jp": "コップに おみずを いれて のませてね。",
        "hu": "Önts vizet a bögrébe, hogy igyon!",
        "pt": "Deita água no copo para beber.",
        "ar": "اسكب بعض الماء في الكوب ليشرب.",
    },
    "voice_vaccine_cotton": {
        "en": "First wipe the arm clean with the cotton ball.",
        "fr": "D'abord, nettoie le bras avec la boule de coton.",
        "gr": "Zuerst wisch den Arm mit dem Wattebausch sauber.",
        "sp": "Primero limpia el brazo con el algodón.",
        "it": "Prima pulisci il braccio con il batuffolo di cotone.",
        "ru": "Сначала протри руку ваткой.",
        "cn": "先用棉球把手臂擦干净。",
        "kr": "먼저 솜으로 팔을 깨끗이 닦아 줘.",
        "jp": "まず わたで うでを きれいに ふいてね。",
        "hu": "Először töröld tisztára a kart a vattával!",
        "pt": "Primeiro limpa o braço com o algodão.",
        "ar": "أولًا امسح الذراع بكرة القطن.",
    },
    "voice_vaccine_tap": {
        "en": "Be brave! Tap the syringe to give the medicine.",
        "fr": "Sois courageux ! Touche la seringue pour donner le médicament.",
        "gr": "Sei tapfer! Tipp auf die Spritze, dann kommt die Medizin hinein.",
        "sp": "¡Sé valiente! Toca la jeringa para poner la medicina.",
        "it": "Coraggio! Tocca la siringa per dare la medicina.",
        "ru": "Будь храбрым! Нажми на шприц, чтобы ввести лекарство.",
        "cn": "勇敢一点！点一点针筒，把药打进去。",
        "kr": "용감하게! 주사기를 톡 눌러서 약을 넣어 줘.",
        "jp": "がんばって！ ちゅうしゃきを タップして おくすりを いれよう。",
        "hu": "Légy bátor! Koppints a fecskendőre, hogy beadjuk az oltást!",
        "pt": "Sê corajoso! Toca na seringa para dar o remédio.",
        "ar": "كن شجاعًا! انقر على الحقنة لإعطاء الدواء.",
    },
}


def voices():
    out = [(name, PELU, texts) for name, texts in PROMPTS.items()]
    for name, _, texts in out:
        assert len(texts) == 12, name
    return out

"""Voice prompts of the first three treatments: the doctor tells the child what to do with each
tool, in every language folder, with his own voice (sounds/voices.py's PELU)."""

from sounds.voices import PELU

PROMPTS = {
    "voice_cotton": {
        "en": "Let's clean the knee. Wipe it with the cotton bud!",
        "fr": "Nettoyons le genou. Essuie-le avec le coton-tige !",
        "gr": "Machen wir das Knie sauber. Wisch es mit dem Wattestäbchen ab!",
        "sp": "Vamos a limpiar la rodilla. ¡Límpiala con el bastoncillo!",
        "it": "Puliamo il ginocchio. Strofinalo con il cotton fioc!",
        "ru": "Давай почистим коленку. Протри её ватной палочкой!",
        "cn": "我们来清洁膝盖吧。用棉签擦一擦！",
        "kr": "무릎을 깨끗이 하자. 면봉으로 닦아 줘!",
        "jp": "ひざを きれいに しよう。 めんぼうで ふいてね！",
        "hu": "Tisztítsuk meg a térdet! Töröld le a vattapálcikával!",
        "pt": "Vamos limpar o joelho. Limpa-o com o cotonete!",
        "ar": "لننظف الركبة. امسحها بعود القطن!",
    },
    "voice_disinfect": {
        "en": "Now dab on the disinfectant to chase the germs away!",
        "fr": "Maintenant, mets du désinfectant pour chasser les microbes !",
        "gr": "Jetzt tupfen wir Desinfektionsmittel auf, damit die Keime verschwinden!",
        "sp": "¡Ahora pon desinfectante para espantar los microbios!",
        "it": "Ora metti il disinfettante per scacciare i germi!",
        "ru": "Теперь смажь антисептиком, чтобы прогнать микробов!",
        "cn": "现在涂上消毒水，把细菌赶走！",
        "kr": "이제 소독약을 발라서 세균을 쫓아내자!",
        "jp": "こんどは しょうどくえきで ばいきんを やっつけよう！",
        "hu": "Most kenj rá fertőtlenítőt, hogy elűzzük a bacikat!",
        "pt": "Agora põe desinfetante para afastar os micróbios!",
        "ar": "الآن ضع المطهر لنطرد الجراثيم!",
    },
    "voice_plaster": {
        "en": "Pick a plaster and stick it on the scrape!",
        "fr": "Choisis un pansement et colle-le sur l'écorchure !",
        "gr": "Such dir ein Pflaster aus und kleb es auf die Schürfwunde!",
        "sp": "¡Elige una tirita y pégala sobre el raspón!",
        "it": "Scegli un cerotto e attaccalo sulla sbucciatura!",
        "ru": "Выбери пластырь и наклей его на ссадину!",
        "cn": "挑一个创可贴，贴在伤口上！",
        "kr": "반창고를 골라서 상처에 붙여 줘!",
        "jp": "ばんそうこうを えらんで、 きずに はってね！",
        "hu": "Válassz egy sebtapaszt, és ragaszd a horzsolásra!",
        "pt": "Escolhe um penso e cola-o no arranhão!",
        "ar": "اختر لاصقة جروح والصقها على الخدش!",
    },
    "voice_eye_drops": {
        "en": "Hold the eye drops over the eyes. Three drops in each eye!",
        "fr": "Tiens le collyre au-dessus des yeux. Trois gouttes dans chaque œil !",
        "gr": "Halte die Augentropfen über die Augen. Drei Tropfen in jedes Auge!",
        "sp": "Sujeta el colirio sobre los ojos. ¡Tres gotas en cada ojo!",
        "it": "Tieni il collirio sopra gli occhi. Tre gocce in ogni occhio!",
        "ru": "Держи капли над глазами. По три капли в каждый глаз!",
        "cn": "把眼药水拿到眼睛上方。每只眼睛滴三滴！",
        "kr": "안약을 눈 위에 들고 있어. 눈마다 세 방울씩!",
        "jp": "めぐすりを めの うえに もっていってね。 りょうほうの めに さんてきずつ！",
        "hu": "Tartsd a szemcseppet a szemek fölé! Mindkét szembe három cseppet!",
        "pt": "Segura o colírio por cima dos olhos. Três gotas em cada olho!",
        "ar": "أمسك قطرة العين فوق العينين. ثلاث قطرات في كل عين!",
    },
    "voice_ice_bag": {
        "en": "Put the ice bag on the bump to make it feel better!",
        "fr": "Pose la poche de glace sur la bosse pour la soulager !",
        "gr": "Leg den Eisbeutel auf die Beule, dann tut es nicht mehr so weh!",
        "sp": "¡Pon la bolsa de hielo sobre el chichón para que se alivie!",
        "it": "Metti la borsa del ghiaccio sul bernoccolo, così passa!",
        "ru": "Положи пакет со льдом на шишку, и станет легче!",
        "cn": "把冰袋放在包上，就不疼了！",
        "kr": "얼음주머니를 혹 위에 올려 줘. 그러면 괜찮아질 거야!",
        "jp": "こおりぶくろを たんこぶに のせてあげてね！",
        "hu": "Tedd a jégtömlőt a púpra, hogy jobban legyen!",
        "pt": "Põe o saco de gelo no galo para aliviar!",
        "ar": "ضع كيس الثلج على النتوء ليخف الألم!",
    },
}


def voices():
    out = [(name, PELU, texts) for name, texts in PROMPTS.items()]
    for name, _, texts in out:
        assert len(texts) == 12, name
    return out

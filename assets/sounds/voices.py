"""Voice clips: every line in the twelve language folders, each character with a voice of its own
(lib/speech.py), all brought to one loudness.

Folder codes: en fr gr(German) sp(Spanish) it ru cn(Mandarin) kr(Korean) jp(Japanese, written
in kana so espeak reads it reliably) hu pt ar."""

from lib.speech import Speaker

# The voice table. Paces stay at a young child's listening pace, 110-130 words a minute in
# English (the other languages' lines last about as long: lib/speech.py's LANG_PACE), the bear
# cub slowest, the doctor calm, the small and excitable animals quicker; median pitches from the
# bear cub (lowest) to the fennec (highest) lie 2.4 semitones or more apart, and each voice starts
# from a different shipped espeak variant so that their timbres differ too.
# The doctor: a warm, calm grown-up; a little bass warmth and his highs softened.
PELU = Speaker("pelu_doctor", "m3", (92, 140), 88, formants=98, flutter=3,
               eq=[(220, 1.2, 3), (3200, 1.5, -2)], room=18)
# Patient 1, the brown monkey: a lively boy, quick and sing-song.
MONKEY = Speaker("pelu_monkey", "m1", (172, 275), 115, formants=116, flutter=4, roughness=1,
                 shift=100, eq=[(2500, 1.5, 2)])
# Patient 2, the elephant: a gentle girl, unhurried, a round low middle.
ELEPHANT = Speaker("pelu_elephant", "f2", (132, 200), 101, formants=102, flutter=4,
                   eq=[(350, 1.5, 3), (4500, 1.5, -2)], room=20)
# Patient 3, the bear cub: low and slow, big-chested, a soft growl.
BEAR = Speaker("pelu_bear", "m2", (80, 118), 95, formants=92, flutter=5, roughness=3, shift=-100,
               eq=[(160, 1.2, 4), (3000, 1.5, -3)], room=22)
# Patient 4, the giraffe: a girl with an airy, breathy voice from high up.
GIRAFFE = Speaker("pelu_giraffe", "f4", (160, 240), 119, formants=104, breath=3, flutter=3,
                  eq=[(5000, 1.5, 2)])
# Patient 5, the fox: a boy with a fever, a little hoarse and tired.
FOX = Speaker("pelu_fox", "m4", (105, 158), 89, formants=112, breath=4, flutter=6, shift=100,
              eq=[(900, 1.5, 2), (4000, 1.5, -2)])
# Patient 6, the fennec: a small, shy girl, the highest voice.
FENNEC = Speaker("pelu_fennec", "f3", (240, 360), 107, formants=108, flutter=3, shift=200,
                 eq=[(3000, 1.5, 2), (250, 1.5, -2)], room=12)
# Patient 7, the golden monkey: a bright, bouncy boy, spoken by espeak's Klatt synthesiser.
GOLDEN = Speaker("pelu_golden", "klatt4", (207, 310), 130, formants=120, flutter=4, shift=150,
                 eq=[(2000, 1.5, 2), (5500, 1.5, -4)])

PATIENTS = [MONKEY, ELEPHANT, BEAR, GIRAFFE, FOX, FENNEC, GOLDEN]

LINES = {
    "voice_title": {
        "en": "Welcome to Pelu's Clinic!",
        "fr": "Bienvenue à la clinique de Pelu !",
        "gr": "Willkommen in Pelus Klinik!",
        "sp": "¡Bienvenidos a la clínica de Pelu!",
        "it": "Benvenuti nella clinica di Pelu!",
        "ru": "Добро пожаловать в клинику Пелу!",
        "cn": "欢迎来到佩鲁诊所！",
        "kr": "펠루 병원에 오신 것을 환영해요!",
        "jp": "ペルの びょういんへ ようこそ！",
        "hu": "Üdvözlünk Pelu rendelőjében!",
        "pt": "Bem-vindos à clínica do Pelu!",
        "ar": "مرحبًا بكم في عيادة بيلو!",
    },
    "pelu_ask": {
        "en": "Hello! What happened to you?",
        "fr": "Bonjour ! Qu'est-ce qui t'arrive ?",
        "gr": "Hallo! Was ist dir passiert?",
        "sp": "¡Hola! ¿Qué te ha pasado?",
        "it": "Ciao! Che cosa ti è successo?",
        "ru": "Привет! Что с тобой случилось?",
        "cn": "你好！你怎么了？",
        "kr": "안녕! 무슨 일이 있었니?",
        "jp": "こんにちは！ どうしたの？",
        "hu": "Szia! Mi történt veled?",
        "pt": "Olá! O que te aconteceu?",
        "ar": "مرحبًا! ماذا حدث لك؟",
    },
    "pelu_suggest": {
        "en": "Don't worry, I know how to make it better!",
        "fr": "Ne t'inquiète pas, je sais comment te soigner !",
        "gr": "Keine Sorge, ich weiß, wie ich dir helfen kann!",
        "sp": "¡No te preocupes, sé cómo curarte!",
        "it": "Non preoccuparti, so come farti stare meglio!",
        "ru": "Не волнуйся, я знаю, как тебе помочь!",
        "cn": "别担心，我知道怎么帮你！",
        "kr": "걱정 마, 어떻게 낫게 해 줄지 알아!",
        "jp": "しんぱい しないで。 なおしかたは わかっているよ！",
        "hu": "Ne aggódj, tudom, hogyan segítsek!",
        "pt": "Não te preocupes, eu sei como te ajudar!",
        "ar": "لا تقلق، أعرف كيف أساعدك!",
    },
}

COMPLAINTS = [
    {  # 1 monkey: tripped over a stone, scraped knee
        "en": "Ouch! I tripped over a stone and scraped my knee.",
        "fr": "Aïe ! J'ai trébuché sur une pierre et je me suis écorché le genou.",
        "gr": "Autsch! Ich bin über einen Stein gestolpert und habe mir das Knie aufgeschürft.",
        "sp": "¡Ay! Me tropecé con una piedra y me raspé la rodilla.",
        "it": "Ahi! Sono inciampato su un sasso e mi sono sbucciato il ginocchio.",
        "ru": "Ой! Я споткнулся о камень и поцарапал коленку.",
        "cn": "哎哟！我被石头绊倒了，膝盖擦破了。",
        "kr": "아야! 돌에 걸려 넘어져서 무릎이 까졌어요.",
        "jp": "いたい！ いしに つまずいて、 ひざを すりむいちゃった。",
        "hu": "Jaj! Megbotlottam egy kőben, és lehorzsoltam a térdem.",
        "pt": "Ai! Tropecei numa pedra e esfolei o joelho.",
        "ar": "آه! تعثرت بحجر وجرحت ركبتي.",
    },
    {  # 2 elephant: sand in the eyes
        "en": "The wind blew sand into my eyes. They sting!",
        "fr": "Le vent m'a soufflé du sable dans les yeux. Ça pique !",
        "gr": "Der Wind hat mir Sand in die Augen geweht. Das brennt!",
        "sp": "El viento me echó arena en los ojos. ¡Me pican!",
        "it": "Il vento mi ha soffiato la sabbia negli occhi. Bruciano!",
        "ru": "Ветер задул мне песок в глаза. Щиплет!",
        "cn": "风把沙子吹进了我的眼睛。好疼！",
        "kr": "바람이 모래를 눈에 불어 넣었어요. 따가워요!",
        "jp": "かぜで すなが めに はいっちゃった。 しみるよ！",
        "hu": "A szél homokot fújt a szemembe. Csíp!",
        "pt": "O vento soprou areia para os meus olhos. Arde!",
        "ar": "الريح نفخت الرمل في عينيّ. إنهما تحرقانني!",
    },
    {  # 3 bear: a ball hit the head
        "en": "Ow! A ball hit me on the head. Now I have a bump.",
        "fr": "Aïe ! Un ballon m'a frappé la tête. Maintenant j'ai une bosse.",
        "gr": "Au! Ein Ball hat mich am Kopf getroffen. Jetzt habe ich eine Beule.",
        "sp": "¡Ay! Una pelota me golpeó la cabeza. Ahora tengo un chichón.",
        "it": "Ahi! Una palla mi ha colpito la testa. Ora ho un bernoccolo.",
        "ru": "Ай! Мяч ударил меня по голове. Теперь у меня шишка.",
        "cn": "哎呀！一个球砸到了我的头。现在起了个包。",
        "kr": "아야! 공이 머리에 맞았어요. 혹이 났어요.",
        "jp": "いたっ！ ボールが あたまに あたって、 たんこぶが できちゃった。",
        "hu": "Au! Egy labda eltalálta a fejem. Most van egy púpom.",
        "pt": "Ai! Uma bola bateu-me na cabeça. Agora tenho um galo.",
        "ar": "آه! ضربتني كرة على رأسي. الآن عندي نتوء.",
    },
    {  # 4 giraffe: fell into a thorn bush
        "en": "I fell into a thorn bush. It prickles so much!",
        "fr": "Je suis tombée dans un buisson d'épines. Ça pique tellement !",
        "gr": "Ich bin in einen Dornenbusch gefallen. Das piekst so sehr!",
        "sp": "Me caí en un arbusto de espinas. ¡Cómo pincha!",
        "it": "Sono caduta in un cespuglio di spine. Punge tantissimo!",
        "ru": "Я упала в колючий куст. Так колется!",
        "cn": "我摔进了荆棘丛里。好扎呀！",
        "kr": "가시덤불에 넘어졌어요. 너무 따끔해요!",
        "jp": "とげの しげみに ころんじゃった。 ちくちく するよ！",
        "hu": "Beleestem egy tüskés bokorba. Nagyon szúr!",
        "pt": "Caí num arbusto de espinhos. Pica tanto!",
        "ar": "وقعت في شجيرة شوك. إنها توخز كثيرًا!",
    },
    {  # 5 fox: caught in the cold rain, fever
        "en": "I got caught in the cold rain, and now I have a fever.",
        "fr": "J'ai été surpris par la pluie froide, et maintenant j'ai de la fièvre.",
        "gr": "Ich bin in den kalten Regen gekommen, und jetzt habe ich Fieber.",
        "sp": "Me pilló la lluvia fría y ahora tengo fiebre.",
        "it": "Mi ha sorpreso la pioggia fredda, e ora ho la febbre.",
        "ru": "Я попал под холодный дождь, и теперь у меня жар.",
        "cn": "我被冷雨淋了，现在发烧了。",
        "kr": "차가운 비를 맞았더니 열이 나요.",
        "jp": "つめたい あめに ぬれて、 ねつが でちゃった。",
        "hu": "Elkapott a hideg eső, és most lázas vagyok.",
        "pt": "Apanhei chuva fria e agora tenho febre.",
        "ar": "أمسكني المطر البارد، والآن عندي حمى.",
    },
    {  # 6 fennec: vaccination, afraid of the needle
        "en": "I need my vaccination, but I'm scared of the needle.",
        "fr": "Je dois faire mon vaccin, mais j'ai peur de la piqûre.",
        "gr": "Ich muss geimpft werden, aber ich habe Angst vor der Spritze.",
        "sp": "Tengo que ponerme la vacuna, pero me da miedo la aguja.",
        "it": "Devo fare il vaccino, ma ho paura dell'ago.",
        "ru": "Мне нужно сделать прививку, но я боюсь укола.",
        "cn": "我要打疫苗了，可是我怕打针。",
        "kr": "예방 주사를 맞아야 하는데, 주사가 무서워요.",
        "jp": "よぼうせっしゅを しなきゃ いけないけど、 ちゅうしゃが こわいの。",
        "hu": "Be kell oltani, de félek a tűtől.",
        "pt": "Tenho de levar a vacina, mas tenho medo da agulha.",
        "ar": "يجب أن آخذ اللقاح، لكنني أخاف من الإبرة.",
    },
    {  # 7 golden monkey: mosquito bites
        "en": "Mosquitoes bit me all evening. It itches!",
        "fr": "Les moustiques m'ont piqué toute la soirée. Ça gratte !",
        "gr": "Die Mücken haben mich den ganzen Abend gestochen. Es juckt!",
        "sp": "Los mosquitos me picaron toda la tarde. ¡Me pica mucho!",
        "it": "Le zanzare mi hanno punto tutta la sera. Che prurito!",
        "ru": "Комары кусали меня весь вечер. Так чешется!",
        "cn": "蚊子咬了我一晚上。好痒啊！",
        "kr": "모기가 저녁 내내 물었어요. 너무 가려워요!",
        "jp": "よる ずっと かに さされたの。 かゆいよ！",
        "hu": "A szúnyogok egész este csíptek. Nagyon viszket!",
        "pt": "Os mosquitos picaram-me a noite toda. Que comichão!",
        "ar": "لدغني البعوض طوال المساء. إنه يحكّني!",
    },
]

THANKS = [
    {
        "en": "Thank you, Doctor Pelu! My knee feels great!",
        "fr": "Merci, docteur Pelu ! Mon genou va très bien !",
        "gr": "Danke, Doktor Pelu! Meinem Knie geht es super!",
        "sp": "¡Gracias, doctor Pelu! ¡Mi rodilla está genial!",
        "it": "Grazie, dottor Pelu! Il mio ginocchio sta benissimo!",
        "ru": "Спасибо, доктор Пелу! Коленка совсем не болит!",
        "cn": "谢谢佩鲁医生！我的膝盖好多了！",
        "kr": "고마워요, 펠루 선생님! 무릎이 다 나았어요!",
        "jp": "ありがとう、 ペルせんせい！ ひざが すっかり よくなったよ！",
        "hu": "Köszönöm, Pelu doktor! A térdem már remekül van!",
        "pt": "Obrigado, doutor Pelu! O meu joelho está ótimo!",
        "ar": "شكرًا يا دكتور بيلو! ركبتي بخير الآن!",
    },
    {
        "en": "Thank you! I can see clearly again!",
        "fr": "Merci ! Je vois de nouveau clairement !",
        "gr": "Danke! Ich kann wieder klar sehen!",
        "sp": "¡Gracias! ¡Ya veo bien otra vez!",
        "it": "Grazie! Ci vedo di nuovo bene!",
        "ru": "Спасибо! Я снова хорошо вижу!",
        "cn": "谢谢！我又能看清楚了！",
        "kr": "고마워요! 다시 잘 보여요!",
        "jp": "ありがとう！ また よく みえるよ！",
        "hu": "Köszönöm! Újra tisztán látok!",
        "pt": "Obrigada! Já vejo bem outra vez!",
        "ar": "شكرًا! أستطيع أن أرى بوضوح مرة أخرى!",
    },
    {
        "en": "Thanks, Doctor! The bump is gone!",
        "fr": "Merci, docteur ! La bosse a disparu !",
        "gr": "Danke, Doktor! Die Beule ist weg!",
        "sp": "¡Gracias, doctor! ¡El chichón ha desaparecido!",
        "it": "Grazie, dottore! Il bernoccolo è sparito!",
        "ru": "Спасибо, доктор! Шишки больше нет!",
        "cn": "谢谢医生！包消了！",
        "kr": "고마워요, 선생님! 혹이 없어졌어요!",
        "jp": "ありがとう、 せんせい！ たんこぶが なくなったよ！",
        "hu": "Köszönöm, doktor! Eltűnt a púp!",
        "pt": "Obrigado, doutor! O galo desapareceu!",
        "ar": "شكرًا يا دكتور! اختفى النتوء!",
    },
    {
        "en": "No more thorns! Thank you, Doctor Pelu!",
        "fr": "Plus d'épines ! Merci, docteur Pelu !",
        "gr": "Keine Dornen mehr! Danke, Doktor Pelu!",
        "sp": "¡Ya no hay espinas! ¡Gracias, doctor Pelu!",
        "it": "Niente più spine! Grazie, dottor Pelu!",
        "ru": "Больше никаких колючек! Спасибо, доктор Пелу!",
        "cn": "刺都没有了！谢谢佩鲁医生！",
        "kr": "가시가 다 빠졌어요! 고마워요, 펠루 선생님!",
        "jp": "とげが ぜんぶ とれた！ ありがとう、 ペルせんせい！",
        "hu": "Nincs több tüske! Köszönöm, Pelu doktor!",
        "pt": "Já não há espinhos! Obrigada, doutor Pelu!",
        "ar": "لا مزيد من الأشواك! شكرًا يا دكتور بيلو!",
    },
    {
        "en": "I feel so much better! Thank you!",
        "fr": "Je me sens tellement mieux ! Merci !",
        "gr": "Mir geht es so viel besser! Danke!",
        "sp": "¡Me siento mucho mejor! ¡Gracias!",
        "it": "Mi sento molto meglio! Grazie!",
        "ru": "Мне намного лучше! Спасибо!",
        "cn": "我感觉好多了！谢谢！",
        "kr": "훨씬 좋아졌어요! 고마워요!",
        "jp": "すごく げんきに なったよ！ ありがとう！",
        "hu": "Sokkal jobban érzem magam! Köszönöm!",
        "pt": "Sinto-me muito melhor! Obrigado!",
        "ar": "أشعر بتحسن كبير! شكرًا!",
    },
    {
        "en": "That wasn't scary at all! Thank you!",
        "fr": "Ça ne faisait pas peur du tout ! Merci !",
        "gr": "Das war gar nicht schlimm! Danke!",
        "sp": "¡No daba nada de miedo! ¡Gracias!",
        "it": "Non faceva per niente paura! Grazie!",
        "ru": "Было совсем не страшно! Спасибо!",
        "cn": "一点也不可怕！谢谢！",
        "kr": "하나도 안 무서웠어요! 고마워요!",
        "jp": "ぜんぜん こわくなかったよ！ ありがとう！",
        "hu": "Egyáltalán nem volt ijesztő! Köszönöm!",
        "pt": "Não foi nada assustador! Obrigada!",
        "ar": "لم يكن مخيفًا أبدًا! شكرًا!",
    },
    {
        "en": "No more itching! Thank you, Doctor!",
        "fr": "Ça ne gratte plus ! Merci, docteur !",
        "gr": "Es juckt nicht mehr! Danke, Doktor!",
        "sp": "¡Ya no me pica! ¡Gracias, doctor!",
        "it": "Niente più prurito! Grazie, dottore!",
        "ru": "Больше не чешется! Спасибо, доктор!",
        "cn": "不痒了！谢谢医生！",
        "kr": "이제 안 가려워요! 고마워요, 선생님!",
        "jp": "もう かゆくないよ！ ありがとう、 せんせい！",
        "hu": "Már nem viszket! Köszönöm, doktor!",
        "pt": "Já não tenho comichão! Obrigado, doutor!",
        "ar": "لم يعد يحكّني! شكرًا يا دكتور!",
    },
]


def voices():
    out = [
        ("voice_title", PELU, LINES["voice_title"]),
        ("pelu_ask", PELU, LINES["pelu_ask"]),
        ("pelu_suggest", PELU, LINES["pelu_suggest"]),
    ]
    for i in range(7):
        out.append(("complaint_%d" % (i + 1), PATIENTS[i], COMPLAINTS[i]))
        out.append(("thanks_%d" % (i + 1), PATIENTS[i], THANKS[i]))
    for name, _, texts in out:
        assert len(texts) == 12, name
    return out

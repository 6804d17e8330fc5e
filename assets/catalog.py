"""Everything the asset build makes, by group. Adding an asset means adding its source module
here."""

# armature files: assets/rigs/<name>.py, each written to res/phone_en_pic/<name>.json + sheet
RIGS = ["pelu", "patient", "lobby_clock", "lobby_nurse", "lobby_aquarium", "lobby_plant", "vignette_1", "vignette_2", "vignette_3", "vignette_4", "vignette_5", "vignette_6", "vignette_7", "title_doctor", "title_logo", "title_play", "title_bunny", "title_snail", "loading", "hand_tip", "eye_patient", "eye_drops", "eye_drop", "bump_patient", "ice_bag"]

# the fever and the vaccination
RIGS += ["fever_patient", "fever_thermometer", "fever_jug", "fever_cup", "fever_patch", "vaccine_patient",
         "vaccine_syringe"]

# picture modules: assets/art/<name>.py exposing pictures() -> [(file, box, draw, opaque)]
PICTURES = ["ui", "lobby", "title", "loading", "effects", "trip", "treat_bg", "bump"]

PICTURES += ["fever", "vaccine"]

# particle modules: assets/particles/<name>.py exposing particles() -> [(file, dict)]
PARTICLES = ["celebrations"]

# sound modules: assets/sounds/<name>.py exposing sfx(), music() or voices()
SOUNDS = ["sfx", "music", "voices", "treat_sfx", "treat_voices"]

# the thorn-prick and mosquito-bite treatments and their shared ointment step
RIGS += ["prick_patient", "tweezers", "ointment_tube", "prick_prop", "mosquito_patient", "mosquito"]
PICTURES += ["prick"]
SOUNDS += ["ointment_sounds"]
SOUNDS += ["fever_vaccine_sfx", "fever_vaccine_voices"]
# the parents' corner on the title, and the program's icon at the desktop sizes
PICTURES += ["corner"]

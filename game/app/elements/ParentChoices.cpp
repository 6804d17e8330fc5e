/*
 * Keeps each choice as an entry of CORNER_DAT and passes it on to the audio engine and the
 * language override. A setter saves first and then calls apply(), which reads the entries back
 * through the getters. The flags behind held() belong to the process, not to one object, and
 * apply() puts them before the stored entries.
 */
#include "app/elements/ParentChoices.hpp"

#include "app/common/Paths.hpp"
#include "app/config/PlatformConfig.hpp"
#include "app/elements/AppMgr.hpp"
#include "app/elements/GameStateMgr.hpp"
#include "app/elements/StateConfig.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/Device.hpp"

namespace {

constexpr const char* MUSIC_KEY = "music";
constexpr const char* SOUNDS_KEY = "sounds";
constexpr const char* LANG_KEY = "lang";

struct Held {
    bool language = false;
    bool mute = false;
};

Held& held() {
    static Held values;
    return values;
}

}  // namespace

ParentChoices::ParentChoices(GameStateMgr& state) : state_(state) {}

// Absent means on: a fresh installation plays with music and voices.
bool ParentChoices::music() {
    orv::Value value = state_.getValue(CORNER_DAT, MUSIC_KEY);
    // Only a stored false turns the music off: a number 0 is not a boolean, so it counts as on.
    return !value.isBool() || value.asBool();
}

bool ParentChoices::sounds() {
    orv::Value value = state_.getValue(CORNER_DAT, SOUNDS_KEY);
    return !value.isBool() || value.asBool();
}

std::string ParentChoices::language() {
    orv::Value value = state_.getValue(CORNER_DAT, LANG_KEY);
    // A code this build does not ship (an edited or older store) is no choice.
    if (!value.isString() || !stage::Device::isLanguage(gameLanguages(), value.asString())) return "";
    return value.asString();
}

std::string ParentChoices::currentLanguage() {
    return orv::getCurrentLang();
}

void ParentChoices::setMusic(bool on) {
    state_.setValue(CORNER_DAT, MUSIC_KEY, on);
    apply();
}

void ParentChoices::setSounds(bool on) {
    state_.setValue(CORNER_DAT, SOUNDS_KEY, on);
    apply();
}

void ParentChoices::setLanguage(const std::string& code) {
    // Checked before the write, since language() would read an unknown code back as no choice.
    STAGE_ASSERT(stage::Device::isLanguage(gameLanguages(), code), "unknown language \"" + code + "\"");
    state_.setValue(CORNER_DAT, LANG_KEY, code);
    apply();
}

void ParentChoices::apply() {
    auto& audio = stage::AudioEngine::shared();
    const bool mute = held().mute;
    audio.setMusicVolume(!mute && music() ? AppMgr::MUSIC_VOLUME : 0.0f);
    audio.setEffectsVolume(!mute && sounds() ? AppMgr::EFFECTS_VOLUME : 0.0f);
    // Comes after the volumes, so a held language still lets volume changes through.
    if (held().language) return;
    // With no stored choice, an override set earlier stays in place.
    if (std::string code = language(); !code.empty()) stage::Device::setLanguageOverride(code);
}

void ParentChoices::holdForThisRun(bool language, bool mute) {
    // Replaces both flags and applies nothing itself; the next apply() picks them up.
    held() = Held{language, mute};
}

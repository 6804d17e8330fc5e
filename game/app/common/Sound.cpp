#include "app/common/Sound.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Random.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/platform/FileUtils.hpp"

namespace orv {
namespace {

// The languages the voice clips are spoken in besides English.
constexpr const char* VOICE_LANGUAGES[] = {"fr", "gr", "sp", "it", "ru", "cn", "kr", "jp", "hu", "pt", "ar"};

}  // namespace

bool isVoiceClip(const std::string& name) {
    // Looked up on every call, like the language rule: a few file checks cost far less than the
    // sound they start.
    const auto slash = name.find('/');
    if (name.rfind("music_", 0) != 0 || slash == std::string::npos) return false;
    const std::string file = name.substr(slash + 1);
    for (const char* lang : VOICE_LANGUAGES)
        if (stage::FileUtils::instance().isFileExist(std::string("music_") + lang + "/" + file)) return true;
    return false;
}

void playMusic(const std::string& name, bool loop) {
    stage::AudioEngine::shared().playMusic(name, loop);
}

int playSound(const std::string& name, bool loop) {
    return stage::AudioEngine::shared().playEffect(name, loop, isVoiceClip(name));
}

int playSoundFile(const std::string& file, bool loop) {
    return playSound(getMusicPath(file), loop);
}

void playRandBgMusic(const std::vector<std::string>& names) {
    int index = random(1, static_cast<int>(names.size()));
    playMusic(names[static_cast<std::size_t>(index - 1)]);
}

int playBtnSound() {
    return playSound(getMusicPath(BTN_CLICK_SOUND));
}

}  // namespace orv

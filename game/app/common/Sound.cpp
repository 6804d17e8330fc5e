#include "app/common/Sound.hpp"

#include "app/common/Paths.hpp"
#include "app/common/Random.hpp"
#include "engine/audio/AudioEngine.hpp"

namespace orv {

void playMusic(const std::string& name, bool loop) {
    stage::AudioEngine::shared().playMusic(name, loop);
}

int playSound(const std::string& name, bool loop) {
    return stage::AudioEngine::shared().playEffect(name, loop);
}

void playRandBgMusic(const std::vector<std::string>& names) {
    int index = random(1, static_cast<int>(names.size()));
    playMusic(names[static_cast<std::size_t>(index - 1)]);
}

int playBtnSound() {
    return playSound(getMusicPath(BTN_CLICK_SOUND));
}

}  // namespace orv

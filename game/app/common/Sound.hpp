// Music and sound effects of the orv toolkit, on the shared AudioEngine. Names are sound files as
// the search paths see them; scenes pass them through getMusicPath() so the language folder applies.
// Files load in the background on first use and start once loaded.
#pragma once

#include <string>
#include <vector>

namespace orv {

// The button-click effect, inside the sound folders.
inline constexpr const char* BTN_CLICK_SOUND = "btn_click.ogg";

// Background music on its single channel: replaces whatever music was playing. Loops unless loop
// is false.
void playMusic(const std::string& name, bool loop = true);

// An effect on its own channel (effects overlap each other and the music). Returns the handle that
// stops it (AudioEngine::stopEffect), or 0 when the file cannot be played. A voice clip ducks the
// music while it speaks.
int playSound(const std::string& name, bool loop = false);
// playSound of a file of the sound folders, named as the tables name it (getMusicPath picks its
// language folder).
int playSoundFile(const std::string& file, bool loop = false);

// True for a sound path ("music_<lang>/<file>") whose file is spoken in the language folders, that
// is, a voice clip rather than an effect (effects lie in the English folder alone).
bool isVoiceClip(const std::string& name);

// One of names, drawn uniformly with orv::random, as looping background music. An empty list is a
// programming error.
void playRandBgMusic(const std::vector<std::string>& names);

// The button-click effect; returns its handle.
int playBtnSound();

}  // namespace orv

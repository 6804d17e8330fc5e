// Sprite-sheet and texture helpers of the orv toolkit: swapping a rig's skin sheet for another
// whose frames have the same names, and loading a texture in the background.
#pragma once

#include <functional>
#include <string>

namespace orv {

// Removes the frames of the sheet picture path of oldSheet + ".plist" and its texture
// oldSheet + ".png" from the caches, then loads newSheet + ".plist" with newSheet + ".png" at once.
// Armatures built afterwards that draw those frame names show the new skin; earlier ones keep
// theirs. An empty newSheet means oldSheet (the sheet is reloaded).
void changeSkin(const std::string& oldSheet, const std::string& newSheet = "");

// Loads texturePath into the TextureCache in the background and calls handler with the path when
// the load has finished (at the start of a frame; also when the file could not be loaded). Without a
// handler nothing is loaded.
void addSpriteFrames(const std::string& texturePath, std::function<void(const std::string& path)> handler);

}  // namespace orv

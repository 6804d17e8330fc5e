// The pictures each scene and each treatment game shows (names below the picture folder), decoded in
// the background before they are built so that building decodes nothing on the UI thread: the
// loading scene's, the title's and the lobby's (its characters, panel, celebration and the pictures
// of the particles it bursts), and per patient index the treatment game's own, loaded while its
// patient is in the waiting room. Armature sheets are not here: they come with the armature files.
#pragma once

#include <string>
#include <vector>

namespace pictures {

std::vector<std::string> loadingScene();
std::vector<std::string> titleScene();
std::vector<std::string> lobbyScene();
// Patient index 1–7.
std::vector<std::string> treatment(int patientIndex);

}  // namespace pictures

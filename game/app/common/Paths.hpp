// Asset paths by language. Pictures, sheets, armature and particle files live in "phone_<lang>_pic",
// sounds in "music_<lang>"; a file missing from the device language's folder is taken from the
// English one. The check goes through the FileUtils search paths on every call, nothing is cached,
// so a language folder that is filled in later is picked up at once.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The device's language as the game's two-letter code ("fr", "gr", ...; "en" for languages the game
// does not know).
std::string getCurrentLang();

// prefix + language + suffix + "/" + path when that file exists, else the same with "en" (not
// checked).
std::string getPath(std::string_view prefix, std::string_view suffix, std::string_view path);

// The picture path of path: "phone_<lang>_pic/<path>" with the English fallback. pic() is the
// short name the scenes use.
std::string getPicPath(std::string_view path);
std::string pic(std::string_view path);

// The sound path of path: "music_<lang>/<path>" with the English fallback; a list gives the list of
// sound paths in the same order.
std::string getMusicPath(std::string_view path);
std::vector<std::string> getMusicPath(const std::vector<std::string>& paths);
std::vector<std::string> getMusicPath(std::initializer_list<std::string> paths);

}  // namespace orv

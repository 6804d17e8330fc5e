/*
 * Puts asset paths together from a prefix, a language code, a suffix and a file name, with English
 * as the fallback. Picture and sound lookups both end in getPath, which asks for the language and
 * tests the file anew each time.
 */
#include "app/common/Paths.hpp"

#include "app/config/DisplayConfig.hpp"
#include "app/config/PlatformConfig.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/FileUtils.hpp"

namespace orv {
namespace {

std::string folderPath(std::string_view prefix, std::string_view lang, std::string_view suffix,
                       std::string_view path) {
    std::string out;
    out.reserve(prefix.size() + lang.size() + suffix.size() + 1 + path.size());
    out.append(prefix).append(lang).append(suffix).append("/").append(path);
    return out;
}

}  // namespace

std::string getCurrentLang() {
    return stage::Device::languageCode(gameLanguages());
}

std::string getPath(std::string_view prefix, std::string_view suffix, std::string_view path) {
    // With "fr", the prefix "music_" and an empty suffix, "a.mp3" becomes "music_fr/a.mp3", or
    // "music_en/a.mp3" when that file does not exist.
    std::string candidate = folderPath(prefix, getCurrentLang(), suffix, path);
    if (stage::FileUtils::instance().isFileExist(candidate)) return candidate;
    return folderPath(prefix, "en", suffix, path);
}

std::string getPicPath(std::string_view path) {
    return getPath(std::string(USE_DEVICE_PIC) + "_", "_pic", path);
}

std::string pic(std::string_view path) {
    return getPicPath(path);
}

std::string getMusicPath(std::string_view path) {
    return getPath("music_", "", path);
}

std::vector<std::string> getMusicPath(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    out.reserve(paths.size());
    for (const auto& path : paths)
        out.push_back(getMusicPath(std::string_view(path)));
    return out;
}

std::vector<std::string> getMusicPath(std::initializer_list<std::string> paths) {
    // The explicit vector selects the overload above; passing paths on as it is would call this
    // function again without end.
    return getMusicPath(std::vector<std::string>(paths));
}

}  // namespace orv

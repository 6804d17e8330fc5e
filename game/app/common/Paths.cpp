#include "app/common/Paths.hpp"

#include <filesystem>
#include <system_error>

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
    std::string candidate = folderPath(prefix, getCurrentLang(), suffix, path);
    // An empty file (a voice clip whose recording failed, a copy cut short) would play or show
    // nothing: the English one stands in, as for a file that is not there. Anything else in the
    // file's place (a FIFO, a device) is kept, so that its loader refuses it and says so.
    std::string full = stage::FileUtils::instance().fullPathForFilename(candidate);
    std::error_code ec;
    const bool empty = !full.empty() && std::filesystem::is_regular_file(full, ec) &&
                       std::filesystem::file_size(full, ec) == 0 && !ec;
    if (!full.empty() && !empty) return candidate;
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

/*
 * Forwards saves to the renderer until one fails, which latches stopped_ for the rest of the
 * object's life.
 */
#include "app/ScreenshotSaver.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/render/Renderer.hpp"

bool ScreenshotSaver::save(const std::string& path) {
    if (stopped_) return false;
    std::string reason;
    if (renderer_.saveScreenshot(path, &reason)) return true;
    stopped_ = true;
    std::error_code ec;
    // symlink_status does not follow links, so a symlink or device at path is left alone; with ec,
    // a failed removal is ignored instead of throwing.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
        std::filesystem::remove(path, ec);
    std::fprintf(stderr,
                 "pelu-clinic: cannot write the screenshot \"%s\" (%s); no more screenshots are saved\n",
                 path.c_str(), reason.c_str());
    return false;
}

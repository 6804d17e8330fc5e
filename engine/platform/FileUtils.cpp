/*
 * Turns a file name into the path of a real file and loads that file into memory. A lookup walks
 * the folder list while holding the mutex, then lets go of it before the contents are read, so a
 * slow read does not hold up a change of the paths. Paths get their trailing slash when they are
 * stored, which lets lookups simply join strings.
 */
#include "engine/platform/FileUtils.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace stage {

namespace {

namespace fs = std::filesystem;

// An empty path stays empty: turning it into "/" would make the current directory into the
// filesystem root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    // The error_code form makes a missing or unreachable file a plain false instead of an
    // exception.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// One read of the whole file into a buffer of its size (pictures are read on the loading workers,
// where a byte-by-byte copy cost more than the decode).
template <typename Bytes>
Bytes readWhole(const std::string& path) {
    if (path.empty()) return {};
    // Opened at the end so that the position gives the size. A failed tellg() gives -1, which the
    // test below treats like an empty file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::streamoff size = in.tellg();
    if (size <= 0) return {};
    Bytes bytes(static_cast<std::size_t>(size), 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // Cuts the buffer to what was really read, so a file that shrank after it was measured leaves
    // no zero padding.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::resetInstance() {
    FileUtils& utils = instance();
    std::lock_guard lock(utils.mutex_);
    utils.root_.clear();
    utils.searchPaths_.clear();
}

void FileUtils::setRootFolder(const std::string& folder) {
    std::lock_guard lock(mutex_);
    root_ = withSlash(folder);
}

std::string FileUtils::getRootFolder() const {
    std::lock_guard lock(mutex_);
    return root_;
}

void FileUtils::addSearchPath(const std::string& path) {
    std::string normalised = withSlash(path);
    std::lock_guard lock(mutex_);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), normalised) == searchPaths_.end())
        searchPaths_.push_back(normalised);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> normalised;
    for (const auto& path : paths) {
        std::string entry = withSlash(path);
        if (std::find(normalised.begin(), normalised.end(), entry) == normalised.end())
            normalised.push_back(entry);
    }
    std::lock_guard lock(mutex_);
    searchPaths_ = std::move(normalised);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

// Reads root_ without locking, so the caller must already hold mutex_; locking it again here would
// deadlock. With root "game/", base "res/" and "a.png" give "game/res/a.png", while base "/data/"
// gives "/data/a.png".
std::string FileUtils::candidate(const std::string& base, const std::string& name) const {
    if (fs::path(base).is_absolute()) return base + name;
    return root_ + base + name;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (fs::path(name).is_absolute()) return isRegularFile(name) ? name : "";
    std::lock_guard lock(mutex_);
    for (const auto& base : searchPaths_) {
        std::string path = candidate(base, name);
        if (isRegularFile(path)) return path;
    }
    std::string path = root_ + name;
    return isRegularFile(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(name));
}

}  // namespace stage

#include "engine/platform/FileUtils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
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

// What stands in a file's place: anything there but a folder. A FIFO or a device where a file
// should be is found, so that its read refuses it and says so, as for any damaged file, rather
// than passing it over for one further down the search paths without a word.
bool isFileInPlace(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !path.empty() && fs::exists(status) && !fs::is_directory(status);
}

std::string withNumber(const char* before, std::uint64_t n, const char* after) {
    return before + std::to_string(n) + after;
}

// The whole regular file at path, at most limit bytes. Opened without blocking: a FIFO that
// stands where a file should would otherwise wait for a writer for ever. The size is checked
// before anything is allocated (a sparse file may claim 64 GiB), and the read stops one byte past
// the limit in case the file grew since.
template <typename Bytes>
Bytes readBounded(const std::string& path, std::size_t limit, std::string& error) {
    if (path.empty()) {
        error = "the file was not found";
        return {};
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "the file was not found"
                                : std::string("the file cannot be read (") + std::strerror(errno) + ")";
        return {};
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::string("the file cannot be read (") + std::strerror(errno) + ")";
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        error = "the file is not a regular file";
        return {};
    }
    auto tooBig = [&](std::uint64_t size) {
        error =
            withNumber("the file is ", size, " bytes, more than the ") + std::to_string(limit) + " it may be";
        return Bytes{};
    };
    if (static_cast<std::uint64_t>(info.st_size) > limit)
        return tooBig(static_cast<std::uint64_t>(info.st_size));
    // One read of the whole file into a buffer of its size (pictures are read on the loading
    // workers, where a byte-by-byte copy cost more than the decode).
    Bytes bytes(static_cast<std::size_t>(info.st_size) + 1, 0);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > limit) return tooBig(got);
            bytes.resize(std::min(limit + 1, got * 2 + 4096));
        }
        ssize_t n = ::read(fd, reinterpret_cast<char*>(bytes.data()) + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("the file cannot be read (") + std::strerror(errno) + ")";
            return {};
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) return tooBig(got);
    if (got == 0) {
        error = "the file is empty";
        return {};
    }
    bytes.resize(got);
    error.clear();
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
    if (fs::path(name).is_absolute()) return isFileInPlace(name) ? name : "";
    std::lock_guard lock(mutex_);
    for (const auto& base : searchPaths_) {
        std::string path = candidate(base, name);
        if (isFileInPlace(path)) return path;
    }
    std::string path = root_ + name;
    return isFileInPlace(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name, std::size_t limit,
                                         std::string* error) const {
    return readPath(fullPathForFilename(name), limit, error);
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name, std::size_t limit,
                                                     std::string* error) const {
    std::string why;
    auto bytes = readBounded<std::vector<std::uint8_t>>(fullPathForFilename(name), limit, why);
    if (error) *error = why;
    return bytes;
}

std::string FileUtils::readPath(const std::string& path, std::size_t limit, std::string* error) {
    std::string why;
    std::string bytes = readBounded<std::string>(path, limit, why);
    if (error) *error = why;
    return bytes;
}

}  // namespace stage

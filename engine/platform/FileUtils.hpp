// FileUtils: finds the game's files through an ordered list of search paths.
//
// A file name such as "music_en/click.ogg" is tried under each search path in the order the paths
// were added, then under the root folder itself; the first one there wins (anything but a folder:
// a FIFO in the way is found, and its read refuses it). That is how desktop builds let "pre_res/"
// override "res/". Relative search paths are relative to the root
// folder (by default the current directory); absolute search paths and absolute file names are used
// as they are. Nothing is cached: a file that appears later is found on the next call.
//
// Reads are bounded: only regular files are read (opened without blocking, so a FIFO in the way
// cannot hang a loader), and never more than the limit the caller gives.
//
// Thread-safe: background loaders resolve and read files while the UI thread may change the paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

// What a read takes at most when its caller names no limit of its own.
inline constexpr std::size_t FILE_READ_LIMIT = 64u << 20;

class FileUtils {
  public:
    // The process-wide instance. References stay valid for the whole process.
    static FileUtils& instance();

    // Puts the instance back to its start state (no search paths, the current directory as root).
    // Tests call it between cases.
    static void resetInstance();

    // The folder relative search paths and names are taken from; "" means the current directory.
    void setRootFolder(const std::string& folder);
    std::string getRootFolder() const;

    // Adds a path to the end of the list ("res" and "res/" are the same path). A path already in
    // the list keeps its place.
    void addSearchPath(const std::string& path);
    // Replaces the whole list, keeping the given order.
    void setSearchPaths(const std::vector<std::string>& paths);
    // The list as normalised (each entry ends with '/').
    std::vector<std::string> getSearchPaths() const;

    // The path of the first match, usable with the C library; "" when there is none. An absolute
    // name is returned unchanged when that file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // The whole file; "" / empty when it does not exist, cannot be read, is not a regular file
    // (a FIFO would block, a device never end) or holds more than limit bytes. error, when given,
    // says which ("" when the file was read): "the file was not found", "the file is empty", "the
    // file cannot be read (Permission denied)", "the file is not a regular file", "the file is 2000
    // bytes, more than the 1000 it may be". Each loader passes the limit of its kind of file.
    std::string getStringFromFile(const std::string& name, std::size_t limit = FILE_READ_LIMIT,
                                  std::string* error = nullptr) const;
    std::vector<std::uint8_t> getDataFromFile(const std::string& name, std::size_t limit = FILE_READ_LIMIT,
                                              std::string* error = nullptr) const;
    // The same for a path used as it is (no search).
    static std::string readPath(const std::string& path, std::size_t limit, std::string* error = nullptr);

  private:
    FileUtils() = default;
    std::string candidate(const std::string& base, const std::string& name) const;

    mutable std::mutex mutex_;
    std::string root_;
    std::vector<std::string> searchPaths_;
};

}  // namespace stage

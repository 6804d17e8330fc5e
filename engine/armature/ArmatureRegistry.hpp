// ArmatureRegistry: the engine's armature data manager. It loads armature files (and the sprite
// sheets they list), keeps their armature data by armature name for Armature to build from, and
// forgets a file's data when asked.
//
// Files are named as FileUtils finds them ("phone_en_pic/pelu.json"); the sheets a file lists lie in
// the same folder. Loading a file loads its sheets into the SpriteFrameCache first, so its armatures
// are usable as soon as it is registered. A malformed file prints one console line naming the file
// and the offending field and is not registered; nothing throws.
//
// Threads: UI thread only, except the background parse, which runs on one worker thread (files in
// request order) and hands its result back through MainQueue. The process-wide instance outlives
// every request.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/armature/ArmatureData.hpp"

namespace stage {

class ArmatureRegistry {
  public:
    // Called once per request on the UI thread: true when the file's armatures are usable.
    using Completion = std::function<void(bool ok)>;

    static ArmatureRegistry& instance();
    ~ArmatureRegistry();
    ArmatureRegistry(const ArmatureRegistry&) = delete;
    ArmatureRegistry& operator=(const ArmatureRegistry&) = delete;

    // Reads, parses and registers the file now (its sheets loaded synchronously). A file already
    // registered is left as it is and counts as success.
    bool addArmatureFile(const std::string& file);
    // The same with reading and parsing on a worker thread. The completion runs from MainQueue
    // (during a later Director frame, behind the error guard), after the sheets are loaded and the
    // data registered. With picturesWhenHeld the sheets' pictures are not decoded: their frames
    // are cut from textures that take pixels only while a PictureSet holds them (see
    // TextureCache::addImageUnloaded), for figures that appear one at a time.
    void addArmatureFileAsync(const std::string& file, Completion done, bool picturesWhenHeld = false);
    // The sheet pictures ("<folder>/<base>.png") a registered file's frames are cut from.
    std::vector<std::string> getSheetPicturesOfFile(const std::string& file) const;

    // Forgets the armatures the file registered (figures already built keep their data). Returns
    // the sheet descriptions the file listed ("<folder>/<base>.plist"), so the caller can drop their
    // frames when nothing else needs them; empty when the file was not registered.
    std::vector<std::string> removeArmatureFile(const std::string& file);

    bool isFileLoaded(const std::string& file) const;
    // The sheet descriptions a registered file listed.
    std::vector<std::string> getSheetsOfFile(const std::string& file) const;
    // The data of a registered armature, null when no registered file holds that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    // Registers data directly (tests, generated figures); it replaces an armature of the same name.
    void addArmatureData(std::shared_ptr<const ArmatureData> data);

    // Forgets every file and armature (tests). Waits for workers first.
    void clear();
    // Blocks until every background parse has handed its result to MainQueue.
    void waitForBackgroundWork();

  private:
    struct FileEntry {
        std::vector<std::string> sheets;  // description paths
        std::vector<std::string> armatures;
    };
    struct Job {
        std::string file;
        Completion done;
        bool picturesWhenHeld = false;
    };
    struct SheetSize {
        int width = 0, height = 0;
    };

    ArmatureRegistry();
    void registerFile(const std::string& file, const std::shared_ptr<ArmatureFileData>& data);
    // UI thread: what a finished background parse leads to.
    void finishAsync(const std::string& file, const Completion& done, std::shared_ptr<ArmatureFileData> data,
                     const std::string& error);
    // The same for a file whose sheet pictures wait to be held: sizes read by the worker.
    void finishWithoutPictures(const std::string& file, const Completion& done,
                               const std::shared_ptr<ArmatureFileData>& data,
                               const std::vector<SheetSize>& sizes);
    void workerLoop();
    // Parses one queued file and posts what came of it (the worker, or the UI thread's
    // BackgroundWork when there are no threads).
    void parse(Job job);
    void parseNext();

    std::unordered_map<std::string, FileEntry> files_;
    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::unordered_map<std::string, std::string> ownerOf_;  // armature name → file

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace stage

/*
 * Loads armature files by two routes that both end in registerFile: addArmatureFile does
 * everything in the calling thread, while addArmatureFileAsync queues a job that is read and
 * parsed by parse, then finished by a task posted to MainQueue. That task goes to
 * finishWithoutPictures when only picture sizes are wanted, otherwise to finishAsync, which waits
 * for the textures. The maps of files, armatures and owners have no lock and are touched only by
 * the UI thread's part of the work. mutex_ guards just the job queue and the busy_ and stopping_
 * flags, which workerLoop and parseNext share with the callers.
 */
#include "engine/armature/ArmatureRegistry.hpp"

#include <iostream>

#include "engine/armature/ArmatureParser.hpp"
#include "engine/core/BackgroundWork.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/PictureFile.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace stage {
namespace {

// Folds a read error into the same result shape as a parse error, so callers check only ok(). It
// touches no registry state, which lets the worker call it without the lock.
ArmatureParseResult readAndParse(const std::string& file) {
    std::string error;
    std::string text = FileUtils::instance().getStringFromFile(file, ARMATURE_FILE_LIMIT, &error);
    if (!error.empty()) {
        ArmatureParseResult result;
        result.error = error;
        return result;
    }
    return parseArmatureFile(text);
}

void reportFailure(const std::string& file, const std::string& what) {
    std::cerr << "armature file \"" << file << "\": " << what << "; its armatures are not loaded\n";
}

// Keeps the trailing slash so a sheet name can be appended directly: "phone_en_pic/pelu.json"
// gives "phone_en_pic/", and a name without a slash gives "".
std::string folderOf(const std::string& file) {
    auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

ArmatureRegistry& ArmatureRegistry::instance() {
    static ArmatureRegistry registry;
    return registry;
}

ArmatureRegistry::ArmatureRegistry() {
    // The worker posts to the queue: it must outlive us, so make sure it is constructed first.
    MainQueue::instance().addBackgroundWaiter([this] { waitForBackgroundWork(); });
}

ArmatureRegistry::~ArmatureRegistry() {
    {
        // The flag changes under the mutex so the worker cannot miss the wake-up between testing
        // its condition and going to sleep. A parse in progress is finished before join returns;
        // jobs still queued are dropped without their completions.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool ArmatureRegistry::addArmatureFile(const std::string& file) {
    if (isFileLoaded(file)) return true;
    auto result = readAndParse(file);
    if (!result.ok()) {
        reportFailure(file, result.error);
        return false;
    }
    const std::string folder = folderOf(file);
    // The first sheet that fails ends the load before registerFile, so the file stays
    // unregistered.
    for (const auto& base : result.data->sheets) {
        if (!SpriteFrameCache::instance().addSpriteFramesWithFile(folder + base + ".plist",
                                                                  folder + base + ".png")) {
            reportFailure(file, "its sheet \"" + folder + base + ".plist\" did not load");
            return false;
        }
    }
    registerFile(file, result.data);
    return true;
}

void ArmatureRegistry::addArmatureFileAsync(const std::string& file, Completion done, bool picturesWhenHeld) {
    const bool threaded = BackgroundWork::instance().isThreaded();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({file, std::move(done), picturesWhenHeld});
        // The worker starts with the first threaded request and is reused after that. Starting it
        // under the lock is fine: it blocks on mutex_ until this block ends, then finds the job
        // already queued.
        if (threaded && !worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    if (threaded)
        wake_.notify_one();
    else
        BackgroundWork::instance().enqueue([this] { parseNext(); });
}

void ArmatureRegistry::parse(Job job) {
    auto result = readAndParse(job.file);
    std::vector<SheetSize> sizes;
    if (job.picturesWhenHeld && result.ok()) {
        const std::string folder = folderOf(job.file);
        // Sizes are collected in sheet order, one per sheet, because finishWithoutPictures pairs
        // them by index. An unreadable picture discards the parsed data, so the file is then
        // handled as a failed parse.
        for (const auto& base : result.data->sheets) {
            SheetSize size;
            std::string reason;
            if (!readPictureSize(folder + base + ".png", size.width, size.height, reason)) {
                result.error = "its sheet \"" + folder + base + ".png\" cannot be read: " + reason;
                result.data.reset();
                break;
            }
            sizes.push_back(size);
        }
    }
    MainQueue::instance().post(
        [this, job = std::move(job), result = std::move(result), sizes = std::move(sizes)] {
            // Whether the file is loaded is asked here, on the UI thread, since another request
            // may have registered it during the parse. Such a duplicate goes to finishAsync, which
            // reports success at once.
            if (job.picturesWhenHeld && result.data && !isFileLoaded(job.file))
                finishWithoutPictures(job.file, job.done, result.data, sizes);
            else
                finishAsync(job.file, job.done, result.data, result.error);
        });
}

void ArmatureRegistry::finishWithoutPictures(const std::string& file, const Completion& done,
                                             const std::shared_ptr<ArmatureFileData>& data,
                                             const std::vector<SheetSize>& sizes) {
    const std::string folder = folderOf(file);
    bool ok = true;
    for (std::size_t i = 0; i < data->sheets.size() && ok; ++i) {
        const std::string base = folder + data->sheets[i];
        auto texture =
            TextureCache::instance().addImageUnloaded(base + ".png", sizes[i].width, sizes[i].height);
        // A null texture short-circuits the frame loading, and either failure ends the loop
        // through ok.
        ok = texture && SpriteFrameCache::instance().addSpriteFramesWithFile(base + ".plist", texture);
        if (!ok) reportFailure(file, "its sheet \"" + base + ".plist\" did not load");
    }
    if (ok) registerFile(file, data);
    if (done) done(ok);
}

void ArmatureRegistry::parseNext() {
    Job job;
    {
        std::lock_guard lock(mutex_);
        if (jobs_.empty()) return;  // the worker of an earlier threaded time took it
        job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set in the same locked section that empties the queue; otherwise waitForBackgroundWork
        // could see no jobs and no work while this one is still being parsed.
        busy_ = true;
    }
    parse(std::move(job));
    // Cleared only after parse has posted its result, so a waiter that wakes knows the result is
    // already in MainQueue.
    std::lock_guard lock(mutex_);
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
}

void ArmatureRegistry::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tested before the queue, so stopping wins over waiting jobs.
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The lock is released while parsing so the UI thread can queue more files without waiting
        // for disk reads.
        lock.unlock();
        parse(std::move(job));
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void ArmatureRegistry::finishAsync(const std::string& file, const Completion& done,
                                   std::shared_ptr<ArmatureFileData> data, const std::string& error) {
    if (isFileLoaded(file)) {
        if (done) done(true);
        return;
    }
    if (!data) {
        reportFailure(file, error);
        if (done) done(false);
        return;
    }
    const std::string folder = folderOf(file);
    // With no sheets no texture callback would ever run, so the file is finished here.
    if (data->sheets.empty()) {
        registerFile(file, data);
        if (done) done(true);
        return;
    }
    // Every sheet texture decodes in the background; the frames go in as each arrives, the data
    // when the last one is in.
    struct Progress {
        std::size_t left;
        bool ok = true;
    };
    // The count is complete before the first texture is requested, so a callback that came at once
    // could not finish the file early. With two sheets it goes 2, 1, 0, and only the callback
    // reaching 0 registers the data and calls done.
    auto progress = std::make_shared<Progress>(Progress{data->sheets.size()});
    for (const auto& base : data->sheets) {
        std::string plist = folder + base + ".plist";
        TextureCache::instance().addImageAsync(
            folder + base + ".png", [this, file, plist, data, progress, done](Texture::Ptr texture) {
                if (!texture || !SpriteFrameCache::instance().addSpriteFramesWithFile(plist, texture)) {
                    // Only the first failing sheet is reported; the others are still counted down
                    // so that done runs once.
                    if (progress->ok) reportFailure(file, "its sheet \"" + plist + "\" did not load");
                    progress->ok = false;
                }
                if (--progress->left > 0) return;
                // Asked again because another load of the same file may have registered it while
                // the textures were decoding.
                if (progress->ok && !isFileLoaded(file)) registerFile(file, data);
                if (done) done(progress->ok);
            });
    }
}

// On a name clash the latest file wins: it replaces both the data and the owner. The earlier
// file's entry still lists the name, which is why removeArmatureFile checks ownership.
void ArmatureRegistry::registerFile(const std::string& file, const std::shared_ptr<ArmatureFileData>& data) {
    FileEntry entry;
    const std::string folder = folderOf(file);
    for (const auto& base : data->sheets)
        entry.sheets.push_back(folder + base + ".plist");
    for (const auto& arm : data->armatures) {
        armatures_[arm->name] = arm;
        ownerOf_[arm->name] = file;
        entry.armatures.push_back(arm->name);
    }
    files_[file] = std::move(entry);
}

std::vector<std::string> ArmatureRegistry::getSheetPicturesOfFile(const std::string& file) const {
    std::vector<std::string> pictures;
    // Works on a copy of each path, leaving the stored one intact. The 6 is the length of
    // ".plist", which registerFile appended, so "phone_en_pic/pelu.plist" becomes
    // "phone_en_pic/pelu.png".
    for (auto plist : getSheetsOfFile(file))
        pictures.push_back(plist.replace(plist.size() - 6, 6, ".png"));
    return pictures;
}

std::vector<std::string> ArmatureRegistry::removeArmatureFile(const std::string& file) {
    auto it = files_.find(file);
    if (it == files_.end()) return {};
    for (const auto& name : it->second.armatures) {
        // A later file may have taken the name over; that one stays.
        auto owner = ownerOf_.find(name);
        // A name has no owner once addArmatureData has replaced its data; that data stays too.
        if (owner == ownerOf_.end() || owner->second != file) continue;
        ownerOf_.erase(owner);
        armatures_.erase(name);
    }
    // Moved out first, because erasing the entry destroys its list.
    std::vector<std::string> sheets = std::move(it->second.sheets);
    files_.erase(it);
    return sheets;
}

bool ArmatureRegistry::isFileLoaded(const std::string& file) const {
    return files_.count(file) > 0;
}

std::vector<std::string> ArmatureRegistry::getSheetsOfFile(const std::string& file) const {
    auto it = files_.find(file);
    return it == files_.end() ? std::vector<std::string>{} : it->second.sheets;
}

std::shared_ptr<const ArmatureData> ArmatureRegistry::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

void ArmatureRegistry::addArmatureData(std::shared_ptr<const ArmatureData> data) {
    if (!data) return;
    // Dropping the owner detaches the name from its file, so removing that file later leaves this
    // data in place.
    ownerOf_.erase(data->name);
    armatures_[data->name] = std::move(data);
}

void ArmatureRegistry::clear() {
    waitForBackgroundWork();
    files_.clear();
    armatures_.clear();
    ownerOf_.clear();
}

void ArmatureRegistry::waitForBackgroundWork() {
    // Without threads the queued jobs are parsed by BackgroundWork tasks, so these run before the
    // wait, which would otherwise have nobody to end it. mutex_ must not be held here, since
    // parseNext locks it.
    BackgroundWork::instance().runAll();
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

}  // namespace stage

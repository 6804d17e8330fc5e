/*
 * Fills a name-to-frame table from sprite sheets and keeps enough bookkeeping to take a sheet out
 * again. Both ways of adding a sheet parse its description first, then meet in addSheet, which
 * checks the frames against the texture before it changes the table. Three maps must stay in step:
 * the frames by name, the sheet that owns each name, and each sheet's texture key with the names
 * it added. A sheet's name list may go stale when names are replaced or removed, so ownership
 * decides what removal erases.
 */
#include "engine/render/SpriteFrameCache.hpp"

#include "engine/platform/FileUtils.hpp"
#include "engine/render/RenderLog.hpp"
#include "engine/render/SheetParser.hpp"
#include "engine/render/TextureCache.hpp"

namespace stage {
namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    // Keeps the slash, so the result can be joined straight to a file name: "ui/hero.plist" gives
    // "ui/", and "hero.plist" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<SheetRecord> readSheet(const std::string& plistFile) {
    std::string error;
    std::string text = FileUtils::instance().getStringFromFile(plistFile, SHEET_FILE_LIMIT, &error);
    // Failure is told by the error text, not by empty contents; an empty file goes on to the
    // parser.
    if (!error.empty()) {
        renderError("cannot read sprite sheet \"" + plistFile + "\": " + error);
        return std::nullopt;
    }
    auto sheet = parseSheet(text, error);
    if (!sheet) renderError("sprite sheet \"" + plistFile + "\" is damaged: " + error);
    return sheet;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed, like the Director: sprites released by other statics at exit still find it.
    static auto* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, const std::string& pngFile) {
    auto sheet = readSheet(plistFile);
    if (!sheet) return false;
    std::string png = pngFile;
    if (png.empty()) {
        if (!sheet->textureFileName.empty()) {
            png = folderOf(plistFile) + sheet->textureFileName;
        } else {
            auto dot = plistFile.find_last_of('.');
            // With no name given or in the metadata, "ui/hero.plist" leads to "ui/hero.png".
            png = (dot == std::string::npos ? plistFile : plistFile.substr(0, dot)) + ".png";
        }
    }
    Texture::Ptr texture = TextureCache::instance().addImage(png);
    if (!texture) {
        renderError("sprite sheet \"" + plistFile + "\" not added: its picture \"" + png + "\" did not load");
        return false;
    }
    return addSheet(plistFile, *sheet, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, const Texture::Ptr& texture) {
    if (!texture) {
        renderError("sprite sheet \"" + plistFile + "\" not added: no texture");
        return false;
    }
    auto sheet = readSheet(plistFile);
    return sheet && addSheet(plistFile, *sheet, texture);
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, const SheetRecord& sheet,
                                const Texture::Ptr& texture) {
    float tw = static_cast<float>(texture->getPixelsWide()),
          th = static_cast<float>(texture->getPixelsHigh());
    // All frames are checked before anything is stored, so a rejected sheet leaves the table and
    // an earlier load of the same file as they were.
    for (const auto& f : sheet.frames) {
        if (f.rect.getMaxX() > tw || f.rect.getMaxY() > th) {
            renderError("sprite sheet \"" + plistFile + "\" is damaged: frame \"" + f.name +
                        "\" lies outside its picture");
            return false;
        }
    }
    // Loading a file again first drops its old frames, so names absent from the new contents do
    // not linger.
    if (sheets_.count(plistFile)) removeSpriteFramesFromFile(plistFile);
    Sheet& record = sheets_[plistFile];
    record.textureKey = texture->getPath();
    for (const auto& f : sheet.frames) {
        frames_[f.name] = SpriteFrame::create(texture, f.rect, f.sourceSize, f.offset, f.name);
        // Takes the name over from any earlier owner, whose own list still holds it.
        frameSheet_[f.name] = plistFile;
        record.frameNames.push_back(f.name);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistFile) {
    auto it = sheets_.find(plistFile);
    if (it == sheets_.end()) return;
    for (const auto& name : it->second.frameNames) {
        auto owner = frameSheet_.find(name);
        if (owner == frameSheet_.end() || owner->second != plistFile) continue;  // replaced by another sheet
        frameSheet_.erase(owner);
        frames_.erase(name);
    }
    // Copied because the erase below destroys the record; erasing first also keeps this sheet from
    // counting as a user of its own texture.
    std::string textureKey = it->second.textureKey;
    sheets_.erase(it);
    bool shared = false;
    for (const auto& [other, sheet] : sheets_)
        shared = shared || sheet.textureKey == textureKey;
    if (!shared && !textureKey.empty()) TextureCache::instance().removeTextureForKey(textureKey);
}

void SpriteFrameCache::addSpriteFrame(const SpriteFrame::Ptr& frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
    // Without an owner, the frame survives removal of the sheet that had supplied this name.
    frameSheet_.erase(name);
}

SpriteFrame::Ptr SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
    frameSheet_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    frameSheet_.clear();
    // Textures stay in the TextureCache here, and removing a sheet by file afterwards does
    // nothing, as its record is gone.
    sheets_.clear();
}

}  // namespace stage

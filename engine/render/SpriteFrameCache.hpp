// SpriteFrameCache: the global table of named sprite frames, filled from sprite sheets.
//
// A sheet is an XML property list plus its PNG (docs/sheet-format.md). Frame names are global: a
// sheet added later replaces frames of the same name (that is how a costume is put in place).
// Removing a sheet removes the frames it added that are still in the table and drops its texture
// from the TextureCache; frames already given to sprites stay valid (they hold their texture).
// A missing or damaged sheet prints a console error naming the file and adds nothing.
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.hpp"

namespace stage {

struct SheetRecord;

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Adds the frames of the sheet plistFile whose texture is pngFile (both through FileUtils). An
    // empty pngFile takes the metadata's textureFileName, relative to the plist's folder. Returns
    // false, with a console error naming the file, when the sheet is missing or damaged.
    bool addSpriteFramesWithFile(const std::string& plistFile, const std::string& pngFile = "");
    // The same with a texture already at hand (the sheet's own file name is then not read).
    bool addSpriteFramesWithFile(const std::string& plistFile, const Texture::Ptr& texture);
    // Removes the frames that sheet added (those still in the table) and its texture from the
    // TextureCache.
    void removeSpriteFramesFromFile(const std::string& plistFile);
    bool isSheetLoaded(const std::string& plistFile) const { return sheets_.count(plistFile) > 0; }

    void addSpriteFrame(const SpriteFrame::Ptr& frame, const std::string& name);
    // Null when there is no frame of that name (no message: callers decide).
    SpriteFrame::Ptr getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getFrameCount() const { return frames_.size(); }

  private:
    SpriteFrameCache() = default;
    bool addSheet(const std::string& plistFile, const SheetRecord& sheet, const Texture::Ptr& texture);
    struct Sheet {
        std::string textureKey;
        std::vector<std::string> frameNames;
    };

    std::unordered_map<std::string, SpriteFrame::Ptr> frames_;
    // Which sheet each frame came from, so removing a sheet spares frames another sheet replaced.
    std::unordered_map<std::string, std::string> frameSheet_;
    std::unordered_map<std::string, Sheet> sheets_;
};

}  // namespace stage

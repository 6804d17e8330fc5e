/*
 * Swaps sprite sheets in the engine's shared caches and starts background texture loads that
 * report back through a function.
 */
#include "app/common/Sheets.hpp"

#include "app/common/Paths.hpp"
#include "app/config/DisplayConfig.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace orv {

void changeSkin(const std::string& oldSheet, const std::string& newSheet) {
    const std::string& next = newSheet.empty() ? oldSheet : newSheet;
    auto& frames = stage::SpriteFrameCache::instance();
    // The old sheet must leave the caches before the new one is added: when both names are equal,
    // removing it afterwards would drop what was just loaded.
    frames.removeSpriteFramesFromFile(getPicPath(oldSheet + ".plist"));
    stage::TextureCache::instance().removeTextureForKey(getPicPath(oldSheet + std::string(PIC_TAIL_TYPE)));
    frames.addSpriteFramesWithFile(getPicPath(next + ".plist"),
                                   getPicPath(next + std::string(PIC_TAIL_TYPE)));
}

void addSpriteFrames(const std::string& texturePath, std::function<void(const std::string& path)> handler) {
    if (!handler) return;
    stage::TextureCache::instance().addImageAsync(
        texturePath,
        [texturePath, handler = std::move(handler)](stage::Texture::Ptr) { handler(texturePath); });
}

}  // namespace orv

// The pictures section of the gallery: every loose picture of the folder, one to a cell.
#include <algorithm>
#include <sstream>

#include "engine/render/Sprite.hpp"
#include "engine/render/TextureCache.hpp"
#include "tools/gallery/GallerySections.hpp"

namespace gallery::detail {
namespace {

// Loads the listed pictures through the shared texture cache, then lays the readable ones out in a
// grid, in list order. Loading is a pass of its own because the grid's size depends on how many
// pictures survive it. The drawing loop adds each sprite and its index line together, so cell and
// text agree. Textures this code brought into the cache leave it once the sheet is written.
constexpr float PADDING = 8;  // pixels kept free around a picture in its cell

struct Loaded {
    std::string name;
    stage::Texture::Ptr texture;
    bool wasCached = false;
};

}  // namespace

void drawPictures(const std::string& outDir, const std::vector<std::string>& pictures,
                  GalleryResult& result) {
    auto& textures = stage::TextureCache::instance();
    std::vector<Loaded> loaded;
    for (const auto& name : pictures) {
        const std::string key = picPath(name);
        // Has to be asked before addImage, which caches what it loads; asked later, every picture
        // would look cached already and none would be unloaded at the end.
        bool cached = textures.getTextureForKey(key) != nullptr;
        auto texture = textures.addImage(key);
        if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
            problem(result, name + ": not a readable picture; skipped");
            continue;
        }
        loaded.push_back({name, texture, cached});
    }
    if (loaded.empty()) {
        // An empty list passes silently; only a list whose pictures all failed is a problem.
        if (!pictures.empty()) problem(result, "no readable pictures; no picture sheet");
        return;
    }

    const int count = static_cast<int>(loaded.size());
    const int columns = std::min(PICTURE_COLUMNS, count);
    // Rounds up: 9 pictures give (9 + 7) / 8 = 2 rows, 8 give 1. Fewer than 8 make one row only as
    // wide as needed.
    const int rows = (count + PICTURE_COLUMNS - 1) / PICTURE_COLUMNS;
    ContactSheet sheet(columns, rows, PICTURE_CELL);
    std::ostringstream index;
    index << "# pictures.png: the pictures of " << PICTURE_FOLDER << " that are not sheet textures, "
          << columns << " columns x " << rows << " rows of " << PICTURE_CELL << " x " << PICTURE_CELL
          << " px cells\n"
          << "# row and column count from 1 at the top left; a picture is shown at its pixel size, or\n"
          << "# shrunk to fit (the scale is given), over a checkerboard that fills the picture's rectangle\n";
    const float room = PICTURE_CELL - 2 * PADDING;
    for (int i = 0; i < count; ++i) {
        const Loaded& item = loaded[static_cast<std::size_t>(i)];
        const int row = i / PICTURE_COLUMNS, column = i % PICTURE_COLUMNS;
        const float w = static_cast<float>(item.texture->getPixelsWide());
        const float h = static_cast<float>(item.texture->getPixelsHigh());
        // Never enlarges. With room 192 - 16 = 176, a 352 x 100 picture gets 0.5 and a 40 x 20 one
        // stays at 1. The size check at loading keeps the divisor above zero.
        const float scale = std::min(1.0f, room / std::max(w, h));
        auto sprite = stage::Sprite::createWithTexture(item.texture);
        sprite->setScale(scale);
        stage::Vec2 centre = sheet.cellCentre();
        sprite->setPosition(centre);
        sheet.cell(row, column).addChild(sprite);
        // The sprite is placed by its centre but the rectangle by its corner, hence the half
        // sizes.
        const stage::Rect shown(centre.x - w * scale / 2, centre.y - h * scale / 2, w * scale, h * scale);
        sheet.checker(row, column, shown);
        sheet.outline(row, column, shown);
        index << "row " << row + 1 << " column " << column + 1 << "  " << item.name << "  "
              << item.texture->getPixelsWide() << " x " << item.texture->getPixelsHigh() << " px";
        if (scale < 1) index << "  (shown at " << static_cast<int>(scale * 100 + 0.5f) << " %)";
        index << "\n";
    }
    writeSheet(sheet, outDir, "pictures", index.str(), result);

    // Leave the texture cache as it was: the sheet's sprites still hold what they draw.
    for (const auto& item : loaded)
        if (!item.wasCached) textures.removeTextureForKey(picPath(item.name));
}

}  // namespace gallery::detail

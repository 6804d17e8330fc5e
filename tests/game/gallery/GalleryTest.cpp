#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/elements/MyApp.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/TempFolder.hpp"
#include "support/game/GameFixture.hpp"
#include "tools/gallery/Gallery.hpp"

namespace fs = std::filesystem;

namespace {

stage::Image readPng(const fs::path& path) {
    SDL_Surface* surface = IMG_Load(path.string().c_str());
    stage::Image image = stage::Image::fromSurface(surface);
    if (surface) SDL_FreeSurface(surface);
    return image;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& head) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(head, 0) == 0) lines.push_back(line);
    return lines;
}

// Share of a cell's pixels that differ clearly from the tone at its top-left corner (inside the
// border): how much of the cell something was drawn on. The registration cross alone is about 0.05 %;
// the smallest figure (a drop) about 1.5 %.
double drawnShare(const stage::Image& image, int cellX, int cellY, int cell) {
    stage::Color4B tone = image.getPixel(cellX + 3, cellY + 3);
    int drawn = 0;
    for (int y = cellY + 2; y < cellY + cell - 2; ++y)
        for (int x = cellX + 2; x < cellX + cell - 2; ++x) {
            stage::Color4B p = image.getPixel(x, y);
            if (std::abs(p.r - tone.r) + std::abs(p.g - tone.g) + std::abs(p.b - tone.b) > 60) ++drawn;
        }
    return static_cast<double>(drawn) / ((cell - 4) * (cell - 4));
}

// Share of pixels that differ clearly between two cells of one sheet.
double cellDifference(const stage::Image& image, int ax, int bx, int y0, int cell) {
    int differ = 0;
    for (int y = y0; y < y0 + cell; ++y)
        for (int x = 0; x < cell; ++x) {
            stage::Color4B a = image.getPixel(ax + x, y), b = image.getPixel(bx + x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differ;
        }
    return static_cast<double>(differ) / (cell * cell);
}

class GalleryTest : public test::GameFixture {
  protected:
    test::TempFolder folder;
    const fs::path temp = folder.path();
    const fs::path out = temp / "out";
};

// The game's own res/ folder, drawn whole: every sheet has its index, its size follows the index,
// every figure cell shows a figure, and the caches are left as they were found.
TEST_F(GalleryTest, DrawsEveryPictureArmatureAndCostumeOfTheGame) {
    stage::FileUtils::instance().addSearchPath("res/");
    const std::size_t framesBefore = stage::SpriteFrameCache::instance().getFrameCount();
    const std::size_t texturesBefore = stage::TextureCache::instance().getTextureCount();

    gallery::GalleryResult result = gallery::renderGallery(out.string());
    std::string problems;
    for (const auto& p : result.problems)
        problems += p + "\n";
    EXPECT_TRUE(result.ok()) << problems;

    // Pictures: one cell for each PNG without a sheet description beside it.
    std::vector<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(fs::path(PELU_SOURCE_DIR) / "res/phone_en_pic")) {
        fs::path p = entry.path();
        if (p.extension() == ".png" && !fs::exists(fs::path(p).replace_extension(".plist")))
            pictures.push_back(p.filename().string());
    }
    ASSERT_GT(pictures.size(), 8u);
    const std::string pictureIndex = readText(out / "pictures.txt");
    EXPECT_EQ(linesStartingWith(pictureIndex, "row ").size(), pictures.size());
    for (const auto& name : pictures)
        EXPECT_NE(pictureIndex.find("  " + name + "  "), std::string::npos) << name;
    stage::Image pictureSheet = readPng(out / "pictures.png");
    const int pictureRows =
        static_cast<int>((pictures.size() + gallery::PICTURE_COLUMNS - 1) / gallery::PICTURE_COLUMNS);
    EXPECT_EQ(pictureSheet.getWidth(), gallery::PICTURE_COLUMNS * gallery::PICTURE_CELL);
    EXPECT_EQ(pictureSheet.getHeight(), pictureRows * gallery::PICTURE_CELL);

    // Armatures: one sheet per armature, as many rows as its index lists movements, a figure in
    // every cell.
    int armatureSheets = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("armature_", 0) != 0 || entry.path().extension() != ".png") continue;
        ++armatureSheets;
        SCOPED_TRACE(name);
        const auto rows =
            linesStartingWith(readText(fs::path(entry.path()).replace_extension(".txt")), "row ");
        ASSERT_FALSE(rows.empty());
        stage::Image sheet = readPng(entry.path());
        ASSERT_EQ(sheet.getWidth(), gallery::FRAMES_PER_MOVEMENT * gallery::FIGURE_CELL);
        ASSERT_EQ(sheet.getHeight(), static_cast<int>(rows.size()) * gallery::FIGURE_CELL);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < gallery::FRAMES_PER_MOVEMENT; ++c)
                EXPECT_GT(drawnShare(sheet, c * gallery::FIGURE_CELL, r * gallery::FIGURE_CELL,
                                     gallery::FIGURE_CELL),
                          0.005)
                    << "row " << r + 1 << " column " << c + 1;
    }
    EXPECT_GE(armatureSheets, 20);
    const auto peluRows = linesStartingWith(readText(out / "armature_pelu.txt"), "row ");
    ASSERT_EQ(peluRows.size(), 4u);
    for (std::size_t i = 0; i < peluRows.size(); ++i)
        EXPECT_NE(peluRows[i].find(
                      std::vector<std::string>{"  idle  ", "  walk  ", "  asking  ", "  talking  "}[i]),
                  std::string::npos)
            << peluRows[i];

    // Costumes: seven columns, one row per patient movement, each cell a different costume.
    stage::Image costumes = readPng(out / "costumes.png");
    ASSERT_EQ(costumes.getWidth(), gallery::COSTUME_COUNT * gallery::FIGURE_CELL);
    ASSERT_EQ(costumes.getHeight(), 4 * gallery::FIGURE_CELL);
    for (int c = 0; c < gallery::COSTUME_COUNT; ++c) {
        EXPECT_GT(drawnShare(costumes, c * gallery::FIGURE_CELL, 0, gallery::FIGURE_CELL), 0.005)
            << "costume " << c + 1;
        for (int other = 0; other < c; ++other)
            EXPECT_GT(cellDifference(costumes, other * gallery::FIGURE_CELL, c * gallery::FIGURE_CELL, 0,
                                     gallery::FIGURE_CELL),
                      0.02)
                << "costumes " << other + 1 << " and " << c + 1 << " look the same";
    }
    const std::string costumeIndex = readText(out / "costumes.txt");
    EXPECT_EQ(linesStartingWith(costumeIndex, "column ").size(), 7u);
    EXPECT_NE(costumeIndex.find("column 7  patient_7"), std::string::npos);

    // Nothing stays loaded: the next scene finds the caches as they were.
    EXPECT_EQ(stage::ArmatureRegistry::instance().getArmatureData("patient"), nullptr);
    EXPECT_EQ(stage::SpriteFrameCache::instance().getFrameCount(), framesBefore);
    EXPECT_EQ(stage::TextureCache::instance().getTextureCount(), texturesBefore);
    EXPECT_TRUE(fs::file_size(out / "gallery.txt") > 0);
}

// A folder with broken files: each is reported and skipped, the sound files are still drawn, and
// the tool's exit code says something was left out.
TEST_F(GalleryTest, ReportsAndSkipsBrokenFiles) {
    const fs::path source = fs::path(PELU_SOURCE_DIR) / "res/phone_en_pic";
    const fs::path pics = temp / "res/phone_en_pic";
    fs::create_directories(pics);
    for (const char* name :
         {"home.png", "hand_tip.json", "hand_tip.plist", "hand_tip.png", "celebrate_1.json"})
        fs::copy_file(source / name, pics / name);
    folder.put("res/phone_en_pic/broken.png", "not a picture at all");
    folder.put("res/phone_en_pic/noise.json", "{ this is not JSON");
    std::string rig = readText(source / "hand_tip.json");
    // One unknown easing makes the whole file malformed.
    std::string badEase = rig;
    badEase.replace(badEase.find("\"ease\": \""), 9, "\"ease\": \"bouncy");
    folder.put("res/phone_en_pic/bad_ease.json", badEase);
    // A frame that no sheet holds still draws the rest of the figure, and is reported.
    std::string lostFrame = rig;
    lostFrame.replace(lostFrame.find("hand_tip_"), 9, "nowhere_");
    lostFrame.replace(lostFrame.find("\"name\": \"hand_tip\""), 18, "\"name\": \"lost_tip\"");
    folder.put("res/phone_en_pic/lost_tip.json", lostFrame);
    stage::FileUtils::instance().addSearchPath((temp / "res").string());

    const int reportsBefore = stage::errorReportCount();
    gallery::GalleryResult result = gallery::renderGallery(out.string());
    std::string problems;
    for (const auto& p : result.problems)
        problems += p + "\n";
    auto reported = [&](const std::string& text) { return problems.find(text) != std::string::npos; };
    EXPECT_TRUE(reported("broken.png: not a readable picture")) << problems;
    EXPECT_TRUE(reported("noise.json: not a JSON object")) << problems;
    EXPECT_TRUE(reported("bad_ease.json: ")) << problems;
    EXPECT_TRUE(reported("unknown easing")) << problems;
    EXPECT_TRUE(reported("lost_tip.json: armature \"lost_tip\": bone")) << problems;
    EXPECT_TRUE(reported("patient.json")) << problems;  // no costume sheet without the rig
    EXPECT_FALSE(reported("celebrate_1")) << problems;  // a particle file is not the gallery's business
    EXPECT_EQ(stage::errorReportCount(), reportsBefore);

    stage::Image pictures = readPng(out / "pictures.png");
    EXPECT_EQ(pictures.getWidth(), gallery::PICTURE_CELL);  // home.png alone
    EXPECT_EQ(pictures.getHeight(), gallery::PICTURE_CELL);
    EXPECT_EQ(readPng(out / "armature_hand_tip.png").getWidth(),
              gallery::FRAMES_PER_MOVEMENT * gallery::FIGURE_CELL);
    EXPECT_EQ(readPng(out / "armature_lost_tip.png").getHeight(), gallery::FIGURE_CELL);
    EXPECT_FALSE(fs::exists(out / "costumes.png"));
    const std::string summary = readText(out / "gallery.txt");
    EXPECT_NE(summary.find("broken.png: not a readable picture"), std::string::npos);
    EXPECT_NE(summary.find("armature_lost_tip.png"), std::string::npos);

    EXPECT_EQ(gallery::runGallery((temp / "again").string()), 1);
}

TEST(GalleryFileStem, KeepsPlainNamesAndDefusesPaths) {
    EXPECT_EQ(gallery::safeFileStem("vignette_1"), "vignette_1");
    EXPECT_EQ(gallery::safeFileStem("../../etc/x y"), "______etc_x_y");
    EXPECT_EQ(gallery::safeFileStem(""), "unnamed");
}

}  // namespace

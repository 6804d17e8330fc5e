// The figure sections of the gallery: one sheet of poses per armature, and the patient rig in each
// of its costumes.
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "app/common/Paths.hpp"
#include "app/common/Sheets.hpp"
#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureParser.hpp"
#include "engine/armature/ArmatureRegistry.hpp"
#include "engine/core/ErrorGuard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "tools/gallery/GallerySections.hpp"

namespace gallery::detail {
namespace {

constexpr float PADDING = 12;  // pixels kept free around the poses in a cell

// A posed figure and the cell it is meant for. Figures are collected first and put into their
// cells by layOut, because the common scale depends on all of them.
struct Placed {
    int row = 0, column = 0;
    stage::Armature::Ptr figure;
};

// An armature file loaded for the gallery, and what to unload afterwards.
struct LoadedFile {
    std::string name;  // in the picture folder
    std::string path;
    std::vector<std::string> armatures;
    // Set when the registry did not have the file before loadFile ran; unloadFile touches nothing
    // without it.
    bool addedHere = false;
    std::set<std::string> sheetsBefore;  // its sheets that were loaded before we came
};

// Keeps the trailing slash, so a file name can be appended directly: "a/b.json" gives "a/", and a
// name without a folder gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Parses the file (for its error message and armature names) and registers it with its sheets.
bool loadFile(const std::string& name, LoadedFile& out, GalleryResult& result) {
    out.name = name;
    out.path = picPath(name);
    auto parsed = stage::parseArmatureFile(stage::FileUtils::instance().getStringFromFile(out.path));
    if (!parsed.ok()) {
        problem(result, name + ": " + parsed.error + "; skipped");
        return false;
    }
    auto& registry = stage::ArmatureRegistry::instance();
    // Has to be asked before addArmatureFile below, since afterwards the file is registered in
    // either case and unloadFile could no longer tell whose it was.
    out.addedHere = !registry.isFileLoaded(out.path);
    for (const auto& base : parsed.data->sheets) {
        // Sheets are named in the armature file without folder or extension and lie beside it:
        // "body" in "pics/a.json" becomes "pics/body.plist". unloadFile compares these paths with
        // the ones removeArmatureFile returns, so both must be spelled alike.
        std::string plist = folderOf(out.path) + base + ".plist";
        if (stage::SpriteFrameCache::instance().isSheetLoaded(plist)) out.sheetsBefore.insert(plist);
    }
    if (!registry.addArmatureFile(out.path)) {
        problem(result, name + ": its sheets did not load; skipped");
        return false;
    }
    for (const auto& armature : parsed.data->armatures)
        out.armatures.push_back(armature->name);
    return true;
}

// Puts the registry and the frame cache back as loadFile found them: a file that was registered
// earlier stays, and so does a sheet that was already loaded when this file came in.
void unloadFile(const LoadedFile& file) {
    if (!file.addedHere) return;
    for (const auto& sheet : stage::ArmatureRegistry::instance().removeArmatureFile(file.path))
        if (!file.sheetsBefore.count(sheet))
            stage::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
}

// A display that resolves to nothing draws nothing: say so, or a missing part is easy to overlook.
void checkDisplays(const stage::ArmatureData& data, const std::string& what, GalleryResult& result) {
    // The answer depends on what is loaded at the moment of the call, which is why drawCostumes
    // checks again after each costume swap.
    auto& frames = stage::SpriteFrameCache::instance();
    auto& registry = stage::ArmatureRegistry::instance();
    for (const auto& bone : data.bones) {
        for (const auto& display : bone.displays) {
            if (display.type == stage::DisplayType::FRAME && !frames.hasSpriteFrame(display.name))
                problem(result, what + ": bone \"" + bone.name + "\" shows frame \"" + display.name +
                                    "\", which no loaded sheet holds");
            if (display.type == stage::DisplayType::ARMATURE && !registry.getArmatureData(display.name))
                problem(result, what + ": bone \"" + bone.name + "\" shows armature \"" + display.name +
                                    "\", which no loaded file holds");
        }
    }
}

// Frames spaced evenly through the movement. A loop's last frame is its first again, so loops stop
// short of it; a one-shot ends on its final pose.
std::vector<int> sampleFrames(const stage::MovementData& movement) {
    // With five samples and a length of 40, a loop divides by 5 and gives 0, 8, 16, 24, 32, while
    // a one-shot divides by 4 and gives 0, 10, 20, 30, 40. FRAMES_PER_MOVEMENT must stay above 1,
    // or the one-shot would divide by zero.
    const int steps = movement.loop ? FRAMES_PER_MOVEMENT : FRAMES_PER_MOVEMENT - 1;
    std::vector<int> frames;
    for (int k = 0; k < FRAMES_PER_MOVEMENT; ++k)
        frames.push_back(static_cast<int>(std::lround(static_cast<double>(k) * movement.length / steps)));
    return frames;
}

// Null movement: the rest pose.
stage::Armature::Ptr posedFigure(const std::string& armature, const stage::MovementData* movement,
                                 int frame) {
    auto figure = stage::Armature::create(armature);
    if (movement) {
        // The movement has to be chosen first, because gotoAndPause takes only a frame number; it
        // then holds the figure still on that frame for the drawing.
        figure->getAnimation()->play(movement->name, 0);
        figure->getAnimation()->gotoAndPause(frame);
    }
    return figure;
}

// One scale for the whole sheet so poses compare, and the same registration point in every cell,
// with the union of all poses centred. Returns the scale.
float layOut(ContactSheet& sheet, const std::vector<Placed>& figures) {
    // Tells whether box holds a real pose yet. The first usable bounds replace the default
    // rectangle, so that one never takes part in the union and cannot shift the centre.
    bool any = false;
    stage::Rect box;
    for (const auto& placed : figures) {
        stage::Rect b = placed.figure->getLocalBounds();
        // Skipped only when both sides are empty; a flat pose with one side of zero still counts.
        if (b.size.width <= 0 && b.size.height <= 0) continue;
        box = any ? box.unionWithRect(b) : b;
        any = true;
    }
    const float extent = any ? std::max(box.size.width, box.size.height) : 0;
    // Shrinks to fit but never enlarges. In a cell of 200 pixels the poses get 200 - 24 = 176, so
    // a union 352 wide is drawn at 0.5 and one 100 wide stays at 1. The longer side decides, as
    // the cells are square.
    const float scale = extent > 0 ? std::min(1.0f, (FIGURE_CELL - 2 * PADDING) / extent) : 1.0f;
    const stage::Vec2 centre = sheet.cellCentre();
    // A point p of a figure lands at origin + p * scale, so this origin puts the middle of the
    // union on the middle of the cell. With the cell centre at 100, a box centre at 40 and scale
    // 0.5, the origin is 100 - 20 = 80. Without a usable pose it is the cell centre itself.
    const stage::Vec2 origin =
        any ? stage::Vec2(centre.x - box.getMidX() * scale, centre.y - box.getMidY() * scale) : centre;
    // A second pass, since scale and origin are known only once each figure has been measured.
    for (const auto& placed : figures) {
        placed.figure->setScale(scale);
        placed.figure->setPosition(origin);
        sheet.cell(placed.row, placed.column).addChild(placed.figure);
        sheet.markOrigin(placed.row, placed.column, origin);
    }
    return scale;
}

// Adding a half before the cast rounds to the nearest whole number: 0.456 becomes 45.6, then 46.1,
// and prints as 46 %. This works for scales that are not negative.
std::string percent(float scale) {
    return std::to_string(static_cast<int>(scale * 100 + 0.5f)) + " %";
}

// Builds one figure per sampled frame, lays them out together, then writes the PNG with its index.
// A failure is recorded as a problem and ends only this sheet; drawArmatures goes on with the next
// armature.
void drawArmatureSheet(const std::string& outDir, const LoadedFile& file, const std::string& name,
                       GalleryResult& result) {
    auto data = stage::ArmatureRegistry::instance().getArmatureData(name);
    if (!data) {
        problem(result, file.name + ": armature \"" + name + "\" is not registered; skipped");
        return;
    }
    checkDisplays(*data, file.name + ": armature \"" + name + "\"", result);
    const auto& movements = data->movements;
    // At least one row, which holds the rest pose when the armature has no movements.
    const int rows = std::max<int>(1, static_cast<int>(movements.size()));
    ContactSheet sheet(FRAMES_PER_MOVEMENT, rows, FIGURE_CELL);
    std::vector<Placed> figures;
    // Filled while the figures are built but written after the header, because the header quotes
    // the scale that layOut returns last.
    std::ostringstream body;
    float scale = 1;
    // Building and laying out run under the guard together, so a figure that fails in either step
    // gives up the sheet instead of ending the gallery run.
    bool built = stage::runGuarded([&] {
        if (movements.empty()) {
            figures.push_back({0, 0, posedFigure(name, nullptr, 0)});
            body << "row 1  (no movements)  column 1: the rest pose\n";
        }
        for (int r = 0; r < static_cast<int>(movements.size()); ++r) {
            const auto& movement = movements[static_cast<std::size_t>(r)];
            const auto frames = sampleFrames(movement);
            // The index counts rows and columns from 1 for the reader, while the cells themselves
            // count from 0.
            body << "row " << r + 1 << "  " << movement.name << "  (" << movement.length << " frames at "
                 << movement.fps << " fps, " << (movement.loop ? "loops" : "once") << ")  columns 1-"
                 << frames.size() << ": frames";
            for (std::size_t c = 0; c < frames.size(); ++c) {
                body << " " << frames[c];
                figures.push_back({r, static_cast<int>(c), posedFigure(name, &movement, frames[c])});
            }
            body << "\n";
        }
        scale = layOut(sheet, figures);
    });
    if (!built) {
        problem(result, file.name + ": armature \"" + name + "\" could not be built; skipped");
        return;
    }
    const std::string stem = "armature_" + safeFileStem(name);
    std::ostringstream index;
    index << "# " << stem << ".png: armature \"" << name << "\" of " << file.name << ", " << FIGURE_CELL
          << " x " << FIGURE_CELL << " px cells, every pose at " << percent(scale) << " of armature units\n"
          << "# one row per movement (from 1 at the top); columns are frames spaced evenly through it\n"
          << "# (loops stop short of the last frame, which repeats the first); the red cross is the\n"
          << "# registration point, at the same place in every cell\n"
          << body.str();
    writeSheet(sheet, outDir, stem, index.str(), result);
}

}  // namespace

void drawArmatures(const std::string& outDir, const std::vector<std::string>& armatureFiles,
                   GalleryResult& result) {
    // Everything is loaded before anything is drawn, so a nested armature from another file resolves.
    std::vector<LoadedFile> loaded;
    for (const auto& name : armatureFiles) {
        LoadedFile file;
        // A file that fails to load has already been reported by loadFile and is left out here, so
        // the later loops see only registered files.
        if (loadFile(name, file, result)) loaded.push_back(std::move(file));
    }
    for (const auto& file : loaded)
        for (const auto& armature : file.armatures)
            drawArmatureSheet(outDir, file, armature, result);
    // Waits until the last sheet is drawn, since an armature of another file may show one that
    // this file holds.
    for (const auto& file : loaded)
        unloadFile(file);
}

// Draws the patient once per costume, one column each. The costumes share frame names, so only one
// can be in the cache at a time: each column's figures are built while its costume is worn. They
// are rendered after the last swap, and so depend on the frames they took when built.
void drawCostumes(const std::string& outDir, GalleryResult& result) {
    LoadedFile file;
    // Loaded anew here, as drawArmatures has by now unloaded whatever it added itself.
    if (!loadFile(PATIENT_FILE, file, result)) return;
    auto data = stage::ArmatureRegistry::instance().getArmatureData(PATIENT_ARMATURE);
    if (!data) {
        problem(result, std::string(PATIENT_FILE) + " holds no armature \"" + PATIENT_ARMATURE +
                            "\"; no costume sheet");
        // loadFile has succeeded by this point, so this early exit must unload as well.
        unloadFile(file);
        return;
    }
    const auto& movements = data->movements;
    const int rows = std::max<int>(1, static_cast<int>(movements.size()));
    const std::string defaultSkin = std::string(COSTUME_PREFIX) + "1";
    ContactSheet sheet(COSTUME_COUNT, rows, FIGURE_CELL);
    std::vector<Placed> figures;
    std::ostringstream body;
    for (int r = 0; r < static_cast<int>(movements.size()); ++r) {
        const auto& movement = movements[static_cast<std::size_t>(r)];
        // The frame is the same in each column, so it is listed once per row. A length of 30 gives
        // 7.5, which lround turns into frame 8.
        body << "row " << r + 1 << "  " << movement.name << "  frame " << std::lround(movement.length / 4.0)
             << "\n";
    }
    if (movements.empty()) body << "row 1  (no movements)  the rest pose\n";

    auto& files = stage::FileUtils::instance();
    // The costume whose frames are in the cache now. Costume 1 is taken to be worn at the start,
    // so the first pass swaps it for itself.
    std::string worn = defaultSkin;
    for (int k = 1; k <= COSTUME_COUNT; ++k) {
        const std::string skin = std::string(COSTUME_PREFIX) + std::to_string(k);
        const int column = k - 1;
        body << "column " << k << "  " << skin << "\n";
        // Checked before the swap, so a missing costume leaves the previous one worn and `worn`
        // stays true for the next pass.
        if (!files.isFileExist(orv::getPicPath(skin + ".plist")) ||
            !files.isFileExist(orv::getPicPath(skin + ".png"))) {
            problem(result,
                    "costume sheet " + skin + " is missing; column " + std::to_string(k) + " left empty");
            continue;
        }
        // The game's own swap: the worn costume's frames go, this one's come in under the same names.
        orv::changeSkin(worn, skin);
        // Updated even if the new sheet turns out not to have loaded, because the next swap and
        // the final return to costume 1 must start from the last one asked for.
        worn = skin;
        if (!stage::SpriteFrameCache::instance().isSheetLoaded(orv::getPicPath(skin + ".plist"))) {
            problem(result,
                    "costume sheet " + skin + " did not load; column " + std::to_string(k) + " left empty");
            continue;
        }
        checkDisplays(*data, "costume " + skin, result);
        // Kept apart until the whole costume is built; a failure halfway then leaves the column
        // empty instead of partly filled.
        std::vector<Placed> costume;
        bool built = stage::runGuarded([&] {
            if (movements.empty()) costume.push_back({0, column, posedFigure(PATIENT_ARMATURE, nullptr, 0)});
            for (int r = 0; r < static_cast<int>(movements.size()); ++r) {
                const auto& movement = movements[static_cast<std::size_t>(r)];
                int frame = static_cast<int>(std::lround(movement.length / 4.0));
                costume.push_back({r, column, posedFigure(PATIENT_ARMATURE, &movement, frame)});
            }
        });
        if (!built) {
            problem(result, "costume " + skin + ": the patient could not be built; column left empty");
            continue;
        }
        figures.insert(figures.end(), costume.begin(), costume.end());
    }
    // Between patients the game expects the rig's own costume in place.
    if (worn != defaultSkin) orv::changeSkin(worn, defaultSkin);

    float scale = 1;
    // One call for all costumes gives them a common scale and registration point. If no costume
    // could be built, it returns 1 and the sheet is written with empty cells.
    bool laidOut = stage::runGuarded([&] { scale = layOut(sheet, figures); });
    if (laidOut) {
        std::ostringstream index;
        index << "# costumes.png: armature \"" << PATIENT_ARMATURE << "\" of " << PATIENT_FILE
              << " in each costume sheet (one column each), one row per movement posed a quarter of\n"
              << "# the way through; " << FIGURE_CELL << " x " << FIGURE_CELL << " px cells, at "
              << percent(scale) << " of armature units; the red cross is the registration point\n"
              << body.str();
        writeSheet(sheet, outDir, "costumes", index.str(), result);
    } else {
        problem(result, "the costume sheet could not be laid out");
    }
    // Reached whether or not the layout worked, and only after the default costume is back in
    // place.
    unloadFile(file);
}

}  // namespace gallery::detail

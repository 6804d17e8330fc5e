// The asset gallery: renders what res/ holds with the game's own engine (headless, software
// renderer) into PNG contact sheets for review by eye, so a missing pivot, a part drawn in the wrong
// order or a broken movement shows at a glance.
//
// Three kinds of sheet, each a PNG with an index .txt beside it (the engine draws no text, so the
// index says what each cell holds):
//   pictures.png        every picture of the picture folder that is not a sprite-sheet texture,
//                       PICTURE_COLUMNS to a row in PICTURE_CELL cells, at pixel size or shrunk
//                       to fit, a thin frame around each picture's rectangle;
//   armature_<name>.png every armature of every armature file: one row per movement, columns
//                       FRAMES_PER_MOVEMENT frames spaced evenly through it, FIGURE_CELL cells,
//                       one scale for the whole sheet, a red cross at the registration point;
//   costumes.png        the patient rig in each of its COSTUME_COUNT costume sheets, one column a
//                       costume, one row a movement (posed a quarter of the way through).
// gallery.txt lists the sheets written and every problem met.
//
// Files are found as the game finds them: through FileUtils, whose root and search paths the
// caller sets (the game's res/ folder), and costumes are put on with orv::changeSkin. A broken file is
// reported (console and gallery.txt) and skipped; the rest is still drawn. The caches are left as they were
// found: files, sheets and textures loaded here are unloaded again, and the patient rig wears its default
// costume.
#pragma once

#include <string>
#include <vector>

#include "app/config/LobbyConfig.hpp"

namespace gallery {

// All pictures live in the English folder (none differs by language); FileUtils finds it.
inline constexpr const char* PICTURE_FOLDER = "phone_en_pic";
inline constexpr int PICTURE_CELL = 192;  // pixels
inline constexpr int PICTURE_COLUMNS = 8;
inline constexpr int FIGURE_CELL = 320;  // pixels
inline constexpr int FRAMES_PER_MOVEMENT = 4;
inline constexpr int COSTUME_COUNT = lobby::PATIENT_COUNT;  // one a patient
// The patient rig and its costume sheets "patient_1" … "patient_7" (the file lists the first).
inline constexpr const char* PATIENT_FILE = "patient.json";
inline constexpr const char* PATIENT_ARMATURE = "patient";
inline constexpr const char* COSTUME_PREFIX = "patient_";

struct GalleryResult {
    std::vector<std::string> written;   // paths of the PNG and index files, in the order written
    std::vector<std::string> problems;  // one line per file skipped or drawn incompletely
    bool ok() const { return problems.empty(); }
};

// Draws every sheet into outDir (created when missing).
GalleryResult renderGallery(const std::string& outDir);

// The tool's entry: renderGallery, then a line for each file written. Exit code 0 when everything was drawn,
// 1 when something was skipped or could not be written.
int runGallery(const std::string& outDir);

// The output file name made of a name from a data file: letters, digits, '-' and '_' are kept,
// anything else (path separators included) becomes '_'.
std::string safeFileStem(const std::string& name);

}  // namespace gallery

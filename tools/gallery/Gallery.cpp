/*
 * Sorts the files of the picture folder into plain pictures, armature files and files to leave
 * alone, and hands each group to the section that draws it. One GalleryResult travels through the
 * sections and gathers the files written and the problems met. A bad file costs only its own part
 * of the gallery, while an unusable output folder or an empty picture folder ends the run early.
 * The summary comes last because it lists what the sections have recorded, and the command-line
 * entry turns the result into console lines and an exit code.
 */
#include "tools/gallery/Gallery.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/FileUtils.hpp"
#include "tools/gallery/GallerySections.hpp"

namespace fs = std::filesystem;

namespace gallery {
namespace {

// The length check must come first: for a text shorter than the tail the unsigned subtraction
// would wrap, and compare would throw on that position.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Cuts at the last dot only, so "a.b.png" gives "a.b"; a name without a dot comes back whole.
std::string stemOf(const std::string& name) {
    return name.substr(0, name.find_last_of('.'));
}

// Every file name in the picture folder under any search path or the root, as FileUtils would
// find them, sorted.
std::vector<std::string> listFolder(const std::string& folder) {
    auto& files = stage::FileUtils::instance();
    // Without a root folder, relative search paths are taken from the current directory.
    fs::path root = files.getRootFolder().empty() ? fs::current_path() : fs::path(files.getRootFolder());
    std::vector<fs::path> bases;
    for (const auto& path : files.getSearchPaths())
        bases.push_back(fs::path(path).is_absolute() ? fs::path(path) : root / path);
    bases.push_back(root);
    // A name found under several bases is kept once, and the set's order makes the listing the
    // same from run to run.
    std::set<std::string> names;
    for (const auto& base : bases) {
        // With an error code the iterator does not throw when a base lacks the folder; that base
        // just adds no names.
        std::error_code ec;
        for (fs::directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec)) names.insert(it->path().filename().string());
    }
    return {names.begin(), names.end()};
}

enum class JsonKind { ARMATURE, OTHER, BROKEN };

// Armature files say so in "format"; particle files (and anything else that says what it is) are
// not the gallery's business.
JsonKind jsonKind(const std::string& file, std::string& why) {
    std::string text = stage::FileUtils::instance().getStringFromFile(file);
    if (text.empty()) {
        why = "the file is empty or cannot be read";
        return JsonKind::BROKEN;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next test catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return JsonKind::BROKEN;
    }
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string()) {
        why = "no \"format\" says what it holds";
        return JsonKind::BROKEN;
    }
    // Any other format string counts as OTHER and is passed over silently. Only BROKEN fills
    // `why`, which renderGallery puts into its problem line.
    return format->get<std::string>() == "pelu-armature" ? JsonKind::ARMATURE : JsonKind::OTHER;
}

void writeSummary(const std::string& outDir, std::size_t pictures, std::size_t armatureFiles,
                  GalleryResult& result) {
    fs::path path = fs::path(outDir) / "gallery.txt";
    std::vector<std::string> written = result.written;
    std::ofstream out(path);
    out << "Asset gallery of " << PICTURE_FOLDER << ": " << pictures << " pictures, " << armatureFiles
        << " armature files\n\nSheets (each PNG has its index .txt beside it):\n";
    // Only the PNGs are listed, since the heading already says that each has its index beside it.
    for (const auto& file : written)
        if (endsWith(file, ".png")) out << "  " << fs::path(file).filename().string() << "\n";
    out << "\nProblems:\n";
    if (result.problems.empty()) out << "  none\n";
    for (const auto& line : result.problems)
        out << "  " << line << "\n";
    // Closed before the test because buffered text may fail to reach the disk only now; a file
    // that never opened is caught by the same check. The problem then appears in the result but
    // not in this summary.
    out.close();
    if (!out) {
        detail::problem(result, "cannot write " + path.string());
        return;
    }
    // Added after the list was written, so the summary does not name itself.
    result.written.push_back(path.string());
}

}  // namespace

// Replaces each byte outside letters, digits, "-" and "_" with an underscore: "arm 2/left" becomes
// "arm_2_left". A character of several bytes in UTF-8 therefore turns into several underscores.
std::string safeFileStem(const std::string& name) {
    std::string stem = name.empty() ? "unnamed" : name;
    for (char& c : stem) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_';
        if (!keep) c = '_';
    }
    return stem;
}

namespace detail {

// Prints the line at once and also keeps it, so that the summary and runGallery can repeat it
// after the drawing is done.
void problem(GalleryResult& result, const std::string& line) {
    std::cerr << "gallery: " << line << "\n";
    result.problems.push_back(line);
}

std::string picPath(const std::string& name) {
    return std::string(PICTURE_FOLDER) + "/" + name;
}

// Writes the picture first and records each file as soon as it is complete. If only the index
// fails, the PNG stays in the written list although the call returns false.
bool writeSheet(ContactSheet& sheet, const std::string& outDir, const std::string& stem,
                const std::string& index, GalleryResult& result) {
    fs::path png = fs::path(outDir) / (stem + ".png");
    fs::path txt = fs::path(outDir) / (stem + ".txt");
    if (!sheet.save(png.string())) {
        problem(result, "cannot write " + png.string());
        return false;
    }
    result.written.push_back(png.string());
    std::ofstream out(txt);
    out << index;
    out.close();
    if (!out) {
        problem(result, "cannot write " + txt.string());
        return false;
    }
    result.written.push_back(txt.string());
    return true;
}

}  // namespace detail

GalleryResult renderGallery(const std::string& outDir) {
    GalleryResult result;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    // The return value of create_directories is no help here, as it is false for a folder that
    // already exists; the error code and the folder itself are tested instead.
    if (ec || !fs::is_directory(outDir)) {
        detail::problem(result, "cannot make the output folder " + outDir);
        // No summary here, as there is no folder to put it in.
        return result;
    }
    const std::vector<std::string> names = listFolder(PICTURE_FOLDER);
    if (names.empty()) {
        detail::problem(result,
                        "no files found in " + std::string(PICTURE_FOLDER) + " (is the root folder right?)");
        // The summary is still written, with zero counts, so the problem is on record beside the
        // output.
        writeSummary(outDir, 0, 0, result);
        return result;
    }
    const std::set<std::string> nameSet(names.begin(), names.end());
    std::vector<std::string> pictures, armatureFiles;
    for (const auto& name : names) {
        if (endsWith(name, ".png")) {
            // A PNG with a description beside it is a sheet texture: its parts show on the figures.
            if (!nameSet.count(stemOf(name) + ".plist")) pictures.push_back(name);
        } else if (endsWith(name, ".json")) {
            std::string why;
            switch (jsonKind(detail::picPath(name), why)) {
                case JsonKind::ARMATURE:
                    armatureFiles.push_back(name);
                    break;
                case JsonKind::BROKEN:
                    detail::problem(result, name + ": " + why + "; skipped");
                    break;
                case JsonKind::OTHER:
                    break;
            }
        }
    }
    detail::drawPictures(outDir, pictures, result);
    detail::drawArmatures(outDir, armatureFiles, result);
    // The costume sheet needs the patient's file to have passed jsonKind; a missing or broken one
    // is reported here instead of being loaded.
    if (std::find(armatureFiles.begin(), armatureFiles.end(), PATIENT_FILE) != armatureFiles.end())
        detail::drawCostumes(outDir, result);
    else
        detail::problem(result,
                        std::string(PATIENT_FILE) + " is not among the armature files; no costume sheet");
    // Has to follow the drawing sections, or their sheets and problems would be absent from the
    // summary.
    writeSummary(outDir, pictures.size(), armatureFiles.size(), result);
    return result;
}

int runGallery(const std::string& outDir) {
    GalleryResult result = renderGallery(outDir);
    for (const auto& file : result.written)
        std::cout << "gallery: wrote " << file << "\n";
    // Once more at the end, where they cannot scroll away among the files written.
    if (!result.ok()) std::cout << "gallery: " << result.problems.size() << " problem(s):\n";
    for (const auto& line : result.problems)
        std::cout << "  " << line << "\n";
    // A single problem makes the exit code 1, even when sheets were written.
    return result.ok() ? 0 : 1;
}

}  // namespace gallery

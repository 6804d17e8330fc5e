// The gallery's sections (pictures, armatures, costumes) and the helpers they share. Internal to
// tools/gallery: Gallery.cpp lists the folder and calls them in turn.
#pragma once

#include <string>
#include <vector>

#include "tools/gallery/ContactSheet.hpp"
#include "tools/gallery/Gallery.hpp"

namespace gallery::detail {

// Records a problem and prints it at once, so a long run shows it where it happened.
void problem(GalleryResult& result, const std::string& line);
// PICTURE_FOLDER + "/" + name: how FileUtils and the caches name a file of the folder.
std::string picPath(const std::string& name);
// Saves the sheet as outDir/<stem>.png and the index as outDir/<stem>.txt.
bool writeSheet(ContactSheet& sheet, const std::string& outDir, const std::string& stem,
                const std::string& index, GalleryResult& result);

void drawPictures(const std::string& outDir, const std::vector<std::string>& pictures, GalleryResult& result);
// armatureFiles are names in the picture folder.
void drawArmatures(const std::string& outDir, const std::vector<std::string>& armatureFiles,
                   GalleryResult& result);
void drawCostumes(const std::string& outDir, GalleryResult& result);

}  // namespace gallery::detail

#pragma once

#include <ostream>
#include <string>

#include "app/formats/FileFormats.h"
#include "display/ExportImage.h"

namespace tablo {

// Writes the score of a song read for "-o OUT.png": the first track (or every track), its lyrics
// under their beats as the editor shows them. Needs a QGuiApplication (the offscreen platform is
// enough). Returns the exit status.
int WriteImageFile(cPartition& song, const std::string& out, const ConversionOptions& options, std::ostream& err);

// Draws the score of a song into a PNG file (a Windows bitmap for a name ending in ".bmp"),
// replacing the target only once complete; false when it could not be written.
bool EcrireImagePartition(const cPartition& song, const OptionsImage& options, const std::string& chemin);

}  // namespace tablo

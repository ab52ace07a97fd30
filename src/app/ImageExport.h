#pragma once

#include <ostream>

#include "app/CommandLine.h"
#include "display/ExportImage.h"

namespace tablo {

// Draws the score of a song file into a PNG image, without a window. Needs a QGuiApplication
// (the offscreen platform is enough). Returns the exit status.
int ExporterImage(const DemandeImage& demande, std::ostream& err);

// Draws the score of a song into a PNG file, replacing the target only once complete; false
// when it could not be written.
bool EcrireImagePartition(const cPartition& song, const OptionsImage& options, const std::string& chemin);

}  // namespace tablo

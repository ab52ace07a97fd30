#pragma once

#include <ostream>

#include "app/CommandLine.h"

namespace tablo {

// Draws the score of a song file into a PNG image, without a window. Needs a QGuiApplication
// (the offscreen platform is enough). Returns the exit status.
int ExporterImage(const DemandeImage& demande, std::ostream& err);

}  // namespace tablo

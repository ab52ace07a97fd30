#pragma once

#include <optional>
#include <string>

#include "config/Settings.h"

namespace tablo {

// The program's start up to its main window, in the base folder already chosen: the shipped files
// a fresh base lacks, the settings and the language (asking for one the first time), and the
// folders below the base. False when the start must be abandoned; the reason has been shown.
bool Demarrer(const std::string& base, LanguageChooser& chooser);

// The language for the window-less commands: the chosen one, or English, never asking.
void ChargerLangueSansFenetre(const std::string& base);

}  // namespace tablo

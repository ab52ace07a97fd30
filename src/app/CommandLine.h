#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/formats/FileFormats.h"

namespace tablo {

// A conversion "-o OUT IN" whose output is drawn with Qt's painter, so it runs once a
// QGuiApplication exists.
struct DemandeConversion {
    std::string sortie;
    std::string entree;
    ConversionOptions options;
};

// What the command line asks of the graphical part of the program: the editor, or a drawn output
// made without a window.
struct DemandeEditeur {
    std::string fichier;              // empty: a new song
    std::optional<std::string> base;  // --base DIR
    std::optional<DemandeConversion> conversion;
};

// Reads the command line (options and the song file in any order, see --help) and runs the
// window-less commands (--help, --version, --dump, -o). Returns the exit status when the command
// line was one of them or was wrong (2, with the offending argument named on `err`; 1 when a file
// cannot be read or written), or nothing when the editor or a drawn output is to run, with
// `editeur` filled. File messages are printed in the chosen language, else in English.
std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur);

}  // namespace tablo

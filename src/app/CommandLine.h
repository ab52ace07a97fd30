#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tablo {

// An image of the score asked for by "-o OUT.png IN", with --width, --multitrack and --no-notation.
struct DemandeImage {
    std::string sortie;
    std::string entree;
    int largeur = 1000;
    bool multipiste = false;
    bool notation = true;
    int echelle = 1;  // pixels per layout pixel
};

// What the command line asks of the graphical part of the program: the editor, or an image drawn
// without a window.
struct DemandeEditeur {
    std::string fichier;              // empty: a new song
    std::optional<std::string> base;  // --base DIR
    std::optional<DemandeImage> image;
};

// Reads the command line (options and the song file in any order, see --help) and runs the
// window-less commands (--help, --version, --dump, -o). Returns the exit status when the command
// line was one of them or was wrong (2, with the offending argument named on `err`; 1 when a file
// cannot be read or written), or nothing when the editor or the image export is to run, with
// `editeur` filled. File messages are printed in the chosen language, else in English.
std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur);

// Reports a failed file operation: "<title>: <file>: <text>", translated when a language is loaded.
void AfficherErreurFichier(std::ostream& err, const std::string& chemin, const std::string& cle);

}  // namespace tablo

#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tablo {

// An image of the score asked for by "-o OUT.png IN [--width N] [--multitrack] [--no-notation]".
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

// Runs the window-less commands (--help, --version, --dump, -o), after an optional "--base DIR".
// Returns the exit status when the command line was one of them, or nothing when the editor is to
// open (with `editeur` filled). Messages are printed in the chosen language, else in English.
std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur);

// Reports a failed file operation: "<title>: <file>: <text>", translated when a language is loaded.
void AfficherErreurFichier(std::ostream& err, const std::string& chemin, const std::string& cle);

}  // namespace tablo

#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tablo {

// What the command line asks for when it asks for the editor.
struct DemandeEditeur {
    std::string fichier;              // empty: a new song
    std::optional<std::string> base;  // --base DIR
};

// Runs the window-less commands (--help, --version, --dump, -o), after an optional "--base DIR".
// Returns the exit status when the command line was one of them, or nothing when the editor is to
// open (with `editeur` filled). Messages are printed in the chosen language, else in English.
std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur);

}  // namespace tablo

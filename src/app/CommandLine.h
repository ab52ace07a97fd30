#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tablo {

// What the command line asks for when it asks for the editor.
struct DemandeEditeur {
    std::string fichier;  // empty: a new song
};

// Runs the window-less commands (--help, --version, --dump, -o). Returns the exit status when the
// command line was one of them, or nothing when the editor is to open (with `editeur` filled).
std::optional<int> ExecuterLigneDeCommande(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err, DemandeEditeur& editeur);

}  // namespace tablo

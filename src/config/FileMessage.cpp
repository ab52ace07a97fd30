/*
 * Builds the message for a file's read or write failure from a translated text, using the key
 * itself when no translation exists, and names the file in it.
 */
#include "config/FileMessage.h"

#include "config/Language.h"

namespace tablo {

std::string MessageFichier(const std::string& chemin, const std::string& cle) {
    std::string texte = Translate(cle);
    if (texte == kTraductionIntrouvable) texte = cle;
    if (texte.find("#1") != std::string::npos) return Remplacer(texte, "#1", chemin);
    return chemin + "\n\n" + texte;
}

}  // namespace tablo

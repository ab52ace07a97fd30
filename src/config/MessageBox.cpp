/*
 * Routes every message box through one installed service, the console one until setMessageBox
 * installs another. ShowMessageBox looks up the title text for the box's kind before handing
 * everything to that service.
 */
#include "config/MessageBox.h"

#include <iostream>

#include "config/Language.h"

namespace tablo {

namespace {

MessageBoxConsole consoleBox;
MessageBoxService* current = &consoleBox;

// Maps each kind to its title key; a value outside the five named ones falls back to the
// information title.
const char* CleTitre(TypeMessage type) {
    switch (type) {
    case TypeMessage::Information: return "Dlg-Information";
    case TypeMessage::Confirmation: return "Dlg-Confirmation";
    case TypeMessage::Avertissement: return "Dlg-Avertissement";
    case TypeMessage::Attention: return "Dlg-Attention";
    case TypeMessage::Erreur: return "Dlg-Erreur";
    }
    return "Dlg-Information";
}

}  // namespace

Bouton MessageBoxConsole::Afficher(const std::string& titre, const std::string& texte, TypeMessage, Boutons,
                                   Bouton parDefaut) {
    std::cerr << titre << ": " << texte << "\n";
    // The console cannot ask, so the default button stands as the answer.
    return parDefaut;
}

MessageBoxService& messageBox() { return *current; }

void setMessageBox(MessageBoxService* service) { current = service ? service : &consoleBox; }

Bouton ShowMessageBox(const std::string& texte, TypeMessage type, Boutons boutons, Bouton parDefaut) {
    return messageBox().Afficher(Translate(CleTitre(type)), texte, type, boutons, parDefaut);
}

}  // namespace tablo

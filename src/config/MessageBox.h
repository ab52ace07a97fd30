#pragma once

#include <string>

namespace tablo {

// Kinds of message box: they choose the icon and the title key ("Dlg-Information" ...).
enum class TypeMessage { Information, Confirmation, Avertissement, Attention, Erreur };

// Button sets and the buttons a box returns.
enum class Boutons { Ok, OkAnnuler, OuiNon, OuiNonAnnuler };
enum class Bouton { Ok, Annuler, Oui, Non };

// Shows a message to the user and returns the button pressed. The main window installs the Qt
// box; the command line prints "title: text" to standard error; tests install a scripted fake.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual Bouton Afficher(const std::string& titre, const std::string& texte, TypeMessage type, Boutons boutons,
                            Bouton parDefaut) = 0;
};

// Prints "title: text" to standard error and answers the default button.
class MessageBoxConsole : public MessageBoxService {
public:
    Bouton Afficher(const std::string& titre, const std::string& texte, TypeMessage, Boutons,
                    Bouton parDefaut) override;
};

MessageBoxService& messageBox();
// Installs a message box (null restores the console one). The caller keeps it alive while installed.
void setMessageBox(MessageBoxService* service);

// Shows `texte` (already translated, UTF-8) under the translated title of its kind.
Bouton ShowMessageBox(const std::string& texte, TypeMessage type, Boutons boutons = Boutons::Ok,
                      Bouton parDefaut = Bouton::Ok);

}  // namespace tablo

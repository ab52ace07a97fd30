/*
 * Runs the start steps in a fixed order: it copies the shipped files into the base, loads the
 * settings and language, creates the folders and installs the program context. Each failure shows
 * its message and returns false. ChargerLangueSansFenetre loads a language without any dialog.
 */
#include "app/Startup.h"

#include <filesystem>

#include "app/BaseFolder.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/ProgramContext.h"

namespace tablo {

namespace fs = std::filesystem;

bool Demarrer(const std::string& base, LanguageChooser& chooser) {
    PeuplerDossierBase(base, DossierPartage());
    // The settings come before the folders because CreerDossiers' failure message goes through
    // Translate, which needs the language that LoadSettings loads.
    if (!LoadSettings(base, chooser)) {
        // Without a language there is no text to say it with: this one stays in English.
        messageBox().Afficher("Tablomatic", "Problem in [OuvertureINI]. Please report.", TypeMessage::Erreur,
                              Boutons::Ok, Bouton::Ok);
        return false;
    }
    if (const auto manquant = CreerDossiers(base)) {
        ShowMessageBox(Remplacer(Translate("Gene-CreateDir"), *manquant), TypeMessage::Erreur);
        return false;
    }
    InstallerContexteProgramme(base);
    return true;
}

void ChargerLangueSansFenetre(const std::string& base) {
    const std::string choisie = LangueChoisie(base);
    // Tries the base's txl folder first, then the shared one, skipping an empty shared folder. In
    // each it tries the chosen language and then English. The first language that loads ends the
    // search; if none does, nothing is loaded and nothing is shown.
    for (const std::string& dossier : {base, DossierPartage()}) {
        if (dossier.empty()) continue;
        const std::string txl = (fs::path(dossier) / "txl").string();
        for (const std::string& nom : {choisie, std::string("English")}) {
            if (ChargerPatchConnu(txl, nom)) return;
        }
    }
}

}  // namespace tablo

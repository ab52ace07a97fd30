#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <iostream>

#include "app/BaseFolder.h"
#include "app/CommandLine.h"
#include "app/formats/FileFormats.h"
#include "app/Memory.h"
#include "app/ProgramIcon.h"
#include "app/Signals.h"
#include "app/Startup.h"
#include "app/dialogs/QtMessageBox.h"
#include "app/dialogs/Splash.h"
#include "app/dialogs/Welcome.h"
#include "app/document/Session.h"
#include "app/window/MainWindow.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "files/SongFile.h"
#include "sound/AlsaErrors.h"

namespace {

// Qt aborts when it finds no display; say what is needed, and what works without one, instead.
bool DisplayAvailable() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    tablo::ReglerMemoire();
    // No sound card is a normal state: the ALSA library must not fill the terminal saying so.
    tablo::InstallerErreursAlsaSilencieuses();
    // The window-less commands run before any GUI object exists, so they work without a display.
    std::vector<std::string> args(argv + 1, argv + argc);
    tablo::DemandeEditeur editeur;
    if (const auto status = tablo::ExecuterLigneDeCommande(args, std::cout, std::cerr, editeur)) return *status;
    if (editeur.conversion) {
        // Drawing needs Qt's fonts but no screen.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const tablo::DemandeConversion& c = *editeur.conversion;
        return tablo::Convert(c.entree, c.sortie, c.options, std::cerr);
    }
    if (!DisplayAvailable()) {
        std::cerr << "tablomatic: the editor needs a display (DISPLAY or WAYLAND_DISPLAY is not set); "
                     "--dump and -o work without one, see --help.\n";
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tablomatic");
    QApplication::setWindowIcon(tablo::ProgramIcon());
    QGuiApplication::setDesktopFileName("tablomatic");  // Wayland matches the window to its menu entry
    tablo::FinSurSignal finSurSignal;
    tablo::QtMessageBox boiteMessages;
    tablo::setMessageBox(&boiteMessages);

    const std::string base = tablo::DossierBaseDuProcessus(editeur.base);
    tablo::ChoixLangueQt choixLangue;
    if (!tablo::Demarrer(base, choixLangue)) return 1;
    // A signal that came while the language was being chosen ends the program here, cleanly.
    if (finSurSignal.Demandee()) {
        tablo::SaveSettings(base);
        return 0;
    }

    // Another instance may own this base folder's backup, open mark and settings.
    tablo::Session session(base);
    tablo::AnnoncerSession(session);

    int status = 0;
    {
        std::unique_ptr<QSplashScreen> splash = tablo::MontrerSplash();
        tablo::MainWindow window(session);
        boiteMessages.setParent(&window);
        window.showMaximized();
        // The first activation runs inside the event loop, so a signal ends its dialogs too.
        QTimer::singleShot(0, &window, [&window, &editeur, &splash, &finSurSignal] {
            splash->finish(&window);
            window.PremiereActivation(editeur.fichier, [&finSurSignal] { return finSurSignal.Demandee(); });
        });
        status = app.exec();
        // Ended by a signal with unsaved changes: they go to the backup, and the open mark stays so
        // that the next start offers it. Otherwise the run ended normally, unless the signal came
        // before the recovery question was answered: the next start asks it again.
        tablo::SongDocument& doc = window.document();
        // Closing the window stores the toolbars; a signal ends the run without closing it.
        if (finSurSignal.Demandee()) window.saveToolbars();
        if (finSurSignal.Demandee() && doc.unsavedChanges() && session.Exclusive() && tablo::reglages().Config.AutoBackup)
            tablo::EcrireFichierPartition(doc.song(), session.CheminSauvegarde());
        else
            session.TerminerNormalement();
        boiteMessages.setParent(nullptr);
    }
    if (session.Exclusive()) tablo::SaveSettings(base);
    tablo::setMessageBox(nullptr);
    return status;
}

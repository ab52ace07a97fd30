#include <QApplication>

#include <iostream>

#include "app/BaseFolder.h"
#include "app/CommandLine.h"
#include "app/ImageExport.h"
#include "app/MainWindow.h"
#include "app/Memory.h"
#include "app/QtMessageBox.h"
#include "app/Signals.h"
#include "app/Startup.h"
#include "app/Welcome.h"
#include "config/MessageBox.h"
#include "config/Settings.h"

int main(int argc, char* argv[]) {
    tablo::ReglerMemoire();
    // The window-less commands run before any GUI object exists, so they work without a display.
    std::vector<std::string> args(argv + 1, argv + argc);
    tablo::DemandeEditeur editeur;
    if (const auto status = tablo::ExecuterLigneDeCommande(args, std::cout, std::cerr, editeur)) return *status;
    if (editeur.image) {
        // Drawing needs Qt's fonts but no screen.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return tablo::ExporterImage(*editeur.image, std::cerr);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tablomatic");
    tablo::FinSurSignal finSurSignal;
    tablo::QtMessageBox boiteMessages;
    tablo::setMessageBox(&boiteMessages);

    const std::string base = tablo::DossierBaseDuProcessus(editeur.base);
    tablo::ChoixLangueQt choixLangue;
    if (!tablo::Demarrer(base, choixLangue)) return 1;

    int status = 0;
    {
        tablo::MainWindow window;
        if (!editeur.fichier.empty()) window.Ouvrir(editeur.fichier);
        window.show();
        status = app.exec();
    }
    tablo::SaveSettings(base);
    tablo::setMessageBox(nullptr);
    return status;
}

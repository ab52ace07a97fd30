#include <QApplication>

#include <iostream>

#include "app/CommandLine.h"
#include "app/MainWindow.h"

int main(int argc, char* argv[]) {
    // The window-less commands run before any GUI object exists, so they work without a display.
    std::vector<std::string> args(argv + 1, argv + argc);
    tablo::DemandeEditeur editeur;
    if (const auto status = tablo::ExecuterLigneDeCommande(args, std::cout, std::cerr, editeur)) return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName("Tablomatic");
    tablo::MainWindow window;
    if (!editeur.fichier.empty()) window.Ouvrir(editeur.fichier);
    window.show();
    return app.exec();
}

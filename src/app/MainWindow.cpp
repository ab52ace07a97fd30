/*
 * Shows a summary of the current song in a window label: its title, its counts of measures and
 * tracks, its tempo, and each track's name and string count. The window registers its song as the
 * program's current song while it exists, and clears that when it is destroyed.
 */
#include "app/MainWindow.h"

#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/ProgramContext.h"
#include "files/SongFile.h"
#include "model/Text.h"

namespace tablo {

namespace {
// The model's text is CP1252, and Qt takes it through UTF-8.
QString VersQString(const std::string& cp1252) { return QString::fromStdString(Cp1252VersUtf8(cp1252)); }
}  // namespace

MainWindow::MainWindow() {
    auto label = std::make_unique<QLabel>();
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setMargin(12);
    resume_ = label.get();
    setCentralWidget(label.release());  // the window takes ownership
    resize(900, 600);
    // Paired with the destructor, which clears the pointer before partition_ goes away.
    DefinirChansonCourante(&partition_);
    Rafraichir();
}

MainWindow::~MainWindow() { DefinirChansonCourante(nullptr); }

bool MainWindow::Ouvrir(const std::string& chemin) {
    const ResultatFichier r = OuvrirPartition(chemin, partition_);
    // The summary is refreshed even when reading failed, before the message box is shown, so the
    // window shows whatever partition_ now holds.
    Rafraichir();
    if (!r.ok) ShowMessageBox(Translate(r.cleMessage), TypeMessage::Erreur);
    return r.ok;
}

void MainWindow::Rafraichir() {
    const QString nom = partition_.NomFichier.empty() ? QString("(new song)") : QString::fromStdString(partition_.NomFichier);
    setWindowTitle("Tablomatic - " + nom);
    QString texte = QString("<h2>%1</h2>").arg(VersQString(partition_.Informations.Title).toHtmlEscaped());
    texte += QString("<p>%1 measures, %2 tracks, tempo %3</p><ul>")
                 .arg(partition_.NbMesures())
                 .arg(partition_.NbPistes())
                 .arg(partition_.Tempo);
    // Tracks are numbered from 1 to NbPistes().
    for (int p = 1; p <= partition_.NbPistes(); ++p) {
        const cPiste& t = *partition_.Piste(p);
        texte += QString("<li>%1 (%2 strings)</li>").arg(VersQString(t.Nom).toHtmlEscaped()).arg(t.NbCordes);
    }
    resume_->setText(texte + "</ul>");
}

}  // namespace tablo

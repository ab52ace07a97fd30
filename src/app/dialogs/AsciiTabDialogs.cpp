/*
 * Two dialogs for text tablature. The export dialog renders one track of the song into an editable
 * box at a chosen column count, then prints or saves whatever the box holds. The import dialog
 * collects text typed, pasted or loaded from a file, plus a duration reading, and Demander returns
 * it as a request without changing the song itself. Both keep their options in the settings as
 * they change and print through the same helper.
 */
#include "app/dialogs/AsciiTabDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <filesystem>

#include "app/commands/FileCommands.h"
#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "files/AtomicFile.h"
#include "model/Partition.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Text blocks for dialogText; each slot number comes with an English fallback.
constexpr const char* kBlocExport = "DLG_EXPA_000";
constexpr const char* kBlocImport = "DLG_IMPA_000";

// The column count's held buttons: every 200 ms from the second repeat, 100 ms after ten, three
// at a time after thirty.
constexpr RepeatSchedule kCadenceColonnes{300, 200, 100, 10, 30, 3};

// The shared text box: no line wrap, a fixed-pitch font and at least 720 by 420 pixels.
QPlainTextEdit* BoiteTexte(QWidget* parent, bool lectureSeule) {
    auto* memo = ParentOwned<QPlainTextEdit>(parent);
    memo->setObjectName("MemoASCII");
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Columns must line up: a fixed-pitch font is what makes text tablature readable.
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setReadOnly(lectureSeule);
    memo->setMinimumSize(720, 420);
    return memo;
}

// Buttons never become default by focus, so Enter in a field does not press them.
QPushButton* NouveauBouton(QWidget* parent, const char* nom, const QString& texte) {
    auto* b = ParentOwned<QPushButton>(parent, texte);
    b->setObjectName(nom);
    b->setAutoDefault(false);
    return b;
}

// Prints the box's lines, one printer line each, in the box's font, pages as they fill.
void ImprimerTexte(QWidget* parent, const QPlainTextEdit& memo, const QString& titre) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titre);
    QPrintDialog dialogue(&printer, parent);
    if (dialogue.exec() != QDialog::Accepted) return;
    QPainter painter;
    // When painting on the printer cannot start, an error shows and nothing prints.
    if (!painter.begin(&printer)) {
        ShowMessageBox(Translate("ASCIIExp-EcritureFichierImpossibleExportAb"), TypeMessage::Erreur);
        return;
    }
    // The box's font is rescaled to the printer's resolution so lines keep their size on paper.
    painter.setFont(QFont(memo.font(), painter.device()));
    const int hauteur = painter.fontMetrics().lineSpacing();
    const QRect page = painter.viewport();
    // drawText places text by its baseline, so the first line starts one line height down.
    int y = hauteur;
    for (const QString& ligne : memo.toPlainText().split('\n')) {
        // A new page starts once the next baseline would pass the printable height.
        if (y > page.height()) {
            printer.newPage();
            y = hauteur;
        }
        painter.drawText(0, y, ligne);
        y += hauteur;
    }
}

}  // namespace

// ------------------------------------------------------------------------------------- export

TFExportASCII::TFExportASCII(const cPartition& song, int piste, CommandHost& host, QWidget* parent)
    : QDialog(parent), song_(song), piste_(piste), host_(host) {
    setObjectName("TFExportASCII");
    setWindowTitle(dialogText(kBlocExport, 1, "ASCII Tablature Export"));
    // The layouts stay owned here until released to the dialog or the enclosing layout.
    auto pile = std::make_unique<QVBoxLayout>();
    memo_ = BoiteTexte(this, false);
    pile->addWidget(memo_);

    auto rangee = std::make_unique<QHBoxLayout>();
    rangee->addWidget(ParentOwned<QLabel>(this, dialogText(kBlocExport, 2, "Columns:")));
    // The field only takes counts within ColonnesASCIIMin..ColonnesASCIIMax.
    nbCol_ = ParentOwned<SpinField>(this, ColonnesASCIIMin, ColonnesASCIIMax);
    nbCol_->setObjectName("NbCol");
    nbCol_->upButton()->setObjectName("CVBUp");
    nbCol_->downButton()->setObjectName("CVBD");
    nbCol_->setRepeatSchedule(kCadenceColonnes);
    nbCol_->edit()->setMaxLength(3);
    // The stored count is clamped in case the settings hold a value out of range.
    nbCol_->setValue(std::clamp(reglages().Config.NbColASCII, ColonnesASCIIMin, ColonnesASCIIMax));
    rangee->addWidget(nbCol_);
    repaginer_ = NouveauBouton(this, "BT_Repaginer", dialogText(kBlocExport, 3, "&Recompute"));
    rangee->addWidget(repaginer_);
    rangee->addStretch();
    auto* imprimer = NouveauBouton(this, "BT_Imprimer", dialogText(kBlocExport, 4, "&Print..."));
    enregistrer_ = NouveauBouton(this, "BT_Enregistrer", dialogText(kBlocExport, 5, "E&xport..."));
    auto* annuler = NouveauBouton(this, "BT_Annuler", dialogText(kBlocExport, 6, "Cancel"));
    // No default button: Enter in the column field applies the count and must not export too.
    for (QPushButton* b : std::initializer_list<QPushButton*>{imprimer, enregistrer_, annuler}) rangee->addWidget(b);
    pile->addLayout(rangee.release());
    setLayout(pile.release());

    connect(repaginer_, &QPushButton::clicked, this, [this] { Repaginer(); });
    // The field's own Enter applies the count rather than exporting.
    connect(nbCol_->edit(), &QLineEdit::returnPressed, this, [this] { Repaginer(); });
    connect(imprimer, &QPushButton::clicked, this, [this] { Imprimer(); });
    connect(enregistrer_, &QPushButton::clicked, this, [this] { Enregistrer(); });
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // The box is filled as soon as the dialog opens.
    Repaginer();
}

void TFExportASCII::Repaginer() {
    // The field's typed text is read, so an entry not yet applied still counts; the bounded count
    // goes back into the field and the settings, and the box is rewritten, losing any hand edits.
    const int colonnes = BornerColonnesASCII(nbCol_->text().toStdString());
    nbCol_->setValue(colonnes);
    reglages().Config.NbColASCII = colonnes;
    memo_->setPlainText(QString::fromStdString(TexteASCII(ExporterASCII(song_, piste_, colonnes))));
}

void TFExportASCII::Enregistrer() {
    std::string chemin = host_.chooseSaveFile(FileKind::AsciiTab, defaultFileName(song_, FileKind::AsciiTab));
    // An empty path means the save dialog was cancelled.
    if (chemin.empty()) return;
    // A name without extension gets ".tab": "song" becomes "song.tab".
    if (!std::filesystem::path(chemin).has_extension()) chemin += ".tab";
    // The overwrite check runs after the extension is added, so it asks about the final name.
    if (!confirmOverwrite(chemin)) return;
    std::vector<std::string> lignes;
    for (const QString& l : memo_->toPlainText().split('\n')) lignes.push_back(l.toStdString());
    // Text ending in a newline splits into a trailing empty string, which is dropped: "a\nb\n"
    // gives "a" and "b".
    if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
    if (!writeAsciiTab(lignes, chemin)) {
        ShowMessageBox(Translate("ASCIIExp-EcritureFichierImpossibleExportAb"), TypeMessage::Erreur);
        return;
    }
    // The dialog closes only after the file was written.
    accept();
}

void TFExportASCII::Imprimer() {
    // The title is stored in Cp1252 and converted to UTF-8 for the document name.
    ImprimerTexte(this, *memo_, QString::fromStdString(Cp1252VersUtf8(song_.Informations.Title)));
}

// ------------------------------------------------------------------------------------- import

TFImportASCII::TFImportASCII(QWidget* parent) : QDialog(parent) {
    setObjectName("TFImportASCII");
    setWindowTitle(dialogText(kBlocImport, 1, "ASCII Tablature Import"));
    auto pile = std::make_unique<QVBoxLayout>();
    memo_ = BoiteTexte(this, false);
    // The filter turns Enter in the box into "Import".
    memo_->installEventFilter(this);
    pile->addWidget(memo_);

    auto options = std::make_unique<QHBoxLayout>();
    auto* ouvrir = NouveauBouton(this, "BT_Ouvrir", dialogText(kBlocImport, 3, "&Open..."));
    auto* imprimer = NouveauBouton(this, "BT_Imprimer", dialogText(kBlocImport, 4, "&Print..."));
    options->addWidget(ouvrir);
    options->addWidget(imprimer);
    options->addSpacing(16);
    options->addWidget(ParentOwned<QLabel>(this, dialogText(kBlocImport, 5, "Durations:")));
    typeImport_ = ParentOwned<QComboBox>(this);
    typeImport_->setObjectName("TypeImport");
    // Five reading modes at slots 6 to 10; the index is cast to DureesImport in Demande.
    const char* modes[] = {"variable", "half notes", "quarter notes", "eighth notes", "sixteenth notes"};
    for (int i = 0; i < 5; ++i) typeImport_->addItem(dialogText(kBlocImport, 6 + i, modes[i]));
    options->addWidget(typeImport_);
    options->addWidget(ParentOwned<QLabel>(this, dialogText(kBlocImport, 11, "Dashes for a quarter note:")));
    nbTirets_ = ParentOwned<QComboBox>(this);
    nbTirets_->setObjectName("NbTirets");
    // Items 1 to 8, so the index is the count minus one.
    for (int i = 1; i <= 8; ++i) nbTirets_->addItem(QString::number(i));
    options->addWidget(nbTirets_);
    options->addStretch();
    pile->addLayout(options.release());

    auto bas = std::make_unique<QHBoxLayout>();
    auto* info = ParentOwned<QLabel>(this, dialogText(kBlocImport, 12, "Note: the import replaces the current track"));
    info->setObjectName("InfoImp");
    bas->addWidget(info);
    bas->addStretch();
    importer_ = NouveauBouton(this, "BT_Importer", dialogText(kBlocImport, 13, "&Import"));
    importer_->setDefault(true);
    auto* annuler = NouveauBouton(this, "BT_Annuler", dialogText(kBlocImport, 14, "Cancel"));
    bas->addWidget(importer_);
    bas->addWidget(annuler);
    pile->addLayout(bas.release());
    setLayout(pile.release());

    const cConfig& config = reglages().Config;
    // Stored indexes are clamped to the combo boxes' ranges.
    typeImport_->setCurrentIndex(std::clamp(config.TypeImport, 0, 4));
    nbTirets_->setCurrentIndex(std::clamp(config.NbTirets, 0, 7));
    // Called before the signal is connected, so the starting mode enables the dashes and is stored
    // once.
    ModeChange();
    connect(typeImport_, &QComboBox::currentIndexChanged, this, [this] { ModeChange(); });
    connect(nbTirets_, &QComboBox::currentIndexChanged, this, [this](int i) { reglages().Config.NbTirets = i; });
    connect(ouvrir, &QPushButton::clicked, this, [this] { Ouvrir(); });
    connect(imprimer, &QPushButton::clicked, this, [this] { Imprimer(); });
    connect(importer_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    memo_->setFocus();
}

void TFImportASCII::ModeChange() {
    reglages().Config.TypeImport = typeImport_->currentIndex();
    // The dash count only applies to the variable mode, index 0.
    nbTirets_->setEnabled(typeImport_->currentIndex() == 0);
}

// Enter in the box presses "Import", as in a one-line field; Shift+Enter still breaks a line.
bool TFImportASCII::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memo_ && event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // Plain Enter or the pad's Enter, without Shift.
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
            !(touche->modifiers() & Qt::ShiftModifier)) {
            // Clicking the button takes the same path as a mouse press, which accepts the dialog.
            importer_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFImportASCII::Ouvrir() {
    // Both lower- and upper-case extensions are listed, and an all-files entry.
    const QString filtre = QString::fromStdString(Translate("Fichier-ASCII")) + " (*.tab *.txt *.TAB *.TXT);;" +
                           QString::fromStdString(Translate("Fichier-TousLesFichiers")) + " (*)";
    const QString chemin = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(reglages().Config.Repertoire), filtre);
    if (chemin.isEmpty()) return;
    std::vector<std::uint8_t> octets;
    // A read failure shows an error and leaves the box as it was.
    if (!LireFichier(chemin.toStdString(), octets)) {
        ShowMessageBox(Translate("ASCIIImp-AccesFicImpossibleImportationAb"), TypeMessage::Erreur);
        return;
    }
    // The file's bytes are turned into UTF-8 text before filling the box.
    memo_->setPlainText(QString::fromStdString(TexteFichierEnUtf8(std::string(octets.begin(), octets.end()))));
    // The bare file name is kept for the title and as the print document's name.
    fichier_ = QFileInfo(chemin).fileName();
    setWindowTitle(dialogText(kBlocImport, 1, "ASCII Tablature Import") + " - " + fichier_);
}

void TFImportASCII::Imprimer() { ImprimerTexte(this, *memo_, fichier_); }

AsciiImportRequest TFImportASCII::Demande() const {
    return {memo_->toPlainText().toStdString(),
            OptionsImportASCII{static_cast<DureesImport>(typeImport_->currentIndex()), nbTirets_->currentIndex() + 1}};
}

std::optional<AsciiImportRequest> TFImportASCII::Demander(QWidget* parent) {
    TFImportASCII dialogue(parent);
    // The request is read after exec while the dialog still lives on the stack.
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.Demande();
}

}  // namespace tablo

/*
 * A scale dialog listing 12 roots and the scales read from a file. It draws the chosen scale as a
 * picture and as note buttons, plays it, and runs a finder over a range of measures of the
 * cursor's track. A change in either list calls showChoice, which rebuilds affichee_ (read by
 * reference by the picture widget), updates the note buttons and passes the scale to the host.
 * gammes_ stays empty until loadScales fills it. exec runs activate first, which respells the
 * roots for the key and restores the listen state. Finder results are kept in resultats_ in the
 * same order as the list rows.
 */
#include "app/dialogs/ScalesDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/document/SongDocument.h"
#include "app/window/ParentOwned.h"
#include "config/Config.h"
#include "config/Settings.h"
#include "display/QtCanvas.h"
#include "display/ScalePicture.h"
#include "tools/Chord.h"

namespace tablo {

namespace {

constexpr std::string_view kBlock = "DLG400_SCALES_000";

QString Texte(int slot, std::string_view defaut) { return dialogText(kBlock, slot, defaut); }

// `Img`: the scale's notes along the line of semitones, drawn through the canvas layer.
class ImageGamme : public QWidget {
public:
    // Holds a reference to the dialog's affichee_, so each repaint shows whatever showChoice last
    // stored.
    ImageGamme(const GammeAffichee& gamme, QWidget* parent) : QWidget(parent), gamme_(gamme) {
        setFixedSize(LargeurImageGamme, HauteurImageGamme);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Drawn off screen at the device pixel ratio, then copied onto the widget.
        QtCanvas canvas(LargeurImageGamme, HauteurImageGamme, devicePixelRatioF());
        DessinerImageGamme(canvas, gamme_.Notes);
        QPainter p(this);
        p.drawImage(QPointF(0, 0), *canvas.image());
    }

private:
    const GammeAffichee& gamme_;
};

}  // namespace

TFScales::TFScales(SongDocument& doc, ScalesHost host, QWidget* parent)
    : QDialog(parent), doc_(doc), host_(std::move(host)) {
    setObjectName("TFScales");
    auto grille = std::make_unique<QGridLayout>();
    rootLabel_ = ParentOwned<QLabel>(this);
    scaleLabel_ = ParentOwned<QLabel>(this);
    roots_ = ParentOwned<QListWidget>(this);
    roots_->setObjectName("ListTonique");
    roots_->setFixedWidth(64);
    // Starts with the spelling respell gives when flats() is false; activate respells the names
    // later.
    for (int r = 0; r < 12; ++r) roots_->addItem(QString::fromUtf8(NomNote(r, true)));
    scaleList_ = ParentOwned<QListWidget>(this);
    scaleList_->setObjectName("ListGamme");
    scaleList_->setMinimumWidth(230);
    picture_ = ParentOwned<ImageGamme>(this, affichee_);
    picture_->setObjectName("Img");

    auto ligneNotes = std::make_unique<QHBoxLayout>();
    ligneNotes->setSpacing(2);
    for (size_t k = 0; k < notes_.size(); ++k) {
        QPushButton* b = ParentOwned<QPushButton>(this);
        // Pads the number to two digits, so k = 0 gives "Dg01" and k = 11 gives "Dg12".
        b->setObjectName(QString("Dg%1").arg(k + 1, 2, 10, QChar('0')));
        b->setFixedWidth(34);
        b->setFocusPolicy(Qt::NoFocus);
        // A note sounds as soon as its button goes down.
        connect(b, &QPushButton::pressed, this, [this, k] {
            // Plays the k-th pitch of the current root and scale on its own; buttons past the
            // scale's length do nothing.
            if (k < affichee_.Notes.size() && host_.play) host_.play({HauteursGamme(root(), gammes_[static_cast<size_t>(scale())])[k]});
        });
        notes_[k] = b;
        ligneNotes->addWidget(b);
    }
    ligneNotes->addStretch(1);
    listen_ = ParentOwned<QToolButton>(this);
    listen_->setObjectName("BoutonSon");
    listen_->setCheckable(true);
    listen_->setText(QString::fromUtf8("\u266B"));
    // Pressing the button plays the whole scale; releasing it asks the host to stop.
    connect(listen_, &QToolButton::toggled, this, [this](bool down) {
        if (down) playScale();
        else if (host_.stop) host_.stop();
    });
    ligneNotes->addWidget(listen_);

    finderToggle_ = ParentOwned<QPushButton>(this);
    finderToggle_->setObjectName("BT_ScaleFinder");
    finderToggle_->setCheckable(true);
    connect(finderToggle_, &QPushButton::toggled, this, [this](bool open) { setFinderOpen(open); });

    // The finder panel.
    finderPanel_ = ParentOwned<QWidget>(this);
    auto panneau = std::make_unique<QGridLayout>();
    panneau->setContentsMargins(0, 0, 0, 0);
    fromLabel_ = ParentOwned<QLabel>(finderPanel_);
    toLabel_ = ParentOwned<QLabel>(finderPanel_);
    from_ = ParentOwned<QSpinBox>(finderPanel_);
    from_->setObjectName("Ed_RechFrom");
    to_ = ParentOwned<QSpinBox>(finderPanel_);
    to_->setObjectName("Ed_RechTo");
    analyse_ = ParentOwned<QPushButton>(finderPanel_);
    analyse_->setObjectName("BT_Analyse");
    connect(analyse_, &QPushButton::clicked, this, [this] { runFinder(from_->value(), to_->value()); });
    results_ = ParentOwned<QListWidget>(finderPanel_);
    results_->setObjectName("List_ScaleFinder");
    results_->setMinimumHeight(140);
    // The row index works directly on resultats_ because runFinder fills both in the same order.
    connect(results_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(resultats_.size()))
            choose(resultats_[static_cast<size_t>(row)].Racine, resultats_[static_cast<size_t>(row)].Gamme);
    });
    progress_ = ParentOwned<QProgressBar>(finderPanel_);
    progress_->setTextVisible(false);
    progress_->setMaximumHeight(8);
    auto plage = std::make_unique<QHBoxLayout>();
    plage->addWidget(fromLabel_);
    plage->addWidget(from_);
    plage->addWidget(toLabel_);
    plage->addWidget(to_);
    plage->addStretch(1);
    plage->addWidget(analyse_);
    panneau->addLayout(plage.release(), 0, 0);
    panneau->addWidget(results_, 1, 0);
    panneau->addWidget(progress_, 2, 0);
    finderPanel_->setLayout(panneau.release());
    // The panel stays hidden until the toggle opens it.
    finderPanel_->hide();

    close_ = ParentOwned<QPushButton>(this);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    grille->addWidget(rootLabel_, 0, 0);
    grille->addWidget(scaleLabel_, 0, 1);
    grille->addWidget(roots_, 1, 0, 2, 1);
    grille->addWidget(scaleList_, 1, 1);
    grille->addWidget(picture_, 1, 2, Qt::AlignTop);
    grille->addLayout(ligneNotes.release(), 2, 1, 1, 2);
    auto bas = std::make_unique<QHBoxLayout>();
    bas->addWidget(finderToggle_);
    bas->addStretch(1);
    bas->addWidget(close_);
    grille->addLayout(bas.release(), 3, 0, 1, 3);
    grille->addWidget(finderPanel_, 4, 0, 1, 3);
    // A fixed-size constraint makes the window grow and shrink as the finder panel shows or hides.
    grille->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(grille.release());

    // These are connected before row 0 is set, so that call already runs showChoice, which shows
    // nothing while no scales are loaded.
    connect(roots_, &QListWidget::currentRowChanged, this, [this] { showChoice(); });
    connect(scaleList_, &QListWidget::currentRowChanged, this, [this] { showChoice(); });
    roots_->setCurrentRow(0);
    applyTexts();
}

TFScales::~TFScales() = default;

void TFScales::applyTexts() {
    setWindowTitle(Texte(1, "Scales"));
    for (QPushButton* b : notes_) b->setToolTip(Texte(2, "Listen"));
    listen_->setToolTip(Texte(2, "Listen"));
    // The caption depends on whether the panel is visible, which is why setFinderOpen calls this
    // after changing it.
    finderToggle_->setText(finderPanel_->isVisible() ? Texte(10, "Scale Finder   <<") : Texte(3, "Scale Finder   >>"));
    fromLabel_->setText(Texte(4, "Analyse from Bar:"));
    toLabel_->setText(Texte(5, "to"));
    analyse_->setText(Texte(6, "Find!"));
    close_->setText(Texte(7, "&Close"));
    rootLabel_->setText(Texte(8, "Root"));
    scaleLabel_->setText(Texte(9, "Scale"));
}

void TFScales::loadScales(const std::string& path) {
    // The row is saved before the list is cleared so it can be restored after the reload.
    const int rang = scaleList_->currentRow();
    gammes_ = ChargerGammes(path);
    // Old finder results refer to the previous scale list, so they are dropped.
    resultats_.clear();
    results_->clear();
    // Signals are blocked during the refill so showChoice runs once, at the end, rather than for
    // each row.
    const QSignalBlocker bloque(scaleList_);
    scaleList_->clear();
    for (const Gamme& g : gammes_) scaleList_->addItem(QString::fromStdString(g.Nom));
    // The same place in the list: the other language's file lists the same scales in order.
    if (rang >= 0 && rang < scaleList_->count()) scaleList_->setCurrentRow(rang);
    showChoice();
}

bool TFScales::flats() const {
    const cMesure* m = doc_.song().Mesure(1);
    // A negative key signature in measure 1 selects flats; a song without measure 1 uses sharps.
    return m && m->Tonalite < 0;
}

void TFScales::respell() {
    for (int r = 0; r < 12; ++r) roots_->item(r)->setText(QString::fromUtf8(NomNote(r, !flats())));
}

// The root reads as 0 when nothing is selected, while scale() can return -1.
int TFScales::root() const { return std::max(roots_->currentRow(), 0); }
int TFScales::scale() const { return scaleList_->currentRow(); }

void TFScales::choose(int racine, int gamme) {
    // Both lists are blocked so setting two rows runs showChoice once instead of twice.
    const QSignalBlocker a(roots_), b(scaleList_);
    roots_->setCurrentRow(racine);
    scaleList_->setCurrentRow(gamme);
    showChoice();
}

void TFScales::showChoice() {
    const int j = scale();
    // With no valid scale, the buttons are hidden and the host is sent the empty scale.
    if (j < 0 || j >= static_cast<int>(gammes_.size())) {
        affichee_ = {};
        for (QPushButton* b : notes_) b->hide();
        picture_->update();
        if (host_.show) host_.show(affichee_);
        return;
    }
    const Gamme& g = gammes_[static_cast<size_t>(j)];
    affichee_.Notes = NotesGamme(root(), g, flats());
    affichee_.Touches = TouchesGamme(affichee_.Notes);
    for (size_t k = 0; k < notes_.size(); ++k) {
        notes_[k]->setVisible(k < affichee_.Notes.size());
        if (k < affichee_.Notes.size()) notes_[k]->setText(QString::fromStdString(affichee_.Notes[k].Nom));
    }
    picture_->update();
    if (host_.show) host_.show(affichee_);
    // While listen is down, every new choice plays at once.
    if (listen_->isChecked()) playScale();
}

void TFScales::playScale() {
    const int j = scale();
    if (j < 0 || j >= static_cast<int>(gammes_.size()) || !host_.play) return;
    host_.play(HauteursGamme(root(), gammes_[static_cast<size_t>(j)]));
}

void TFScales::activate() {
    respell();
    if (host_.activated) host_.activated();
    {
        // Restoring the saved state with signals blocked avoids starting playback here; showChoice
        // then plays it if the button is checked.
        const QSignalBlocker bloque(listen_);
        listen_->setChecked(reglages().Config.EcouterGamme);
    }
    showChoice();
}

int TFScales::exec() {
    activate();
    const int resultat = QDialog::exec();
    reglages().Config.EcouterGamme = listen_->isChecked();
    // Unchecking emits toggled, which closes the finder panel for the next time the dialog opens.
    finderToggle_->setChecked(false);
    return resultat;
}

void TFScales::setFinderOpen(bool open) {
    if (open) {
        results_->clear();
        resultats_.clear();
        // The range is at least 1, so a song with no measures still gets the range 1 to 1.
        const int n = std::max(doc_.song().NbMesures(), 1);
        from_->setRange(1, n);
        to_->setRange(1, n);
        from_->setValue(1);
        to_->setValue(n);
        progress_->setValue(0);
    }
    {
        // Blocked so calling this from code does not re-enter through the toggle's toggled signal.
        const QSignalBlocker bloque(finderToggle_);
        finderToggle_->setChecked(open);
    }
    finderPanel_->setVisible(open);
    applyTexts();
    adjustSize();
}

void TFScales::runFinder(int from, int to) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Twelve steps per scale, one per root; for example, 30 scales give a maximum of 360.
    progress_->setRange(0, std::max(12 * static_cast<int>(gammes_.size()), 1));
    resultats_ = ChercherGammes(doc_.song(), doc_.song().Curseur.Piste, from, to, gammes_, [this](int fait, int) {
        // The bar moves only every 12 steps, once per finished scale.
        if (fait % 12 == 0) progress_->setValue(fait);
    });
    progress_->setValue(progress_->maximum());
    // Blocked so filling the list selects no row and calls no choose.
    const QSignalBlocker bloque(results_);
    results_->clear();
    for (const ResultatGamme& r : resultats_) results_->addItem(QString::fromStdString(TexteResultat(r, gammes_, flats())));
    QApplication::restoreOverrideCursor();
}

}  // namespace tablo

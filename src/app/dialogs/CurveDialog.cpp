/*
 * Builds the bend and tremolo-bar curve dialog: a row of kind buttons beside an amount list, a
 * drawing area, Clear and Play, then OK and Cancel. Every control edits the one BendCurve the
 * dialog holds. CurveArea keeps a reference to that curve, draws it on each paint and passes
 * clicks to it, and it repaints only when the curve reports a change. The kind buttons sit in a
 * non-exclusive group, and ChoisirGenre enforces one-at-a-time by hand so that a pressed kind can
 * also be released to kind 0. Demander runs the dialog and returns the curve's result only on OK.
 */
#include "app/dialogs/CurveDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/FormDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "display/CurveEditor.h"
#include "display/QtCanvas.h"

namespace tablo {

namespace {

// The tremolo dialog reads only its title, prompt and kind captions from its own block. The area
// label, duration, Clear, Play, "Full" and the Play warning come from the bend block in both
// dialogs.
constexpr const char* kBlocBend = "DLG300_BEND_000";
constexpr const char* kBlocBarre = "DLG400_TREMOLOBAR_000";

// Captions of the kinds 1..11 and where their text stands in the language blocks.
struct TexteGenre {
    const char* bloc;
    int slot;
    const char* defaut;
    const char* nom;
};
// Indexed by kind minus one. Kinds 1 to 5 are bends, read from slots 7 to 11 of the bend block,
// and kinds 6 to 11 are tremolo-bar models, read from slots 3 to 8. For example, kind 7 reads
// Genres[6], which is slot 4 of the tremolo block with fallback "Dive". The `nom` field becomes
// the button's object name.
constexpr TexteGenre Genres[] = {
    {kBlocBend, 7, "Bend", "Model_Bend"},
    {kBlocBend, 8, "Bend/Release", "Model_BendRelease"},
    {kBlocBend, 9, "Bend/Release/Bend", "Model_BendReleaseBend"},
    {kBlocBend, 10, "PreBend", "Model_PreBend"},
    {kBlocBend, 11, "PreBend/Release", "Model_PreBendRelease"},
    {kBlocBarre, 3, "Dip", "Model_Dip"},
    {kBlocBarre, 4, "Dive", "Model_Dive"},
    {kBlocBarre, 5, "Release (up)", "Model_ReleaseUp"},
    {kBlocBarre, 6, "Inverted Dip", "Model_InvertedDip"},
    {kBlocBarre, 7, "Return", "Model_Return"},
    {kBlocBarre, 8, "Release (down)", "Model_ReleaseDown"},
};

// Left and right map directly; any other button, including extra mouse buttons, counts as the
// middle one.
BendCurve::Bouton BoutonDe(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return BendCurve::Bouton::Gauche;
    return b == Qt::RightButton ? BendCurve::Bouton::Droit : BendCurve::Bouton::Milieu;
}

}  // namespace

// The fixed size policy keeps the widget exactly at the editor's size. Suppressing the context
// menu lets a right click reach mousePressEvent as an ordinary click.
CurveArea::CurveArea(BendCurve& courbe, QWidget* parent) : QWidget(parent), courbe_(courbe) {
    setObjectName("PaintBox_Dessin");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// The size comes from the curve's type alone; minimumSizeHint returns the same value, so the
// layout cannot shrink the area.
QSize CurveArea::sizeHint() const {
    const Size s = TailleEditeurCourbe(courbe_.type());
    return {s.width, s.height};
}

void CurveArea::paintEvent(QPaintEvent*) {
    // Drawn off screen first, so a redraw after a click never shows a half-drawn grid.
    const Size s = TailleEditeurCourbe(courbe_.type());
    // The off-screen canvas is created at the widget's device pixel ratio, then copied whole onto
    // the screen canvas.
    QtCanvas image(s.width, s.height, devicePixelRatioF());
    DessinerEditeurCourbe(image, courbe_);
    QPainter painter(this);
    QtCanvas ecran(painter);
    ecran.copyImage(image, {0, 0, s.width, s.height}, {0, 0});
}

// A repaint is scheduled only when Cliquer reports that the click changed the curve.
void CurveArea::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (courbe_.Cliquer(p.x(), p.y(), BoutonDe(event->button()))) update();
}

// Builds the dialog top to bottom. Widgets are parented to the dialog through ParentOwned, and
// each sub-layout is released to the column, which the dialog takes over at setLayout.
TFEffetCourbe::TFEffetCourbe(BendCurve::Type type, const cEffet_Bend* actuel, double longueur, Ecoute ecouter,
                             QWidget* parent)
    : QDialog(parent), courbe_(type, actuel), ecouter_(std::move(ecouter)) {
    const bool barre = type == BendCurve::Type::TremoloBar;
    setObjectName(barre ? "TFEffetTremoloBar" : "TFEffetBend");
    setWindowTitle(barre ? dialogText(kBlocBarre, 1, "Tremolo Bar") : dialogText(kBlocBend, 1, "Bend Type"));
    auto colonne = std::make_unique<QVBoxLayout>();

    colonne->addWidget(ParentOwned<QLabel>(this, barre ? dialogText(kBlocBarre, 2, "Select the Tremolo Bar type :")
                                                        : dialogText(kBlocBend, 2, "Select the bend type :")));
    auto ligneGenres = std::make_unique<QHBoxLayout>();
    genres_ = ParentOwned<QButtonGroup>(this);
    genres_->setExclusive(false);  // the pressed kind may be released, leaving none
    // A button is made only for kinds in the curve's range, and each button's id in the group is
    // its kind number. Genres[g - 1] needs GenreMin to be at least 1 and GenreMax at most 11.
    for (int g = courbe_.GenreMin(); g <= courbe_.GenreMax(); ++g) {
        const TexteGenre& t = Genres[g - 1];
        auto* b = ParentOwned<QToolButton>(this);
        b->setObjectName(t.nom);
        b->setText(dialogText(t.bloc, t.slot, t.defaut));
        b->setCheckable(true);
        b->setChecked(g == courbe_.Genre());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        genres_->addButton(b, g);
        ligneGenres->addWidget(b);
    }
    ligneGenres->addStretch();
    // idToggled fires both when a button goes down and when it comes up; `enfonce` tells which.
    connect(genres_, &QButtonGroup::idToggled, this, [this](int id, bool enfonce) { ChoisirGenre(id, enfonce); });

    valeurs_ = ParentOwned<QComboBox>(this);
    valeurs_->setObjectName("ValueList");
    // Amount captions are shown as they are, except "Full", which alone is looked up in the
    // language.
    for (std::string_view t : TextesValeurs(type))
        valeurs_->addItem(t == "Full" ? dialogText(kBlocBend, 13, "Full") : QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    valeurs_->setCurrentIndex(courbe_.IndexValeur());
    // activated fires only on a user's choice, not on the setCurrentIndex above, so building the
    // list leaves the curve untouched. zone_ is assigned below, before any user can choose.
    connect(valeurs_, &QComboBox::activated, this, [this](int index) {
        courbe_.ChoisirIndexValeur(index);
        zone_->update();
    });
    ligneGenres->addWidget(valeurs_);
    colonne->addLayout(ligneGenres.release());

    colonne->addWidget(ParentOwned<QLabel>(
        this, dialogText(kBlocBend, 3, "Click to add or remove some points (right click = vibratos) :")));
    zone_ = ParentOwned<CurveArea>(this, courbe_);
    colonne->addWidget(zone_);
    // For example, a length of 1.5 shows as "Note duration = 1.500".
    auto* duree = ParentOwned<QLabel>(this, dialogText(kBlocBend, 4, "Note duration =") + " " +
                                                QString::asprintf("%.3f", longueur));
    duree->setObjectName("Duree");
    auto ligneZone = std::make_unique<QHBoxLayout>();
    ligneZone->addWidget(duree);
    ligneZone->addStretch();
    auto* effacer = ParentOwned<QPushButton>(this, dialogText(kBlocBend, 5, "Clear"));
    effacer->setObjectName("BT_Clear");
    connect(effacer, &QPushButton::clicked, this, [this] { Effacer(); });
    auto* jouer = ParentOwned<QPushButton>(this, dialogText(kBlocBend, 6, "Play"));
    jouer->setObjectName("BT_Play");
    connect(jouer, &QPushButton::clicked, this, [this] { Jouer(); });
    // With auto-default off, focusing Clear or Play does not make it the default button, so Enter
    // still means OK.
    for (QPushButton* b : {effacer, jouer}) {
        b->setAutoDefault(false);
        ligneZone->addWidget(b);
    }
    colonne->addLayout(ligneZone.release());

    auto* boutons = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons->button(QDialogButtonBox::Ok)->setText(dialogText("DLG_000", 1, "&OK"));
    boutons->button(QDialogButtonBox::Ok)->setObjectName("BT_OK");
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    boutons->button(QDialogButtonBox::Cancel)->setText(dialogText("DLG_000", 2, "&Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    colonne->addWidget(boutons);
    // The dialog takes its contents' size and cannot be resized.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(colonne.release());
}

// When a button goes down, every other checked button is released with the group's signals
// blocked, so those releases do not re-enter this method. The new kind is then set. When a button
// comes up, the kind drops to 0 only if the released button is the curve's current kind.
void TFEffetCourbe::ChoisirGenre(int genre, bool enfonce) {
    if (enfonce) {
        // One kind down at a time: the others come up without redrawing in between.
        for (QAbstractButton* b : genres_->buttons())
            if (genres_->id(b) != genre && b->isChecked()) {
                const QSignalBlocker bloque(genres_);
                b->setChecked(false);
            }
        courbe_.ChoisirGenre(genre);
    } else if (courbe_.Genre() == genre) {
        courbe_.ChoisirGenre(0);
    }
    zone_->update();
}

void TFEffetCourbe::Effacer() {
    // Blocking the group keeps the unchecks from calling ChoisirGenre once per button; the curve's
    // own Effacer does the reset.
    const QSignalBlocker bloque(genres_);
    for (QAbstractButton* b : genres_->buttons()) b->setChecked(false);
    courbe_.Effacer();
    zone_->update();
}

void TFEffetCourbe::Jouer() {
    // Nothing happens without a listener or when it answers true. Only a false answer shows the
    // warning.
    if (!ecouter_ || ecouter_(courbe_.Resultat())) return;
    ShowMessageBox(dialogText(kBlocBend, 12, "This port plays bends of one tone at most: this curve cannot be played.")
                       .toStdString(),
                   TypeMessage::Attention);
}

std::optional<cEffet_Bend> TFEffetCourbe::Demander() {
    const bool accepte = exec() == QDialog::Accepted;
    // Without a window manager nobody gives the keyboard back to the window after a dialog.
    if (parentWidget()) parentWidget()->activateWindow();
    if (!accepte) return std::nullopt;
    return courbe_.Resultat();
}

}  // namespace tablo

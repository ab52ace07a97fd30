/*
 * A chord editing dialog: selectors and degree boxes build a chord, a page of thumbnails shows the
 * fingerings found for it, a grid editor changes the drawn diagram, and three chord lists (used,
 * library, on top) can be loaded from, with a hover preview. Every control action goes through
 * Changer, which applies one change to the shared ModeleDiagramme, redraws every control from the
 * model with Afficher, and sends the notes to the listen callback when the frets changed. The
 * thumbnail list and the grid editor only read the model and emit signals; the dialog applies
 * them. The constructor must build all widgets before Relier and NommerControles touch their
 * pointers, and must open the chord before the first Afficher.
 */
#include "app/dialogs/ChordDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/dialogs/FormDialog.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "display/ChordDiagram.h"
#include "display/QtCanvas.h"
#include "model/Text.h"

namespace tablo {

namespace {

// The dialog's texts in its language block (the patches describe the slots above the block).
constexpr std::string_view kBloc = "DLG_CHORD_000";
// Slot numbers in the kBloc language block: SlotTitre is 1 and the next ones count up to
// SlotLibrairie = 19, then 20 to 24 are skipped, so SlotDessus restarts at 25 and SlotRenversement
// ends at 37.
enum Slot : int {
    SlotTitre = 1, SlotRacine, SlotType, SlotExtension, SlotAlterations, SlotInversion, SlotBasse, SlotTons,
    SlotRecherche, SlotSimple, SlotMoyen, SlotTout, SlotTrouves, SlotOmissions, SlotDiagramme, SlotNoms, SlotNom,
    SlotUtilises, SlotLibrairie,  // slots 20-24 are the list messages
    SlotDessus = 25, SlotUtiliser, SlotDoigtes, SlotEcouter, SlotEffacer, SlotAjouter, SlotSupprimer, SlotRemplacer,
    SlotMonter, SlotDescendre, SlotUtilisateur, SlotFondamentale, SlotRenversement,
};

// Each call pairs a slot of the dialog's block with its English default text.
QString Texte(int slot, const char* defaut) { return dialogText(kBloc, slot, defaut); }
// Model strings are held in CP1252 and go through UTF-8 on their way to Qt; QUtf is for text that
// is already UTF-8, with its size passed so no terminating null is needed.
QString QCp(const std::string& cp1252) { return QString::fromStdString(Cp1252VersUtf8(cp1252)); }
QString QUtf(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The items' order is their meaning: the selectors are read back with currentIndex, so position 0
// is the first text given.
QComboBox* Liste(QWidget* parent, std::initializer_list<const char*> elements) {
    auto* c = new QComboBox(parent);
    for (const char* e : elements) c->addItem(e);
    return c;
}

// The text of a finger value: "T" for the thumb, the finger's number, "-" for none, "?" unset.
QString TexteDoigt(int v) {
    // Any other value shows "-" unless it equals DoigteNonDefini, which shows "?"; so a negative
    // value or one above 4 reads as no finger.
    if (v == 0) return "T";
    if (v >= 1 && v <= 4) return QString::number(v);
    return v == cDiagramme::DoigteNonDefini ? "?" : "-";
}

// A list entry: the chord's name and its frets from the lowest string, "x" for a silent one.
QString Ligne(const cDiagramme& d, int nbCordes) {
    // Frets are written from the highest-numbered string down to string 1; for strings 6..1 at
    // -1,3,2,0,1,0 and name "C" the line is "C   x32010".
    QString frettes;
    bool large = false;
    // One fret of 10 or more puts a space between every fret, so "1 0" and "10" can't be confused.
    for (int s = 1; s <= nbCordes; ++s) large |= d.Frette(s) > 9;
    for (int s = nbCordes; s >= 1; --s) {
        if (large && s != nbCordes) frettes += ' ';
        frettes += d.Frette(s) < 0 ? QString("x") : QString::number(d.Frette(s));
    }
    const QString nom = QCp(d.Nom());
    // An unnamed chord still gets a visible "?" in front of its frets.
    return (nom.isEmpty() ? QString("?") : nom) + "   " + frettes;
}

}  // namespace

// ---------------------------------------------------------------- found fingerings

ListeVignettes::ListeVignettes(const ModeleDiagramme& modele, int nbCordes, QWidget* parent)
    : QWidget(parent), modele_(modele), nbCordes_(std::clamp(nbCordes, 1, MaxCordes)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// One 50 × 37 cell per thumbnail, the same size as the click rectangle in mousePressEvent, plus a
// small margin.
QSize ListeVignettes::sizeHint() const { return {50 * VignettesParLigne + 14, 10 + 37 * Rangees}; }

// Returns the first index of the page that holds the current fingering; with no current fingering
// (negative) it uses page 0. If a page held 8 thumbnails and Courant were 11, the page would start
// at 8.
int ListeVignettes::Premier() const {
    const int page = VignettesParLigne * Rangees;
    return std::max(modele_.Courant(), 0) / page * page;
}

// Draws only the current page of found fingerings; the current one gets a light blue box painted
// before its diagram so the diagram stays on top.
void ListeVignettes::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QtCanvas canvas(p);
    const auto& trouves = modele_.Trouves();
    const int premier = Premier();
    // The last page can be short: the end is capped at the number found.
    const int fin = std::min(static_cast<int>(trouves.size()), premier + VignettesParLigne * Rangees);
    OptionsDiagramme o;
    o.Style = 3;
    o.NbCordes = nbCordes_;
    o.Doigtes = true;
    for (int i = premier; i < fin; ++i) {
        const Point pt = PlaceVignette(i, premier);
        if (i == modele_.Courant()) p.fillRect(pt.x - 12, pt.y - 7, 48, 36, QColor(0xcc, 0xe0, 0xff));
        DessinerDiagramme(trouves[static_cast<size_t>(i)], canvas, pt.x, pt.y, o);
    }
}

// Hit-tests the same page range with the same 50 × 37 cells as paintEvent; the first cell
// containing the click wins and emits its absolute index, so the dialog can pass it straight to
// ChoisirDoigte.
void ListeVignettes::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int premier = Premier();
    const int fin = std::min(static_cast<int>(modele_.Trouves().size()), premier + VignettesParLigne * Rangees);
    for (int i = premier; i < fin; ++i) {
        const Point pt = PlaceVignette(i, premier);
        if (QRect(pt.x - 12, pt.y - 7, 50, 37).contains(pos)) {
            emit choisi(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- the diagram editor

EditeurDiagramme::EditeurDiagramme(const ModeleDiagramme& modele, int nbCordes, QWidget* parent)
    : QWidget(parent), modele_(modele), nbCordes_(std::clamp(nbCordes, 1, MaxCordes)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Seven rows: row 0 for the open or muted marks, rows 1 to 5 for the visible frets, row 6 for the
// finger labels.
QSize EditeurDiagramme::sizeHint() const { return {Marge + Colonne * nbCordes_, Rang * 7}; }

QPoint EditeurDiagramme::Centre(int corde, int rang) const {
    // String 1 is the rightmost column and the highest-numbered string sits at the left margin; y
    // is the middle of the given row.
    return {Marge + Colonne * (nbCordes_ - corde), rang * Rang + Rang / 2};
}

// Returns the string whose column centre lies within half a column of x, or 0 between or outside
// columns.
int EditeurDiagramme::CordeEn(int x) const {
    for (int s = 1; s <= nbCordes_; ++s)
        if (std::abs(x - Centre(s, 0).x()) <= Colonne / 2) return s;
    return 0;
}

// -1 above or below the seven rows, which makes mousePressEvent ignore the click.
int EditeurDiagramme::RangEn(int y) const { return y >= 0 && y < 7 * Rang ? y / Rang : -1; }

void EditeurDiagramme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    p.setPen(QPen(palette().text().color(), 1));
    const cDiagramme& d = modele_.Diagramme();
    const int base = d.FretteBase();
    const int gauche = Centre(nbCordes_, 0).x(), droite = Centre(1, 0).x();
    // Six horizontal lines bound the five visible fret rows; the strings run from the first to the
    // sixth line.
    for (int i = 0; i <= 5; ++i) p.drawLine(gauche, Rang * (i + 1), droite, Rang * (i + 1));
    for (int s = 1; s <= nbCordes_; ++s) p.drawLine(Centre(s, 0).x(), Rang, Centre(s, 0).x(), Rang * 6);
    // At base fret 1 a thick nut bar is drawn; higher bases are written as a number in the margin
    // left of the grid instead.
    if (base == 1) p.fillRect(gauche, Rang - 3, droite - gauche + 1, 4, palette().text());
    else p.drawText(QRect(0, Rang, Marge - Colonne / 2 - 2, Rang), Qt::AlignRight | Qt::AlignVCenter, QString::number(base));

    p.setBrush(palette().text());
    // A barre is drawn only when its fret falls in the five visible rows; its ends are clamped to
    // existing strings and drawn from the higher-numbered (left) string to the lower (right).
    for (int i = 0; i < d.NbBarres(); ++i) {
        const cDiagramme::Barre b = d.BarreNo(i);
        const int k = b.Frette - base;
        if (k < 0 || k >= 5) continue;
        const QPoint a = Centre(std::clamp(std::max(b.Debut, b.Fin), 1, nbCordes_), k + 1);
        const QPoint z = Centre(std::clamp(std::min(b.Debut, b.Fin), 1, nbCordes_), k + 1);
        p.drawRoundedRect(QRect(a.x() - 7, a.y() - 6, z.x() - a.x() + 14, 12), 6, 6);
    }
    for (int s = 1; s <= nbCordes_; ++s) {
        const int f = d.Frette(s);
        const QPoint haut = Centre(s, 0);
        // Negative fret: a cross on the top row; 0: a hollow circle, the brush being cleared for
        // it and restored; a fret outside the visible window draws no dot.
        if (f < 0) {
            p.drawLine(haut + QPoint(-5, -5), haut + QPoint(5, 5));
            p.drawLine(haut + QPoint(-5, 5), haut + QPoint(5, -5));
        } else if (f == 0) {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(haut, 5, 5);
            p.setBrush(palette().text());
        } else if (f - base >= 0 && f - base < 5) {
            p.drawEllipse(Centre(s, f - base + 1), 7, 7);
        }
        const QPoint bas = Centre(s, 6);
        // The finger label is read from the diagram's bytes at ODoigtes + string - 1.
        p.drawText(QRect(bas.x() - Colonne / 2, bas.y() - Rang / 2, Colonne, Rang), Qt::AlignCenter,
                   TexteDoigt(d.Octet(cDiagramme::ODoigtes + s - 1)));
    }
}

// Only emits what the click asks for; the dialog applies it to the model and redraws.
void EditeurDiagramme::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int corde = CordeEn(pos.x()), rang = RangEn(pos.y());
    if (corde == 0 || rang < 0) return;
    const cDiagramme& d = modele_.Diagramme();
    const int actuelle = d.Frette(corde);
    if (rang == 0) {
        // The top row toggles the string between open (0) and muted (-1).
        emit frette(corde, actuelle == 0 ? -1 : 0);
    } else if (rang <= 5) {
        // A fret row maps to base + row - 1: with base 3, row 2 is fret 4, and clicking fret 4
        // again mutes the string.
        const int cible = d.FretteBase() + rang - 1;
        emit frette(corde, actuelle == cible ? -1 : cible);
    } else {
        // The bottom row opens a finger menu whose actions carry the value; closing the menu
        // without a choice emits nothing.
        QMenu menu(this);
        for (int v : {1, 2, 3, 4, 0, 255}) menu.addAction(TexteDoigt(v))->setData(v);
        if (QAction* choix = menu.exec(mapToGlobal(pos))) emit doigt(corde, choix->data().toInt());
    }
}

// ---------------------------------------------------------------- the list preview

ApercuAccord::ApercuAccord(int nbCordes, bool afficherNoms, QWidget* parent)
    : QWidget(parent), nbCordes_(nbCordes), afficherNoms_(afficherNoms) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Keeps its own copy of the chord, so the caller's diagram need not outlive the call; null blanks
// the preview.
void ApercuAccord::Montrer(const cDiagramme* d) {
    if (d) accord_ = *d;
    else accord_.reset();
    update();
}

void ApercuAccord::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // An empty preview is just the white background.
    if (!accord_) return;
    QtCanvas canvas(p);
    OptionsDiagramme o;
    o.Style = 1;
    o.NbCordes = nbCordes_;
    o.Nom = true;
    o.AffChordsName = afficherNoms_;
    // The x position depends on the base fret through XApercu, so diagrams with a fret number
    // still fit the widget.
    DessinerDiagramme(*accord_, canvas, XApercu(accord_->FretteBase()), YApercu, o);
}

// ---------------------------------------------------------------- the dialog

TFDiagramme::TFDiagramme(const OuvertureAccord& ouverture, std::function<void(const std::vector<int>&)> ecouter,
                         QWidget* parent)
    : QDialog(parent),
      modele_(ouverture.manche, ouverture.reglages),
      capo_(ouverture.capo),
      nbCordes_(std::clamp(ouverture.manche.NbCordes, 1, MaxCordes)),
      afficherNoms_(ouverture.afficherNoms),
      ecouter_(std::move(ecouter)) {
    setWindowTitle(Texte(SlotTitre, "Chord"));
    // The model's three chord lists are filled first; their list widgets are only built and filled
    // further down.
    modele_.Utilises.Remplir(ouverture.utilises);
    modele_.Librairie.Remplir(ouverture.librairie);
    modele_.AuDessus.Remplir(ouverture.dessus);

    auto* principal = new QVBoxLayout(this);  // Qt parents own the widgets from here on
    auto* haut = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(CreerSelecteurs());
    gauche->addWidget(CreerDegres());
    gauche->addWidget(CreerListes(), 1);
    auto* milieu = new QVBoxLayout;
    milieu->addWidget(CreerRecherche());
    milieu->addWidget(CreerEditeur());
    milieu->addStretch();
    auto* droite = new QVBoxLayout;
    droite->addWidget(CreerNoms(), 1);
    Apercu = new ApercuAccord(nbCordes_, afficherNoms_, this);
    droite->addWidget(Apercu, 0, Qt::AlignHCenter);
    haut->addLayout(gauche);
    haut->addLayout(milieu);
    haut->addLayout(droite, 1);
    principal->addLayout(haut, 1);

    auto* bas = new QHBoxLayout;
    AddDiag = new QCheckBox(Texte(SlotUtiliser, "Use diagram"), this);
    ShowDiagFingering = new QCheckBox(Texte(SlotDoigtes, "Fingering"), this);
    BoutonSon = new QPushButton(Texte(SlotEcouter, "Listen"), this);
    // A checkable button: its state is the model's listen option, not a one-off play.
    BoutonSon->setCheckable(true);
    BoutonSon->setAutoDefault(false);
    bas->addWidget(AddDiag);
    bas->addWidget(ShowDiagFingering);
    bas->addWidget(BoutonSon);
    bas->addStretch();
    auto* boutons = new QDialogButtonBox(this);
    // OK and Cancel come from the shared "DLG_000" block rather than the dialog's own.
    BT_OK = boutons->addButton(dialogText("DLG_000", 1, "OK"), QDialogButtonBox::AcceptRole);
    BT_Cancel = boutons->addButton(dialogText("DLG_000", 2, "Cancel"), QDialogButtonBox::RejectRole);
    BT_OK->setDefault(true);
    bas->addWidget(boutons);
    principal->addLayout(bas);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Relier and NommerControles need every widget pointer set, so they come after all the Creer
    // calls.
    Relier();
    NommerControles();

    // An existing chord is opened as it is; otherwise the chord is worked out from the beat's
    // frets.
    if (ouverture.actuel) {
        modele_.OuvrirDiagramme(*ouverture.actuel);
    } else {
        modele_.OuvrirFrettes(ouverture.frettesBeat);
    }
    // setChecked does not emit clicked, so these lines do not write the values back to the model.
    AddDiag->setChecked(modele_.UtiliserDiagramme());
    ShowDiagFingering->setChecked(modele_.MontrerDoigtes());
    BoutonSon->setChecked(modele_.Ecouter());
    const FiltreDoigtes filtre = modele_.Filtre();
    (filtre == FiltreDoigtes::Simple ? Simplifie : filtre == FiltreDoigtes::Tout ? Tout : Moyen)->setChecked(true);
    AfficherListe(DejaUtilises, modele_.Utilises, nbCordes_);
    AfficherListe(Librairie, modele_.Librairie, nbCordes_);
    AfficherListe(Imprimer, modele_.AuDessus, nbCordes_);
    Afficher();
    // For a new chord the name is focused and selected, so typing replaces it at once.
    if (!ouverture.actuel) {
        Ed_Accord->setFocus();
        Ed_Accord->selectAll();
    }
}

// The controls answer to their names, for whoever drives the dialog without its class.
void TFDiagramme::NommerControles() {
    const std::pair<QWidget*, const char*> noms[] = {
        {Fondamentale, "Fondamentale"}, {Typ, "Typ"}, {NeufOnzeTreize, "NeufOnzeTreize"}, {DimAug, "DimAug"},
        {Add, "Add"}, {Quinte, "Quinte"}, {Neuf, "Neuf"}, {Onze, "Onze"}, {Renversement, "Renversement"},
        {Basse, "Basse"}, {BT_Diese, "BT_Diese"}, {BT_Bemol, "BT_Bemol"}, {Simplifie, "Simplifie"}, {Moyen, "Moyen"},
        {Tout, "Tout"}, {ImListeDiag, "ImListeDiag"}, {ScrollSol, "ScrollSol"}, {NbComb, "NbComb"},
        {Omissions, "Omissions"}, {ImDiag, "ImDiag"}, {ScrollFret, "ScrollFret"}, {Ed_Accord, "Ed_Accord"},
        {DifferentsNoms, "DifferentsNoms"}, {DejaUtilises, "DejaUtilises"}, {Librairie, "Librairie"},
        {Imprimer, "Imprimer"}, {AddDiag, "AddDiag"}, {ShowDiagFingering, "ShowDiagFingering"},
        {BoutonSon, "BoutonSon"}, {BT_Clear, "BT_Clear"}, {BT_OK, "BT_OK"}, {BT_Cancel, "BT_Cancel"}};
    // Object names let the controls be found by name, whatever drives the dialog.
    for (auto [controle, nom] : noms) controle->setObjectName(nom);
    static constexpr const char* kDegres[NbDegres] = {"C1", "C3", "C5", "C7", "C9", "C11", "C13"};
    for (size_t d = 0; d < Degres.size(); ++d) Degres[d]->setObjectName(kDegres[d]);
    // The barre boxes are named from CB_B1, matching the fret rows they stand for.
    for (size_t i = 0; i < CB_B.size(); ++i) CB_B[i]->setObjectName(QString("CB_B%1").arg(i + 1));
}

QWidget* TFDiagramme::CreerSelecteurs() {
    auto* boite = new QGroupBox(this);
    auto* g = new QGridLayout(boite);
    // Items 0 to 11 are the twelve roots; the item added after them is the user-defined root.
    Fondamentale = Liste(boite, {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"});
    Fondamentale->addItem(Texte(SlotUtilisateur, "User"));
    Typ = Liste(boite, {"M", "7", "7M", "6", "m", "m7", "m7M", "m6", "sus2", "sus4", "7sus2", "7sus4", "dim", "aug", "5"});
    NeufOnzeTreize = Liste(boite, {"", "9", "11", "13"});
    DimAug = Liste(boite, {"", "-", "+"});
    Add = new QCheckBox("add", boite);
    Quinte = Liste(boite, {"", "/5-", "/5+"});
    Neuf = Liste(boite, {"", "/9-", "/9+"});
    Onze = Liste(boite, {"", "/11-", "/11+"});
    Renversement = new QComboBox(boite);
    Renversement->addItem(Texte(SlotFondamentale, "Root"));
    // Index 0 is root position and 1 to 5 the inversions; the index goes straight to
    // ChoisirInversion.
    for (int i = 1; i <= 5; ++i) Renversement->addItem(Texte(SlotRenversement, "Inversion #") + QString::number(i));
    Basse = new QComboBox(boite);
    // Filled with one spelling here; AfficherSelecteurs renames the twelve items each time to
    // follow the chosen sharp or flat spelling.
    for (int i = 0; i < 12; ++i) Basse->addItem(QUtf(NomNote(i, true)));
    BT_Diese = new QToolButton(boite);
    BT_Diese->setText("#");
    BT_Bemol = new QToolButton(boite);
    BT_Bemol->setText("b");
    // Checkable and auto-exclusive, so exactly one of the two spelling buttons shows as pressed.
    for (QToolButton* b : {BT_Diese, BT_Bemol}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setMinimumWidth(28);
    }

    g->addWidget(new QLabel(Texte(SlotRacine, "Root"), boite), 0, 0);
    g->addWidget(Fondamentale, 0, 1);
    auto* orthographe = new QHBoxLayout;
    orthographe->addWidget(BT_Diese);
    orthographe->addWidget(BT_Bemol);
    orthographe->addStretch();
    g->addLayout(orthographe, 0, 2, 1, 2);
    g->addWidget(new QLabel(Texte(SlotType, "Type"), boite), 1, 0);
    g->addWidget(Typ, 1, 1);
    g->addWidget(new QLabel(Texte(SlotExtension, "Extension"), boite), 2, 0);
    g->addWidget(NeufOnzeTreize, 2, 1);
    g->addWidget(DimAug, 2, 2);
    g->addWidget(Add, 2, 3);
    g->addWidget(new QLabel(Texte(SlotAlterations, "Alterations"), boite), 3, 0);
    g->addWidget(Quinte, 3, 1);
    g->addWidget(Neuf, 3, 2);
    g->addWidget(Onze, 3, 3);
    g->addWidget(new QLabel(Texte(SlotInversion, "Inversion"), boite), 4, 0);
    g->addWidget(Renversement, 4, 1, 1, 3);
    g->addWidget(new QLabel(Texte(SlotBasse, "Bass"), boite), 5, 0);
    g->addWidget(Basse, 5, 1);
    return boite;
}

QWidget* TFDiagramme::CreerDegres() {
    auto* boite = new QGroupBox(Texte(SlotTons, "Chord tones"), this);
    auto* g = new QGridLayout(boite);
    static constexpr const char* kDegres[NbDegres] = {"1", "3'", "5", "7'", "9", "11", "13"};
    for (int d = 0; d < NbDegres; ++d) {
        Degres[static_cast<size_t>(d)] = new QCheckBox(kDegres[d], boite);
        NotesDegres[static_cast<size_t>(d)] = new QLabel(boite);
        NotesDegres[static_cast<size_t>(d)]->setMinimumWidth(24);
        // Four degrees per row, each box followed by its note label: degree 5 (the 11th) lands on
        // row 1, column 2, with its note in column 3.
        const int ligne = d / 4, colonne = 2 * (d % 4);
        g->addWidget(Degres[static_cast<size_t>(d)], ligne, colonne);
        g->addWidget(NotesDegres[static_cast<size_t>(d)], ligne, colonne + 1);
    }
    return boite;
}

QWidget* TFDiagramme::CreerRecherche() {
    auto* boite = new QGroupBox(Texte(SlotTrouves, "Fingerings found"), this);
    auto* v = new QVBoxLayout(boite);
    auto* filtres = new QHBoxLayout;
    Simplifie = new QRadioButton(Texte(SlotSimple, "Simple"), boite);
    Moyen = new QRadioButton(Texte(SlotMoyen, "Medium"), boite);
    Tout = new QRadioButton(Texte(SlotTout, "All"), boite);
    filtres->addWidget(new QLabel(Texte(SlotRecherche, "Search"), boite));
    for (QRadioButton* r : {Simplifie, Moyen, Tout}) filtres->addWidget(r);
    filtres->addStretch();
    v->addLayout(filtres);
    ImListeDiag = new ListeVignettes(modele_, nbCordes_, boite);
    v->addWidget(ImListeDiag);
    auto* defile = new QHBoxLayout;
    ScrollSol = new QScrollBar(Qt::Horizontal, boite);
    NbComb = new QLabel(boite);
    // Sized for the widest expected counter so the layout does not shift as the count changes.
    NbComb->setMinimumWidth(NbComb->fontMetrics().horizontalAdvance("300/300") + 4);
    NbComb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    defile->addWidget(ScrollSol, 1);
    defile->addWidget(NbComb);
    v->addLayout(defile);
    // Shown only when the model asks for omissions (AfficherDoigtes sets its visibility).
    Omissions = new QLabel(Texte(SlotOmissions, "Please choose omissions"), boite);
    Omissions->setStyleSheet("color: #b00000");
    v->addWidget(Omissions);
    return boite;
}

QWidget* TFDiagramme::CreerEditeur() {
    auto* boite = new QGroupBox(Texte(SlotDiagramme, "Diagram"), this);
    auto* h = new QHBoxLayout(boite);
    ScrollFret = new QScrollBar(Qt::Vertical, boite);
    // One step per fret; the scrollbar spans five rows, and the spacing of one row above it lines
    // it up with the editor's fret rows.
    ScrollFret->setRange(1, FretteBaseMax);
    ScrollFret->setPageStep(1);
    ScrollFret->setFixedHeight(EditeurDiagramme::Rang * 5);
    auto* colonneFret = new QVBoxLayout;
    colonneFret->addSpacing(EditeurDiagramme::Rang);
    colonneFret->addWidget(ScrollFret);
    colonneFret->addStretch();
    h->addLayout(colonneFret);
    ImDiag = new EditeurDiagramme(modele_, nbCordes_, boite);
    h->addWidget(ImDiag, 0, Qt::AlignTop);
    auto* barres = new QVBoxLayout;
    barres->setSpacing(0);
    barres->addSpacing(EditeurDiagramme::Rang);
    // One barre box per visible fret row, each one row high after a one-row gap, so box i sits
    // beside fret row i + 1.
    for (size_t i = 0; i < CB_B.size(); ++i) {
        CB_B[i] = new QCheckBox(boite);
        CB_B[i]->setFixedHeight(EditeurDiagramme::Rang);
        barres->addWidget(CB_B[i]);
    }
    barres->addStretch();
    h->addLayout(barres);
    auto* actions = new QVBoxLayout;
    actions->addStretch();
    BT_Clear = new QPushButton(Texte(SlotEffacer, "Clear"), boite);
    BT_Clear->setAutoDefault(false);
    actions->addWidget(BT_Clear);
    h->addLayout(actions);
    h->addStretch();
    return boite;
}

QWidget* TFDiagramme::CreerNoms() {
    auto* boite = new QGroupBox(Texte(SlotNoms, "Different names"), this);
    auto* v = new QVBoxLayout(boite);
    auto* ligne = new QHBoxLayout;
    Ed_Accord = new QLineEdit(boite);
    Ed_Accord->setMaxLength(CapaciteNomAccord);
    ligne->addWidget(new QLabel(Texte(SlotNom, "Name"), boite));
    ligne->addWidget(Ed_Accord, 1);
    v->addLayout(ligne);
    DifferentsNoms = new QListWidget(boite);
    DifferentsNoms->setMinimumHeight(90);
    // Wide enough for a long chord name so the candidates are not cut.
    DifferentsNoms->setMinimumWidth(DifferentsNoms->fontMetrics().horizontalAdvance("A#add13-/5-/C (no3)") + 24);
    v->addWidget(DifferentsNoms);
    return boite;
}

QWidget* TFDiagramme::CreerListes() {
    Listes = new QTabWidget(this);
    // The used list gets no edit buttons; the library and on-top lists can be edited.
    Listes->addTab(CreerListe(DejaUtilises, &modele_.Utilises, false), Texte(SlotUtilises, "Used"));
    Listes->addTab(CreerListe(Librairie, &modele_.Librairie, true), Texte(SlotLibrairie, "Library"));
    Listes->addTab(CreerListe(Imprimer, &modele_.AuDessus, true), Texte(SlotDessus, "On top"));
    return Listes;
}

// The list pointer is passed by reference so the member is set here; the lambdas capture the plain
// pointer and the model list, which both live as long as the dialog.
QWidget* TFDiagramme::CreerListe(QListWidget*& liste, ListeAccords* modele, bool modifiable) {
    auto* page = new QWidget(this);
    auto* h = new QHBoxLayout(page);
    liste = new QListWidget(page);
    // Mouse tracking makes itemEntered fire on hover without a pressed button, which drives the
    // preview.
    liste->setMouseTracking(true);
    liste->setMinimumHeight(80);
    h->addWidget(liste, 1);
    QListWidget* l = liste;
    connect(l, &QListWidget::itemClicked, this, [this, l, modele] { Liste_Selection(l, *modele); });
    connect(l, &QListWidget::itemEntered, this, [this, l, modele](QListWidgetItem* item) {
        const int i = l->row(item);
        // A hovered row is previewed only if the model list has that index; rows and model entries
        // share their order because AfficherListe rebuilds the rows from the model.
        if (i >= 0 && static_cast<size_t>(i) < modele->Accords().size()) Apercu->Montrer(&modele->Accords()[static_cast<size_t>(i)]);
    });
    if (!modifiable) return page;
    auto* boutons = new QVBoxLayout;
    boutons->setSpacing(2);
    // The helper captures by reference but is only called within this function, while the locals
    // exist.
    const auto bouton = [&](int slot, const char* defaut, auto action) {
        auto* b = new QPushButton(Texte(slot, defaut), page);
        b->setAutoDefault(false);  // Enter stays with OK
        connect(b, &QPushButton::clicked, this, action);
        boutons->addWidget(b);
    };
    bouton(SlotAjouter, "Add", [this, l, modele] { Liste_Ajouter(l, *modele); });
    bouton(SlotSupprimer, "Delete", [this, l, modele] { Liste_Supprimer(l, *modele); });
    bouton(SlotRemplacer, "Replace", [this, l, modele] { Liste_Remplacer(l, *modele); });
    bouton(SlotMonter, "Up", [this, l, modele] { Liste_Deplacer(l, *modele, -1); });
    bouton(SlotDescendre, "Down", [this, l, modele] { Liste_Deplacer(l, *modele, 1); });
    boutons->addStretch();
    h->addLayout(boutons);
    return page;
}

void TFDiagramme::Relier() {
    // The combos use activated and the boxes clicked, which fire on user action only, so Afficher
    // setting them does not loop back into a change.
    for (QComboBox* c : {Fondamentale, Typ, NeufOnzeTreize, DimAug, Quinte, Neuf, Onze})
        connect(c, &QComboBox::activated, this, [this] { Selecteurs_Change(); });
    connect(Add, &QCheckBox::clicked, this, [this] { Selecteurs_Change(); });
    for (QCheckBox* d : Degres) connect(d, &QCheckBox::clicked, this, [this] { Selecteurs_Change(); });
    connect(Basse, &QComboBox::activated, this, [this](int i) { Changer([&] { modele_.ChoisirBasse(i); }); });
    connect(Renversement, &QComboBox::activated, this, [this](int i) { Changer([&] { modele_.ChoisirInversion(i); }); });
    connect(BT_Diese, &QToolButton::clicked, this, [this] { BT_Diese_Click(true); });
    connect(BT_Bemol, &QToolButton::clicked, this, [this] { BT_Diese_Click(false); });
    const std::pair<QRadioButton*, FiltreDoigtes> filtres[] = {
        {Simplifie, FiltreDoigtes::Simple}, {Moyen, FiltreDoigtes::Moyen}, {Tout, FiltreDoigtes::Tout}};
    for (auto [bouton, filtre] : filtres)
        connect(bouton, &QRadioButton::clicked, this, [this, f = filtre] { Changer([&] { modele_.ChangerFiltre(f); }); });
    connect(ImListeDiag, &ListeVignettes::choisi, this, [this](int i) { Changer([&] { modele_.ChoisirDoigte(i); }); });
    // valueChanged also fires when Afficher sets the value, so the enAffichage_ flag keeps the
    // redisplay from choosing a fingering again.
    connect(ScrollSol, &QScrollBar::valueChanged, this, [this](int i) {
        if (!enAffichage_) Changer([&] { modele_.ChoisirDoigte(i); });
    });
    connect(ImDiag, &EditeurDiagramme::frette, this, [this](int corde, int f) { Changer([&] { modele_.ChangerFrette(corde, f); }); });
    connect(ImDiag, &EditeurDiagramme::doigt, this, [this](int corde, int v) { Changer([&] { modele_.ChangerDoigt(corde, v); }); });
    connect(ScrollFret, &QScrollBar::valueChanged, this, [this](int base) {
        if (!enAffichage_) Changer([&] { modele_.ChangerFretteBase(base); });
    });
    for (size_t i = 0; i < CB_B.size(); ++i)
        connect(CB_B[i], &QCheckBox::clicked, this, [this, rang = static_cast<int>(i) + 1](bool coche) {
            Changer([&] { modele_.DemanderBarre(rang, coche); });
        });
    connect(BT_Clear, &QPushButton::clicked, this, [this] { Changer([&] { modele_.Effacer(); }); });
    connect(DifferentsNoms, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int i = DifferentsNoms->row(item);
        Changer([&] { modele_.ChoisirNom(i); });
    });
    // Each keystroke only stores the name in the model, without Changer: no redisplay and no sound
    // while typing.
    connect(Ed_Accord, &QLineEdit::textEdited, this,
            [this](const QString& texte) { modele_.ChangerNom(Utf8VersCp1252(texte.toStdString())); });
    // A typed chord name is read when the user confirms it (Return, Tab or a click elsewhere),
    // not at each key: "Bridge" must not turn into a B chord on its way.
    connect(Ed_Accord, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires on a focus change with no edit; the modified flag tells them
        // apart, and clearing it keeps a later focus change from applying the same text twice.
        if (!Ed_Accord->isModified()) return;
        Ed_Accord->setModified(false);
        const std::string texte = Utf8VersCp1252(Ed_Accord->text().toStdString());
        Changer([&] { modele_.AppliquerNomTape(texte); });
    });
    // These three options are written straight to the model; nothing on screen depends on them, so
    // Changer is not needed.
    connect(AddDiag, &QCheckBox::clicked, this, [this](bool v) { modele_.SetUtiliserDiagramme(v); });
    connect(ShowDiagFingering, &QCheckBox::clicked, this, [this](bool v) { modele_.SetMontrerDoigtes(v); });
    connect(BoutonSon, &QPushButton::clicked, this, [this](bool v) { modele_.SetEcouter(v); });
}

void TFDiagramme::Changer(const std::function<void()>& changement) {
    // The diagram is copied before the change so the frets can be compared after it.
    const cDiagramme avant = modele_.Diagramme();
    changement();
    Afficher();
    // Sound plays only with listening on, a callback set, and frets that differ from before; a
    // change that leaves the frets as they were plays nothing, and an empty note list plays
    // nothing either.
    if (modele_.Ecouter() && ecouter_ && !MemesFrettes(avant, modele_.Diagramme())) {
        const std::vector<int> notes = modele_.NotesAEcouter(capo_);
        if (!notes.empty()) ecouter_(notes);
    }
}

ChoixAccord TFDiagramme::ChoixDesSelecteurs() const {
    // Starts from the model's choice so fields without a control here, such as the bass and the
    // spelling, keep their values; the rest are read from the controls' indices.
    ChoixAccord c = modele_.Choix();
    c.Racine = Fondamentale->currentIndex();
    c.Type = Typ->currentIndex();
    c.Extension = NeufOnzeTreize->currentIndex();
    c.AlterationHaut = DimAug->currentIndex();
    c.Add = Add->isChecked();
    c.Quinte = Quinte->currentIndex();
    c.Neuvieme = Neuf->currentIndex();
    c.Onzieme = Onze->currentIndex();
    for (size_t d = 0; d < Degres.size(); ++d) c.Degres[d] = Degres[d]->isChecked();
    return c;
}

// A new root or type keeps the chord's inversion rather than its bass note, so that C turns into G
// and not G/C; a bass outside the chord stays as chosen.
void TFDiagramme::Selecteurs_Change() {
    const int inversion = modele_.Inversion();
    ChoixAccord c = ChoixDesSelecteurs();
    // With inversion 1, C/E turned into G is reapplied as inversion 1 after the change, giving G
    // over B; with a negative inversion the chosen bass is kept.
    if (inversion >= 0) c.Basse = -1;
    Changer([&] {
        modele_.ChangerChoix(c);
        if (inversion > 0) modele_.ChoisirInversion(inversion);
    });
}

void TFDiagramme::BT_Diese_Click(bool diese) {
    // Clicking the spelling already in use changes nothing and plays nothing.
    if (modele_.Choix().Diese == diese) return;
    // The diagram as drawn stays; only the names are spelled again.
    Changer([&] {
        ChoixAccord c = modele_.Choix();
        c.Diese = diese;
        cDiagramme d = modele_.AccordCourant();
        EcrireChoix(c, d);
        // A user-defined root keeps its name; other chords are renamed in the new spelling.
        if (c.Racine != cDiagramme::RacineUtilisateur)
            d.SetNom(FormaterNom(c, {true, modele_.Reglages().ToujoursBasse, false}));
        modele_.OuvrirDiagramme(d);
    });
}

void TFDiagramme::Liste_Selection(QListWidget* liste, ListeAccords& modele) {
    const int i = liste->currentRow();
    // A click with no valid row, or a row past the model list, does nothing.
    if (i < 0 || static_cast<size_t>(i) >= modele.Accords().size()) return;
    const cDiagramme d = modele.Accords()[static_cast<size_t>(i)];
    Apercu->Montrer(&d);
    Changer([&] { modele_.Charger(d); });
}

void TFDiagramme::Liste_Ajouter(QListWidget* liste, ListeAccords& modele) {
    // Library entries need a name: with none, the user is told and sent to the name field.
    if (&modele == &modele_.Librairie && modele_.Nom().empty()) {
        Message("Accord-DonnerUnNom");
        Ed_Accord->setFocus();
        return;
    }
    const size_t avant = modele.Accords().size();
    // False means the list is full; a chord already present leaves the size unchanged, so no row
    // is selected below.
    if (!modele.AjouterSiAbsent(modele_.AccordCourant())) {
        Message("Accord-ListePleine");
        return;
    }
    AfficherListe(liste, modele, nbCordes_);
    // A newly added chord is appended, so its row is the old size.
    if (modele.Accords().size() > avant) liste->setCurrentRow(static_cast<int>(avant));
}

void TFDiagramme::Liste_Supprimer(QListWidget* liste, ListeAccords& modele) {
    const int i = liste->currentRow();
    if (i < 0 || static_cast<size_t>(i) >= modele.Accords().size()) {
        Message("Accord-SelectionnerSuppr");
        return;
    }
    // Deletion only goes ahead on an explicit Yes; Yes is the default button.
    if (ShowMessageBox(Translate("Accord-ConfirmerSuppr"), TypeMessage::Confirmation, Boutons::OuiNon, Bouton::Oui) !=
        Bouton::Oui)
        return;
    modele.Supprimer(i);
    AfficherListe(liste, modele, nbCordes_);
    // The preview is cleared since it may show the removed chord.
    Apercu->Montrer(nullptr);
}

void TFDiagramme::Liste_Remplacer(QListWidget* liste, ListeAccords& modele) {
    const int i = liste->currentRow();
    // The model returns a message key on failure and null on success.
    if (const char* cle = modele.Remplacer(i, modele_.AccordCourant())) {
        Message(cle);
        return;
    }
    AfficherListe(liste, modele, nbCordes_);
    liste->setCurrentRow(i);
}

void TFDiagramme::Liste_Deplacer(QListWidget* liste, ListeAccords& modele, int sens) {
    int i = liste->currentRow();
    // Same contract as Remplacer: a non-null key is a message to show and nothing is redrawn.
    if (const char* cle = modele.Deplacer(i, sens)) {
        Message(cle);
        return;
    }
    AfficherListe(liste, modele, nbCordes_);
    liste->setCurrentRow(i);
}

void TFDiagramme::Message(const char* cle) { ShowMessageBox(Translate(cle), TypeMessage::Information); }

// ---------------------------------------------------------------- the model shown

void TFDiagramme::Afficher() {
    // The flag stays set for the whole redisplay, so scrollbar value changes caused here are not
    // taken as user choices.
    enAffichage_ = true;
    AfficherSelecteurs();
    AfficherDegres();
    AfficherDoigtes();
    const cDiagramme& d = modele_.Diagramme();
    // Clamped to the scrollbar's range 1..FretteBaseMax.
    ScrollFret->setValue(std::clamp(static_cast<int>(d.FretteBase()), 1, FretteBaseMax));
    // Each barre box shows whether the model has a barre on that fret row.
    for (size_t i = 0; i < CB_B.size(); ++i) CB_B[i]->setChecked(modele_.BarreSurRang(static_cast<int>(i) + 1));
    ImDiag->update();
    AfficherNoms();
    enAffichage_ = false;
}

void TFDiagramme::AfficherSelecteurs() {
    const ChoixAccord& c = modele_.Choix();
    const SelecteursActifs& actifs = modele_.Tons().Actifs;
    // A user-defined root disables the naming selectors; otherwise each is enabled as the model's
    // chord tones allow.
    const bool nomme = c.Racine != cDiagramme::RacineUtilisateur;
    Fondamentale->setCurrentIndex(std::clamp(c.Racine, 0, cDiagramme::RacineUtilisateur));
    const std::pair<QComboBox*, int> listes[] = {{Typ, c.Type},       {NeufOnzeTreize, c.Extension}, {DimAug, c.AlterationHaut},
                                                 {Quinte, c.Quinte},  {Neuf, c.Neuvieme},           {Onze, c.Onzieme}};
    // Values outside a list are clamped to its items so no combo is left without a row.
    for (auto [liste, valeur] : listes) liste->setCurrentIndex(std::clamp(valeur, 0, liste->count() - 1));
    Typ->setEnabled(nomme && actifs.Type);
    NeufOnzeTreize->setEnabled(nomme && actifs.Extension);
    DimAug->setEnabled(nomme && actifs.AlterationHaut);
    Add->setChecked(c.Add);
    Add->setEnabled(nomme && actifs.Add);
    Quinte->setEnabled(nomme && actifs.Quinte);
    Neuf->setEnabled(nomme && actifs.Neuvieme);
    Onze->setEnabled(nomme && actifs.Onzieme);
    for (int i = 0; i < 12; ++i) Basse->setItemText(i, QUtf(NomNote(i, c.Diese)));
    // The bass shows the explicit bass, else the root; with a user root it shows nothing (-1).
    Basse->setCurrentIndex(c.Basse >= 0 ? c.Basse : nomme ? c.Racine : -1);
    Basse->setEnabled(nomme);
    Renversement->setCurrentIndex(nomme ? modele_.Inversion() : -1);
    Renversement->setEnabled(nomme);
    BT_Diese->setChecked(c.Diese);
    BT_Bemol->setChecked(!c.Diese);
    // The 3rd and 7th labels follow the chord type.
    Degres[Degre3]->setText(ModeleDiagramme::EtiquetteTierce(c.Type));
    Degres[Degre7]->setText(ModeleDiagramme::EtiquetteSeptieme(c.Type));
}

void TFDiagramme::AfficherDegres() {
    const ChoixAccord& c = modele_.Choix();
    for (int d = 0; d < NbDegres; ++d) {
        const auto i = static_cast<size_t>(d);
        const bool present = modele_.Tons().Present(d);
        Degres[i]->setEnabled(present);
        // A degree the chord does not contain is disabled and unchecked whatever the choice holds.
        Degres[i]->setChecked(present && c.Degres[i]);
        NotesDegres[i]->setText(QCp(modele_.NomDegre(d)));
    }
}

void TFDiagramme::AfficherDoigtes() {
    const int n = static_cast<int>(modele_.Trouves().size());
    // With no fingerings found the range is 0..0; the scrollbar is enabled only when there are at
    // least two.
    ScrollSol->setRange(0, std::max(n - 1, 0));
    ScrollSol->setValue(std::max(modele_.Courant(), 0));
    ScrollSol->setEnabled(n > 1);
    NbComb->setText(QCp(modele_.Compteur()));
    Omissions->setVisible(modele_.DemanderOmissions());
    ImListeDiag->update();
}

void TFDiagramme::AfficherNoms() {
    DifferentsNoms->clear();
    int choisi = -1;
    for (const NomCandidat& n : modele_.Noms()) {
        // The first candidate equal to the model's name is selected; with none, row -1 clears the
        // selection.
        if (n.Nom == modele_.Nom() && choisi < 0) choisi = DifferentsNoms->count();
        DifferentsNoms->addItem(QCp(n.Nom));
    }
    DifferentsNoms->setCurrentRow(choisi);
    // Compared in CP1252 like the model, and only rewritten when different, so typing that already
    // matches the model is not reset.
    if (Utf8VersCp1252(Ed_Accord->text().toStdString()) != modele_.Nom()) Ed_Accord->setText(QCp(modele_.Nom()));
}

void TFDiagramme::AfficherListe(QListWidget* liste, const ListeAccords& modele, int nbCordes) {
    liste->clear();
    // Rows are rebuilt in model order, which every selection and hover handler relies on to index
    // the model list.
    for (const cDiagramme& d : modele.Accords()) liste->addItem(Ligne(d, nbCordes));
}

}  // namespace tablo

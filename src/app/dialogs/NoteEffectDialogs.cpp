/*
 * Builds three note-effect dialogs on FormDialog: grace note, trill and brush, plus the helpers
 * they share. The grace note and brush dialogs call Lire on every control change. With Listen
 * pressed, Lire passes the current choice to the caller's listener. The trill dialog is read only
 * once, on OK. Fret fields accept 0 to 24 while typing, and OK checks them against the track's own
 * fret count through FretteValide. Each Demander returns nullopt on Cancel. The grace note dialog
 * also closes with its own code, Effacee, when Clear is pressed.
 */
#include "app/dialogs/NoteEffectDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <array>

#include "app/dialogs/SpinField.h"
#include "app/window/ParentOwned.h"

namespace tablo {

namespace {

constexpr const char* kBlocGrace = "DLG300_GRACE_000";
constexpr const char* kBlocTrill = "DLG400_TRILL_000";
constexpr const char* kBlocBrush = "DLG400_BRUSH_000";
constexpr int FretteMaxChamp = 24;  // the spin buttons' range; OK checks the track's own count

// A framed group of radio buttons laid side by side, one per (id, caption).
QButtonGroup* GroupeRadios(QWidget* parent, QGroupBox* boite, std::initializer_list<std::pair<int, QString>> choix,
                           const char* prefixe) {
    // The group is owned by `parent` and the buttons by the box. Each button is added under its
    // given id, so checkedId returns that id (-1 when none is checked). Object names are the
    // prefix plus the id, such as "Duree2".
    auto* groupe = ParentOwned<QButtonGroup>(parent);
    auto ligne = std::make_unique<QHBoxLayout>();
    for (const auto& [id, texte] : choix) {
        auto* r = ParentOwned<QRadioButton>(boite, texte);
        r->setObjectName(QString(prefixe) + QString::number(id));
        groupe->addButton(r, id);
        ligne->addWidget(r);
    }
    boite->setLayout(ligne.release());
    return groupe;
}

QToolButton* BoutonEcoute(QWidget* parent, const char* bloc, int slot, bool enfonce) {
    // A checkable button whose pressed state is the listen switch; it starts pressed when
    // `enfonce` is set.
    auto* b = ParentOwned<QToolButton>(parent);
    b->setObjectName("Ecouter");
    b->setText(dialogText(bloc, slot, "Listen"));
    b->setCheckable(true);
    b->setChecked(enfonce);
    return b;
}

SpinField* ChampFrette(QWidget* parent, int valeur) {
    auto* champ = ParentOwned<SpinField>(parent, 0, FretteMaxChamp);
    champ->setObjectName("NbFrets");
    champ->edit()->setMaxLength(2);
    // The start value is clamped to the two digits the field allows, so 120 shows as 99 even
    // though the field's range stops at 24.
    champ->setValue(std::clamp(valeur, 0, 99));
    champ->edit()->setMaximumWidth(champ->edit()->fontMetrics().horizontalAdvance("888") + 12);
    return champ;
}

}  // namespace

bool FretteValide(const SpinField& champ, int nbFrets) {
    bool nombre = false;
    // The conversion flag rejects empty or non-numeric text. With 12 frets, "0" and "12" pass,
    // while "15" and "" fail.
    const int f = champ.text().toInt(&nombre);
    return nombre && f >= 0 && f <= nbFrets;
}

// ---------------------------------------------------------------------------------- grace note

TFEffetGraceNote::TFEffetGraceNote(const cEffet_Appogiature& depart, int nbFrets, bool ecoute, Ecouteur ecouter,
                                   QWidget* parent)
    : FormDialog(parent, dialogText(kBlocGrace, 1, "Grace Note")), grace_(depart), ecouter_(std::move(ecouter)) {
    setObjectName("TFEffetGraceNote");

    auto* note = ParentOwned<QGroupBox>(this, dialogText(kBlocGrace, 2, " Note "));
    auto grilleNote = std::make_unique<QGridLayout>();
    morte_ = ParentOwned<QRadioButton>(note, dialogText(kBlocGrace, 3, "Dead note : X"));
    morte_->setObjectName("Radio1");
    frette_ = ParentOwned<QRadioButton>(note, dialogText(kBlocGrace, 4, "Fret :"));
    frette_->setObjectName("Radio2");
    champ_ = ChampFrette(note, depart.Frette);
    grilleNote->addWidget(morte_, 0, 0, 1, 2);
    grilleNote->addWidget(frette_, 1, 0);
    grilleNote->addWidget(champ_, 1, 1);
    grilleNote->setColumnStretch(2, 1);  // the two-digit field keeps its own width
    note->setLayout(grilleNote.release());
    // A negative fret marks a dead note: the dead-note radio is checked and the fret field is
    // emptied.
    if (depart.Frette < 0) {
        morte_->setChecked(true);
        champ_->edit()->clear();
    } else {
        frette_->setChecked(true);
    }
    addWide(note);

    transition_ = ParentOwned<QComboBox>(this);
    transition_->setObjectName("CTransition");
    for (int i = 0; i < 4; ++i)
        transition_->addItem(dialogText(kBlocGrace, 6 + i, std::array{"None", "Slide", "Bend", "Hammer"}[static_cast<size_t>(i)]));
    // The four transitions map to indices 0 to 3, and the start value is clamped into that range.
    transition_->setCurrentIndex(std::clamp<int>(depart.Transition, 0, 3));
    addRow(dialogText(kBlocGrace, 5, " Transition ").trimmed(), transition_);

    auto* duree = ParentOwned<QGroupBox>(this, dialogText(kBlocGrace, 10, " Duration "));
    durees_ = GroupeRadios(this, duree,
                           {{1, dialogText(kBlocGrace, 20, "64th")},
                            {2, dialogText(kBlocGrace, 21, "32nd")},
                            {3, dialogText(kBlocGrace, 22, "16th")}},
                           "Duree");
    // Durations have ids 1 to 3; any other start value selects 2.
    durees_->button(depart.Duree >= 1 && depart.Duree <= 3 ? depart.Duree : 2)->setChecked(true);
    addWide(duree);

    auto* dynamique = ParentOwned<QGroupBox>(this, dialogText(kBlocGrace, 11, " Dynamic "));
    dynamiques_ = ParentOwned<QButtonGroup>(this);
    auto ligne = std::make_unique<QHBoxLayout>();
    static constexpr const char* Noms[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
    static constexpr const char* Bulles[] = {"(very) pianissimo", "pianissimo", "piano", "mezzo piano",
                                             "mezzo forte", "forte", "fortissimo", "(very) fortissimo"};
    // The dynamic buttons take ids 1 to 8 in order from ppp to fff. The start value is clamped to
    // that range, so 0 selects ppp.
    for (int d = 1; d <= 8; ++d) {
        auto* b = ParentOwned<QToolButton>(dynamique);
        b->setObjectName(QString("BT_DynaNote_%1").arg(d));
        b->setText(Noms[d - 1]);
        b->setToolTip(dialogText(kBlocGrace, 11 + d, Bulles[d - 1]));
        b->setCheckable(true);
        dynamiques_->addButton(b, d);
        ligne->addWidget(b);
    }
    dynamique->setLayout(ligne.release());
    dynamiques_->button(std::clamp<int>(depart.Dynamic, 1, 8))->setChecked(true);
    addWide(dynamique);

    ecoute_ = BoutonEcoute(this, kBlocGrace, 23, ecoute);
    auto* effacer = ParentOwned<QPushButton>(this, dialogText(kBlocGrace, 24, "&Clear"));
    effacer->setObjectName("BT_Clear");
    effacer->setAutoDefault(false);
    // Clear closes the dialog with Effacee, a code distinct from Accepted and Rejected, which
    // Demander tells apart.
    connect(effacer, &QPushButton::clicked, this, [this] { done(Effacee); });
    auto bas = std::make_unique<QHBoxLayout>();
    bas->addWidget(ecoute_);
    bas->addStretch();
    bas->addWidget(effacer);
    auto* rangee = ParentOwned<QWidget>(this);
    rangee->setLayout(bas.release());
    addWide(rangee);

    setCheck([this, nbFrets]() -> QWidget* {
        // A dead note needs no fret, so the field is checked only when the Fret radio is chosen.
        return morte_->isChecked() || FretteValide(*champ_, nbFrets) ? nullptr : champ_->edit();
    });

    connect(champ_->edit(), &QLineEdit::textChanged, this, [this] {
        // Typing a fret switches the note away from dead, while clearing the field leaves the
        // radios as they are.
        if (!champ_->text().isEmpty()) frette_->setChecked(true);
        Lire();
    });
    connect(morte_, &QRadioButton::toggled, this, [this] { Lire(); });
    connect(transition_, &QComboBox::currentIndexChanged, this, [this] { Lire(); });
    connect(durees_, &QButtonGroup::idClicked, this, [this] { Lire(); });
    connect(dynamiques_, &QButtonGroup::idClicked, this, [this] { Lire(); });
    connect(ecoute_, &QToolButton::toggled, this, [this] { Lire(); });
    // This first read fills grace_ from the controls, which may differ from the start values after
    // clamping. With Listen down, it plays once on opening.
    Lire();
}

bool TFEffetGraceNote::Ecoute() const { return ecoute_->isChecked(); }

void TFEffetGraceNote::Lire() {
    // A dead note is stored as -1. Otherwise an empty field reads as 0, and any value is clamped
    // to 0 to 99.
    grace_.Frette = static_cast<std::int8_t>(morte_->isChecked() ? -1 : std::clamp(champ_->text().toInt(), 0, 99));
    grace_.Transition = static_cast<std::int8_t>(std::max(0, transition_->currentIndex()));
    // checkedId gives -1 when no button is checked, and max turns that into 1.
    grace_.Duree = static_cast<std::int8_t>(std::max(1, durees_->checkedId()));
    grace_.Dynamic = static_cast<std::int8_t>(std::max(1, dynamiques_->checkedId()));
    if (ecoute_->isChecked() && ecouter_) ecouter_(grace_);
}

std::optional<ChoixAppogiature> TFEffetGraceNote::Demander() {
    // exec is used so the Effacee code comes back unchanged. The parent window is activated again
    // after the dialog closes.
    const int r = exec();
    if (parentWidget()) parentWidget()->activateWindow();
    // Clear returns an empty choice, which is distinct from the nullopt returned on Cancel.
    if (r == Effacee) return ChoixAppogiature{};
    if (r != QDialog::Accepted) return std::nullopt;
    return ChoixAppogiature{grace_};
}

// --------------------------------------------------------------------------------------- trill

TFEffetTrill::TFEffetTrill(const ChoixTrille& depart, int nbFrets, QWidget* parent)
    : FormDialog(parent, dialogText(kBlocTrill, 1, "Trill")) {
    setObjectName("TFEffetTrill");
    auto* note = ParentOwned<QGroupBox>(this, dialogText(kBlocTrill, 2, " Trill Note "));
    auto ligne = std::make_unique<QHBoxLayout>();
    auto* label = ParentOwned<QLabel>(note, dialogText(kBlocTrill, 3, "Fret:"));
    champ_ = ChampFrette(note, depart.Frette);
    label->setBuddy(champ_->edit());
    ligne->addWidget(label);
    ligne->addWidget(champ_);
    ligne->addStretch();
    note->setLayout(ligne.release());
    addWide(note);

    // The first button is the fastest: thirty-seconds, then sixteenths, then eighths.
    auto* periode = ParentOwned<QGroupBox>(this, dialogText(kBlocTrill, 4, " Period "));
    periodes_ = GroupeRadios(this, periode,
                             {{3, dialogText(kBlocTrill, 5, "32nd")},
                              {2, dialogText(kBlocTrill, 6, "16th")},
                              {1, dialogText(kBlocTrill, 7, "8th")}},
                             "Periode");
    // Any start period outside 1 to 3 selects 1, the eighth.
    periodes_->button(depart.Periode >= 1 && depart.Periode <= 3 ? depart.Periode : 1)->setChecked(true);
    addWide(periode);
    setCheck([this, nbFrets]() -> QWidget* { return FretteValide(*champ_, nbFrets) ? nullptr : champ_->edit(); });
    // The fret field starts focused and selected, so typing replaces the shown fret.
    champ_->focusAndSelect();
}

std::optional<ChoixTrille> TFEffetTrill::Demander() {
    if (!run()) return std::nullopt;
    // The period is the button id: 3 is thirty-seconds, 2 sixteenths, and 1 eighths.
    return ChoixTrille{champ_->text().toInt(), periodes_->checkedId()};
}

// --------------------------------------------------------------------------------------- brush

TFEffetBrush::TFEffetBrush(const ChoixBrush& depart, bool ecoute, Ecouteur ecouter, QWidget* parent)
    : FormDialog(parent, dialogText(kBlocBrush, 1, "Brush")), ecouter_(std::move(ecouter)), haut_(depart.Haut) {
    setObjectName("TFEffetBrush");
    auto* duree = ParentOwned<QGroupBox>(this, dialogText(kBlocBrush, 2, " Brush Duration "));
    vitesses_ = GroupeRadios(this, duree,
                             {{1, dialogText(kBlocBrush, 5, "128th")},
                              {2, dialogText(kBlocBrush, 6, "64th")},
                              {3, dialogText(kBlocBrush, 7, "32nd")},
                              {4, dialogText(kBlocBrush, 8, "16th")},
                              {5, dialogText(kBlocBrush, 9, "8th")},
                              {6, dialogText(kBlocBrush, 10, "Quarter")}},
                             "Vitesse");
    // Speeds have ids 1 to 6, from 128th to quarter; any other start value selects 4, the
    // sixteenth.
    vitesses_->button(depart.Vitesse >= 1 && depart.Vitesse <= 6 ? depart.Vitesse : 4)->setChecked(true);
    addWide(duree);
    rasgueado_ = ParentOwned<QCheckBox>(this, dialogText(kBlocBrush, 3, "Rasgueado"));
    rasgueado_->setObjectName("CB_Rasgueado");
    rasgueado_->setChecked(depart.Rasgueado);
    addWide(rasgueado_);
    ecoute_ = BoutonEcoute(this, kBlocBrush, 4, ecoute);
    addWide(ecoute_);
    connect(vitesses_, &QButtonGroup::idClicked, this, [this] { Lire(); });
    connect(rasgueado_, &QCheckBox::toggled, this, [this] { Lire(); });
    connect(ecoute_, &QToolButton::toggled, this, [this] { Lire(); });
    // This first read plays the stroke once on opening if Listen starts down.
    Lire();
}

ChoixBrush TFEffetBrush::Choix() const {
    // If no speed button is checked, the speed falls back to 1.
    return {std::max(1, vitesses_->checkedId()), rasgueado_->isChecked(), haut_};
}

bool TFEffetBrush::Ecoute() const { return ecoute_->isChecked(); }

void TFEffetBrush::Lire() {
    // Only plays; no choice is stored, since Choix reads the controls each time it is asked.
    if (ecoute_->isChecked() && ecouter_) ecouter_(Choix());
}

std::optional<ChoixBrush> TFEffetBrush::Demander() {
    if (!run()) return std::nullopt;
    // The choice is read from the controls as they stand when OK closes the dialog.
    return Choix();
}

}  // namespace tablo

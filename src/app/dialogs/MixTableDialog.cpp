/*
 * Builds the mix table change dialog and the gauge it uses. MixGauge pairs a slider with a label
 * that shows ValeurJauge of its position, minus 8 on the pan row. TFChgtParam lays out one row per
 * mix parameter: a check box, then a value control, which is a combo for Instrument, a SpinField
 * for Tempo and a MixGauge for each other row. Every row except Instrument also has a duration
 * combo and an All Tracks box. Montrer shows a row's controls only while it is checked, Formulaire
 * reads all rows into a TableMixForm, and Demander runs the dialog and turns that form into an
 * event.
 */
#include "app/dialogs/MixTableDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/SpinField.h"
#include "app/window/ParentOwned.h"
#include "sound/MixTable.h"

namespace tablo {

namespace {

constexpr const char* kBloc = "DLG400_MIX_000";
// The names follow the row order. Instrument is row 0, so the gauges sit at rows 1 to 6, and Tempo
// is the last row, which the constructor reaches through lignes_.back().
constexpr const char* Noms[] = {"Instrument", "Volume", "Pan", "Chorus", "Reverb", "Phaser", "Tremolo", "Tempo"};

}  // namespace

MixGauge::MixGauge(bool pan, QWidget* parent) : QWidget(parent), pan_(pan) {
    auto ligne = std::make_unique<QHBoxLayout>();
    ligne->setContentsMargins(0, 0, 0, 0);
    // The slider and label are owned by this widget, and the layout built in the unique_ptr is
    // released into setLayout.
    slider_ = ParentOwned<QSlider>(this, Qt::Horizontal);
    slider_->setRange(0, PositionMaxJauge);
    slider_->setPageStep(EchelleJauge);
    slider_->setMinimumWidth(150);
    valeur_ = ParentOwned<QLabel>(this);
    // The label is sized for the widest text it can show, such as "-88".
    valeur_->setMinimumWidth(valeur_->fontMetrics().horizontalAdvance("-88"));
    valeur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ligne->addWidget(slider_);
    ligne->addWidget(valeur_);
    setLayout(ligne.release());
    connect(slider_, &QSlider::valueChanged, this, [this](int p) { Afficher(p); });
    // Setting the label here is needed: the slider starts at 0, and valueChanged fires only when
    // the value changes.
    Afficher(0);
}

void MixGauge::Afficher(int position) {
    const int v = ValeurJauge(position);
    // On the pan row the shown value is shifted by 8, so a value of 0 shows as -8 and 16 shows as
    // 8.
    valeur_->setText(QString::number(pan_ ? v - 8 : v));
}

TFChgtParam::TFChgtParam(const TableMixForm& depart, const std::vector<std::string>& instruments, QWidget* parent)
    : FormDialog(parent, dialogText(kBloc, 1, "Mix Table Change Event")) {
    setObjectName("TFChgtParam");
    auto* texte = ParentOwned<QLabel>(
        this, dialogText(kBloc, 2, "Choose the parameter(s) to change from this beat, the new value(s) and the "
                                   "duration(s) to apply the transition(s) :"));
    texte->setWordWrap(true);
    addWide(texte);

    auto* table = ParentOwned<QWidget>(this);
    auto grille = std::make_unique<QGridLayout>();
    grille->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < NbLignesMix; ++i) {
        Ligne& l = lignes_[static_cast<size_t>(i)];
        const ParametreMix& p = depart.Lignes[static_cast<size_t>(i)];
        const QString nom = Noms[i];
        l.coche = ParentOwned<QCheckBox>(table, dialogText(kBloc, 3 + i, Noms[i]));
        l.coche->setObjectName("CB_" + nom);
        l.coche->setChecked(p.Coche);
        grille->addWidget(l.coche, i, 0);
        if (i == static_cast<int>(LigneMix::Instrument)) {
            instrument_ = ParentOwned<QComboBox>(table);
            for (const std::string& n : instruments) instrument_->addItem(QString::fromStdString(n));
            // Numbers fill the list up to 128 entries, so the combo index is always the program
            // number; with 100 names, items 100 to 127 show their own numbers.
            for (int k = instrument_->count(); k < 128; ++k) instrument_->addItem(QString::number(k));
            instrument_->setCurrentIndex(p.Valeur);
            l.valeur = instrument_;
        } else if (i == static_cast<int>(LigneMix::Tempo)) {
            tempo_ = ParentOwned<SpinField>(table, 1, TempoMaxMix);
            // The field takes three digits and is only as wide as "8888" plus a margin.
            tempo_->edit()->setMaxLength(3);
            tempo_->edit()->setMaximumWidth(tempo_->edit()->fontMetrics().horizontalAdvance("8888") + 12);
            tempo_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
            tempo_->setValue(p.Valeur);
            l.valeur = tempo_;
        } else {
            // The pan flag is set only on the Pan row. jauges_ is indexed from row 1, so rows 1 to
            // 6 land at 0 to 5.
            MixGauge* j = ParentOwned<MixGauge>(table, i == static_cast<int>(LigneMix::Pan));
            j->slider()->setValue(p.Valeur);
            jauges_[static_cast<size_t>(i - 1)] = j;
            l.valeur = j;
        }
        l.valeur->setObjectName("J_" + nom);
        // The instrument combo is renamed "L_Instrument" over its "J_Instrument" name.
        if (instrument_ == l.valeur) l.valeur->setObjectName("L_Instrument");
        grille->addWidget(l.valeur, i, 1);
        if (i != static_cast<int>(LigneMix::Instrument)) {
            l.duree = ParentOwned<QComboBox>(table);
            l.duree->setObjectName("L_" + nom);
            l.duree->addItem(dialogText(kBloc, 13, "Immediately"));
            l.duree->addItem(dialogText(kBloc, 14, "1 beat"));
            // The item index equals the number of beats: 0 is immediate, 1 is one beat, and index
            // d is d beats, up to DureeMaxMix. This lets Duree set and read the index directly.
            for (int d = 2; d <= DureeMaxMix; ++d) l.duree->addItem(dialogText(kBloc, 15, "#1 beats").replace("#1", QString::number(d)));
            l.duree->setCurrentIndex(p.Duree);
            grille->addWidget(l.duree, i, 2);
            l.tous = ParentOwned<QCheckBox>(table, dialogText(kBloc, 12, "All Tracks"));
            l.tous->setObjectName("CB_" + nom + "_All");
            l.tous->setChecked(p.Tous);
            grille->addWidget(l.tous, i, 3);
        }
        connect(l.coche, &QCheckBox::toggled, this, [this, i] { Montrer(i); });
    }
    // The tempo always changes on every track: the song has one tempo.
    lignes_.back().tous->setChecked(true);
    // The box is disabled, so Effacer, which skips disabled boxes, never clears it.
    lignes_.back().tous->setEnabled(false);
    grille->setColumnStretch(1, 1);
    table->setLayout(grille.release());
    addWide(table);
    // Rows that start unchecked are hidden here, because no toggled signal fired for their
    // starting state.
    for (int i = 0; i < NbLignesMix; ++i) Montrer(i);

    auto* effacer = ParentOwned<QPushButton>(this, dialogText(kBloc, 11, "Clear"));
    effacer->setObjectName("BT_Effacer");
    // Without auto-default the Clear button does not take Enter when it has focus.
    effacer->setAutoDefault(false);
    connect(effacer, &QPushButton::clicked, this, [this] { Effacer(); });
    auto ligne = std::make_unique<QHBoxLayout>();
    ligne->addWidget(effacer);
    ligne->addStretch();
    auto* rangee = ParentOwned<QWidget>(this);
    rangee->setLayout(ligne.release());
    addWide(rangee);

    // The check gives back the tempo field while its text is not a positive number. Empty or
    // non-numeric text reads as 0, so it fails as well.
    setCheck([this]() -> QWidget* { return tempo_->text().toInt() > 0 ? nullptr : tempo_->edit(); });
}

void TFChgtParam::Montrer(int ligne) {
    Ligne& l = lignes_[static_cast<size_t>(ligne)];
    // Hidden controls keep their room, so that checking a row never moves the others.
    for (QWidget* w : {l.valeur, static_cast<QWidget*>(l.duree), static_cast<QWidget*>(l.tous)}) {
        // The Instrument row has no duration or All Tracks control, so those null entries are
        // skipped.
        if (!w) continue;
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->setVisible(l.coche->isChecked());
    }
}

void TFChgtParam::Effacer() {
    // Unchecking a row also hides it through the toggled connection; values and durations are left
    // as they are.
    for (Ligne& l : lignes_) {
        l.coche->setChecked(false);
        if (l.tous && l.tous->isEnabled()) l.tous->setChecked(false);
    }
}

TableMixForm TFChgtParam::Formulaire() const {
    TableMixForm f;
    for (int i = 0; i < NbLignesMix; ++i) {
        const Ligne& l = lignes_[static_cast<size_t>(i)];
        ParametreMix& p = f.Lignes[static_cast<size_t>(i)];
        p.Coche = l.coche->isChecked();
        // The Instrument row has no duration or All Tracks control, so it always gets Duree 0 and
        // Tous false.
        p.Duree = l.duree ? l.duree->currentIndex() : 0;
        p.Tous = l.tous && l.tous->isChecked();
    }
    f[LigneMix::Instrument].Valeur = instrument_->currentIndex();
    // Gauge j fills row j + 1, following the row layout set in the constructor.
    for (size_t j = 0; j < jauges_.size(); ++j) f.Lignes[j + 1].Valeur = jauges_[j]->slider()->value();
    f[LigneMix::Tempo].Valeur = tempo_->text().toInt();
    return f;
}

std::optional<cTableMixEvent> TFChgtParam::Demander() {
    if (!run()) return std::nullopt;
    // An empty Resultat becomes a default-built event, so OK always yields an event and only
    // Cancel yields nothing.
    return Formulaire().Resultat().value_or(cTableMixEvent{});
}

}  // namespace tablo

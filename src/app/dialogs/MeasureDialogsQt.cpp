/*
 * Implements the measure and track dialogs with Qt. Most methods build a FormDialog, fill it from
 * the starting values and install a check callback. The callback returns the first bad field, or
 * nullptr to accept, and copies accepted values into locals captured by reference. The method then
 * runs the dialog and returns nullopt when run reports false, otherwise the values. Markers,
 * Informations, Tempo and the track properties open their own dialog classes instead. All dialogs
 * are parented to parent_, which Markers swaps while the list is open. Bar numbers are bounded by
 * measureCount_, which is read when the fields are built and again at check time.
 */
#include "app/dialogs/MeasureDialogsQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <array>

#include "app/dialogs/ColourList.h"
#include "app/dialogs/FormDialog.h"
#include "app/dialogs/MarkerListDialog.h"
#include "app/dialogs/ScoreInfoDialog.h"
#include "app/dialogs/SpinField.h"
#include "app/dialogs/TempoDialog.h"
#include "app/window/ParentOwned.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "display/Portee.h"
#include "display/QtCanvas.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Two fields side by side with a word between them ("3 to 5").
QWidget* pair(QWidget* parent, QWidget* first, const QString& between, QWidget* second) {
    // The box is owned by parent. The row layout is held by a unique_ptr until setLayout hands it
    // to the box, and the label is parented to the box.
    auto* box = ParentOwned<QWidget>(parent);
    auto row = std::make_unique<QHBoxLayout>();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first);
    // An empty word adds no label and a null second field adds nothing. This is how the
    // single-field rows and the major/minor pair are built.
    if (!between.isEmpty()) row->addWidget(ParentOwned<QLabel>(box, between));
    if (second) row->addWidget(second);
    // The stretch takes the spare width, so the fields keep their narrow size and sit at the left.
    row->addStretch(1);
    box->setLayout(row.release());
    box->setFocusProxy(first);  // the label's access key reaches the first field
    return box;
}

// A number field sized for `digits` digits, which is also as many as it takes.
void narrow(SpinField* field, int digits) {
    field->edit()->setMaxLength(digits);
    // The width is the pixel advance of digits + 1 zeros plus 12. For example, digits 3 measures
    // "0000" and adds 12.
    field->edit()->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(digits + 1, '0')) + 12);
}

// The key dialog's preview: the key's signs after the clef of the current track.
class KeyPreview : public QWidget {
public:
    // The preview is fixed at 110 by 56 pixels. The key starts at 0 until setKey is called.
    KeyPreview(bool bassClef, QWidget* parent) : QWidget(parent), bassClef_(bassClef) { setFixedSize(110, 56); }
    void setKey(int key) {
        key_ = key;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QtCanvas canvas(p);
        // Repaints on a white background each time. key_ is the signed key Tonalite passes, from
        // -7 to 7.
        DessinerArmureSeule(canvas, key_, bassClef_, 4, 14, width() - 8, 0);
    }

private:
    bool bassClef_;
    int key_ = 0;
};

// Puts value into the translated text with the two-argument Remplacer, then converts the result to
// a QString.
QString withValue(const std::string& text, const std::string& value) {
    return QString::fromStdString(Remplacer(text, value));
}

}  // namespace

QtMeasureDialogs::QtMeasureDialogs(QWidget* parent, std::function<int()> measureCount)
    : parent_(parent), measureCount_(std::move(measureCount)) {}

// Clear, Copy and Cut share this form. Only the caption block and the Cut restrictions differ, and
// the field labels always come from DLG_COPY_000.
std::optional<ChoixPlage> QtMeasureDialogs::range(const ChoixPlage& depart, RangeMode mode) {
    const char* block = mode == RangeMode::Cut ? "DLG_CUT_000" : "DLG_COPY_000";
    const QString caption = mode == RangeMode::Clear ? dialogText("DLG_COPY_000", 6, "Clear")
                                                     : dialogText(block, 1, mode == RangeMode::Cut ? "Cut" : "Copy");
    FormDialog d(parent_, caption);
    // At least 1, so the range 1..count is not empty when the song reports no measures.
    const int count = std::max(1, measureCount_());
    SpinField* from = d.numberField(1, count, depart.De);
    SpinField* to = d.numberField(1, count, depart.A);
    from->setObjectName("MesDeb");
    to->setObjectName("MesFin");
    for (SpinField* f : {from, to}) narrow(f, 3);
    d.addRow(dialogText("DLG_COPY_000", 2, "&Bars:"), pair(&d, from, dialogText("DLG_COPY_000", 3, "to"), to));
    auto* all = ParentOwned<QRadioButton>(&d, dialogText("DLG_COPY_000", 4, "&All tracks"));
    auto* current = ParentOwned<QRadioButton>(&d, dialogText("DLG_COPY_000", 5, "&Current track only"));
    all->setObjectName("ToutesPistes");
    current->setObjectName("PisteEnCours");
    d.addWide(all);
    d.addWide(current);
    (depart.PisteCourante && mode != RangeMode::Cut ? current : all)->setChecked(true);
    if (mode == RangeMode::Cut) {
        all->setEnabled(false);
        current->setEnabled(false);
        auto* why = ParentOwned<QLabel>(&d, dialogText("DLG_CUT_000", 2, "This function cuts the bars on all tracks.") + " " +
                                                 dialogText("DLG_CUT_000", 3, "To cut a bar on only one track, use the Copy/Paste functions."));
        why->setObjectName("Texte");
        why->setWordWrap(true);
        why->setMinimumWidth(320);
        d.addWide(why);
    }
    // The locals are written only when the check passes, so they hold the last accepted range when
    // run returns true.
    int first = 0, last = 0;
    d.setCheck([&]() -> QWidget* {
        const auto a = wholeNumber(from->text()), b = wholeNumber(to->text());
        // Rejects a missing number, a start below 1, an end before the start, or an end past the
        // song's current measure count. With 10 measures, "3 to 5" passes, while "5 to 3" and "3
        // to 12" return from.
        if (!a || !b || *a < 1 || *b < *a || *b > measureCount_()) return from;
        first = *a;
        last = *b;
        return nullptr;
    });
    from->focusAndSelect();
    if (!d.run()) return std::nullopt;
    // For Cut the track flag is forced false, whatever the disabled buttons show.
    return ChoixPlage{first, last, mode != RangeMode::Cut && current->isChecked()};
}

std::optional<ChoixPlage> QtMeasureDialogs::Vider(const ChoixPlage& depart) { return range(depart, RangeMode::Clear); }
std::optional<ChoixPlage> QtMeasureDialogs::Copier(const ChoixPlage& depart) { return range(depart, RangeMode::Copy); }
std::optional<ChoixPlage> QtMeasureDialogs::Couper(const ChoixPlage& depart) { return range(depart, RangeMode::Cut); }

// Asks for confirmation with Yes/No buttons, a repeat count and where to put the clipboard. The
// accepted answer is the count and the placement.
std::optional<ChoixCollage> QtMeasureDialogs::Coller(int nbMesures, bool plusieursPistes, const LimitesCollage& limites) {
    FormDialog d(parent_, dialogText("DLG_PASTE_000", 1, "Paste"));
    d.setButtonTexts(dialogText("DLG_000", 3, "&Yes"), dialogText("DLG_000", 4, "&No"));
    const std::string confirm =
        plusieursPistes ? dialogText("DLG_PASTE_000", 3, "Paste #1 bars of several tracks?").toStdString()
                        : dialogText("DLG_PASTE_000", 2, "Paste #1 bars of one track?").toStdString();
    // #1 becomes the number of measures on the clipboard, for example "Paste 4 bars of one
    // track?".
    auto* question = ParentOwned<QLabel>(&d, QString::fromStdString(Remplacer(confirm, "#1", std::to_string(nbMesures))));
    question->setObjectName("Confirm");
    d.addWide(question);
    // The first range uses limites.AuCurseur because "at the selection" is checked first. The
    // max(1, …) keeps the range non-empty when the limit is 0.
    SpinField* times = d.numberField(1, std::max(1, limites.AuCurseur), 1);
    times->setObjectName("NbPasting");
    times->setRepeatSchedule(PasteCountRepeat);
    narrow(times, 4);
    d.addRow(dialogText("DLG_PASTE_000", 4, "Number of pasting"), pair(&d, times, QString(), nullptr));
    const std::array<QRadioButton*, 3> where = {
        ParentOwned<QRadioButton>(&d, dialogText("DLG_PASTE_000", 5, "Place the clipboard at the selection")),
        ParentOwned<QRadioButton>(&d, dialogText("DLG_PASTE_000", 6, "Insert the clipboard before the selection")),
        ParentOwned<QRadioButton>(&d, dialogText("DLG_PASTE_000", 7, "Add the clipboard at the end of the score"))};
    const char* const names[] = {"OpAtSel", "OpInsert", "OpEnd"};
    for (size_t i = 0; i < where.size(); ++i) {
        where[i]->setObjectName(names[i]);
        d.addWide(where[i]);
    }
    where[0]->setChecked(true);
    // Reads the radio buttons: the second gives Inserer, the third ALaFin, and anything else gives
    // AuCurseur.
    const auto placement = [&] {
        return where[1]->isChecked() ? PlacementCollage::Inserer
               : where[2]->isChecked() ? PlacementCollage::ALaFin
                                       : PlacementCollage::AuCurseur;
    };
    // The buttons stop where the song would pass its measure limit for the placement chosen.
    for (QRadioButton* r : where)
        QObject::connect(r, &QRadioButton::toggled, times, [&] { times->setRange(1, std::max(1, limites.Pour(placement()))); });
    int count = 0;
    d.setCheck([&]() -> QWidget* {
        const auto n = wholeNumber(times->text());
        // The limit is read again here, because a typed value is not bounded by the spin range.
        if (!n || *n < 1 || *n > std::max(1, limites.Pour(placement()))) return times;
        count = *n;
        return nullptr;
    });
    // The count already defaults to 1, so focus goes to OK and a plain Enter pastes once.
    d.okButton()->setFocus();
    if (!d.run()) return std::nullopt;
    return ChoixCollage{count, placement()};
}

// The numerator and denominator are editable combos, so values can be typed. The check accepts
// only what the lists offer.
std::optional<ChoixSignature> QtMeasureDialogs::Signature(const ChoixSignature& depart) {
    FormDialog d(parent_, dialogText("DLG_TIMES_000", 1, "Time Signature"));
    auto* num = ParentOwned<QComboBox>(&d);
    auto* den = ParentOwned<QComboBox>(&d);
    num->setObjectName("SignNum");
    den->setObjectName("SignDen");
    num->setEditable(true);
    den->setEditable(true);
    // Completing "3" to "32" as it is typed would change what the user meant.
    num->setCompleter(nullptr);
    den->setCompleter(nullptr);
    for (int i = 1; i <= 32; ++i) num->addItem(QString::number(i));
    for (int v : {1, 2, 4, 8, 16, 32}) den->addItem(QString::number(v));
    num->setCurrentText(QString::number(depart.Num));
    den->setCurrentText(QString::number(depart.Den));
    d.addRow(QString(), pair(&d, num, "/", den));
    auto* toEnd = ParentOwned<QCheckBox>(&d, dialogText("DLG_TIMES_000", 2, "Until the end"));
    toEnd->setObjectName("ApplyAll");
    toEnd->setChecked(depart.JusquaLaFin);
    d.addWide(toEnd);
    int n = 0, m = 0;
    d.setCheck([&]() -> QWidget* {
        bool ok1 = false, ok2 = false;
        n = num->currentText().toInt(&ok1);
        m = den->currentText().toInt(&ok2);
        const bool denominator = m == 1 || m == 2 || m == 4 || m == 8 || m == 16 || m == 32;
        // Accepts a numerator from 1 to 32 over a denominator of 1, 2, 4, 8, 16 or 32. "7/8"
        // passes; "3/6" fails. A bad denominator also puts focus on num.
        return ok1 && ok2 && n >= 1 && n <= 32 && denominator ? nullptr : num;
    });
    num->setFocus();
    num->lineEdit()->selectAll();
    if (!d.run()) return std::nullopt;
    return ChoixSignature{n, m, toEnd->isChecked()};
}

std::optional<ChoixTonalite> QtMeasureDialogs::Tonalite(const ChoixTonalite& depart) {
    // Index i stands for key i - 7. Index 7 is C (or Am) with no signs, and each step away adds
    // one flat below or one sharp above. For example, index 5 "Bb (bb)" is key -2.
    static const char* const major[] = {"Cb (bbbbbbb)", "Gb (bbbbbb)", "Db (bbbbb)", "Ab (bbbb)", "Eb (bbb)",
                                        "Bb (bb)", "F (b)", "C", "G (#)", "D (##)", "A (###)", "E (####)",
                                        "B (#####)", "F# (######)", "C# (#######)"};
    static const char* const minor[] = {"Abm (bbbbbbb)", "Ebm (bbbbbb)", "Bbm (bbbbb)", "Fm (bbbb)", "Cm (bbb)",
                                        "Gm (bb)", "Dm (b)", "Am", "Em (#)", "Bm (##)", "F#m (###)", "C#m (####)",
                                        "G#m (#####)", "D#m (######)", "A#m (#######)"};
    FormDialog d(parent_, dialogText("DLG400_KEYSIGN_000", 1, "Key Signature"));
    auto* keys = ParentOwned<QComboBox>(&d);
    keys->setObjectName("Ed_Tonalite");
    auto* isMajor = ParentOwned<QRadioButton>(&d, dialogText("DLG400_KEYSIGN_000", 3, "major"));
    auto* isMinor = ParentOwned<QRadioButton>(&d, dialogText("DLG400_KEYSIGN_000", 4, "minor"));
    // Refills the combo with the chosen mode's names and restores the index, so the signature
    // stays the same. Index 9 "D (##)" becomes "Bm (##)".
    const auto fill = [keys](bool useMinor) {
        const int index = keys->currentIndex();
        keys->clear();
        for (const char* k : useMinor ? minor : major) keys->addItem(k);
        keys->setCurrentIndex(index);  // switching the mode keeps the index
    };
    // The combo is still empty here, so the restored index is -1. The real index is set on the
    // next line.
    fill(depart.Mode == 1);
    // The stored key is clamped to -7..7 and shifted to 0..14.
    keys->setCurrentIndex(std::clamp(depart.Tonalite + 7, 0, 14));
    (depart.Mode == 1 ? isMinor : isMajor)->setChecked(true);
    // The two radios are exclusive, so isMinor toggles whenever the mode changes. Listening to it
    // alone covers both directions.
    QObject::connect(isMinor, &QRadioButton::toggled, keys, [fill](bool on) { fill(on); });
    d.addRow(QString(), keys);
    d.addRow(dialogText("DLG400_KEYSIGN_000", 2, "Mode"), pair(&d, isMajor, "", isMinor));
    auto* preview = ParentOwned<KeyPreview>(&d, depart.CleFa);
    preview->setObjectName("Apercu");
    preview->setKey(keys->currentIndex() - 7);
    // clear() inside fill reports index -1, which is skipped. The preview then keeps its key until
    // the index is restored.
    QObject::connect(keys, &QComboBox::currentIndexChanged, preview, [preview](int index) {
        if (index >= 0) preview->setKey(index - 7);
    });
    d.addRow(QString(), preview);
    isMajor->setObjectName("Majeur");
    isMinor->setObjectName("Mineur");
    auto* toEnd = ParentOwned<QCheckBox>(&d, dialogText("DLG400_KEYSIGN_000", 5, "Until the end"));
    toEnd->setObjectName("ApplyAll");
    // Starts checked whatever depart holds, unlike the time signature dialog, which starts from
    // depart.JusquaLaFin.
    toEnd->setChecked(true);
    d.addWide(toEnd);
    keys->setFocus();
    if (!d.run()) return std::nullopt;
    // Returns the key as -7..7 and the mode as 1 for minor, 0 for major.
    return ChoixTonalite{keys->currentIndex() - 7, isMinor->isChecked() ? 1 : 0, toEnd->isChecked()};
}

std::optional<int> QtMeasureDialogs::RenvoiFin(int depart) {
    FormDialog d(parent_, dialogText("DLG_REPE_000", 1, "Repeat Close"));
    SpinField* count = d.numberField(1, 99, depart);
    count->setObjectName("Ed_NbRenv");
    narrow(count, 2);
    d.addRow(dialogText("DLG_REPE_000", 2, "&Number of repeats"), pair(&d, count, QString(), nullptr));
    int answer = 0;
    // 0 is a valid answer: the measure then closes no repeat.
    d.setCheck([&]() -> QWidget* {
        const auto n = wholeNumber(count->text());
        if (!n || *n < 0 || *n > 99) return count;
        answer = *n;
        return nullptr;
    });
    count->focusAndSelect();
    if (!d.run()) return std::nullopt;
    return answer;
}

// The read-only first field only shows the proposed ending. Only the second field is checked and
// returned.
std::optional<int> QtMeasureDialogs::Repetition(int propose) {
    FormDialog d(parent_, dialogText("DLG_DIFE_000", 1, "Alternate Endings"));
    auto* from = ParentOwned<QLineEdit>(&d, QString::number(propose));
    from->setObjectName("Ed_De");
    from->setReadOnly(true);
    from->setFixedWidth(from->fontMetrics().horizontalAdvance("000") + 12);
    SpinField* to = d.numberField(1, 99, propose);
    to->setObjectName("Ed_NbRepet");
    narrow(to, 2);
    d.addRow(QString(), pair(&d, from, dialogText("DLG_DIFE_000", 2, "to"), to));
    int answer = 0;
    d.setCheck([&]() -> QWidget* {
        const auto n = wholeNumber(to->text());
        // Accepts 1 to 99.
        if (!n || *n < 1 || *n > 99) return to;
        answer = *n;
        return nullptr;
    });
    to->focusAndSelect();
    if (!d.run()) return std::nullopt;
    return answer;
}

std::optional<ChoixMarker> QtMeasureDialogs::Marker(const ChoixMarker* actuel, int numero) {
    // A mesure of 0 hides the bar row, and the bar keeps 0 in the result.
    return MarkerMesure(actuel, numero, 0, false);
}

std::optional<ChoixMarker> QtMeasureDialogs::MarkerMesure(const ChoixMarker* actuel, int numero, int mesure,
                                                          bool mesureEditable) {
    // A null actuel means a new marker: the title is "Insert" and the default name and colour are
    // used.
    FormDialog d(parent_, actuel ? dialogText("DLG300_MARKERS_000", 7, "Edit a Marker")
                                 : dialogText("DLG300_MARKERS_000", 1, "Insert a Marker"));
    const int count = std::max(1, measureCount_());
    SpinField* bar = d.numberField(1, count, mesure);
    bar->setObjectName("MesDeb");
    narrow(bar, 3);
    bar->setEnabled(mesureEditable);
    // The bar row is shown only for a positive bar. It is editable only when mesureEditable is
    // set.
    if (mesure > 0) d.addRow(dialogText("DLG300_MARKERS_000", 3, "Bar:"), pair(&d, bar, QString(), nullptr));
    else bar->hide();
    // Names are stored in Cp1252 and shown as UTF-8. A new marker is named "Section" with its
    // number, for example "Section 3".
    const QString name = actuel ? QString::fromStdString(Cp1252VersUtf8(actuel->Nom))
                                : dialogText("DLG300_MARKERS_000", 6, "Section") + " " + QString::number(numero);
    auto* edit = ParentOwned<QLineEdit>(&d, name);
    edit->setObjectName("NameMarker");
    edit->setMaxLength(100);
    edit->setMinimumWidth(240);
    d.addRow(dialogText("DLG300_MARKERS_000", 4, "Name:"), edit);
    auto* colours = ParentOwned<ColourList>(&d, actuel ? actuel->Couleur : 255);
    colours->setObjectName("Couleur");
    d.addRow(dialogText("DLG300_MARKERS_000", 5, "Color:"), colours);
    int chosenBar = mesure;
    d.setCheck([&]() -> QWidget* {
        // When the bar is fixed, any input passes and chosenBar keeps the bar passed in.
        if (!mesureEditable) return nullptr;
        const auto n = wholeNumber(bar->text());
        if (!n || *n < 1 || *n > measureCount_()) return bar;
        chosenBar = *n;
        return nullptr;
    });
    if (mesureEditable) bar->focusAndSelect();
    else {
        edit->setFocus();
        edit->selectAll();
    }
    if (!d.run()) return std::nullopt;
    // The name goes back to Cp1252 for storage.
    return ChoixMarker{Utf8VersCp1252(edit->text().toStdString()), colours->colour(), chosenBar};
}

void QtMeasureDialogs::Markers(ListeMarkers& liste) {
    // Marker and MarkerMesure calls made while the list is open use parent_, so they are parented
    // to the list dialog.
    TFListMarkers d(liste, parent_);
    // The marker dialog opens over the list.
    QWidget* const main = parent_;
    parent_ = &d;
    d.exec();
    // parent_ is restored before d goes out of scope at the end of the function, so later dialogs
    // never take the destroyed list as parent.
    parent_ = main;
    if (parent_) parent_->activateWindow();
}

std::optional<int> QtMeasureDialogs::AllerA(int actuelle) {
    FormDialog d(parent_, "Go to bar...");
    auto* number = ParentOwned<QLineEdit>(&d, QString::number(actuelle));
    number->setObjectName("NumBar");
    // The validator lets at most four digits be typed. The check then requires a bar from 1 to the
    // song's measure count.
    number->setValidator(ParentOwned<QRegularExpressionValidator>(number, QRegularExpression("[0-9]{0,4}")));
    d.addRow("Bar", number);
    int answer = 0;
    d.setCheck([&]() -> QWidget* {
        const auto n = wholeNumber(number->text());
        if (!n || *n < 1 || *n > measureCount_()) return number;
        answer = *n;
        return nullptr;
    });
    number->setFocus();
    number->selectAll();
    if (!d.run()) return std::nullopt;
    return answer;
}

std::optional<cInformations> QtMeasureDialogs::Informations(const cInformations& actuelle, ParolesEnDirect& paroles) {
    // A reference into the settings, so the defaults copied below are written straight back to the
    // configuration.
    cInformations& defaults = reglages().Config.DefaultInfo;
    TFPartitionProprietes d(actuelle, defaults, paroles, parent_);
    const bool accepted = d.exec() == QDialog::Accepted;
    if (parent_) parent_->activateWindow();
    // The dialog's "Auto Apply" box is hidden and checked on every opening.
    reglages().Config.AutoApplyLyrics = true;
    if (!accepted) return std::nullopt;
    // Only these eight fields of the dialog's defaults are copied back; the others in the settings
    // stay as they were.
    const cInformations chosen = d.Defauts();
    defaults.Artist = chosen.Artist;
    defaults.Album = chosen.Album;
    defaults.Author = chosen.Author;
    defaults.Copyright = chosen.Copyright;
    defaults.Tab = chosen.Tab;
    defaults.Instructions = chosen.Instructions;
    defaults.Notice = chosen.Notice;
    defaults.TripletFeel = chosen.TripletFeel;
    return d.Valeurs();
}

std::optional<int> QtMeasureDialogs::Tempo(int actuel) {
    const std::optional<int> tempo = TFTempo::Demander(actuel, parent_);
    if (parent_) parent_->activateWindow();
    return tempo;
}

// The track type comes from the radios, and the position is a combo that starts on "Last".
std::optional<ChoixNouvellePiste> QtMeasureDialogs::NouvellePiste() {
    FormDialog d(parent_, dialogText("DLG300_TRACK_INFO_000", 2, "Add a Track"));
    auto* instrument = ParentOwned<QRadioButton>(&d, dialogText("DLG300_TRACK_INFO_000", 3, "Instrument"));
    auto* drums = ParentOwned<QRadioButton>(&d, dialogText("DLG300_TRACK_INFO_000", 4, "Drums"));
    instrument->setObjectName("Instrument");
    drums->setObjectName("Percussions");
    instrument->setChecked(true);
    d.addWide(instrument);
    d.addWide(drums);
    auto* where = ParentOwned<QComboBox>(&d);
    where->setObjectName("Position");
    where->addItems({dialogText("DLG300_TRACK_INFO_000", 5, "First"), dialogText("DLG300_TRACK_INFO_000", 6, "Last"),
                     dialogText("DLG300_TRACK_INFO_000", 7, "Before the current track"),
                     dialogText("DLG300_TRACK_INFO_000", 8, "After the current track")});
    where->setCurrentIndex(1);
    d.addRow(dialogText("DLG300_TRACK_INFO_000", 9, "Position"), where);
    if (!d.run()) return std::nullopt;
    // The cast depends on PositionPiste following the combo's order: First, Last, Before the
    // current track, After the current track.
    return ChoixNouvellePiste{drums->isChecked() ? TypePiste::Batterie : TypePiste::Instrument,
                              static_cast<PositionPiste>(where->currentIndex())};
}

std::optional<ChoixPiste> QtMeasureDialogs::trackProperties(const ChoixPiste& depart, TypePiste type, bool added) {
    // Without a context provider, the dialogs get a default-built context.
    TrackDialogContext context = trackContext_ ? trackContext_() : TrackDialogContext{};
    // A track being added is not in the song yet: there is no track to show the colour on.
    if (added) context.showColour = nullptr;
    // Copied before the context is moved into the dialog, so the preview callback can still be
    // called after the dialog closes.
    const auto showColour = context.showColour;
    std::optional<ChoixPiste> choice;
    if (type == TypePiste::Batterie) {
        // The drum dialog receives !added while the instrument dialog receives added.
        TFPisteProprietesBat d(depart, std::move(context), !added, parent_);
        if (d.exec() == QDialog::Accepted) choice = d.Choix();
    } else {
        TFPisteProprietes d(depart, std::move(context), added, parent_);
        if (d.exec() == QDialog::Accepted) choice = d.Choix();
    }
    if (parent_) parent_->activateWindow();
    // The preview ends with the dialog: the chosen colour is the editor's to give, inside its undo
    // step, so that undoing brings back the colour the track had before.
    if (choice && choice->Couleur != depart.Couleur && showColour) showColour(depart.Couleur);
    return choice;
}

ChoixPiste QtMeasureDialogs::ProprietesNouvellePiste(const ChoixPiste& depart, TypePiste type) {
    // Cancel is disabled: only OK closes the dialog.
    return trackProperties(depart, type, true).value_or(depart);
}

std::optional<ChoixPiste> QtMeasureDialogs::ProprietesPiste(const ChoixPiste& depart, TypePiste type) {
    return trackProperties(depart, type, false);
}

Reponse QtMeasureDialogs::GarderHauteurs() {
    const QString question = dialogText(
        "DLG_PROP_000", 13, "The strings of this track have changed. Keep the pitch of its notes (Yes), or keep their frets (No)?");
    // Yes is the default button. Any answer other than Yes or No, such as Cancel, becomes Annuler.
    switch (ShowMessageBox(question.toStdString(), TypeMessage::Confirmation, Boutons::OuiNonAnnuler, Bouton::Oui)) {
    case Bouton::Oui: return Reponse::Oui;
    case Bouton::Non: return Reponse::Non;
    default: return Reponse::Annuler;
    }
}

void QtMeasureDialogs::Erreur(std::string_view cle, const std::string& valeur) {
    // The translated text of cle, with valeur put in, shown as an error.
    ShowMessageBox(withValue(Translate(cle), valeur).toStdString(), TypeMessage::Erreur);
}

bool QtMeasureDialogs::Confirmer(std::string_view cle, const std::string& valeur) {
    // True only when the user answers Yes.
    return ShowMessageBox(withValue(Translate(cle), valeur).toStdString(), TypeMessage::Confirmation, Boutons::OuiNon,
                          Bouton::Oui) == Bouton::Oui;
}

}  // namespace tablo

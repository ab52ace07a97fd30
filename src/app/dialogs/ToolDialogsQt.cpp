/*
 * Implements the QtToolDialogs choices. These are the let-ring, palm-mute and dynamic assistants,
 * which share one dialog with a bar range and a row per string; the transposition and
 * automatic-fingering forms; and a progress callback. Each form is a FormDialog whose check
 * callback returns the widget to refuse, or null after storing the result. Progres returns a
 * function that keeps its progress window and wait cursor alive until the last copy of it is
 * destroyed.
 */
#include "app/dialogs/ToolDialogsQt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QToolButton>

#include <array>
#include <memory>

#include "app/dialogs/FormDialog.h"
#include "app/dialogs/SpinField.h"
#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "display/QtCanvas.h"
#include "model/edit/Placement.h"

namespace tablo {

namespace {

// There are always MaxCordes rows; in a song with fewer strings the extra rows at the top are
// disabled.
constexpr int kRows = MaxCordes;

// Where each assistant finds its texts. The three blocks share the range slots 2 and 3.
struct AssistantTexts {
    const char* block;
    const char* caption;
    const char* heading;  // of the column of choices
    int noStringSlot;
};

// Any kind other than let ring or palm mute falls through to the dynamic texts.
AssistantTexts textsOf(GenreAssistant genre) {
    switch (genre) {
    case GenreAssistant::LetRing: return {"DLG_ASS_LR_000", "Let Ring Selector", "Let Ring", 9};
    case GenreAssistant::PalmMute: return {"DLG400_ASS_PM_000", "Palm Mute Selector", "Palm Mute", 9};
    case GenreAssistant::Dynamique: break;
    }
    return {"DLG300_ASS_DY_000", "Dynamic Selector", "Dynamic", 14};
}

// Button id k uses entry k - 1 of these two tables.
constexpr const char* kDynamicNames[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
constexpr const char* kDynamicHints[] = {"(very) pianissimo", "pianissimo", "piano",      "mezzo-piano",
                                         "mezzo-forte",       "forte",      "fortissimo", "(very) fortissimo"};

// A drawing of one string, thicker towards the bass; a click on it toggles its row.
class StringPicture : public QWidget {
public:
    StringPicture(int thickness, QCheckBox* box, QWidget* parent)
        : QWidget(parent), thickness_(thickness), box_(box) {
        setFixedSize(120, 18);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QtCanvas canvas(painter);
        const bool on = isEnabled();
        canvas.setPen({on ? Rgb(120, 100, 60) : Rgb(200, 200, 200), thickness_, PenStyle::Solid});
        canvas.line({4, height() / 2}, {width() - 4, height() / 2});
    }
    // A row's box is disabled when it stands above the song's strings, so those rows can't be
    // toggled from the picture either.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && box_->isEnabled()) box_->toggle();
    }

private:
    int thickness_;
    QCheckBox* box_;
};

// Two fields with a word between them.
QWidget* rangeRow(QWidget* parent, SpinField* from, const QString& between, SpinField* to) {
    auto* box = ParentOwned<QWidget>(parent);
    auto row = std::make_unique<QHBoxLayout>();
    row->setContentsMargins(0, 0, 0, 0);
    for (SpinField* f : {from, to}) {
        // At most three digits, so bars above 999 can't be typed; the width fits four zeros plus a
        // 12-pixel margin.
        f->edit()->setMaxLength(3);
        f->edit()->setFixedWidth(f->fontMetrics().horizontalAdvance("0000") + 12);
    }
    row->addWidget(from);
    row->addWidget(ParentOwned<QLabel>(box, between));
    row->addWidget(to);
    row->addStretch(1);
    box->setLayout(row.release());
    box->setFocusProxy(from);
    return box;
}

// The widgets of one string row.
struct StringRow {
    QCheckBox* box = nullptr;
    QRadioButton* yes = nullptr;
    QRadioButton* no = nullptr;
    QButtonGroup* dynamics = nullptr;
    std::array<QToolButton*, 8> dynamicButtons{};
};

// Owns a FormDialog that is filled in the constructor. run() shows it, and check() builds
// `choice_` on OK.
class AssistantDialog {
public:
    // strings_ is clamped to 1 to MaxCordes, so at least one row is a real string. The ranges use
    // a bar count of at least 1, but check() passes the raw count.
    AssistantDialog(QWidget* parent, GenreAssistant genre, const ChoixAssistant& start, int strings, int measures)
        : genre_(genre), texts_(textsOf(genre)), strings_(std::clamp(strings, 1, MaxCordes)), measures_(measures),
          dialog_(parent, dialogText(texts_.block, 1, texts_.caption)) {
        dialog_.setObjectName(genre == GenreAssistant::LetRing    ? "TFAssistantLetRing"
                              : genre == GenreAssistant::PalmMute ? "TFAssistantPalmMute"
                                                                  : "TFAssistantDynamic");
        from_ = dialog_.numberField(1, std::max(1, measures), start.MesDeb);
        to_ = dialog_.numberField(1, std::max(1, measures), start.MesFin);
        from_->setObjectName("MesDeb");
        to_->setObjectName("MesFin");
        dialog_.addRow(dialogText(texts_.block, 2, "Bar Range :"),
                       rangeRow(&dialog_, from_, dialogText(texts_.block, 3, "to"), to_));
        addRows(start);
        dialog_.setCheck([this] { return check(); });
        from_->focusAndSelect();
    }

    std::optional<ChoixAssistant> run() {
        if (!dialog_.run()) return std::nullopt;
        return choice_;
    }

private:
    bool dynamic() const { return genre_ == GenreAssistant::Dynamique; }
    // Row r (1 at the top) stands for string r - (7 - strings); the rows above string 1 are off.
    int stringOf(int row) const { return row - (kRows - strings_); }

    void addRows(const ChoixAssistant& start) {
        auto* panel = ParentOwned<QWidget>(&dialog_);
        auto grid = std::make_unique<QGridLayout>();
        grid->setContentsMargins(0, 4, 0, 0);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(2);
        // The dynamic block keeps slots 6 to 13 for its button hints, so its headings sit at 4 and
        // 5; the other blocks use 4 and 5 for Yes and No, so their headings are at 6 and 7.
        const int headings = dynamic() ? 4 : 6;
        grid->addWidget(ParentOwned<QLabel>(panel, dialogText(texts_.block, headings, "String")), 0, 0, 1, 3);
        grid->addWidget(ParentOwned<QLabel>(panel, dialogText(texts_.block, headings + 1, texts_.heading)), 0, 3);
        for (int r = 1; r <= kRows; ++r) addRow(*grid, panel, r, start);
        panel->setLayout(grid.release());
        dialog_.addWide(panel);
        if (!dynamic()) {
            // Slot 8 defaults to empty, so the note is shown only when the block provides that
            // text.
            auto* note = ParentOwned<QLabel>(&dialog_, dialogText(texts_.block, 8, ""));
            note->setWordWrap(true);
            note->setMinimumWidth(300);
            note->setVisible(!note->text().isEmpty());
            dialog_.addWide(note);
        }
    }

    void addRow(QGridLayout& grid, QWidget* panel, int r, const ChoixAssistant& start) {
        const int s = stringOf(r);
        const bool real = s >= 1;
        StringRow& row = rows_[static_cast<size_t>(r - 1)];
        row.box = ParentOwned<QCheckBox>(panel);
        row.box->setObjectName(QString("CB%1").arg(r));
        // Cordes and Valeurs are indexed by string number and read only for real rows, so the
        // index is never below 1.
        row.box->setChecked(real && start.Cordes[s]);
        auto* label = ParentOwned<QLabel>(panel, real ? QString::number(s) : QString());
        // Strings 1 and 2 are drawn 1 pixel thick, 3 and 4 are 2, 5 and 6 are 3, and higher
        // strings 4; rows above the strings are drawn at 1.
        auto* picture = ParentOwned<StringPicture>(panel, 1 + (s > 2) + (s > 4) + (s > 6), row.box);
        grid.addWidget(row.box, r, 0);
        grid.addWidget(label, r, 1);
        grid.addWidget(picture, r, 2);
        auto* options = ParentOwned<QWidget>(panel);
        auto line = std::make_unique<QHBoxLayout>();
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(dynamic() ? 0 : 8);
        const int value = real ? start.Valeurs[s] : 1;
        if (dynamic()) {
            row.dynamics = ParentOwned<QButtonGroup>(options);
            for (int k = 1; k <= 8; ++k) {
                auto* b = ParentOwned<QToolButton>(options);
                b->setObjectName(QString("BT_DynaNote_%1_%2").arg(k).arg(r));
                b->setText(kDynamicNames[k - 1]);
                b->setToolTip(dialogText(texts_.block, 5 + k, kDynamicHints[k - 1]));
                b->setCheckable(true);
                // A value outside 1 to 8 leaves no button checked, and check() then reads that row
                // as 1.
                b->setChecked(k == value);
                b->setFixedWidth(34);
                row.dynamics->addButton(b, k);
                row.dynamicButtons[static_cast<size_t>(k - 1)] = b;
                line->addWidget(b);
            }
        } else {
            row.yes = ParentOwned<QRadioButton>(options, dialogText(texts_.block, 4, "Yes"));
            row.no = ParentOwned<QRadioButton>(options, dialogText(texts_.block, 5, "No"));
            row.yes->setObjectName(QString("RY%1").arg(r));
            row.no->setObjectName(QString("RN%1").arg(r));
            auto* pair = ParentOwned<QButtonGroup>(options);
            pair->addButton(row.yes);
            pair->addButton(row.no);
            // Yes is set for a non-zero value and No for zero; an unchecked row is left with
            // neither.
            if (row.box->isChecked()) (value ? row.yes : row.no)->setChecked(true);
            line->addWidget(row.yes);
            line->addWidget(row.no);
        }
        line->addStretch(1);
        options->setLayout(line.release());
        grid.addWidget(options, r, 3);
        options->setEnabled(row.box->isChecked());
        row.box->setEnabled(real);
        picture->setEnabled(real);
        label->setVisible(real);
        // `row` refers to an element of rows_, which lives as long as this object. The
        // connection's context is `options`, so the connection ends with that widget.
        QObject::connect(row.box, &QCheckBox::toggled, options, [this, &row, options](bool on) { toggled(row, options, on); });
    }

    // Checking a let-ring or palm-mute row selects its Yes; unchecking clears both.
    void toggled(StringRow& row, QWidget* options, bool on) {
        options->setEnabled(on);
        if (dynamic()) return;
        if (on) {
            row.yes->setChecked(true);
        } else {
            // An exclusive group won't uncheck its checked button, so exclusivity is turned off
            // while both buttons are cleared.
            auto* group = row.yes->group();
            group->setExclusive(false);
            row.yes->setChecked(false);
            row.no->setChecked(false);
            group->setExclusive(true);
        }
    }

    QWidget* check() {
        ChoixAssistant c;
        // A text that doesn't parse becomes bar 0 and is left to VerifierAssistant to judge.
        const auto a = wholeNumber(from_->text()), b = wholeNumber(to_->text());
        c.MesDeb = a.value_or(0);
        c.MesFin = b.value_or(0);
        for (int r = 1; r <= kRows; ++r) {
            const int s = stringOf(r);
            const StringRow& row = rows_[static_cast<size_t>(r - 1)];
            if (s < 1 || !row.box->isChecked()) continue;
            c.Cordes[s] = true;
            // Yes gives 1, while No, or neither, gives 0. A dynamic row with no checked button
            // gives 1.
            c.Valeurs[s] = dynamic() ? std::max(1, row.dynamics->checkedId()) : row.yes->isChecked() ? 1 : 0;
        }
        switch (VerifierAssistant(c, measures_, strings_)) {
        case FauteAssistant::MesDeb: return from_;
        case FauteAssistant::MesFin: return to_;
        case FauteAssistant::AucuneCorde:
            dialog_.refuseWith(dialogText(texts_.block, texts_.noStringSlot, "Please select at least one string."));
            // Index kRows - strings_ is the row of string 1, the topmost real row.
            return rows_[static_cast<size_t>(kRows - strings_)].box;
        case FauteAssistant::Aucune: break;
        }
        // The choice is stored only when no fault was found.
        choice_ = c;
        return nullptr;
    }

    GenreAssistant genre_;
    AssistantTexts texts_;
    int strings_;
    int measures_;
    // dialog_ is declared after texts_, so texts_ is already set when dialog_ is built with its
    // caption.
    FormDialog dialog_;
    SpinField* from_ = nullptr;
    SpinField* to_ = nullptr;
    std::array<StringRow, kRows> rows_{};
    ChoixAssistant choice_;
};

// The wait cursor and the progress window of one run; both go when the run's function is dropped.
class ProgressWindow {
public:
    // The bar runs from 0 to 28. It appears only if a run lasts at least 300 ms. Turning off
    // auto-close and auto-reset keeps it from hiding or resetting when it reaches 28.
    explicit ProgressWindow(QWidget* parent)
        : dialog_(QString::fromStdString(Translate("MidiImp-OptimisationPlacementDoigts")),
                  dialogText("DLG_000", 2, "&Cancel").remove('&'), 0, 28, parent) {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(300);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
        // The wait cursor set here is removed by the destructor, so the two always pair up.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ProgressWindow() { QApplication::restoreOverrideCursor(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    bool report(int done, int total) {
        // Scales to 0 to 28: 5 of 20 gives lround(7.0), which is 7. A total of 0 leaves the bar as
        // it is but still processes events.
        if (total > 0) dialog_.setValue(static_cast<int>(std::lround(28.0 * done / total)));
        QApplication::processEvents();
        // true means carry on, and false means the user cancelled.
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

}  // namespace

std::optional<ChoixAssistant> QtToolDialogs::Assistant(GenreAssistant genre, const ChoixAssistant& depart, int nbCordes,
                                                       int nbMesures) {
    AssistantDialog d(parent_, genre, depart, nbCordes, nbMesures);
    return d.run();
}

std::optional<ChoixTransposition> QtToolDialogs::Transposition() {
    FormDialog d(parent_, dialogText("DLG_ASS_TR_000", 1, "Transpose"));
    d.setObjectName("TFTransposition");
    auto* value = ParentOwned<QComboBox>(&d);
    value->setObjectName("Valeur");
    // 25 entries from +12 down to -12, each holding its number as data; index 12 is 0.
    for (int n = 12; n >= -12; --n) value->addItem(n > 0 ? QString("+%1").arg(n) : QString::number(n), n);
    value->setCurrentIndex(12);
    d.addRow(dialogText("DLG_ASS_TR_000", 2, "Semitones :"), value);
    auto* all = ParentOwned<QCheckBox>(&d, dialogText("DLG_ASS_TR_000", 3, "Transpose all tracks"));
    all->setObjectName("CB_AllTracks");
    d.addWide(all);
    value->setFocus();
    if (!d.run()) return std::nullopt;
    return ChoixTransposition{value->currentData().toInt(), all->isChecked()};
}

std::optional<ChoixPlacement> QtToolDialogs::Placement(const ChoixPlacement& depart, int nbMesures) {
    FormDialog d(parent_, dialogText("DLG_ASS_FG_000", 1, "Automatic Fingering"));
    d.setObjectName("TFAssistantDoigte");
    // The ranges use a count of at least 1, but the check compares with nbMesures itself, so a
    // song with no bars refuses every entry.
    const int count = std::max(1, nbMesures);
    SpinField* from = d.numberField(1, count, depart.MesDeb);
    SpinField* to = d.numberField(1, count, depart.MesFin);
    from->setObjectName("MesDeb");
    to->setObjectName("MesFin");
    d.addRow(dialogText("DLG_ASS_FG_000", 2, "Bar Range :"), rangeRow(&d, from, dialogText("DLG_ASS_FG_000", 3, "to"), to));
    auto* note = ParentOwned<QLabel>(&d, dialogText("DLG_ASS_FG_000", 4, ""));
    note->setWordWrap(true);
    note->setMinimumWidth(280);
    note->setVisible(!note->text().isEmpty());
    d.addWide(note);
    ChoixPlacement choice;
    // Needs 1 ≤ from ≤ to ≤ nbMesures: with 32 bars, from 10 to 8 refuses the `to` field. The
    // lambda captures locals by reference, which is sound because d.run() returns before they go.
    d.setCheck([&]() -> QWidget* {
        const auto a = wholeNumber(from->text()), b = wholeNumber(to->text());
        if (!a || *a < 1 || *a > nbMesures) return from;
        if (!b || *b < 1 || *b > nbMesures || *b < *a) return to;
        choice = {*a, *b};
        return nullptr;
    });
    from->focusAndSelect();
    if (!d.run()) return std::nullopt;
    return choice;
}

Progression QtToolDialogs::Progres() {
    // Shared ownership, so every copy of the returned function drives one window; the window
    // closes and the cursor is restored when the last copy is destroyed.
    auto window = std::make_shared<ProgressWindow>(parent_);
    return [window](int done, int total) { return window->report(done, total); };
}

}  // namespace tablo

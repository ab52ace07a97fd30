/*
 * Builds the track property dialogs: a shared frame with the name, the colour and OK/Cancel, a
 * drum-track dialog with only those, an instrument-track dialog that also edits the string count,
 * the per-string tuning, capo, frets and two instrument options against a tuning library, and a
 * small prompt for a new tuning's name. In the instrument dialog every edit changes notes_ through
 * Pas or ModeleList_Click, then Rafraichir redraws the note boxes and SelectionnerLigne reselects
 * the library row that matches. The flag updating_ is raised around programmatic changes to the
 * combo and the list so that their signals do not apply a choice again. Previews run on two timers
 * and the context's play and stop callbacks, and done or the destructor stops them. Choix
 * assembles the result.
 */
#include "app/dialogs/TrackDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/window/ParentOwned.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "model/Text.h"

namespace tablo {

namespace {

// Section keys for dialogText: the number passed with each picks the entry, and the last argument
// is the text used otherwise.
constexpr const char* kProp = "DLG_PROP_000";
constexpr const char* kInfo = "DLG400_TRACK_INFO_000";
constexpr const char* kNewTune = "DLG400_NEWTUNE_000";

// A preview note lasts a whole note; the strings of "listen to all" start a quarter apart.
constexpr int kNoteLength = 4 * TicksParNoire;
// listenTimer_ is not single-shot, so a single string's preview is played again every this many
// milliseconds while its button stays down.
constexpr int kListenPeriod = 2000;  // ms
// The value of listening_ for the "listen to all" button: the string buttons use 1 to MaxCordes
// and 0 means that nothing is playing.
constexpr int kListenAll = MaxCordes + 1;

// A string shown for the first time without a tuning of its own gets that of a seven-string
// guitar, so that every shown box holds a note.
constexpr int kFallback[MaxCordes] = {64, 59, 55, 50, 45, 40, 35};

// Without focus, a click leaves keyboard focus where it was, for instance on a note box that steps
// with the arrow keys.
QToolButton* SmallButton(QWidget* parent, const QString& text, const QString& hint) {
    auto* b = ParentOwned<QToolButton>(parent);
    b->setText(text);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type, const QString& hint) {
    QToolButton* b = SmallButton(parent, {}, hint);
    b->setArrowType(type);
    return b;
}

// Checkable, so its toggled signal drives Ecouter_Toggle and its down state shows which preview is
// running.
QToolButton* Speaker(QWidget* parent, const QString& hint) {
    QToolButton* b = SmallButton(parent, QString::fromUtf8("\xE2\x99\xAA"), hint);  // a note sign
    b->setCheckable(true);
    return b;
}

// The library's rows: the name at the left, the notes from the lowest string to string 1 at the
// right.
class TuningRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the standard item with its text removed, then draws the name at the left, elided to
    // leave the notes' width plus 8 px, then the notes string that ChargerBibliotheque stored
    // under Qt::UserRole, right-aligned.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString notes = index.data(Qt::UserRole).toString();
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const QRect r = o.rect.adjusted(4, 0, -4, 0);
        p->save();
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int notesWidth = o.fontMetrics.horizontalAdvance(notes);
        p->drawText(r.adjusted(0, 0, -notesWidth - 8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    o.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, r.width() - notesWidth - 8));
        p->drawText(r, Qt::AlignRight | Qt::AlignVCenter, notes);
        p->restore();
    }
};

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// A label whose access key moves to its field.
QLabel* Label(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* l = ParentOwned<QLabel>(parent, text);
    l->setBuddy(buddy);
    return l;
}

}  // namespace


// ---------------------------------------------------------------- shared frame

TrackDialogBase::TrackDialogBase(const ChoixPiste& depart, TrackDialogContext context, bool cancellable, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), originalColour_(depart.Couleur), cancellable_(cancellable) {
    // The name is held as Cp1252 in the model, so it is converted to UTF-8 for the edit and back
    // in Choix.
    setWindowTitle(dialogText(kProp, 1, "Properties of the track"));
    Name = ParentOwned<QLineEdit>(this, Utf8(Cp1252VersUtf8(depart.Nom)));
    Name->setMaxLength(CapaciteNomPiste);
    Name->setMinimumWidth(220);
    Couleur = ParentOwned<ColourList>(this, depart.Couleur);
    // Every colour pick is shown at once through the context; done puts the original colour back
    // when the dialog does not end with OK.
    connect(Couleur, &ColourList::colourChosen, this, [this](std::int32_t c) {
        if (context_.showColour) context_.showColour(c);
    });
    buttons_ = ParentOwned<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    BoutonOK = buttons_->button(QDialogButtonBox::Ok);
    BoutonAnnuler = buttons_->button(QDialogButtonBox::Cancel);
    BoutonOK->setText(dialogText("DLG_000", 1, "&OK"));
    BoutonAnnuler->setText(dialogText("DLG_000", 2, "&Cancel"));
    BoutonOK->setDefault(true);
    // When the dialog is not cancellable, both Cancel and Esc are refused, here and in reject.
    BoutonAnnuler->setEnabled(cancellable);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Routed to the overridden reject rather than QDialog::reject, so the cancellable check also
    // covers the Cancel button.
    connect(buttons_, &QDialogButtonBox::rejected, this, &TrackDialogBase::reject);
}

void TrackDialogBase::reject() {
    if (cancellable_) QDialog::reject();  // a track being added has no way back: Esc does nothing
}

// Every way out goes through here. Previews stop first, and a colour that was previewed but not
// accepted is reverted only if it differs and a callback exists.
void TrackDialogBase::done(int result) {
    stopPreviews();
    if (result != QDialog::Accepted && Couleur->colour() != originalColour_ && context_.showColour)
        context_.showColour(originalColour_);
    QDialog::done(result);
}

// ---------------------------------------------------------------- drum track

TFPisteProprietesBat::TFPisteProprietesBat(const ChoixPiste& depart, TrackDialogContext context, bool cancellable,
                                           QWidget* parent)
    : TrackDialogBase(depart, std::move(context), cancellable, parent), depart_(depart) {
    // The layout is handed to the dialog by release because setLayout takes ownership;
    // SetFixedSize keeps the dialog at its contents' size.
    auto grid = std::make_unique<QGridLayout>();
    grid->addWidget(Label(this, dialogText(kProp, 2, "&Name of the track"), Name), 0, 0);
    grid->addWidget(Name, 0, 1);
    grid->addWidget(Label(this, dialogText(kProp, 3, "Colo&r"), Couleur), 1, 0);
    grid->addWidget(Couleur, 1, 1, Qt::AlignLeft);
    grid->addWidget(buttons(), 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(grid.release());
    // With the whole name selected, typing replaces it.
    Name->setFocus();
    Name->selectAll();
}

// Starts from the given choice, so every field this dialog does not show passes through unchanged;
// only the name and colour are replaced.
ChoixPiste TFPisteProprietesBat::Choix() const {
    ChoixPiste c = depart_;
    c.Nom = Utf8VersCp1252(Name->text().toStdString());
    c.Couleur = Couleur->colour();
    return c;
}

// ---------------------------------------------------------------- new tuning name

TFNewTuning::TFNewTuning(QWidget* parent) : FormDialog(parent, dialogText(kNewTune, 1, "New Tuning")) {
    Ed_Name = ParentOwned<QLineEdit>(this);
    Ed_Name->setMaxLength(MaxTuningName);
    Ed_Name->setMinimumWidth(260);
    addWide(ParentOwned<QLabel>(this, dialogText(kNewTune, 2, "Define a new name for this tuning:")));
    addWide(Ed_Name);
    Ed_Name->setFocus();
}

// Runs the prompt modally. It gives nullopt on Cancel, and the untrimmed text otherwise;
// Add_Lib_Click does the trimming and checks.
std::optional<QString> TFNewTuning::Demander(QWidget* parent) {
    TFNewTuning d(parent);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.Ed_Name->text();
}

// ---------------------------------------------------------------- instrument track

TFPisteProprietes::TFPisteProprietes(const ChoixPiste& depart, TrackDialogContext context, bool nouvelle, QWidget* parent)
    : TrackDialogBase(depart, std::move(context), !nouvelle, parent),
      library_(context_.libraryPath),
      notes_(depart.Accordage),
      departNotes_(depart.Accordage),
      nbCordes_(std::clamp(depart.NbCordes, 1, MaxCordes)),
      askName_([this] { return TFNewTuning::Demander(this); }),
      repeat_(-NoteMax, NoteMax, TuningRepeat) {
    // Labels and fields take columns 0 and 1, the tuning group column 2 and the neck column 3,
    // both over rows 0 to 3, and the buttons span row 4.
    auto grid = std::make_unique<QGridLayout>();
    grid->setHorizontalSpacing(10);
    grid->addWidget(Label(this, dialogText(kProp, 2, "&Name of the track"), Name), 0, 0);
    grid->addWidget(Name, 0, 1);
    grid->addWidget(Label(this, dialogText(kProp, 3, "Colo&r"), Couleur), 1, 0);
    grid->addWidget(Couleur, 1, 1, Qt::AlignLeft);
    NbCordes = ParentOwned<QComboBox>(this);
    // A track read from an old file may have fewer strings than the list offers: its own count
    // stays in the list, so that OK does not change it behind the user's back.
    if (nbCordes_ < 4) NbCordes->addItem(QString::number(nbCordes_), nbCordes_);
    for (int n = 4; n <= MaxCordes; ++n) NbCordes->addItem(QString::number(n), n);
    grid->addWidget(Label(this, dialogText(kProp, 4, "Strin&gs"), NbCordes), 2, 0);
    grid->addWidget(NbCordes, 2, 1, Qt::AlignLeft);
    grid->addWidget(CreerBibliotheque(), 3, 0, 1, 2);
    grid->addWidget(CreerAccordage(), 0, 2, 4, 1);
    grid->addWidget(CreerManche(), 0, 3, 4, 1);
    grid->addWidget(buttons(), 4, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(grid.release());

    // Values are clamped to the ranges that CreerManche gives the spin fields.
    Capo->setValue(std::clamp(depart.Capo, 0, 12));
    NbFrets->setValue(std::clamp(depart.NbFrets, 3, 30));
    DouzeStrings->setChecked(depart.DouzeStrings);
    Banjo5Cordes->setChecked(depart.Banjo5Cordes);
    // stepTimer_ is rearmed after each step with repeat_.Delai(), so the wait between repeats can
    // change while a button is held.
    stepTimer_.setSingleShot(true);
    connect(&stepTimer_, &QTimer::timeout, this, &TFPisteProprietes::Repeter);
    connect(&listenTimer_, &QTimer::timeout, this, &TFPisteProprietes::Jouer);

    // The initial setup runs before Relier connects the signals, so none of it triggers a handler.
    updating_ = true;
    NbCordes->setCurrentIndex(NbCordes->findData(nbCordes_));
    updating_ = false;
    Regles();
    ChargerBibliotheque();
    Rafraichir();
    Relier();
    // A new track is set to six strings, which also applies the first six-string library tuning,
    // if there is one.
    if (nouvelle) NbCordes_Change(6);
    Name->setFocus();
    Name->selectAll();
}

// Stops any sound still playing when the dialog is destroyed without passing through done.
TFPisteProprietes::~TFPisteProprietes() { stopPreviews(); }

QWidget* TFPisteProprietes::CreerBibliotheque() {
    auto* box = ParentOwned<QWidget>(this);
    auto column = std::make_unique<QVBoxLayout>();
    column->setContentsMargins(0, 0, 0, 0);
    auto head = std::make_unique<QHBoxLayout>();
    ModeleList = ParentOwned<QListWidget>(box);
    ModeleList->setItemDelegate(ParentOwned<TuningRowDelegate>(ModeleList));
    ModeleList->setMinimumSize(300, 160);
    head->addWidget(Label(box, dialogText(kInfo, 2, "Tuning &library"), ModeleList), 1);
    Add_Lib = SmallButton(box, "+", dialogText(kInfo, 3, "Add this Tuning"));
    // The second button is labelled with a minus sign.
    Suppr_Lib = SmallButton(box, QString::fromUtf8("\xE2\x88\x92"), dialogText(kInfo, 4, "Remove this Tuning"));
    head->addWidget(Add_Lib);
    head->addWidget(Suppr_Lib);
    column->addLayout(head.release());
    column->addWidget(ModeleList, 1);
    box->setLayout(column.release());
    return box;
}

// One row per box, from box 0 at the top. Rafraichir hides the top boxes that exceed the string
// count, so string 1 is the highest shown row and the highest-numbered string sits at the bottom.
QWidget* TFPisteProprietes::CreerAccordage() {
    auto* group = ParentOwned<QGroupBox>(this, dialogText(kProp, 5, "T&uning"));
    auto grid = std::make_unique<QGridLayout>();
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    for (int k = 0; k < MaxCordes; ++k) {
        NoteCorde[k] = ParentOwned<QLineEdit>(group);
        NoteCorde[k]->setReadOnly(true);
        NoteCorde[k]->setAlignment(Qt::AlignCenter);
        // Wide enough for a note name such as "C#10", plus a margin.
        NoteCorde[k]->setFixedWidth(NoteCorde[k]->fontMetrics().horizontalAdvance("C#10") + 16);
        // The read-only boxes still take focus, and their key presses reach eventFilter, which
        // steps the note.
        NoteCorde[k]->installEventFilter(this);
        BT_Up[k] = Arrow(group, Qt::UpArrow, dialogText(kProp, 14, "A semitone up"));
        BT_Down[k] = Arrow(group, Qt::DownArrow, dialogText(kProp, 15, "A semitone down"));
        Ecouter[k] = Speaker(group, dialogText(kProp, 9, "Listen to this string"));
        grid->addWidget(NoteCorde[k], k, 0);
        grid->addWidget(BT_Up[k], k, 1);
        grid->addWidget(BT_Down[k], k, 2);
        grid->addWidget(Ecouter[k], k, 3);
    }
    ToutUp = Arrow(group, Qt::UpArrow, dialogText(kProp, 11, "Every string a semitone up"));
    ToutDown = Arrow(group, Qt::DownArrow, dialogText(kProp, 12, "Every string a semitone down"));
    EcouterTout = Speaker(group, dialogText(kProp, 10, "Listen to every string"));
    auto* line = ParentOwned<QFrame>(group);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Below the string rows: the separator at row MaxCordes, the "All" row after it, and a stretch
    // row at the bottom.
    grid->addWidget(line, MaxCordes, 0, 1, 4);
    auto* all = ParentOwned<QLabel>(group, dialogText(kProp, 16, "All"));
    all->setAlignment(Qt::AlignCenter);
    grid->addWidget(all, MaxCordes + 1, 0);
    grid->addWidget(ToutUp, MaxCordes + 1, 1);
    grid->addWidget(ToutDown, MaxCordes + 1, 2);
    grid->addWidget(EcouterTout, MaxCordes + 1, 3);
    grid->setRowStretch(MaxCordes + 2, 1);
    group->setLayout(grid.release());
    return group;
}

QWidget* TFPisteProprietes::CreerManche() {
    auto* box = ParentOwned<QWidget>(this);
    auto column = std::make_unique<QVBoxLayout>();
    column->setContentsMargins(0, 0, 0, 0);
    // The texts are read-only, so only the spin controls change them; Choix and Jouer read them
    // back with text().toInt().
    Capo = ParentOwned<SpinField>(box, 0, 12);
    NbFrets = ParentOwned<SpinField>(box, 3, 30);
    for (SpinField* f : {Capo, NbFrets}) {
        f->edit()->setReadOnly(true);
        f->edit()->setMaxLength(2);
        f->setFixedWidth(f->edit()->fontMetrics().horizontalAdvance("000") + 40);
    }
    column->addSpacing(8);
    column->addWidget(Label(box, dialogText(kProp, 6, "Ca&po"), Capo));
    column->addWidget(Capo);
    column->addSpacing(8);
    column->addWidget(Label(box, dialogText(kProp, 7, "Nb &frets"), NbFrets));
    column->addWidget(NbFrets);
    column->addSpacing(16);
    DouzeStrings = ParentOwned<QCheckBox>(box, dialogText(kProp, 8, "&12 strings"));
    Banjo5Cordes = ParentOwned<QCheckBox>(box, dialogText(kInfo, 5, "&Banjo 5th string specificity"));
    column->addWidget(DouzeStrings);
    column->addWidget(Banjo5Cordes);
    column->addStretch(1);
    box->setLayout(column.release());
    return box;
}

// Box numbers passed on are k + 1 for a string's row and 0 for "All". Pressed and released drive
// the auto-repeat while an arrow is held.
void TFPisteProprietes::Relier() {
    connect(NbCordes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!updating_ && index >= 0) NbCordes_Change(NbCordes->itemData(index).toInt());
    });
    connect(ModeleList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_ && row >= 0) ModeleList_Click(row);
    });
    connect(Add_Lib, &QToolButton::clicked, this, &TFPisteProprietes::Add_Lib_Click);
    connect(Suppr_Lib, &QToolButton::clicked, this, &TFPisteProprietes::Suppr_Lib_Click);
    const auto hold = [this](QToolButton* b, int box, int sens) {
        connect(b, &QToolButton::pressed, this, [this, box, sens] { Appuyer(box, sens); });
        connect(b, &QToolButton::released, this, &TFPisteProprietes::Relacher);
    };
    for (int k = 0; k < MaxCordes; ++k) {
        hold(BT_Up[k], k + 1, 1);
        hold(BT_Down[k], k + 1, -1);
        connect(Ecouter[k], &QToolButton::toggled, this, [this, k](bool down) { Ecouter_Toggle(k + 1, down); });
    }
    hold(ToutUp, 0, 1);
    hold(ToutDown, 0, -1);
    connect(EcouterTout, &QToolButton::toggled, this, [this](bool down) { Ecouter_Toggle(kListenAll, down); });
}

// ---------------------------------------------------------------- choices

void TFPisteProprietes::NbCordes_Change(int nbCordes) {
    // The preview stops first because the box that is sounding may map to another string after the
    // count changes.
    stopPreviews();
    nbCordes_ = nbCordes;
    updating_ = true;
    NbCordes->setCurrentIndex(NbCordes->findData(nbCordes));
    updating_ = false;
    // The banjo box is cleared on every count change; ModeleList_Click may check it again for a
    // banjo tuning.
    Banjo5Cordes->setChecked(false);
    Regles();
    ChargerBibliotheque();
    // ModeleList_Click refreshes by itself. Without a library row, the current notes stay, and
    // Rafraichir replaces any that are out of range.
    if (!rows_.empty()) {
        ModeleList_Click(0);
        return;
    }
    Rafraichir();
}

void TFPisteProprietes::ModeleList_Click(int row) {
    // Bounds checked because NbCordes_Change passes row 0 after a reload as well as after list
    // clicks.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const Tuning& t = rows_[static_cast<size_t>(row)];
    // Only strings 1 to nbCordes_ are copied; higher entries of notes_ keep their values.
    for (int corde = 1; corde <= nbCordes_; ++corde) notes_[corde] = t.notes[corde];
    // Only a five-string neck has the banjo's short string.
    Banjo5Cordes->setChecked(Banjo5Cordes->isEnabled() && IsBanjoTuning(t.name));
    if (nbCordes_ != 6) DouzeStrings->setChecked(false);
    Rafraichir();
}

// Twelve strings are offered only with six strings and the banjo option only with five; a disabled
// box is also cleared so Choix cannot return it.
void TFPisteProprietes::Regles() {
    DouzeStrings->setEnabled(nbCordes_ == 6);
    Banjo5Cordes->setEnabled(nbCordes_ == 5);
    for (QCheckBox* b : {DouzeStrings, Banjo5Cordes})
        if (!b->isEnabled()) b->setChecked(false);
}

void TFPisteProprietes::ChargerBibliotheque() {
    bool truncated = false;
    // Reloads the rows for the current string count. A truncated section is reported only once for
    // each dialog, through truncationShown_.
    rows_ = library_.Load(nbCordes_, &truncated);
    if (truncated && !truncationShown_) {
        truncationShown_ = true;
        // The path goes into the translated text first, then "#2" is replaced by the section's
        // limit.
        const std::string text = Remplacer(Remplacer(Translate("Prop-BibliothequeTronquee"), library_.path()), "#2",
                                           std::to_string(MaxTuningsPerSection));
        ShowMessageBox(text, TypeMessage::Avertissement);
    }
    // Clearing and refilling the list moves the current row; updating_ keeps those changes from
    // applying a tuning.
    updating_ = true;
    ModeleList->clear();
    for (const Tuning& t : rows_) {
        QString notes;
        // Notes run from the highest-numbered string down to string 1, separated by spaces, for
        // the delegate's right-hand column.
        for (int corde = nbCordes_; corde >= 1; --corde) {
            if (!notes.isEmpty()) notes += ' ';
            notes += Utf8(NoteName(t.notes[corde], context_.flats, false));
        }
        auto item = std::make_unique<QListWidgetItem>(Utf8(t.name));
        item->setData(Qt::UserRole, notes);
        ModeleList->addItem(item.release());
    }
    updating_ = false;
}

// Selects the row whose notes equal notes_, or none when FindTuning gives -1. Add_Lib_Click relies
// on this: a current row means the tuning is already stored.
void TFPisteProprietes::SelectionnerLigne() {
    updating_ = true;
    const int row = FindTuning(rows_, notes_, nbCordes_);
    ModeleList->setCurrentRow(row);
    if (row < 0) ModeleList->clearSelection();
    updating_ = false;
}

// Box k shows string k - (MaxCordes - nbCordes_). With six strings out of seven, box 1 gives
// string 0 and is hidden, box 2 is string 1 and box 7 is string 6.
void TFPisteProprietes::Rafraichir() {
    for (int k = 1; k <= MaxCordes; ++k) {
        const int corde = k - (MaxCordes - nbCordes_);
        const bool shown = corde >= 1;
        const auto i = static_cast<size_t>(k - 1);
        for (QWidget* w : std::initializer_list<QWidget*>{NoteCorde[i], BT_Up[i], BT_Down[i], Ecouter[i]}) w->setVisible(shown);
        if (!shown) continue;
        // Out-of-range notes are replaced, which also keeps the clamp bounds in Pas in the right
        // order.
        if (notes_[corde] < NoteMin || notes_[corde] > NoteMax) notes_[corde] = kFallback[corde - 1];
        NoteCorde[i]->setText(Utf8(NoteName(notes_[corde], context_.flats, true)));
    }
    SelectionnerLigne();
}

// ---------------------------------------------------------------- stepping

void TFPisteProprietes::Pas(int box, int delta) {
    // A string box moves one note, clamped to the range; a hidden box maps to string 0 or below
    // and is ignored.
    if (box > 0) {
        const int corde = box - (MaxCordes - nbCordes_);
        if (corde < 1) return;
        notes_[corde] = std::clamp(notes_[corde] + delta, NoteMin, NoteMax);
    } else {
        // Every string moves by the same amount, so the intervals stay; at the range's end the
        // step shrinks to what the outermost string can still take.
        int lowest = NoteMax, highest = NoteMin;
        for (int corde = 1; corde <= nbCordes_; ++corde) {
            lowest = std::min(lowest, notes_[corde]);
            highest = std::max(highest, notes_[corde]);
        }
        // Both bounds hold because every note is in range. Example: with the highest note already
        // at NoteMax and a delta of +1, the clamp gives 0 and nothing moves.
        delta = std::clamp(delta, NoteMin - lowest, NoteMax - highest);
        for (int corde = 1; corde <= nbCordes_; ++corde) notes_[corde] += delta;
    }
    Rafraichir();
}

// Remembers the box for the repeats, takes the first step from repeat_ and arms the timer.
void TFPisteProprietes::Appuyer(int box, int sens) {
    heldBox_ = box;
    Pas(box, repeat_.Appuyer(0, sens));
    stepTimer_.start(repeat_.Delai());
}

// Each timeout takes another step on the same box and rearms the timer, until Relacher stops it.
void TFPisteProprietes::Repeter() {
    Pas(heldBox_, repeat_.Repeter(0));
    stepTimer_.start(repeat_.Delai());
}

void TFPisteProprietes::Relacher() { stepTimer_.stop(); }

// Up or keypad plus raises a note box by a semitone, down or keypad minus lowers it, using the
// buttons' box numbers. The key is consumed; any other key goes on to the base filter.
bool TFPisteProprietes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (int k = 0; k < MaxCordes; ++k) {
            if (watched != NoteCorde[k]) continue;
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool pad = key->modifiers() & Qt::KeypadModifier;
            int sens = 0;
            if (key->key() == Qt::Key_Up || (pad && key->key() == Qt::Key_Plus)) sens = 1;
            if (key->key() == Qt::Key_Down || (pad && key->key() == Qt::Key_Minus)) sens = -1;
            if (sens == 0) break;
            Pas(k + 1, sens);
            return true;
        }
    }
    return TrackDialogBase::eventFilter(watched, event);
}

// ---------------------------------------------------------------- library

void TFPisteProprietes::Erreur(int slot, std::string_view fallback) {
    ShowMessageBox(dialogText(kInfo, slot, fallback).toStdString(), TypeMessage::Erreur);
}

// Returns true only for Done. NotFound shows nothing, since the list is reloaded after every
// change anyway.
bool TFPisteProprietes::Signaler(TuningChange change) {
    switch (change) {
    case TuningChange::Done: return true;
    case TuningChange::NameExists: Erreur(8, "A tuning of this name already exists."); break;
    case TuningChange::BadName: ShowMessageBox(Translate("Prop-NomAccordageIncorrect"), TypeMessage::Erreur); break;
    case TuningChange::NotFound: break;  // removed meanwhile: the reloaded list shows it
    case TuningChange::WriteFailed:
        ShowMessageBox(Remplacer(Translate("Prop-BibliothequeNonEcrite"), library_.path()), TypeMessage::Erreur);
        break;
    }
    return false;
}

void TFPisteProprietes::Add_Lib_Click() {
    // A selected row means the current notes already match a stored tuning (see
    // SelectionnerLigne).
    if (ModeleList->currentRow() >= 0) {
        Erreur(6, "This tuning is already in the library.");
        return;
    }
    // Without an askName_ callable this acts as a cancel.
    const auto name = askName_ ? askName_() : std::nullopt;
    if (!name) return;
    const std::string trimmed = name->trimmed().toStdString();
    if (trimmed.empty()) {
        Erreur(7, "Please give a name to this tuning.");
        return;
    }
    // Names are checked against the rows of this string count only, before the library is written.
    for (const Tuning& t : rows_) {
        if (t.name == trimmed) {
            Erreur(8, "A tuning of this name already exists.");
            return;
        }
    }
    // The list is reloaded and reselected whatever the outcome, so after a successful add the new
    // row becomes the current one.
    Signaler(library_.Add(nbCordes_, trimmed, notes_));
    ChargerBibliotheque();
    SelectionnerLigne();
}

void TFPisteProprietes::Suppr_Lib_Click() {
    const int row = ModeleList->currentRow();
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        Erreur(9, "Please select a tuning.");
        return;
    }
    const std::string name = rows_[static_cast<size_t>(row)].name;
    // The tuning's name replaces the %s placeholder in the question.
    const std::string question = Remplacer(dialogText(kInfo, 10, "Remove the tuning %s from the library?").toStdString(), name);
    // Only an explicit Yes removes; Yes is the default button.
    if (ShowMessageBox(question, TypeMessage::Confirmation, Boutons::OuiNon, Bouton::Oui) != Bouton::Oui) return;
    Signaler(library_.Remove(nbCordes_, name));
    ChargerBibliotheque();
    SelectionnerLigne();
}

// ---------------------------------------------------------------- listening

void TFPisteProprietes::Ecouter_Toggle(int which, bool down) {
    // Releasing a button that is not the one playing does nothing.
    if (!down) {
        if (which == listening_) stopPreviews();
        return;
    }
    // One listen button down at a time: the one that was down comes up and its sound ends.
    if (listening_ != 0) stopPreviews();
    listening_ = which;
    Jouer();
    // "All" replays every half second per string plus half a second: 6 strings give 3500 ms,
    // leaving a gap after the last string starts.
    listenTimer_.start(which == kListenAll ? nbCordes_ * 500 + 500 : kListenPeriod);
}

void TFPisteProprietes::Jouer() {
    // The capo raises every preview pitch by its number of semitones.
    const int capo = Capo->text().toInt();
    std::vector<PreviewNote> notes;
    if (listening_ == kListenAll) {
        // From the highest-numbered string down to string 1, a quarter apart. With six strings,
        // string 6 starts at 0 and string 1 at five quarters.
        for (int corde = nbCordes_; corde >= 1; --corde)
            notes.push_back({capo + notes_[corde], (nbCordes_ - corde) * TicksParNoire, kNoteLength});
    } else {
        // Same box-to-string mapping as Rafraichir; a hidden box plays nothing.
        const int corde = listening_ - (MaxCordes - nbCordes_);
        if (corde < 1) return;
        notes.push_back({capo + notes_[corde], 0, kNoteLength});
    }
    if (context_.play) context_.play(notes);
}

void TFPisteProprietes::stopPreviews() {
    // The step timer stops even when nothing is sounding, so a held arrow cannot keep stepping
    // after done or a count change.
    stepTimer_.stop();
    if (listening_ == 0) return;
    const int was = listening_;
    // listening_ is cleared before the button is unchecked, and the QSignalBlocker keeps
    // setChecked from calling Ecouter_Toggle again.
    listening_ = 0;
    listenTimer_.stop();
    if (context_.stopPlaying) context_.stopPlaying();
    QToolButton* b = was == kListenAll ? EcouterTout : Ecouter[static_cast<size_t>(was - 1)];
    const QSignalBlocker quiet(b);
    b->setChecked(false);
}

ChoixPiste TFPisteProprietes::Choix() const {
    ChoixPiste c;
    c.Nom = Utf8VersCp1252(Name->text().toStdString());
    c.Couleur = Couleur->colour();
    c.NbCordes = nbCordes_;
    // Strings past the count keep what they held: nothing the user saw has changed there.
    c.Accordage = departNotes_;
    for (int corde = 1; corde <= nbCordes_; ++corde) c.Accordage[corde] = notes_[corde];
    c.NbFrets = NbFrets->text().toInt();
    c.Capo = Capo->text().toInt();
    c.DouzeStrings = DouzeStrings->isChecked();
    c.Banjo5Cordes = Banjo5Cordes->isChecked();
    const int row = FindTuning(rows_, notes_, nbCordes_);
    // Set only when the current notes match a library row and IsBassTuning accepts that row's
    // name.
    c.AccordageBasse = row >= 0 && IsBassTuning(rows_[static_cast<size_t>(row)].name);
    return c;
}

}  // namespace tablo

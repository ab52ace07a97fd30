/*
 * Builds a three-tab preferences dialog whose controls edit prefs_, a Preferences built from the
 * stored settings and correctedSettings(). Each control maker connects the control's signal to
 * set(), which writes the key into the page's group and calls prefs_.changed. It also records a
 * Binding whose load lambda copies the stored value back into the control. loadPage runs a page's
 * bindings with loading_ raised, so the signals those loads fire are not written back. Number
 * fields are also listed in numbers_ and checked by takeNumbers before OK, saving a user style or
 * a look or preview. openPreferences runs the dialog modally and writes the settings to disk once
 * it is accepted.
 */
#include "app/dialogs/PreferencesDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/ColourList.h"
#include "app/dialogs/FormDialog.h"
#include "app/dialogs/SpinField.h"
#include "config/FileMessage.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"

namespace tablo {

namespace {

using Page = Preferences::Page;

// The general page and the dialog's own texts; the display page; the printing page.
constexpr std::string_view kGen = "DLG_PREF_000";
// Text blocks for the display and printing pages; G, D and P look up a slot in one block, with the
// English text as fallback.
constexpr std::string_view kDisp = "DLG300_PREF_000";
constexpr std::string_view kPrt = "DLG400_PREF_000";

QString G(int slot, std::string_view fallback) { return dialogText(kGen, slot, fallback); }
QString D(int slot, std::string_view fallback) { return dialogText(kDisp, slot, fallback); }
QString P(int slot, std::string_view fallback) { return dialogText(kPrt, slot, fallback); }


QFont ToQFont(const TMyFont& f) {
    QFont font(QString::fromStdString(f.Name));
    // A size below 1 is raised to 1.
    font.setPointSize(std::max(1, f.Size));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

// A swatch of a colour on a small button.
void PaintSwatch(QToolButton* button, std::int32_t colour) {
    // The icon is a 36 by 14 pixel swatch filled with the colour and outlined with a 1-pixel
    // rectangle drawn at the painter's default pen.
    QPixmap p(36, 14);
    p.fill(toQColor(colour));
    QPainter(&p).drawRect(0, 0, 35, 13);
    button->setIcon(QIcon(p));
    button->setIconSize(p.size());
}

QGroupBox* Group(const QString& title, QLayout* layout) {
    // The box is created without a parent; it is owned once added to a layout.
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

}  // namespace

// The three chooser callbacks are set here so the control makers reach the dialogs through
// members.
TFPref::TFPref(Reglages& settings, int page, QWidget* parent)
    : QDialog(parent), prefs_(settings, correctedSettings()) {
    setObjectName("TFPref");
    setWindowTitle(G(1, "Preferences"));
    chooseFont = [this](const TMyFont& from) -> std::optional<TMyFont> {
        bool ok = false;
        // Qt's own dialog is used instead of the platform one.
        const QFont f = QFontDialog::getFont(&ok, ToQFont(from), this, {}, QFontDialog::DontUseNativeDialog);
        if (!ok) return std::nullopt;
        TMyFont chosen = from;
        chosen.Name = f.family().toStdString();
        // QFont::pointSize returns -1 for a pixel-sized font, so the old size is kept then; the
        // colour always comes from the starting font.
        chosen.Size = f.pointSize() > 0 ? f.pointSize() : from.Size;
        chosen.Bold = f.bold();
        chosen.Italic = f.italic();
        return chosen;
    };
    chooseColour = [this](std::int32_t from) -> std::optional<std::int32_t> {
        const QColor c = QColorDialog::getColor(toQColor(from), this, {}, QColorDialog::DontUseNativeDialog);
        if (!c.isValid()) return std::nullopt;
        return fromQColor(c);
    };
    chooseFile = [this](const QString& filter, const std::string& from) {
        // A cancelled dialog gives an empty string, which fileRow ignores.
        return QFileDialog::getOpenFileName(this, {}, QString::fromStdString(from), filter).toStdString();
    };

    auto* column = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl");
    const auto scrolled = [](QWidget* inner) {
        // A page taller than a small screen scrolls rather than being cut.
        auto* area = new QScrollArea;
        area->setWidget(inner);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    // All three pages are built, and so register their bindings, before any page is loaded.
    pages_->addTab(scrolled(generalPage()), G(2, "General"));
    pages_->addTab(scrolled(displayPage()), G(3, "Display"));
    pages_->addTab(scrolled(printingPage()), G(4, "Printing"));
    // Out-of-range page numbers are clamped; for example, 5 opens Printing and -1 opens General.
    pages_->setCurrentIndex(std::clamp(page, 0, 2));
    column->addWidget(pages_, 1);

    auto* bottom = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName("StatusLine");
    status_->setWordWrap(true);
    bottom->addWidget(status_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("BT_OK");
    ok->setText(dialogText("DLG_000", 1, "&OK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("BT_Cancel");
    buttons->button(QDialogButtonBox::Cancel)->setText(dialogText("DLG_000", 2, "&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFPref::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFPref::reject);
    bottom->addWidget(buttons);
    column->addLayout(bottom);

    // The pages are loaded only now, after every binding exists.
    for (Page p : {Preferences::General, Preferences::Display, Preferences::Printing}) loadPage(p);
    if (!prefs_.corrected().empty()) {
        QStringList keys;
        for (const std::string& k : prefs_.corrected()) keys << QString::fromStdString(k);
        // The slot text holds %s, which is replaced by the corrected keys joined with commas.
        status_->setText(G(37, "Values outside their range were brought into it: %s").replace("%s", keys.join(", ")));
    }
    // Large enough for the tallest page, so no page scrolls on a screen that can hold it.
    QSize pagesSize;
    for (int i = 0; i < pages_->count(); ++i)
        if (auto* area = qobject_cast<QScrollArea*>(pages_->widget(i)))
            pagesSize = pagesSize.expandedTo(area->widget()->sizeHint());
    // The largest width and height among the pages, plus 60 by 110 for the tabs, status line and
    // buttons.
    const QSize wanted = pagesSize + QSize(60, 110);
    const QRect screen = parent && parent->screen() ? parent->screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    // Each dimension is capped separately; for example, pages of 900 by 700 give 960 by 810, and
    // on a 1366 by 728 available screen that becomes 960 by 668.
    resize(wanted.boundedTo(screen.size() - QSize(40, 60)));
}

TFPref::~TFPref() = default;

// ---------------------------------------------------------------- model access

std::optional<SettingValue> TFPref::get(Page page, const std::string& key) const {
    // Routes to the page's group; a page that is none of the three gives no value.
    switch (page) {
    case Preferences::General: return GetSetting(prefs_.general, key);
    case Preferences::Display: return GetSetting(prefs_.screen, key);
    case Preferences::Printing: return GetSetting(prefs_.print, key);
    }
    return std::nullopt;
}

void TFPref::set(Page page, const std::string& key, const SettingValue& value) {
    // Loads set control values, which fire change signals; this guard keeps those echoes from
    // being written back or marking the page changed.
    if (loading_) return;
    switch (page) {
    case Preferences::General: SetSetting(prefs_.general, key, value); break;
    case Preferences::Display: SetSetting(prefs_.screen, key, value); break;
    case Preferences::Printing: SetSetting(prefs_.print, key, value); break;
    }
    // Every write marks its page changed, even when the value is the same.
    prefs_.changed(page);
}

void TFPref::loadPage(Page page) {
    loading_ = true;
    // Bindings run in the order they were made, so a later binding sees what earlier ones on the
    // page loaded.
    for (const Binding& b : bindings_)
        if (b.page == page && b.load) b.load();
    loading_ = false;
}

// ---------------------------------------------------------------- control makers

QWidget* TFPref::check(Page page, const char* key, const char* name, const QString& text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    connect(box, &QCheckBox::toggled, this, [this, page, k = std::string(key)](bool on) { set(page, k, on); });
    // The stored value must hold a bool, or std::get throws.
    bindings_.push_back({page, key, box, [this, box, page, k = std::string(key)] {
                             if (auto v = get(page, k)) box->setChecked(std::get<bool>(*v));
                         }});
    return box;
}

SpinField* TFPref::number(Page page, const char* key, const char* name) {
    const Preferences& p = prefs_;
    // The range comes from the page's group; any page other than General or Display uses the
    // printing group.
    const auto range = page == Preferences::General   ? SettingRange(p.general, key)
                       : page == Preferences::Display ? SettingRange(p.screen, key)
                                                      : SettingRange(p.print, key);
    // With no known range the field accepts 0 to 9999.
    auto* field = new SpinField(range ? range->first : 0, range ? range->second : 9999);
    field->setObjectName(name);
    field->edit()->setMaximumWidth(70);
    connect(field->edit(), &QLineEdit::textChanged, this, [this, page, field, k = std::string(key)](const QString& text) {
        if (loading_) return;
        const std::optional<int> v = wholeNumber(text);
        // Only a whole number inside the field's range is written; anything else leaves the stored
        // value as it was.
        if (v && *v >= field->minimum() && *v <= field->maximum()) set(page, k, *v);
        else prefs_.changed(page);  // an empty or wrong field is judged on OK
    });
    bindings_.push_back({page, key, field, [this, field, page, k = std::string(key)] {
                             if (auto v = get(page, k)) field->setValue(std::get<std::int32_t>(*v));
                         }});
    // Kept in numbers_ so takeNumbers can check and fill this field later.
    numbers_.push_back({page, key, field});
    return field;
}

QWidget* TFPref::slider(Page page, const char* key, const char* name) {
    const Preferences& p = prefs_;
    // Sliders serve the Display and Printing pages only; any page other than Display reads the
    // printing group.
    const auto range = page == Preferences::Display ? SettingRange(p.screen, key) : SettingRange(p.print, key);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* s = new QSlider(Qt::Horizontal);
    s->setObjectName(name);
    // With no known range the slider runs from 0 to 100.
    s->setRange(range ? range->first : 0, range ? range->second : 100);
    s->setMinimumWidth(140);
    auto* value = new QLabel;
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("-1000"));
    line->addWidget(s, 1);
    line->addWidget(value);
    connect(s, &QSlider::valueChanged, this, [this, page, value, k = std::string(key)](int v) {
        // The label follows the slider even during a load, when set() writes nothing.
        value->setNum(v);
        set(page, k, v);
    });
    bindings_.push_back({page, key, s, [this, s, value, page, k = std::string(key)] {
                             if (auto v = get(page, k)) {
                                 s->setValue(std::get<std::int32_t>(*v));
                                 // The label is set from the slider, which clamps the value into
                                 // its range; a stored 150 on a 0 to 100 slider shows 100.
                                 value->setNum(s->value());
                             }
                         }});
    return row;
}

QWidget* TFPref::radios(Page page, const char* key, const char* name, const std::vector<std::pair<QString, int>>& choices,
                        const std::vector<const char*>& names) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* line = new QVBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    for (size_t i = 0; i < choices.size(); ++i) {
        auto* r = new QRadioButton(choices[i].first);
        // names is indexed like choices, so it needs at least as many entries.
        r->setObjectName(names[i]);
        r->setProperty("value", choices[i].second);
        // The button id is the choice's value, so checking a button means storing its value.
        group->addButton(r, choices[i].second);
        line->addWidget(r);
    }
    // A boolean key (the printing area) is held as 1 and 0.
    connect(group, &QButtonGroup::idToggled, this, [this, page, k = std::string(key)](int id, bool on) {
        // idToggled fires for the button being unchecked too; only the newly checked one writes.
        if (!on) return;
        const auto v = get(page, k);
        // For a bool key, id 0 stores false and any other id stores true, as with the FullPage
        // choices 1 and 0.
        if (v && std::holds_alternative<bool>(*v)) set(page, k, id != 0);
        else set(page, k, std::int32_t(id));
    });
    bindings_.push_back({page, key, box, [this, group, page, k = std::string(key)] {
                             const auto v = get(page, k);
                             if (!v) return;
                             // A bool true selects id 1 and false id 0; a value with no matching
                             // button leaves the group unchanged.
                             const int id = std::holds_alternative<bool>(*v) ? int(std::get<bool>(*v))
                                                                             : std::get<std::int32_t>(*v);
                             if (QAbstractButton* b = group->button(id)) b->setChecked(true);
                         }});
    return box;
}

QWidget* TFPref::fontRow(Page page, const char* role, const QString& caption) {
    auto* row = new QWidget;
    row->setObjectName(role);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(caption);
    name->setMinimumWidth(120);
    auto* sample = new QLabel;
    sample->setObjectName(QString(role) + "_Sample");
    sample->setMinimumWidth(150);
    auto* chooser = new QToolButton;
    chooser->setObjectName(QString(role) + "_Choose");
    chooser->setText("...");
    chooser->setToolTip(D(48, "Choose the font"));
    auto* colour = new QToolButton;
    colour->setObjectName(QString(role) + "_Colour");
    colour->setToolTip(D(47, "Font colour"));
    line->addWidget(name);
    line->addWidget(sample, 1);
    line->addWidget(chooser);
    line->addWidget(colour);

    const std::string r = role;
    // Reads the five keys role_Name, _Size, _Bold, _Italic and _Col; a missing key keeps the
    // TMyFont default.
    const auto current = [this, page, r] {
        TMyFont f;
        if (auto v = get(page, r + "_Name")) f.Name = std::get<std::string>(*v);
        if (auto v = get(page, r + "_Size")) f.Size = std::get<std::int32_t>(*v);
        if (auto v = get(page, r + "_Bold")) f.Bold = std::get<bool>(*v);
        if (auto v = get(page, r + "_Italic")) f.Italic = std::get<bool>(*v);
        if (auto v = get(page, r + "_Col")) f.Col = std::get<std::int32_t>(*v);
        return f;
    };
    // Refreshes the sample text, font, text colour and swatch from the stored values; it also
    // serves as the row's load binding.
    const auto show = [sample, colour, current] {
        const TMyFont f = current();
        sample->setFont(ToQFont(f));
        sample->setText(QStringLiteral("%1 %2").arg(QString::fromStdString(f.Name)).arg(f.Size));
        QPalette palette = sample->palette();
        palette.setColor(QPalette::WindowText, toQColor(f.Col));
        sample->setPalette(palette);
        PaintSwatch(colour, f.Col);
    };
    connect(chooser, &QToolButton::clicked, this, [this, page, r, current, show] {
        // The font chooser writes name, size, bold and italic but leaves the colour key alone.
        const std::optional<TMyFont> f = chooseFont ? chooseFont(current()) : std::nullopt;
        if (!f) return;
        set(page, r + "_Name", f->Name);
        set(page, r + "_Size", f->Size);
        set(page, r + "_Bold", f->Bold);
        set(page, r + "_Italic", f->Italic);
        show();
    });
    connect(colour, &QToolButton::clicked, this, [this, page, r, current, show] {
        // The colour chooser starts from the stored colour and writes only the _Col key.
        const std::optional<std::int32_t> c = chooseColour ? chooseColour(current().Col) : std::nullopt;
        if (!c) return;
        set(page, r + "_Col", *c);
        show();
    });
    bindings_.push_back({page, role, row, show});
    return row;
}

QWidget* TFPref::colourRow(Page page, const char* key, const QString& caption) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption);
    auto* button = new QToolButton;
    button->setObjectName(key);
    line->addWidget(label, 1);
    line->addWidget(button);
    const std::string k = key;
    connect(button, &QToolButton::clicked, this, [this, page, k, button] {
        const auto from = get(page, k);
        const std::optional<std::int32_t> c =
            chooseColour ? chooseColour(from ? std::get<std::int32_t>(*from) : 0) : std::nullopt;
        if (!c) return;
        set(page, k, *c);
        PaintSwatch(button, *c);
    });
    bindings_.push_back({page, key, button, [this, page, k, button] {
                             if (auto v = get(page, k)) PaintSwatch(button, std::get<std::int32_t>(*v));
                         }});
    return row;
}

QWidget* TFPref::fileRow(Page page, const char* key, const char* name, const char* browseName, const QString& filter) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMinimumWidth(260);
    auto* browse = new QToolButton;
    browse->setObjectName(browseName);
    browse->setText("...");
    line->addWidget(edit, 1);
    line->addWidget(browse);
    const std::string k = key;
    // Every keystroke writes the path; set() ignores the echo when the text is loaded.
    connect(edit, &QLineEdit::textChanged, this, [this, page, k](const QString& t) { set(page, k, t.toStdString()); });
    connect(browse, &QToolButton::clicked, this, [this, edit, filter] {
        const std::string chosen = chooseFile ? chooseFile(filter, edit->text().toStdString()) : std::string();
        // An empty result, as from a cancelled dialog, keeps the current path; a chosen one is
        // written through textChanged.
        if (!chosen.empty()) edit->setText(QString::fromStdString(chosen));
    });
    bindings_.push_back({page, key, edit, [this, page, k, edit] {
                             if (auto v = get(page, k)) edit->setText(QString::fromStdString(std::get<std::string>(*v)));
                         }});
    return row;
}

// Default, User #1-#3 with their save buttons, and Look / Preview.
QWidget* TFPref::styleButtons(Page page) {
    const bool display = page == Preferences::Display;
    auto* row = new QWidget;
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* byDefault = new QPushButton(D(41, "Default"));
    byDefault->setObjectName(display ? "DisplayDefault" : "PrintDefault");
    grid->addWidget(byDefault, 0, 0);
    connect(byDefault, &QPushButton::clicked, this, [this, display, page] {
        // The chosen style is put into prefs_ first, and loadPage then shows it in every control
        // on the page.
        display ? prefs_.displayDefault() : prefs_.printDefault();
        loadPage(page);
    });
    for (int k = 1; k <= 3; ++k) {
        const QString n = QString::number(k);
        auto* user = new QPushButton(D(41 + k, "User #" + n.toStdString()));
        user->setObjectName((display ? "DisplayUser" : "PrintUser") + n);
        auto* save = new QPushButton(D(45, "Save"));
        save->setObjectName((display ? "SaveDisplayUser" : "SavePrintUser") + n);
        grid->addWidget(user, 0, k);
        grid->addWidget(save, 1, k);
        connect(user, &QPushButton::clicked, this, [this, display, page, k] {
            display ? prefs_.displayUser(k) : prefs_.printUser(k);
            loadPage(page);
        });
        connect(save, &QPushButton::clicked, this, [this, display, page, k] {
            // Saving a user style first checks and fills this page's number fields; a bad field
            // cancels the save.
            if (!takeNumbers(page)) return;
            display ? prefs_.saveDisplayUser(k) : prefs_.savePrintUser(k);
        });
    }
    auto* look = new QPushButton(display ? D(46, "Look") : P(50, "Preview"));
    look->setObjectName(display ? "BT_Look" : "BT_Look_Prt");
    grid->addWidget(look, 0, 5);
    // Column 4 is empty and stretches, pushing Look or Preview to the right of the user buttons.
    grid->setColumnStretch(4, 1);
    connect(look, &QPushButton::clicked, this, [this, display, page] {
        // The same check runs before looking or previewing, so neither sees an empty or wrong
        // field.
        if (!takeNumbers(page)) return;
        if (display) {
            prefs_.look();
            return;
        }
        prefs_.previewPrint();
        // The preview window is shown only when openPreferences was given a callback.
        if (showPrintPreview) showPrintPreview();
    });
    return row;
}

// ---------------------------------------------------------------- pages

QWidget* TFPref::generalPage() {
    constexpr Page g = Preferences::General;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* chords = new QVBoxLayout;
    chords->addWidget(check(g, "AlwaysAddBass", "AlwaysAddBass", G(6, "Always add the bass to chord names")));
    grid->addWidget(Group(G(5, "Chord recognition"), chords), 0, 0);

    auto* metronome = new QGridLayout;
    metronome->addWidget(check(g, "DifferentMetronomeFirstSound", "DifferentMetronomeFirstSound",
                               G(8, "Different sound on the first beat")), 0, 0, 1, 2);
    metronome->addWidget(new QLabel(G(9, "Volume")), 1, 0);
    {
        // The volume is a general option; the slider maker serves the style pages, so it is made here.
        auto* s = new QSlider(Qt::Horizontal);
        // Range 0 to 16 is fixed here rather than taken from SettingRange.
        s->setObjectName("MetronomeVolume2");
        s->setRange(0, 16);
        connect(s, &QSlider::valueChanged, this, [this](int v) { set(Preferences::General, "MetronomeVolume", v); });
        bindings_.push_back({g, "MetronomeVolume", s, [this, s] {
                                 if (auto v = get(Preferences::General, "MetronomeVolume"))
                                     s->setValue(std::get<std::int32_t>(*v));
                             }});
        metronome->addWidget(s, 1, 1);
    }
    grid->addWidget(Group(G(7, "Metronome"), metronome), 1, 0);

    auto* play = new QVBoxLayout;
    play->addWidget(check(g, "PlayEffects", "PlayEffects", G(11, "Play effects")));
    play->addWidget(check(g, "PlayRepeats", "PlayRepeats", G(12, "Play repeats")));
    grid->addWidget(Group(G(10, "Play"), play), 2, 0);

    auto* music = new QVBoxLayout;
    QWidget* choice = radios(g, "StartingMusic", "StartingMusic",
                             {{G(14, "Tablomatic jingle"), 1}, {G(15, "Wave file:"), 2}, {G(16, "Nothing"), 3}},
                             {"Music_TX", "Music_WAV", "Music_Rien"});
    music->addWidget(choice);
    QWidget* file = fileRow(g, "StartingFile", "Music_File", "BT_Ouvrir", G(32, "Wave files") + " (*.wav *.WAV)");
    music->addWidget(file);
    auto* wav = choice->findChild<QRadioButton*>("Music_WAV");
    // The file is asked for only when a file is to be played.
    const auto follow = [file, wav] { file->setEnabled(wav->isChecked()); };
    connect(wav, &QRadioButton::toggled, this, follow);
    // A binding with no key or widget only runs follow; it comes after the radio group's binding,
    // so it sees the loaded choice.
    bindings_.push_back({g, {}, nullptr, follow});
    grid->addWidget(Group(G(13, "Starting music"), music), 3, 0);

    auto* exportMidi = new QVBoxLayout;
    exportMidi->addWidget(check(g, "ExportEffects", "ExportEffects", G(18, "Export effects")));
    exportMidi->addWidget(check(g, "ExportRepeats", "ExportRepeats", G(19, "Export repeats")));
    exportMidi->addWidget(check(g, "UseRMTF", "UseRMTF", G(20, "Use RMTF")));
    grid->addWidget(Group(G(17, "Export (MIDI)"), exportMidi), 0, 1);

    auto* scrolling = new QVBoxLayout;
    scrolling->addWidget(radios(g, "TypeScrolling", "TypeScrolling",
                                {{G(22, "Staff per staff"), 2}, {G(23, "Screen per screen"), 1}},
                                {"ScrollingLine", "ScrollingScreen"}));
    grid->addWidget(Group(G(21, "Scrolling mode during playing"), scrolling), 1, 1);

    auto* following = new QVBoxLayout;
    following->addWidget(check(g, "NoteFollowingRectangle", "NoteFollowingRectangle", G(25, "Rectangle around the beat")));
    following->addWidget(check(g, "NoteFollowingTriangle", "NoteFollowingTriangle", G(26, "Triangle above the beat")));
    following->addWidget(check(g, "NoteFollowingColor", "NoteFollowingColor", G(27, "Notes in colour")));
    grid->addWidget(Group(G(24, "Playing position"), following), 2, 1);

    auto* safety = new QGridLayout;
    safety->addWidget(check(g, "AutoBackup", "AutoBackup", G(28, "Automatic backup every")), 0, 0);
    {
        auto* every = new QComboBox;
        every->setObjectName("AutoBackupEvery");
        for (int n : Preferences::kAutoBackupChoices) every->addItem(QString::number(n), n);
        connect(every, &QComboBox::currentIndexChanged, this, [this, every](int) {
            set(Preferences::General, "AutoBackupEvery", every->currentData().toInt());
        });
        bindings_.push_back({g, "AutoBackupEvery", every, [this, every] {
                                 if (auto v = get(Preferences::General, "AutoBackupEvery"))
                                     every->setCurrentIndex(std::max(0, every->findData(std::get<std::int32_t>(*v))));
                             }});
        safety->addWidget(every, 0, 1);
    }
    safety->addWidget(new QLabel(G(29, "changes")), 0, 2);
    safety->addWidget(check(g, "NoUndoRedo", "NoUndoRedo", G(30, "Disable Undo/Redo (slow computers)")), 1, 0, 1, 3);
    grid->addWidget(Group(G(38, "Editing"), safety), 3, 1);

    auto* synth = new QGridLayout;
    synth->addWidget(new QLabel(G(34, "SoundFont:")), 0, 0);
    synth->addWidget(fileRow(g, "SoundFont", "SoundFont", "BT_SoundFont", G(36, "Sound fonts") + " (*.sf2 *.sf3 *.SF2 *.SF3)"),
                     0, 1);
    synth->addWidget(new QLabel(G(35, "Polyphony (voices):")), 1, 0);
    synth->addWidget(number(g, "SynthPolyphony", "SynthPolyphony"), 1, 1, Qt::AlignLeft);
    grid->addWidget(Group(G(33, "Built-in synthesizer"), synth), 4, 0, 1, 2);

    auto* byDefault = new QPushButton(G(31, "Default"));
    byDefault->setObjectName("GeneralDefault");
    connect(byDefault, &QPushButton::clicked, this, [this] {
        // Only the general group is reset, and its controls are reloaded to show it.
        prefs_.generalDefault();
        loadPage(Preferences::General);
    });
    grid->addWidget(byDefault, 5, 0, Qt::AlignLeft);
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* TFPref::displayPage() {
    constexpr Page d = Preferences::Display;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* spacing = new QGridLayout;
    const std::pair<const char*, QString> numbers[] = {
        {"EspLignes", D(3, "Between tablature lines")}, {"EspPortees", D(4, "Between staves")},
        {"MargeGaucheLignes", D(5, "Left margin")},     {"MargeDroiteLignes", D(6, "Right margin")},
        {"EspDiagAc", D(7, "Chord diagrams")},          {"EspNomAc", D(8, "Chord names")},
        {"EspTexte", D(9, "Texts")},                    {"EpCroches", D(10, "Beam thickness")},
    };
    int row = 0;
    for (const auto& [key, caption] : numbers) {
        spacing->addWidget(new QLabel(caption), row, 0);
        // The object name is the key itself.
        spacing->addWidget(number(d, key, key), row++, 1);
    }
    spacing->addWidget(new QLabel(D(39, "Rhythm. proportion")), row, 0);
    // Key and object name differ here; the printing page uses the same key, but get and set route
    // it to its own group.
    spacing->addWidget(slider(d, "CoefPImp", "CoefPAff"), row++, 1);
    spacing->addWidget(new QLabel(D(40, "Notes spacing")), row, 0);
    spacing->addWidget(slider(d, "CoefEspAff", "CoefEspAff"), row++, 1);
    grid->addWidget(Group(D(2, "Spacing"), spacing), 0, 0);

    auto* shown = new QVBoxLayout;
    const std::pair<const char*, QString> switches[] = {
        {"AffNum", D(20, "Measure numbers")}, {"AffDiag", D(21, "Chord diagrams")}, {"AffChordsName", D(22, "Chord names")},
        {"AffTxt", D(23, "Texts")},           {"AffEff", D(24, "Effects")},         {"AffRyt", D(25, "Rhythm")},
        {"AffListChord", D(26, "List of chords")},
    };
    for (const auto& [key, caption] : switches) shown->addWidget(check(d, key, key, caption));
    shown->addWidget(new QLabel(D(35, "Diagram size")));
    shown->addWidget(radios(d, "TypeDiag", "TypeDiag", {{D(36, "Small diagrams"), 1}, {D(37, "Medium diagrams"), 2}, {D(38, "Large diagrams"), 3}},
                            {"TypeDiag1", "TypeDiag2", "TypeDiag3"}));
    grid->addWidget(Group(D(19, "Show"), shown), 0, 1);

    auto* fonts = new QVBoxLayout;
    const std::pair<const char*, QString> roles[] = {
        {"FontNotes", D(12, "Notes")},          {"FontAcc", D(13, "Chord names")},  {"FontTxt", D(14, "Texts")},
        {"FontSign", D(15, "Time signatures")}, {"FontNum", D(16, "Measure numbers")}, {"FontRenv", D(17, "Repeats")},
        {"FontLyrics", D(18, "Lyrics")},
    };
    for (const auto& [role, caption] : roles) fonts->addWidget(fontRow(d, role, caption));
    grid->addWidget(Group(D(11, "Fonts"), fonts), 1, 0);

    auto* colours = new QVBoxLayout;
    const std::pair<const char*, QString> keys[] = {
        {"ColDiag", D(28, "Chord diagrams")}, {"ColLines", D(29, "Lines")},       {"ColRythm", D(30, "Rhythm")},
        {"ColEff", D(31, "Effects")},         {"ColBackG", D(32, "Background")},  {"ColBadBar", D(33, "Wrong bars")},
        {"ColSelect", D(34, "Selection")},
    };
    for (const auto& [key, caption] : keys) colours->addWidget(colourRow(d, key, caption));
    grid->addWidget(Group(D(27, "Colours"), colours), 1, 1);

    grid->addWidget(styleButtons(d), 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TFPref::printingPage() {
    constexpr Page p = Preferences::Printing;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* sliders = new QGridLayout;
    const std::tuple<const char*, const char*, QString> rows[] = {
        {"CoefPImp", "CoefPAff_Prt", P(3, "Rhythm. proportion")},
        {"CoefEspAff_Prt", "CoefEspAff_Prt", P(4, "Notes spacing")},
        {"EspPortees_Prt", "EspPortees_Prt", P(5, "Between staves")},
        {"EspTexte_Prt", "EspTexte_Prt", P(6, "Texts")},
        {"EspNomAc_Prt", "EspNomAc_Prt", P(7, "Chord names")},
        {"EspDiagAc_Prt", "EspDiagAc_Prt", P(8, "Chord diagrams")},
        {"GlobalProportions_Prt", "GlobalProportions_Prt", P(9, "Global proportions")},
        {"Esp_Auteur_Tab_Prt", "Esp_Auteur_Tab_Prt", P(10, "Author to tablature")},
        {"Esp_Titre_Auteur_Prt", "Esp_Titre_Auteur_Prt", P(11, "Title to author")},
        {"ChordSize_Prt", "ChordSize_Prt", P(12, "Chord size")},
    };
    int row = 0;
    for (const auto& [key, name, caption] : rows) {
        sliders->addWidget(new QLabel(caption), row, 0);
        sliders->addWidget(slider(p, key, name), row++, 1);
    }
    grid->addWidget(Group(P(2, "Proportions and spacing"), sliders), 0, 0);

    auto* area = new QGridLayout;
    // These margin keys share names with display keys; the page argument keeps them in the
    // printing group.
    const std::tuple<const char*, const char*, QString> margins[] = {
        {"MargeHautePart", "MargeHautePart_Prt", P(14, "Top")},
        {"MargeGaucheLignes", "MargeGaucheLignes_Prt", P(15, "Left")},
        {"MargeDroiteLignes", "MargeDroiteLignes_Prt", P(16, "Right")},
        {"MargeBassePart", "MargeBassePart_Prt", P(17, "Bottom")},
    };
    row = 0;
    for (const auto& [key, name, caption] : margins) {
        area->addWidget(new QLabel(caption), row, 0);
        area->addWidget(number(p, key, name), row++, 1);
    }
    // FullPage is a boolean key, so its ids 1 and 0 store true and false.
    area->addWidget(radios(p, "FullPage", "FullPage",
                           {{P(18, "Full page printing area"), 1}, {P(19, "Selected printing area :"), 0}},
                           {"FullPage_Prt", "SelectedArea_Prt"}),
                    row++, 0, 1, 2);
    area->addWidget(new QLabel(P(20, "Width (%)")), row, 0);
    area->addWidget(number(p, "Largeur_Prt", "Largeur_Prt"), row++, 1);
    area->addWidget(new QLabel(P(21, "Height (%)")), row, 0);
    area->addWidget(number(p, "Hauteur_Prt", "Hauteur_Prt"), row++, 1);
    area->addWidget(check(p, "Center_Prt", "Center_Prt", P(22, "Center the area")), row++, 0, 1, 2);
    area->addWidget(check(p, "TracerCadre_Prt", "TracerCadre_Prt", P(23, "Print border area")), row++, 0, 1, 2);
    grid->addWidget(Group(P(13, "Margins (mm)"), area), 0, 1);

    auto* fonts = new QVBoxLayout;
    const std::pair<const char*, QString> roles[] = {
        {"FontTitle_Prt", P(25, "Title")},        {"FontAuteur_Prt", P(26, "Author")},
        {"FontComment_Prt", P(27, "Comment")},    {"FontNumPage_Prt", P(28, "Page numbers")},
        {"FontNotes_Prt", P(29, "Notes")},        {"FontAcc_Prt", P(30, "Chord names")},
        {"FontTxt_Prt", P(31, "Texts")},          {"FontSign_Prt", P(32, "Time signatures")},
        {"FontAccDiag_Prt", P(33, "Chord diagrams")}, {"FontRenv_Prt", P(34, "Repeats")},
        {"FontLyrics_Prt", P(35, "Lyrics")},
    };
    for (const auto& [role, caption] : roles) fonts->addWidget(fontRow(p, role, caption));
    grid->addWidget(Group(P(24, "Fonts"), fonts), 1, 0);

    auto* shown = new QVBoxLayout;
    const std::pair<const char*, QString> switches[] = {
        {"AffNum_Prt", P(37, "Measure numbers")}, {"AffDiag_Prt", P(38, "Chord diagrams")},
        {"AffChordsName_Prt", P(39, "Chord names")}, {"AffTxt_Prt", P(40, "Texts")},
        {"AffEff_Prt", P(41, "Effects")},         {"AffRyt_Prt", P(42, "Rhythm")},
        {"AffListChord_Prt", P(43, "List of chords")}, {"AffTitre_Prt", P(44, "Title")},
        {"AffComment_Prt", P(45, "Comment")},     {"AffAuteur_Prt", P(46, "Author")},
        {"AffNumP_Prt", P(47, "Page numbers")},   {"AffTriplet_Prt", P(48, "Triplet feel, tuning...")},
        {"BlackBlocks", P(49, "Black blocks")},
    };
    for (const auto& [key, caption] : switches) shown->addWidget(check(p, key, key, caption));
    grid->addWidget(Group(P(36, "Show"), shown), 1, 1);

    grid->addWidget(styleButtons(p), 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

// ---------------------------------------------------------------- closing

bool TFPref::takeNumbers(Page page) {
    // Only this page's number fields are checked, in the order they were made, and the first bad
    // one stops the check.
    for (const NumberField& n : numbers_) {
        if (n.page != page) continue;
        SpinField* field = n.field;
        const std::string& key = n.key;
        if (field->text().trimmed().isEmpty()) {
            // An empty field is not an error: it gets the page's fixed value, in the field and in
            // the model.
            const int fixed = Preferences::emptyFieldValue(page, key);
            field->setValue(fixed);
            set(page, key, fixed);
            continue;
        }
        const std::optional<int> v = wholeNumber(field->text());
        if (!v || *v < field->minimum() || *v > field->maximum()) {
            // The page value is used as the tab index, so the Page order must match the tab order
            // General, Display, Printing.
            pages_->setCurrentIndex(page);
            ShowMessageBox(Translate("Dlg-SaisieIncorrecte"), TypeMessage::Erreur);
            // The offending field gets focus with its text selected, so the user can retype it at
            // once.
            field->focusAndSelect();
            return false;
        }
    }
    return true;
}

void TFPref::accept() {
    // The pages are checked in tab order; the first bad field keeps the dialog open on its page.
    for (Page p : {Preferences::General, Preferences::Display, Preferences::Printing})
        if (!takeNumbers(p)) return;
    // prefs_.ok runs only once every number field is valid, and before the dialog closes.
    prefs_.ok();
    QDialog::accept();
}

void TFPref::reject() {
    // prefs_.cancel runs for Cancel, Escape and the close box alike.
    prefs_.cancel();
    QDialog::reject();
}

bool openPreferences(QWidget* parent, const std::string& base, int page, std::function<void()> showPrintPreview) {
    // The dialog lives on the stack and edits the global reglages() directly through prefs_.
    TFPref dialog(reglages(), page, parent);
    dialog.showPrintPreview = std::move(showPrintPreview);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Written at once: the preferences just chosen survive a crash. The main window's own
    // entries (toolbars) are written at exit, as ever.
    if (accepted && !SaveSettings(base))
        ShowMessageBox(MessageFichier(CheminReglages(base), "Fichier-AccesImpossible"), TypeMessage::Erreur);
    // Focus goes back to the parent window whether the dialog was accepted or not.
    if (parent) parent->activateWindow();
    return accepted;
}

}  // namespace tablo

/*
 * Tests the preferences dialog through its bindings, which tie each control to a page and a
 * setting key. The helpers read a control's value from the widget itself, change it to a different
 * value as a user would, and find the setting that a key names in a Reglages. With these, one loop
 * checks every control: it must show its setting on opening, write its new value on OK, and show
 * that value again in a fresh dialog. Open replaces the font, colour and file choosers with fixed
 * answers, so no chooser window appears and the results are known in advance.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>

#include "DialogDriver.h"
#include "app/dialogs/ColourList.h"
#include "app/dialogs/PreferencesDialog.h"
#include "app/document/SongDocument.h"
#include "config/IniFile.h"
#include "config/Settings.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

using Page = Preferences::Page;

// The font chooser answers with this name and size, but flips bold and italic from the current
// font, and the colour comes from the colour chooser; every part of a font row is therefore
// expected to change.
const TMyFont kChosenFont{"DejaVu Sans Mono", 17, true, true, 0};
constexpr std::int32_t kChosenColour = 0x00336699;

// Looks a key up in the section of r that the page edits: Config for General, the first screen set
// for Display, and the first print set for Printing. Any other page gives nullopt, which the
// round-trip test reports as a control bound to no setting.
std::optional<SettingValue> Setting(const Reglages& r, Page page, const std::string& key) {
    switch (page) {
    case Preferences::General: return GetSetting(r.Config, key);
    case Preferences::Display: return GetSetting(r.ParamEcran[0], key);
    case Preferences::Printing: return GetSetting(r.ParamImp[0], key);
    }
    return std::nullopt;
}

// What a control shows, read from the widget itself (a font row: its name, as the sample shows).
std::optional<SettingValue> Shown(const TFPref::Binding& b) {
    if (auto* c = qobject_cast<QCheckBox*>(b.widget)) return SettingValue(c->isChecked());
    // Spin fields and lists are read as numbers from their text, so a list entry matches its
    // setting only when the entry's text is the number itself.
    if (auto* f = qobject_cast<SpinField*>(b.widget)) return SettingValue(std::int32_t(f->text().toInt()));
    if (auto* s = qobject_cast<QSlider*>(b.widget)) return SettingValue(std::int32_t(s->value()));
    if (auto* l = qobject_cast<QComboBox*>(b.widget)) return SettingValue(std::int32_t(l->currentText().toInt()));
    if (auto* e = qobject_cast<QLineEdit*>(b.widget)) return SettingValue(e->text().toStdString());
    if (auto* t = qobject_cast<QToolButton*>(b.widget)) {
        // The colour of the swatch's middle.
        const QImage swatch = t->icon().pixmap(t->iconSize()).toImage();
        return SettingValue(fromQColor(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2)));
    }
    // Anything else is taken as a group of radio buttons, each carrying its value in a value
    // property; the checked one gives the value, and a group with none checked gives nullopt.
    for (QRadioButton* r : b.widget->findChildren<QRadioButton*>())
        if (r->isChecked()) return SettingValue(std::int32_t(r->property("value").toInt()));
    return std::nullopt;
}

// Replaces a field's text as typed.
void Type(QWidget* field, const QString& text) {
    // A spin field is typed into through its inner line edit, so spin fields and line edits go
    // down the same path.
    if (auto* f = qobject_cast<SpinField*>(field)) field = f->edit();
    auto* edit = qobject_cast<QLineEdit*>(field);
    edit->selectAll();
    // Select all, then Delete, empties the field with key events, so the dialog's edit signals
    // fire as they would for a user; the new text is then typed key by key.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Changes a control as a user would, to a value other than the one it shows.
void Change(TFPref& dialog, const TFPref::Binding& b) {
    // The click lands 4 pixels from the left edge, on the box, rather than at the widget's centre,
    // where QTest clicks by default.
    if (auto* c = qobject_cast<QCheckBox*>(b.widget)) return QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
    if (auto* f = qobject_cast<SpinField*>(b.widget)) {
        // Types minimum + 1, or minimum + 2 when the field already shows minimum + 1, so the value
        // always changes: with a minimum of 4, a field showing 10 gets 5 and a field showing 5
        // gets 6.
        const int v = f->text().toInt() == f->minimum() + 1 ? f->minimum() + 2 : f->minimum() + 1;
        return Type(f, QString::number(v));
    }
    // The slider follows the same rule with minimum + 3 and minimum + 4.
    if (auto* s = qobject_cast<QSlider*>(b.widget)) return s->setValue(s->value() == s->minimum() + 3 ? s->minimum() + 4 : s->minimum() + 3);
    // The list steps to its next entry, wrapping from the last entry back to the first.
    if (auto* l = qobject_cast<QComboBox*>(b.widget)) return l->setCurrentIndex((l->currentIndex() + 1) % l->count());
    // Each path field gets a path ending in its own object name, so no two fields receive the same
    // text.
    if (auto* e = qobject_cast<QLineEdit*>(b.widget)) return Type(e, "/tmp/chosen-" + e->objectName());
    // A click on a colour swatch goes to chooseColour, which Open makes answer kChosenColour.
    if (auto* t = qobject_cast<QToolButton*>(b.widget)) return QTest::mouseClick(t, Qt::LeftButton);
    const QList<QRadioButton*> radios = b.widget->findChildren<QRadioButton*>();
    if (!radios.isEmpty()) {
        // The first unchecked button of the group is clicked, at its left edge as with check
        // boxes.
        for (QRadioButton* r : radios)
            if (!r->isChecked()) return QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(4, r->height() / 2));
    }
    // A font row: its font, then its colour.
    QTest::mouseClick(b.widget->findChild<QToolButton*>(b.widget->objectName() + "_Choose"), Qt::LeftButton);
    QTest::mouseClick(b.widget->findChild<QToolButton*>(b.widget->objectName() + "_Colour"), Qt::LeftButton);
    (void)dialog;
}

// Font rows are told apart by their key prefix; a font row's setting is stored as several keys,
// made of the row's key followed by _Name, _Size, _Bold, _Italic and _Col.
bool IsFontRow(const TFPref::Binding& b) { return b.key.starts_with("Font"); }

// A boolean held by radio buttons (the printing area) reads as 1 and 0.
SettingValue AsShown(const TFPref::Binding& binding, const SettingValue& v) {
    const bool* b = std::get_if<bool>(&v);
    // A check box keeps its bool, so only a boolean held by radio buttons becomes a number, with
    // true becoming 1.
    if (b && !qobject_cast<QCheckBox*>(binding.widget)) return SettingValue(std::int32_t(*b));
    return v;
}

class PreferencesDialogTest : public DialogDriver {
protected:
    // A dialog whose choosers answer without a window.
    std::unique_ptr<TFPref> Open(Reglages& r, int page = Preferences::General) {
        auto d = std::make_unique<TFPref>(r, page);
        // Another font, with bold and italic the other way round.
        d->chooseFont = [](const TMyFont& from) {
            // Col is kept from the current font, so a row's colour changes only through its colour
            // button.
            return std::optional<TMyFont>(TMyFont{kChosenFont.Name, kChosenFont.Size, !from.Bold, !from.Italic, from.Col});
        };
        d->chooseColour = [](std::int32_t) { return std::optional<std::int32_t>(kChosenColour); };
        d->chooseFile = [](const QString&, const std::string&) { return std::string("/tmp/other.sf2"); };
        d->show();
        return d;
    }
};

TEST_F(PreferencesDialogTest, EveryControlRoundTripsItsSetting) {
    Reglages r;
    const Reglages before = r;
    auto dialog = Open(r);
    int bound = 0;
    // Each bound control is shown on its own page and checked against its setting at opening, then
    // changed; bindings with no widget are skipped.
    for (const TFPref::Binding& b : dialog->bindings()) {
        if (!b.widget) continue;
        SCOPED_TRACE(b.key);
        dialog->pages()->setCurrentIndex(b.page);
        if (!IsFontRow(b)) {
            const auto setting = Setting(r, b.page, b.key);
            ASSERT_TRUE(setting) << "a control bound to no setting";
            EXPECT_EQ(Shown(b), AsShown(b, *setting)) << "the control shows its setting at opening";
        }
        Change(*dialog, b);
        ++bound;
    }
    // A lower bound on the number of bound controls, summed group by group; more controls still
    // pass.
    EXPECT_GE(bound, 19 + 8 + 2 + 7 + 1 + 7 + 7 + 10 + 6 + 1 + 11 + 13);
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    EXPECT_TRUE(boite.vus.empty()) << (boite.vus.empty() ? "" : boite.vus[0].first);
    // Every control's new value is its setting's, and differs from what it was.
    for (const TFPref::Binding& b : dialog->bindings()) {
        if (!b.widget) continue;
        SCOPED_TRACE(b.key);
        // A font row has no single setting, so each part is read separately and compared with its
        // opening value and with the chooser answers.
        if (IsFontRow(b)) {
            for (const char* part : {"_Name", "_Size", "_Bold", "_Italic", "_Col"}) {
                const auto v = Setting(r, b.page, b.key + part);
                ASSERT_TRUE(v) << part;
                EXPECT_NE(v, Setting(before, b.page, b.key + part)) << part;
            }
            EXPECT_EQ(std::get<std::string>(*Setting(r, b.page, b.key + "_Name")), kChosenFont.Name);
            EXPECT_EQ(std::get<std::int32_t>(*Setting(r, b.page, b.key + "_Col")), kChosenColour);
            continue;
        }
        const auto v = Setting(r, b.page, b.key);
        EXPECT_NE(v, Setting(before, b.page, b.key));
        EXPECT_EQ(Shown(b), AsShown(b, *v));
    }
    // And a new dialog shows the settings as they are now.
    auto again = Open(r);
    for (const TFPref::Binding& b : again->bindings()) {
        if (!b.widget || IsFontRow(b)) continue;
        EXPECT_EQ(Shown(b), AsShown(b, *Setting(r, b.page, b.key))) << b.key;
    }
}

TEST_F(PreferencesDialogTest, ThePartsControlsStandUnderTheirNames) {
    Reglages r;
    auto dialog = Open(r);
    const char* names[] = {"AlwaysAddBass", "MetronomeVolume2", "Music_TX", "Music_WAV", "Music_Rien", "Music_File",
                           "BT_Ouvrir", "ScrollingLine", "ScrollingScreen", "AutoBackupEvery", "GeneralDefault",
                           "EspLignes", "EpCroches", "FontNotes", "ColBackG", "TypeDiag1", "TypeDiag3", "CoefPAff",
                           "CoefEspAff", "DisplayDefault", "DisplayUser2", "SaveDisplayUser3", "BT_Look",
                           "CoefPAff_Prt", "ChordSize_Prt", "MargeHautePart_Prt", "FullPage_Prt", "SelectedArea_Prt",
                           "Largeur_Prt", "TracerCadre_Prt", "FontLyrics_Prt", "AffTriplet_Prt", "BlackBlocks",
                           "PrintUser1", "SavePrintUser2", "BT_Look_Prt", "SoundFont", "SynthPolyphony"};
    // findChild searches all descendants, so each name is found whichever page holds it.
    for (const char* n : names) EXPECT_NE(dialog->findChild<QWidget*>(n), nullptr) << n;
}

TEST_F(PreferencesDialogTest, UserStyleTwoSavedThenLoadedRestoresEveryScreenValue) {
    Reglages r;
    auto dialog = Open(r, Preferences::Display);
    for (const TFPref::Binding& b : dialog->bindings())
        if (b.widget && b.page == Preferences::Display) Change(*dialog, b);
    // model().screen holds the dialog's edited screen values, here after every Display control has
    // been changed.
    const TParamEcran edited = dialog->model().screen;
    // The edits must differ from the defaults, or loading the style back below could not be told
    // apart from a reset.
    ASSERT_NE(edited, TParamEcran{});
    QTest::mouseClick(dialog->findChild<QPushButton*>("SaveDisplayUser2"), Qt::LeftButton);
    // DisplayDefault puts back a default TParamEcran, which DisplayUser2 must then undo by loading
    // the saved style.
    QTest::mouseClick(dialog->findChild<QPushButton*>("DisplayDefault"), Qt::LeftButton);
    EXPECT_EQ(dialog->model().screen, TParamEcran{});
    EXPECT_EQ(dialog->findChild<SpinField*>("EspLignes")->text(), "10") << "the controls follow";
    QTest::mouseClick(dialog->findChild<QPushButton*>("DisplayUser2"), Qt::LeftButton);
    EXPECT_EQ(dialog->model().screen, edited);
    for (const TFPref::Binding& b : dialog->bindings())
        if (b.widget && b.page == Preferences::Display && !IsFontRow(b))
            EXPECT_EQ(Shown(b), AsShown(b, *GetSetting(edited, b.key))) << b.key;
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    // OK stores the saved style in slot 2 and the loaded values in slot 0, the slot the Setting
    // helper reads for Display.
    EXPECT_EQ(r.ParamEcran[2], edited);
    EXPECT_EQ(r.ParamEcran[0], edited);
}

TEST_F(PreferencesDialogTest, CancelAfterAColourLookedAtChangesNothing) {
    Reglages r;
    const Reglages before = r;
    SongDocument doc;  // listens to the settings, as the window's score does
    auto dialog = Open(r, Preferences::Display);
    std::vector<std::int32_t> seen;
    // Records the background colour each time the screen settings are announced as changed.
    SettingsSubscription watch([&](unsigned parts) {
        if (parts & ScreenSettings) seen.push_back(r.ParamEcran[0].ColBackG);
    });
    QTest::mouseClick(dialog->findChild<QToolButton*>("ColBackG"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_Look"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_Cancel"), Qt::LeftButton);
    // The preview announced the chosen colour, Cancel announced the old one again, and r ends as
    // it began.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{kChosenColour, before.ParamEcran[0].ColBackG}));
    EXPECT_EQ(r, before);
}

TEST_F(PreferencesDialogTest, OkOnNotesSpacingLaysTheScoreOutAgain) {
    // This test works on the shared settings the document follows, so it keeps a copy and puts it
    // back at the end, announcing the change so listeners lay out with the old settings again.
    Reglages& r = reglages();
    const Reglages saved = r;
    SongDocument doc;
    ASSERT_TRUE(doc.open(std::string(TABLO_SHARE) + "/../examples/tablature-elements.tx4").ok);
    // A fixed 900 by 700 area and a full layout give measure 1 a note width to compare with.
    doc.display().TailleZone(900, 700);
    doc.relayoutAll();
    const double width = doc.display().Mesure(1).LargeurNotes;
    ASSERT_GT(width, 0);
    auto dialog = Open(r, Preferences::Display);
    auto* spacing = dialog->findChild<QSlider*>("CoefEspAff");
    // Ten more steps of note spacing may widen measure 1 only once OK applies them.
    spacing->setValue(spacing->value() + 10);
    EXPECT_EQ(doc.display().Mesure(1).LargeurNotes, width) << "nothing moves before OK";
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    EXPECT_EQ(doc.display().Parametres().CoefEspAff, r.ParamEcran[0].CoefEspAff);
    EXPECT_GT(doc.display().Mesure(1).LargeurNotes, width);
    r = saved;
    notifySettingsChanged(ScreenSettings);
}

TEST_F(PreferencesDialogTest, HandEditedValuesAreClampedAndSaidInTheStatusLine) {
    Reglages r;
    // These values are out of range, as if edited by hand in the settings file: the dialog clamps
    // them when it opens and names each clamped key in its status line, so -5 shows as 4 and a
    // font size of 0 is stored as 1.
    r.ParamEcran[0].EspLignes = -5;
    r.ParamEcran[0].FontNotes.Size = 0;
    auto dialog = Open(r, Preferences::Display);
    EXPECT_EQ(dialog->findChild<SpinField*>("EspLignes")->text(), "4");
    const QString status = dialog->statusLine()->text();
    EXPECT_TRUE(status.contains("ParamEcran/EspLignes")) << status.toStdString();
    EXPECT_TRUE(status.contains("ParamEcran/FontNotes_Size")) << status.toStdString();
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    EXPECT_EQ(r.ParamEcran[0].EspLignes, 4);
    EXPECT_EQ(r.ParamEcran[0].FontNotes.Size, 1);
}

TEST_F(PreferencesDialogTest, EmptiedFieldsTakeFixedValuesAndWrongOnesKeepTheDialogOpen) {
    Reglages r;
    auto dialog = Open(r, Preferences::Display);
    auto* margin = dialog->findChild<SpinField*>("MargeGaucheLignes");
    Taper(margin, "");
    auto* lines = dialog->findChild<SpinField*>("EspLignes");
    // Refuse is given the field and a text naming the refused value; the dialog stays open, and 12
    // then passes.
    Taper(lines, "999");
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    Refuse(*dialog, lines, "EspLignes 999");
    Taper(lines, "12");
    QTest::mouseClick(dialog->findChild<QPushButton*>("BT_OK"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(r.ParamEcran[0].MargeGaucheLignes, 25) << "the fixed value, not the default 15";
    EXPECT_EQ(r.ParamEcran[0].EspLignes, 12);
}

TEST_F(PreferencesDialogTest, OkWritesTheSettingsFileAtOnce) {
    DossierTemporaire base;
    Reglages& r = reglages();
    const Reglages saved = r;
    // The handler given to Sur acts on the dialog that openPreferences opens: it ticks
    // AlwaysAddBass on the General page and presses OK.
    Sur([](QDialog& d) {
        auto& pref = static_cast<TFPref&>(d);
        pref.pages()->setCurrentIndex(Preferences::General);
        QTest::mouseClick(pref.findChild<QCheckBox*>("AlwaysAddBass"), Qt::LeftButton, {}, QPoint(4, 8));
        Ok(d);
    });
    // The settings file goes under the temporary base folder, where CheminReglages finds it.
    EXPECT_TRUE(openPreferences(nullptr, base.Chemin()));
    ToutesOuvertes();
    IniFile written;
    ASSERT_TRUE(written.Load(CheminReglages(base.Chemin())));
    // The expected value is the flipped one, and the default passed to GetBool is the old one, so
    // a key missing from the file also fails.
    EXPECT_EQ(written.GetBool("Config", "AlwaysAddBass", saved.Config.AlwaysAddBass), !saved.Config.AlwaysAddBass);
    r = saved;
}

}  // namespace
}  // namespace tablo::test

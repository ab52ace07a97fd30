/*
 * Tests the preferences dialog model that sits over a Reglages. Edits go into the page copies
 * `screen`, `print` and `general`, and `changed(page)` flags a page. `ok()` copies only the
 * flagged pages into the settings, returns the parts it changed and sends one notice to every live
 * SettingsSubscription. `look()` and `previewPrint()` show a style at once, and `cancel()` takes
 * that back. The tests also cover user styles, page defaults, the fixed values of emptied fields,
 * clamping of hand-edited values, the key accessors, and how long a subscription lasts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Preferences.h"
#include "config/Settings.h"

namespace tablo::test {
namespace {

// Counts the change notices and keeps the parts of the last one.
struct Notices {
    // Rises by one per notice, so a test can tell "no notice" from "one notice" from "several".
    int count = 0;
    unsigned parts = 0;
    // Registered when a Notices is built and ended when it is destroyed, so it only hears notices
    // sent while the test's Notices object is alive.
    SettingsSubscription subscription{[this](unsigned p) {
        ++count;
        parts = p;
    }};
};

TEST(Preferences, OkWithoutChangeTouchesNothingAndSendsNoNotice) {
    Reglages r;
    r.Config.TXOnlinePeriod = 3;
    const Reglages before = r;
    Notices notices;
    Preferences prefs(r);
    // With no page flagged, ok() applies nothing and returns 0 as its mask of changed parts.
    EXPECT_EQ(prefs.ok(), 0u);
    EXPECT_EQ(r, before);
    EXPECT_EQ(notices.count, 0);
}

TEST(Preferences, OkAppliesOnlyTheFlaggedPagesThenNotifiesOnce) {
    Reglages r;
    Notices notices;
    Preferences prefs(r);
    prefs.screen.CoefEspAff = 9;
    prefs.changed(Preferences::Display);
    prefs.print.CoefEspAff_Prt = 7;  // no flag: a value the dialog never took
    prefs.general.PlayRepeats = false;
    prefs.changed(Preferences::General);
    // The return value is the union of the parts of the flagged pages, here screen and general,
    // and the same mask reaches the subscriber.
    EXPECT_EQ(prefs.ok(), unsigned(ScreenSettings | GeneralSettings));
    EXPECT_EQ(r.ParamEcran[0].CoefEspAff, 9);
    EXPECT_EQ(r.ParamImp[0].CoefEspAff_Prt, 5);
    EXPECT_FALSE(r.Config.PlayRepeats);
    EXPECT_EQ(r.Config.TXOnlinePeriod, 0) << "the update reminder is left out";
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(notices.parts, unsigned(ScreenSettings | GeneralSettings));
}

TEST(Preferences, TheGeneralPageCopiesItsOwnKeysOnly) {
    Reglages r;
    Preferences prefs(r);
    prefs.general.NbColASCII = 33;  // not a key of the page
    prefs.general.SoundFont = "/x/y.sf2";
    prefs.general.SynthPolyphony = 128;
    prefs.changed(Preferences::General);
    prefs.ok();
    // NbColASCII keeps its default of 80 because the General page copies only its own keys, not
    // every field of `general`.
    EXPECT_EQ(r.Config.NbColASCII, 80);
    EXPECT_EQ(r.Config.SoundFont, "/x/y.sf2");
    EXPECT_EQ(r.Config.SynthPolyphony, 128);
}

// saveDisplayUser(2) keeps a copy of `screen` as user style 2, displayDefault() resets the page to
// TParamEcran{}, and displayUser(2) brings the copy back. The saved style only reaches
// ParamEcran[2] when ok() runs.
TEST(Preferences, UserStyleTwoSavedThenLoadedRestoresEveryScreenValue) {
    Reglages r;
    Preferences prefs(r);
    TParamEcran edited;
    edited.EspLignes = 14;
    edited.ColBackG = 0x00CCEEFF;
    edited.FontNotes = {"DejaVu Serif", 11, false, true, 0x000080};
    edited.AffDiag = false;
    edited.TypeDiag = 1;
    edited.CoefPImp = 40;
    prefs.screen = edited;
    prefs.saveDisplayUser(2);
    prefs.displayDefault();
    EXPECT_EQ(prefs.screen, TParamEcran{});
    prefs.displayUser(2);
    EXPECT_EQ(prefs.screen, edited);
    // Choosing "User #2" and OK makes it the current style; the saved style reaches the settings.
    prefs.ok();
    EXPECT_EQ(r.ParamEcran[0], edited);
    EXPECT_EQ(r.ParamEcran[2], edited);
    // User style 1 was never saved, so it still holds the built-in user style.
    EXPECT_EQ(r.ParamEcran[1], TParamEcran::UserStyle());
}

TEST(Preferences, CancelTakesBackWhatLookShowedAndForgetsSavedStyles) {
    Reglages r;
    const Reglages before = r;
    Notices notices;
    Preferences prefs(r);
    prefs.screen.ColBackG = 0x00203040;
    prefs.changed(Preferences::Display);
    // look() writes the edited screen style into the settings at once, before OK.
    prefs.look();
    EXPECT_EQ(r.ParamEcran[0].ColBackG, 0x00203040) << "Look shows the style at once";
    prefs.print.Largeur_Prt = 50;
    prefs.previewPrint();
    // This saved user style is dropped by cancel(), as the comparison with `before` shows.
    prefs.saveDisplayUser(1);
    prefs.cancel();
    EXPECT_EQ(r, before);
    // cancel() restores both the screen style shown by look() and the print style shown by
    // previewPrint(), so its one notice names both parts.
    EXPECT_EQ(notices.parts, unsigned(ScreenSettings | PrintSettings)) << "the views follow the style taken back";
}

TEST(Preferences, DefaultsFillTheirPageAndSetItsFlag) {
    Reglages r;
    r.Config.MetronomeVolume = 3;
    r.Config.TypeScrolling = 2;
    r.Config.NoUndoRedo = true;
    r.Config.StartingFile = "/music/start.wav";
    r.ParamImp[0].MargeHautePart = 40;
    Preferences prefs(r);
    // generalDefault() refills only the general page and flags it; the other pages and their flags
    // stay as they were.
    prefs.generalDefault();
    EXPECT_TRUE(prefs.flag(Preferences::General));
    EXPECT_EQ(prefs.general.MetronomeVolume, 16);
    EXPECT_EQ(prefs.general.TypeScrolling, 1);
    EXPECT_FALSE(prefs.general.NoUndoRedo);
    EXPECT_EQ(prefs.general.StartingFile, "/music/start.wav") << "the file field is only disabled";
    prefs.printDefault();
    EXPECT_EQ(prefs.print, TZoneImpression{});
    // printDefault() does not touch the Display flag.
    EXPECT_FALSE(prefs.flag(Preferences::Display));
}

// emptyFieldValue gives the value a field takes when its box is emptied. This can differ from the
// default: MargeGaucheLignes gives 25 here, while its default is 15, and MetronomeVolume gives 0
// against a default of 16.
TEST(Preferences, EmptiedFieldsTakeTheirFixedValuesNotTheDefaults) {
    struct Case {
        Preferences::Page page;
        const char* key;
        int value;
    };
    const Case cases[] = {
        {Preferences::Display, "MargeGaucheLignes", 25}, {Preferences::Display, "EspPortees", 102},
        {Preferences::Display, "EpCroches", 3},          {Preferences::Printing, "MargeHautePart", 15},
        {Preferences::Printing, "Hauteur_Prt", 100},     {Preferences::General, "MetronomeVolume", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Preferences::emptyFieldValue(c.page, c.key), c.value) << c.key;
}

// LireReglages clamps out-of-range values and lists each one as "Section/Key" in atLoad, for
// example EspLignes -5 becomes 4 and FontNotes_Size 0 becomes 1.
TEST(Preferences, HandEditedValuesAreClampedAndNamedAtOpening) {
    IniFile ini;
    ini.Parse("[ParamEcran]\nEspLignes=-5\nFontNotes_Size=0\n[ParamImp_US2]\nLargeur_Prt=900\n[Config]\n"
              "AutoBackupEvery=7\n");
    Reglages r;
    std::vector<std::string> atLoad;
    LireReglages(ini, r, &atLoad);
    EXPECT_EQ(r.ParamEcran[0].EspLignes, 4);
    EXPECT_EQ(r.ParamEcran[0].FontNotes.Size, 1);
    // A value set in memory since is caught when the dialog opens.
    r.ParamEcran[0].CoefEspAff = 0;
    // Building Preferences with atLoad checks the values again. CoefEspAff, set to 0 in memory
    // after loading, becomes 1, and AutoBackupEvery 7 moves to the nearest list choice, 5.
    // corrected() then holds both the load-time keys and the open-time keys.
    Preferences prefs(r, atLoad);
    EXPECT_EQ(prefs.screen.CoefEspAff, 1);
    EXPECT_EQ(prefs.general.AutoBackupEvery, 5) << "the nearest choice of the list";
    const std::vector<std::string> expected = {"ParamEcran/EspLignes", "ParamEcran/FontNotes_Size",
                                               "ParamImp_US2/Largeur_Prt", "Config/AutoBackupEvery",
                                               "ParamEcran/CoefEspAff"};
    for (const std::string& key : expected)
        EXPECT_NE(std::find(prefs.corrected().begin(), prefs.corrected().end(), key), prefs.corrected().end()) << key;
    // Because values were corrected, the Display page starts out flagged, so a plain OK stores
    // them.
    EXPECT_TRUE(prefs.flag(Preferences::Display)) << "OK writes the corrected values";
}

// SetSetting finds a field by its file key and takes a value of the field's own type. An
// out-of-range number is clamped: EspLignes -40 becomes the lower bound of its range, and
// SynthPolyphony 5000 becomes 1024.
TEST(Settings, KeysReachEveryFieldOfTheStylesInRange) {
    TParamEcran p;
    ASSERT_TRUE(SetSetting(p, "FontLyrics_Italic", true));
    ASSERT_TRUE(SetSetting(p, "EspLignes", std::int32_t(-40)));
    ASSERT_TRUE(SetSetting(p, "ColBackG", std::int32_t(0x123456)));
    EXPECT_TRUE(p.FontLyrics.Italic);
    EXPECT_EQ(p.EspLignes, SettingRange(p, "EspLignes")->first);
    EXPECT_EQ(p.ColBackG, 0x123456) << "colours have no range";
    EXPECT_FALSE(SetSetting(p, "EspLignes", true)) << "a value of another type is refused";
    // An unknown key gives an empty result from GetSetting instead of a value.
    EXPECT_FALSE(GetSetting(p, "NoSuchKey"));
    TZoneImpression z;
    ASSERT_TRUE(SetSetting(z, "FontTitle_Prt_Name", std::string("Serif")));
    EXPECT_EQ(z.FontTitle_Prt.Name, "Serif");
    cConfig c;
    ASSERT_TRUE(SetSetting(c, "SynthPolyphony", std::int32_t(5000)));
    EXPECT_EQ(c.SynthPolyphony, 1024);
    EXPECT_EQ(std::get<std::string>(*GetSetting(c, "SoundFont")), c.SoundFont);
}

// A subscription that has gone out of scope gets no more notices, whatever parts they name,
// including 0.
TEST(Settings, ASubscriptionEndsWithItsOwner) {
    int heard = 0;
    {
        SettingsSubscription s([&](unsigned) { ++heard; });
        notifySettingsChanged(PrintSettings);
    }
    notifySettingsChanged(PrintSettings);
    notifySettingsChanged(0);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace tablo::test

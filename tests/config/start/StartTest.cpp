/*
 * Tests for program start, driving Demarrer and LoadSettings against a temporary base folder.
 * ChoixScripte stands in for the user picking a language, and BoiteEnregistree records each
 * message instead of showing it. The tests cover the first-start language prompt and its immediate
 * save, the check that a stored language names an installed patch, start being abandoned when no
 * patch exists or a folder can't be made, and the automatic song backup. The fixture installs the
 * message box before each test and clears both process-wide services afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BaseFolder.h"
#include "app/Startup.h"
#include "config/Config.h"
#include "config/IniFile.h"
#include "config/Language.h"
#include "config/MessageBox.h"
#include "config/Settings.h"
#include "model/Partition.h"
#include "model/SongContext.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

// Counts the calls, keeps the list of languages offered and returns whatever answer the test set.
class ChoixScripte : public LanguageChooser {
public:
    std::string reponse;
    int appels = 0;
    std::vector<std::string> proposees;
    std::string Choisir(const std::vector<std::string>& langues, const std::string&) override {
        ++appels;
        proposees = langues;
        return reponse;
    }
};

class BoiteEnregistree : public MessageBoxService {
public:
    std::vector<std::string> textes;
    // Returning the default button d lets every message go through without anyone there to answer
    // it.
    Bouton Afficher(const std::string&, const std::string& texte, TypeMessage, Boutons, Bouton d) override {
        textes.push_back(texte);
        return d;
    }
};

class Demarrage : public ::testing::Test {
protected:
    void SetUp() override { setMessageBox(&boite_); }
    // The message box and song context are process-wide, so they are cleared here. Otherwise the
    // next test would still reach this fixture's destroyed boite_.
    void TearDown() override {
        setMessageBox(nullptr);
        setSongContext(nullptr);
    }
    // A base folder as a first start finds it: the shipped files and nothing else.
    void Peupler() { PeuplerDossierBase(base_.string(), TABLO_SHARE); }
    std::string Base() const { return base_.string(); }

    test::DossierTemporaire dossier_;
    // base_ binds to the folder owned by dossier_, which is declared first and so is built before
    // this reference is taken.
    const fs::path& base_ = dossier_.Dossier();
    BoiteEnregistree boite_;
};

// Covers a first start: the user is asked once with English offered first, the folders are
// created, and text and new track names switch to the chosen language. The choice is saved at
// once, a full save writes version 400 with all sections, and a second start neither asks again
// nor shows a message.
TEST_F(Demarrage, FirstStartAsksForTheLanguageThenRemembersIt) {
    Peupler();
    ChoixScripte choix;
    choix.reponse = "Français";
    ASSERT_TRUE(Demarrer(Base(), choix));
    EXPECT_EQ(choix.appels, 1);
    EXPECT_EQ(choix.proposees.front(), "English");
    for (const char* dossier : {"data", "txi", "txl", "hlp", "tmp"}) EXPECT_TRUE(fs::is_directory(base_ / dossier));
    EXPECT_EQ(Translate("Dlg-Erreur"), "Erreur");
    EXPECT_EQ(cPartition().Piste(1)->Nom, "Piste 1") << "new songs name tracks in the chosen language";
    EXPECT_EQ(LangueChoisie(Base()), "Français") << "the choice is on disk before the program closes";
    ASSERT_TRUE(SaveSettings(Base()));

    IniFile ini;
    ASSERT_TRUE(ini.Load(CheminReglages(Base())));
    EXPECT_EQ(ini.GetString("Config", "PatcheLangue"), "Français");
    EXPECT_EQ(ini.GetInt("General", "Version", 0), 400);
    for (const char* section : {"Config", "ParamEcran", "ParamEcran_US3", "ParamImp", "ParamImp_US3", "ChordsLib"})
        EXPECT_TRUE(ini.HasSection(section)) << section;
    EXPECT_TRUE(ini.Has("ParamImp_US2", "FontLyrics_Prt_Col"));
    EXPECT_TRUE(ini.Has("Config", "AutoBackupEvery"));

    ChoixScripte encore;
    ASSERT_TRUE(Demarrer(Base(), encore));
    EXPECT_EQ(encore.appels, 0);
    EXPECT_EQ(reglages().Config.PatcheLangue, "Français");
    EXPECT_TRUE(boite_.textes.empty());
}

TEST_F(Demarrage, AKilledFirstRunDoesNotAskForTheLanguageAgain) {
    Peupler();
    ChoixScripte choix;
    choix.reponse = "English";
    ASSERT_TRUE(Demarrer(Base(), choix));
    // No SaveSettings: the run ends here as a killed one does.
    ChoixScripte ensuite;
    // The settings file holds only the language, written during the first start, and that is
    // enough for LoadSettings not to ask again.
    ASSERT_TRUE(LoadSettings(Base(), ensuite));
    EXPECT_EQ(ensuite.appels, 0);
    EXPECT_EQ(reglages().Config.PatcheLangue, "English");
    IniFile ini;
    ASSERT_TRUE(ini.Load(CheminReglages(Base())));
    EXPECT_FALSE(ini.Has("Config", "AutoBackupEvery")) << "only the choice is written before its time";
}

TEST_F(Demarrage, AChoiceThatNamesNoInstalledPatchAsksAgain) {
    Peupler();
    fs::create_directories(base_ / "data");
    // Each stored value, including the relative paths, must name an installed patch. None of them
    // does, so the user is asked again each time.
    for (const char* stale : {"Klingon", "../../etc/passwd", "English/../Français"}) {
        // The temporary stream overwrites the settings file with a single stale entry before each
        // pass.
        std::ofstream(CheminReglages(Base())) << "[Config]\nPatcheLangue=" << stale << "\n";
        ChoixScripte choix;
        choix.reponse = "English";
        ASSERT_TRUE(LoadSettings(Base(), choix)) << stale;
        EXPECT_EQ(choix.appels, 1) << stale;
        EXPECT_EQ(reglages().Config.PatcheLangue, "English");
    }
}

TEST_F(Demarrage, ClosingTheChooserPicksAnInstalledLanguage) {
    Peupler();
    ChoixScripte choix;
    // An answer that matches no installed patch falls back to English, and translations still
    // resolve.
    choix.reponse = "Italiano";  // no such patch here
    ASSERT_TRUE(LoadSettings(Base(), choix));
    EXPECT_EQ(reglages().Config.PatcheLangue, "English");
    EXPECT_NE(Translate("Fichier-Incorrect"), "[Internal error : Translation not found]");
}

TEST_F(Demarrage, NoLanguagePatchAbandonsTheStart) {
    // Nothing was installed, so start stops before asking the user: it shows two messages and
    // writes no settings.
    ChoixScripte choix;
    EXPECT_FALSE(Demarrer(Base(), choix));
    EXPECT_EQ(choix.appels, 0);
    ASSERT_EQ(boite_.textes.size(), 2u);
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // this text.
    EXPECT_EQ(boite_.textes[0].rfind("No language patch installed (files txl/*.txl).", 0), 0u);
    EXPECT_EQ(boite_.textes[1], "Problem in [OuvertureINI]. Please report.");
    EXPECT_FALSE(fs::exists(CheminReglages(Base()))) << "an abandoned start writes nothing";
}

TEST_F(Demarrage, AFolderThatCannotBeCreatedStopsTheStart) {
    Peupler();
    // A regular file named "tmp" blocks that folder from being created. The single message must
    // name the blocked path.
    std::ofstream(base_ / "tmp") << "a file where a folder belongs";
    ChoixScripte choix;
    choix.reponse = "English";
    EXPECT_FALSE(Demarrer(Base(), choix));
    ASSERT_EQ(boite_.textes.size(), 1u);
    EXPECT_NE(boite_.textes[0].find((base_ / "tmp").string()), std::string::npos) << boite_.textes[0];
}

TEST_F(Demarrage, TheProgramContextBacksUpTheCurrentSong) {
    Peupler();
    ChoixScripte choix;
    choix.reponse = "English";
    ASSERT_TRUE(Demarrer(Base(), choix));
    // With a backup every 3 changes, the first two changes write nothing. The third writes
    // tmp/backup.tmp and sets the change count back to 0.
    reglages().Config.AutoBackupEvery = 3;
    cPartition song;
    for (int i = 0; i < 2; ++i) song.Modifier();
    EXPECT_FALSE(fs::exists(base_ / "tmp" / "backup.tmp"));
    song.Modifier();
    EXPECT_TRUE(fs::exists(base_ / "tmp" / "backup.tmp"));
    EXPECT_EQ(song.NbModifs, 0);
}

}  // namespace
}  // namespace tablo

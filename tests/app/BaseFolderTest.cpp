/*
 * Tests where the program keeps its files and how it fills that folder. ChoisirDossierBase picks
 * the base folder from the command-line option, then the environment, then the program's folder
 * when it holds a txl subfolder, and otherwise the home folder. PeuplerDossierBase then copies the
 * shipped patches and data from a shared folder. It replaces a copy only when the user left it
 * unchanged, and it never touches the tuning library. Every test builds its trees in a
 * test::DossierTemporaire, whose Ecrire writes a file under it and returns its path. The last test
 * checks that command-line errors fall back to English.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BaseFolder.h"
#include "app/CommandLine.h"
#include "config/Language.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

// Each case gives an option, an environment value, a program folder and the expected choice.
// "avec" holds a txl subfolder and "sans" does not. The last case shows that empty strings count
// as unset, just like nullopt, so the choice falls through to the home folder.
TEST(BaseFolder, ChoiceFollowsOptionEnvironmentProgramFolderThenHome) {
    const test::DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.Dossier();
    fs::create_directories(dossier / "avec" / "txl");
    fs::create_directories(dossier / "sans");
    struct Cas {
        std::optional<std::string> option, env;
        std::string programme;
        std::string attendu;
    };
    const std::string avec = (dossier / "avec").string(), sans = (dossier / "sans").string();
    const Cas cas[] = {
        {"/opt/x", "/env", avec, "/opt/x"},
        {std::nullopt, "/env", avec, "/env"},
        {std::nullopt, std::nullopt, avec, avec},
        {std::nullopt, std::nullopt, sans, "/home/u/.local/share/tablomatic"},
        {std::string(), std::string(), sans, "/home/u/.local/share/tablomatic"},
    };
    for (const Cas& c : cas) {
        // The fourth field is the home folder, which is why the fallback is "/home/u" followed by
        // "/.local/share/tablomatic".
        SourcesDossierBase s{c.option, c.env, c.programme, "/home/u"};
        EXPECT_EQ(ChoisirDossierBase(s), c.attendu);
    }
}

// The base already holds the user's own English patch and tuning library. Seeding from TABLO_SHARE
// must leave both byte for byte, yet still add the shipped patches the base lacks, such as
// Français.txl.
TEST(BaseFolder, SeedingKeepsTheUsersOwnFiles) {
    const test::DossierTemporaire temporaire;
    const fs::path& base = temporaire.Dossier();
    fs::create_directories(base / "txl");
    fs::create_directories(base / "data");
    std::ofstream(base / "txl" / "English.txl") << "mine";
    std::ofstream(base / "data" / "Tunings.dat") << "[Tunings 6]\nMine=40,45,50,55,59,64\n";
    PeuplerDossierBase(base.string(), TABLO_SHARE);
    std::ifstream mien(base / "txl" / "English.txl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(mien), {}), "mine");
    std::ifstream accordages(base / "data" / "Tunings.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(accordages), {}), "[Tunings 6]\nMine=40,45,50,55,59,64\n")
        << "the user's tuning library stays";
    EXPECT_TRUE(fs::exists(base / "txl" / "Français.txl"));
}

std::string Lire(const fs::path& chemin) {
    std::ifstream f(chemin);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// An upgrade brings its new texts into a base folder filled by an older version, and never takes
// a user's own changes away.
TEST(BaseFolder, AnUpgradeReplacesTheCopiesTheUserLeftAlone) {
    const test::DossierTemporaire temporaire;
    const fs::path partage = temporaire.Dossier() / "share", base = temporaire.Dossier() / "base";
    // First seeding, from a share at version 1. The user then edits Deutsch.txl and Tunings.dat,
    // so only English.txl is still the untouched copy.
    temporaire.Ecrire("share/txl/English.txl", "version 1");
    temporaire.Ecrire("share/txl/Deutsch.txl", "Version 1");
    temporaire.Ecrire("share/data/Tunings.dat", "shipped 1");
    PeuplerDossierBase(base.string(), partage.string());
    ASSERT_EQ(Lire(base / "txl/English.txl"), "version 1");
    std::ofstream(base / "txl/Deutsch.txl") << "meine eigene";
    std::ofstream(base / "data/Tunings.dat") << "my tunings";

    // The share is upgraded to version 2 and gains a Español patch. Only the untouched English
    // copy may follow the upgrade.
    temporaire.Ecrire("share/txl/English.txl", "version 2");
    temporaire.Ecrire("share/txl/Deutsch.txl", "Version 2");
    temporaire.Ecrire("share/txl/Espa\xC3\xB1ol.txl", "versi\xC3\xB3n 2");
    temporaire.Ecrire("share/data/Tunings.dat", "shipped 2");
    PeuplerDossierBase(base.string(), partage.string());
    EXPECT_EQ(Lire(base / "txl/English.txl"), "version 2") << "an unchanged copy follows the installation";
    EXPECT_EQ(Lire(base / "txl/Deutsch.txl"), "meine eigene") << "a changed patch stays the user's";
    EXPECT_EQ(Lire(base / "data/Tunings.dat"), "my tunings") << "so does the tuning library";
    EXPECT_EQ(Lire(base / "txl/Espa\xC3\xB1ol.txl"), "versi\xC3\xB3n 2") << "a new patch arrives";

    // Only English changes this time. It must follow again, so a replaced copy has to be recorded
    // anew as untouched.
    temporaire.Ecrire("share/txl/English.txl", "version 3");
    PeuplerDossierBase(base.string(), partage.string());
    EXPECT_EQ(Lire(base / "txl/English.txl"), "version 3") << "and again at the next upgrade";
}

// Base folders filled before copies were recorded: an older patch gives way to the shipped one
// and is kept beside it, since nobody can tell whether the user changed it.
TEST(BaseFolder, AnOldUnrecordedPatchIsReplacedAndKeptAside) {
    const test::DossierTemporaire temporaire;
    const fs::path partage = temporaire.Dossier() / "share", base = temporaire.Dossier() / "base";
    temporaire.Ecrire("base/txl/English.txl", "old copy");
    temporaire.Ecrire("base/data/Tunings.dat", "old tunings");
    temporaire.Ecrire("share/txl/English.txl", "new texts");
    temporaire.Ecrire("share/data/Tunings.dat", "new tunings");
    // Both base files are dated a day before the shipped English patch, so they count as older
    // than the installation. Nothing records that they were copies.
    const auto avant = fs::last_write_time(partage / "txl/English.txl") - std::chrono::hours(24);
    fs::last_write_time(base / "txl/English.txl", avant);
    fs::last_write_time(base / "data/Tunings.dat", avant);

    PeuplerDossierBase(base.string(), partage.string());
    EXPECT_EQ(Lire(base / "txl/English.txl"), "new texts");
    // The unrecorded older patch is moved to English.txl.old beside the new one, while Tunings.dat
    // keeps its old text.
    EXPECT_EQ(Lire(base / "txl/English.txl.old"), "old copy");
    EXPECT_EQ(Lire(base / "data/Tunings.dat"), "old tunings");
    // The .old file is not taken for a language: only English is listed.
    EXPECT_EQ(ListeLangues((base / "txl").string()), std::vector<std::string>{"English"});
}

// An installed program (<prefix>/bin beside <prefix>/share/tablomatic) keeps the user's files in
// ~/.local/share/tablomatic, filled from the installed folder, the fonts left where they are.
TEST(BaseFolder, AnInstalledProgramKeepsItsFilesInTheHomeFolder) {
    const test::DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.Dossier();
    const fs::path prefixe = dossier / "prefix";
    fs::create_directories(prefixe / "bin");
    fs::create_directories(prefixe / "share/tablomatic");
    fs::copy(TABLO_SHARE, prefixe / "share/tablomatic", fs::copy_options::recursive);
    // A font placed in the installed share. Seeding must not copy fonts into the home base.
    temporaire.Ecrire("prefix/share/tablomatic/fonts/font.otf", "x");
    const std::string home = (dossier / "home").string();

    // With no option or environment value, prefix/bin holds no txl, so the choice falls to the
    // home folder. DossierPartageDe maps the bin folder to prefix/share/tablomatic.
    const std::string base = ChoisirDossierBase({std::nullopt, std::nullopt, (prefixe / "bin").string(), home});
    EXPECT_EQ(base, home + "/.local/share/tablomatic");
    const std::string partage = DossierPartageDe((prefixe / "bin").string());
    EXPECT_EQ(partage, (prefixe / "share/tablomatic").string());

    PeuplerDossierBase(base, partage);
    for (const std::string& langue : LanguesIntegrees())
        EXPECT_TRUE(fs::is_regular_file(fs::path(base) / "txl" / (langue + ".txl"))) << langue;
    EXPECT_TRUE(fs::is_regular_file(fs::path(base) / "txi" / "General MIDI.txi"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(base) / "data" / "Tunings.dat")) << "the shipped tuning library";
    EXPECT_FALSE(fs::exists(fs::path(base) / "fonts"));
    // Creating the folders of the seeded base reports no error.
    EXPECT_EQ(CreerDossiers(base), std::nullopt);
}

// The settings in TABLO_SHARE choose no language, so the error messages must be the English
// patch's translations of their keys. The failed conversion must leave no output file.
TEST(CommandLineLanguage, ErrorsArePrintedInEnglishWhenNoLanguageIsChosen) {
    const test::DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.Dossier();
    // A MIDI header cut short after its length field: too short to be read as a song.
    const std::string midi = temporaire.Ecrire("not-a-song.mid", std::string("MThd\0\0\0\6", 8));
    std::ostringstream out, err;
    DemandeEditeur editeur;
    const auto statut = ExecuterLigneDeCommande({"--base", TABLO_SHARE, "-o", (dossier / "x.tx4").string(), midi},
                                                out, err, editeur);
    EXPECT_EQ(statut, 1);
    cLangue anglais;
    ASSERT_TRUE(anglais.ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl"));
    EXPECT_NE(err.str().find(anglais.Translate("Fichier-MIDINonReconnu")), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(anglais.Translate("Dlg-Erreur")), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dossier / "x.tx4"));
}

}  // namespace
}  // namespace tablo

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "app/CommandLine.h"
#include "files/AtomicFile.h"
#include "support/TempFolder.h"

namespace tablo {
namespace {

namespace fs = std::filesystem;

struct Sortie {
    std::optional<int> statut;
    std::string out, err;
    DemandeEditeur editeur;
};

Sortie Executer(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Sortie s;
    s.statut = ExecuterLigneDeCommande(args, out, err, s.editeur);
    s.out = out.str();
    s.err = err.str();
    return s;
}

std::string Fixture(const char* nom) { return std::string(TABLO_FIXTURES) + "/" + nom; }

TEST(CommandLine, HelpVersionAndEditor) {
    EXPECT_EQ(Executer({"--help"}).statut, 0);
    EXPECT_NE(Executer({"--help"}).out.find("--dump"), std::string::npos);
    EXPECT_NE(Executer({"--version"}).out.find("Tablomatic"), std::string::npos);

    const Sortie editeur = Executer({"song.tx4"});
    EXPECT_FALSE(editeur.statut);
    EXPECT_EQ(editeur.editeur.fichier, "song.tx4");
    EXPECT_FALSE(Executer({}).statut);

    for (const auto& faux : std::vector<std::vector<std::string>>{{"-o", "x.tx4"}, {"--dump"}, {"--bogus"}}) {
        const Sortie s = Executer(faux);
        EXPECT_EQ(s.statut, 1);
        EXPECT_NE(s.err.find("Usage"), std::string::npos);
    }
}

TEST(CommandLine, DumpPrintsTheSongAsJson) {
    const Sortie s = Executer({"--dump", Fixture("new-song.tx4")});
    ASSERT_EQ(s.statut, 0) << s.err;
    EXPECT_EQ(s.out.rfind("{\"Version\":406,\"Informations\":{\"Title\":\"\"", 0), 0u);
    EXPECT_NE(s.out.find("\"Pistes\":[{\"Batterie\":false,\"DouzeStrings\":false,\"Banjo5Cordes\":false,"
                         "\"Nom\":\"Track 1\",\"NbCordes\":6,\"Accordage\":[64,59,55,50,45,40,-1]"),
              std::string::npos);
    EXPECT_NE(s.out.find("\"Cellules\":[[{\"Accords\":[{\"Etat\":0,"), std::string::npos);
    EXPECT_NE(s.out.find("\"Diagrammes\":[]}"), std::string::npos);
}

TEST(CommandLine, ConvertWritesTheSongAndReportsErrors) {
    const test::DossierTemporaire temporaire;
    const fs::path& dossier = temporaire.Dossier();
    const std::string sortie = (dossier / "out.tx4").string();

    ASSERT_EQ(Executer({"-o", sortie, Fixture("every-effect.tx4")}).statut, 0);
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(LireFichier(sortie, a));
    ASSERT_TRUE(LireFichier(Fixture("every-effect.tx4"), b));
    EXPECT_EQ(a, b);

    const std::string texte = temporaire.Ecrire("not-a-song.mid", std::string("MThd\0\0\0\6", 8));
    const Sortie incorrect = Executer({"-o", sortie, texte});
    EXPECT_EQ(incorrect.statut, 1);
    EXPECT_NE(incorrect.err.find("Fichier-Incorrect"), std::string::npos);

    const Sortie absent = Executer({"--dump", (dossier / "absent.tx4").string()});
    EXPECT_EQ(absent.statut, 1);
    EXPECT_NE(absent.err.find("Fichier-AccesImpossible"), std::string::npos);

    const Sortie format = Executer({"-o", (dossier / "out.xyz").string(), Fixture("new-song.tx4")});
    EXPECT_EQ(format.statut, 1);
    EXPECT_NE(format.err.find(".xyz"), std::string::npos);
}

// Every committed song (test fixtures of every version, the examples) has its dump beside it as
// NAME.json; set TABLO_UPDATE_FIXTURES to write them after a deliberate change.
TEST(CommandLine, DumpsMatchTheExpectedJsonBesideEachSong) {
    int vus = 0;
    for (const char* dossier : {TABLO_FIXTURES, TABLO_EXAMPLES}) {
        for (const auto& entree : fs::directory_iterator(dossier)) {
            const fs::path chemin = entree.path();
            const std::string ext = chemin.extension().string();
            if (ext != ".tx4" && ext != ".tx3" && ext != ".txp") continue;
            const Sortie s = Executer({"--dump", chemin.string()});
            ASSERT_EQ(s.statut, 0) << chemin << ": " << s.err;
            const std::string attendu = chemin.string() + ".json";
            if (std::getenv("TABLO_UPDATE_FIXTURES")) ASSERT_TRUE(EcrireFichierAtomique(attendu, s.out));
            std::vector<std::uint8_t> octets;
            ASSERT_TRUE(LireFichier(attendu, octets)) << attendu << " is missing";
            EXPECT_EQ(s.out, std::string(octets.begin(), octets.end())) << chemin;
            ++vus;
        }
    }
    EXPECT_GE(vus, 12) << "the fixtures of every version and the examples";
}

// A base folder holding the shipped English patch and the given settings file text.
void PreparerBase(const test::DossierTemporaire& base, const std::string& reglages) {
    fs::create_directories(base.Dossier() / "txl");
    fs::copy_file(fs::path(TABLO_SHARE_DIR) / "txl" / "English.txl", base.Dossier() / "txl" / "English.txl");
    base.Ecrire("data/Tabl400.ini", reglages);
}

TEST(CommandLine, PatchNamesFromTheSettingsNeverLeaveTheLanguageFolder) {
    const test::DossierTemporaire base;
    PreparerBase(base, "[Config]\nPatcheLangue=../evil/Evil\n");
    std::vector<std::uint8_t> anglais;
    ASSERT_TRUE(LireFichier((fs::path(TABLO_SHARE_DIR) / "txl" / "English.txl").string(), anglais));
    std::string mauvais(anglais.begin(), anglais.end());
    const std::string phrase = "The file cannot be opened.";
    ASSERT_NE(mauvais.find(phrase), std::string::npos);
    mauvais.replace(mauvais.find(phrase), phrase.size(), "EVIL PATCH LOADED");
    base.Ecrire("evil/Evil.txl", mauvais);
    const Sortie s = Executer({"--base", base.Chemin(), "--dump", base.Chemin("absent.tx4")});
    EXPECT_EQ(s.statut, 1);
    EXPECT_EQ(s.err.find("EVIL"), std::string::npos) << s.err;
    EXPECT_NE(s.err.find(phrase), std::string::npos) << "the English patch of txl/ is used instead: " << s.err;
}

TEST(CommandLine, FifosAreRefusedWithoutWaiting) {
    const test::DossierTemporaire base;
    PreparerBase(base, "");
    fs::remove(base.Dossier() / "data" / "Tabl400.ini");
    ASSERT_EQ(::mkfifo(base.Chemin("data/Tabl400.ini").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(base.Chemin("f.tx4").c_str(), 0600), 0);
    const Sortie fifo = Executer({"--base", base.Chemin(), "--dump", base.Chemin("f.tx4")});
    EXPECT_EQ(fifo.statut, 1);
    EXPECT_NE(fifo.err.find("The file cannot be opened."), std::string::npos) << fifo.err;
    const Sortie song = Executer({"--base", base.Chemin(), "--dump", Fixture("new-song.tx4")});
    EXPECT_EQ(song.statut, 0) << "a settings file that is a FIFO is passed over: " << song.err;
}

TEST(CommandLine, Tx3OutputIsVersion300) {
    const test::DossierTemporaire temporaire;
    const std::string sortie = (temporaire.Dossier() / "out.tx3").string();
    ASSERT_EQ(Executer({"-o", sortie, Fixture("every-effect.tx4")}).statut, 0);
    const Sortie s = Executer({"--dump", sortie});
    ASSERT_EQ(s.statut, 0) << s.err;
    EXPECT_EQ(s.out.rfind("{\"Version\":300,", 0), 0u);
    const Sortie ancien = Executer({"--dump", Fixture("old-103.txp")});
    EXPECT_EQ(ancien.out.rfind("{\"Version\":103,", 0), 0u) << ancien.err;
}

}  // namespace
}  // namespace tablo

/*
 * Exercises the song-folder scan. ExplorerDossier walks a folder, hands rows to a SortieScan in
 * batches through Lignes and ends with Fin, which tells whether the walk was stopped. Rows are
 * then compared, sorted, filtered and sized for display. Summaries read from a file's headers
 * alone must agree with those computed from a loaded song, and the last test runs the scan on its
 * own thread over a deliberately tangled tree.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <random>

#include "files/SongFolder.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

// Copies the bytes unchanged into the std::string that DossierTemporaire::Ecrire takes.
std::string Octets(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

// A song of four tracks: a steel-string guitar, a fingered bass, a contrabass and drums.
std::unique_ptr<cPartition> QuatrePistes() {
    auto song = std::make_unique<cPartition>();
    song->Informations.Title = "Quatre pistes";
    song->Informations.Author = "Jos\xe9";  // Windows-1252 for "José"
    song->Informations.Instructions = "Swing";
    const int programmes[] = {25, 33, 43};
    // Three tracks after the default one give four. The first three get port 1, channels 1 to 3
    // and the programs above, and the fourth is marked as drums.
    for (int i = 0; i < 3; ++i) song->InsererPisteApres(song->DernierePiste());
    for (int p = 1; p <= 3; ++p) {
        song->Piste(p)->Port = 1;
        song->Piste(p)->Canal = p;
        song->Canaux[1][p].Instrument = programmes[p - 1];
    }
    song->Piste(4)->Batterie = true;
    // Adds a second measure, so summaries must report two.
    song->InsererMesureApres(song->DerniereMesure());
    return song;
}

// Collects what a walk reports.
struct Collecte : SortieScan {
    // Guards lignes and lots because Lignes can run on the scanning thread; fini and interrompu
    // are read only after the scan has been waited on.
    std::mutex m;
    std::vector<cLigneList> lignes;
    std::vector<size_t> lots;
    bool fini = false, interrompu = false;
    // lots keeps each batch's size, and the rows are moved out of the batch.
    void Lignes(std::vector<cLigneList> l) override {
        std::lock_guard lock(m);
        lots.push_back(l.size());
        for (cLigneList& x : l) lignes.push_back(std::move(x));
    }
    void Fin(bool i) override {
        fini = true;
        interrompu = i;
    }
    std::vector<std::string> Noms() const {
        std::vector<std::string> v;
        for (const cLigneList& l : lignes) v.push_back(l.Nom);
        return v;
    }
};

void Explorer(const std::string& dossier, bool sousDossiers, Collecte& c) {
    // Never set, so the walk runs to its end.
    std::atomic<bool> arret{false};
    OptionsScan o;
    o.sousDossiers = sousDossiers;
    ExplorerDossier(dossier, o, arret, c);
}

TEST(SongFolder, ListsTheSongsOfAFolderAndSortsThemByNameBothWays) {
    DossierTemporaire d;
    const std::string song = Octets(EcrirePartition(cPartition()));
    d.Ecrire("c.txp", "old");
    d.Ecrire("a.tx4", song);
    d.Ecrire("B.TX3", song);
    d.Ecrire("notes.txt", "not a song");
    d.Ecrire("sub/d.tx4", song);  // not listed without the subfolders
    Collecte c;
    Explorer(d.Chemin(), false, c);
    // Three rows: the two songs and c.txp, which is listed although its content is not a song.
    // notes.txt is left out, and so is sub/d.tx4 because subfolders are off.
    ASSERT_EQ(c.lignes.size(), 3u);
    // The old versions come after the others of their folder.
    EXPECT_EQ(c.lignes.back().Nom, "c.txp");
    // Each row's folder carries a trailing slash.
    EXPECT_EQ(c.lignes.front().Dossier, d.Chemin() + "/");
    TrierLignes(c.lignes, ColonneNom, true);
    // Names compare without regard to case, so B.TX3 sorts between a.tx4 and c.txp.
    EXPECT_EQ(c.Noms(), (std::vector<std::string>{"a.tx4", "B.TX3", "c.txp"}));
    TrierLignes(c.lignes, ColonneNom, false);
    EXPECT_EQ(c.Noms(), (std::vector<std::string>{"c.txp", "B.TX3", "a.tx4"}));
}

TEST(SongFolder, ComparesEachColumnByItsOwnRule) {
    const cLigneList a{"x.tx4", 1500, 20.0, "/Songs/", "", "", true};
    const cLigneList b{"X.TX4", 999, 10.0, "/songs/", "", "", true};
    struct Cas {
        int colonne;
        int attendu;
    };
    // a and b differ only by case in name and folder, so those columns give 0. Size 1500 over 999
    // and date 20 over 10 give 1, and swapping the arguments must negate each result.
    for (const Cas& c : {Cas{ColonneNom, 0}, Cas{ColonneTaille, 1}, Cas{ColonneDate, 1}, Cas{ColonneDossier, 0}}) {
        EXPECT_EQ(ComparerLignes(a, b, c.colonne), c.attendu) << "column " << c.colonne;
        EXPECT_EQ(ComparerLignes(b, a, c.colonne), -c.attendu) << "column " << c.colonne;
    }
    std::vector<cLigneList> v{a, b};
    TrierLignes(v, ColonneTaille, true);
    EXPECT_EQ(v.front().Taille, 999);
    TrierLignes(v, ColonneDate, false);
    EXPECT_EQ(v.front().Date, 20.0);
}

TEST(SongFolder, SizesAreThousandsOfBytesRoundedHalfToEvenWithTheLanguagesUnit) {
    struct Cas {
        std::int64_t octets;
        const char* unite;
        const char* texte;
    };
    // 1499 is 1.499 thousand, giving 1; 1500 is 1.5, going to the even 2; 2500 is 2.5, also going
    // to the even 2; 499 gives 0. 64 << 30 = 68719476736 bytes is 68719476.736 thousand, giving
    // 68719477.
    for (const Cas& c : {Cas{1499, "KB", "1 KB"}, Cas{1500, "KB", "2 KB"}, Cas{2500, "Ko", "2 Ko"},
                         Cas{499, "KB", "0 KB"}, Cas{64LL << 30, "KB", "68719477 KB"}})
        EXPECT_EQ(TexteTaille(c.octets, c.unite), c.texte) << c.octets;
}

TEST(SongFolder, SummaryCountsGuitarsBassesAndDrumsFromTheHeadersAlone) {
    DossierTemporaire d;
    const auto song = QuatrePistes();
    const std::string chemin = d.Ecrire("four.tx4", Octets(EcrirePartition(*song)));
    ResumeChanson lu;
    ASSERT_TRUE(LireResume(chemin, lu).ok);
    const ResumeChanson charge = ResumeDe(*song);
    // The summary read from the file and the one computed from the song in memory must agree on
    // every field.
    for (const ResumeChanson* r : {static_cast<const ResumeChanson*>(&lu), &charge}) {
        EXPECT_EQ(r->Guitares, 1);
        EXPECT_EQ(r->Basses, 2);
        EXPECT_EQ(r->Batteries, 1);
        EXPECT_EQ(r->NbMesures, 2);
        EXPECT_EQ(r->Titre, "Quatre pistes");
        // The author stored as the single byte 0xE9 comes back as UTF-8.
        EXPECT_EQ(r->Auteur, "Jos\xc3\xa9");
        EXPECT_EQ(r->Note, "Swing");
    }
    // A file cut inside its cells has headers that promise more than it holds.
    const std::string entier = Octets(EcrirePartition(*song));
    const std::string coupe = d.Ecrire("cut.tx4", entier.substr(0, entier.size() - 20));
    EXPECT_EQ(LireResume(coupe, lu).cleMessage, "Fichier-Incorrect");
}

TEST(SongFolder, SummaryOfOldVersionsAndBrokenFiles) {
    DossierTemporaire d;
    ResumeChanson r;
    // An old-format fixture yields a summary too, with at least one measure.
    const ResultatFichier vieux = LireResume(std::string(TABLO_FIXTURES) + "/old-221.txp", r);
    EXPECT_TRUE(vieux.ok);
    EXPECT_GT(r.NbMesures, 0);
    struct Cas {
        std::string nom, octets, cle;
    };
    // Empty, non-song and cut-at-40-bytes files are all rejected as Fichier-Incorrect; a missing
    // path and a folder get their own keys below.
    for (const Cas& c : {Cas{"empty.tx4", "", "Fichier-Incorrect"}, Cas{"text.tx4", "hello", "Fichier-Incorrect"},
                         Cas{"short.tx4", Octets(EcrirePartition(cPartition())).substr(0, 40), "Fichier-Incorrect"}}) {
        EXPECT_EQ(LireResume(d.Ecrire(c.nom, c.octets), r).cleMessage, c.cle) << c.nom;
    }
    EXPECT_EQ(LireResume(d.Chemin("missing.tx4"), r).cleMessage, "Fichier-Introuvable");
    fs::create_directory(d.Chemin("folder.tx4"));
    EXPECT_EQ(LireResume(d.Chemin("folder.tx4"), r).cleMessage, "Fichier-PasUnFichier");
}

TEST(SongFolder, FilterMatchesNameTitleOrAuthorWithoutRegardToCase) {
    const cLigneList l{"blues-in-e.tx4", 1, 1, "/", "Night Train", "Jimmy Forrest", true};
    // An empty filter matches everything. Otherwise the filter matches as a case-insensitive
    // substring of name, title or author, and the row's folder "/" is not searched.
    for (const char* oui : {"", "BLUES", "train", "forrest", "-in-"}) EXPECT_TRUE(CorrespondAuFiltre(l, oui)) << oui;
    for (const char* non : {"jazz", "trains", "/"}) EXPECT_FALSE(CorrespondAuFiltre(l, non)) << non;
}

TEST(SongFolder, AStoppedScanEndsAtOnceAndSaysSo) {
    DossierTemporaire d;
    const std::string song = Octets(EcrirePartition(cPartition()));
    // Fifty songs spread over five folders, f0 to f4, ten in each.
    for (int i = 0; i < 50; ++i) d.Ecrire("f" + std::to_string(i / 10) + "/s" + std::to_string(i) + ".tx4", song);
    std::atomic<bool> arret{false};
    struct Arrete : Collecte {
        std::atomic<bool>* arret;
        // Requests a stop as soon as the first batch arrives, so with tailleLot 5 exactly five
        // rows must come through and Fin must report the interruption.
        void Lignes(std::vector<cLigneList> l) override {
            Collecte::Lignes(std::move(l));
            *arret = true;
        }
    } c;
    c.arret = &arret;
    OptionsScan o;
    o.sousDossiers = true;
    o.tailleLot = 5;
    ExplorerDossier(d.Chemin(), o, arret, c);
    EXPECT_TRUE(c.fini);
    EXPECT_TRUE(c.interrompu);
    EXPECT_EQ(c.lignes.size(), 5u);
}

// The tree a large, old collection turns into: thousands of songs, a link loop, a FIFO and a huge
// sparse file with song names, an unreadable folder, truncated and random files.
TEST(SongFolder, HostileTreeIsScannedOnceWithoutBlockingOrCrashing) {
    DossierTemporaire d;
    const fs::path racine = d.Dossier();
    const std::string song = Octets(EcrirePartition(*QuatrePistes()));
    // Odd-numbered songs go into each band's live subfolder and even ones into the band folder
    // itself, 200 songs per band.
    constexpr int NbChansons = 20000, NbDossiers = 100;
    for (int f = 0; f < NbDossiers; ++f) fs::create_directories(racine / ("band" + std::to_string(f)) / "live");
    for (int i = 0; i < NbChansons; ++i) {
        const fs::path dossier = racine / ("band" + std::to_string(i % NbDossiers)) / (i % 2 ? "live" : "");
        std::ofstream(dossier / ("song" + std::to_string(i) + ".tx4"), std::ios::binary) << song;
    }
    // A loop back to the root, and a second way into a folder already walked.
    fs::create_directory_symlink(racine, racine / "band0" / "live" / "loop");
    // The scan must not list the songs of band1 a second time through this link.
    fs::create_directory_symlink(racine / "band1", racine / "again");
    // A FIFO named like a song; opening it to read would block with no writer, and it must not be
    // listed.
    ASSERT_EQ(::mkfifo((racine / "song.tx4").c_str(), 0644), 0);
    fs::create_directories(racine / "locked");
    d.Ecrire("locked/hidden.tx4", song);
    // With no permissions at all, a non-root scan cannot read this folder.
    fs::permissions(racine / "locked", fs::perms::none);
    {
        std::ofstream big(racine / "big.tx4", std::ios::binary);
        big << song.substr(0, 31);
    }
    // Extends big.tx4, whose first 31 bytes come from a real song, to 64 << 30 bytes without
    // writing them. It must be listed with that size but as unreadable.
    ASSERT_EQ(::truncate((racine / "big.tx4").c_str(), 64LL << 30), 0);
    d.Ecrire("broken/truncated.tx4", song.substr(0, song.size() / 2));
    std::mt19937 alea(36);
    for (int i = 0; i < 5; ++i) {
        std::string bruit(1 + alea() % 3000, '\0');
        for (char& c : bruit) c = static_cast<char>(alea());
        d.Ecrire("broken/random" + std::to_string(i) + ".tx4", bruit);
    }

    // The scan runs on its own thread, as in the window.
    Collecte c;
    {
        OptionsScan o;
        o.sousDossiers = true;
        // Attendre returns once the scan has finished, and the block ends the scan object before
        // any check runs.
        ScanEnArrierePlan scan(d.Chemin(), o, c);
        scan.Attendre();
    }
    // Restoring permissions lets the temporary folder be removed afterwards.
    fs::permissions(racine / "locked", fs::perms::owner_all);
    ASSERT_TRUE(c.fini);
    EXPECT_FALSE(c.interrompu);

    // Keys rows by weakly_canonical path, so a song reached through a link or the loop maps to the
    // same key and a second listing is caught.
    const auto cle = [](const fs::path& p) { return fs::weakly_canonical(p).string(); };
    std::map<std::string, const cLigneList*> parChemin;
    for (const cLigneList& l : c.lignes) {
        const bool nouveau = parChemin.emplace(cle(l.Chemin()), &l).second;
        EXPECT_TRUE(nouveau) << "listed twice: " << l.Chemin();
    }
    int valides = 0;
    for (const cLigneList& l : c.lignes) valides += l.Lisible && l.Nom.starts_with("song");
    // The expected rows are 20000 songs, big.tx4, the truncated file and five random ones, plus
    // hidden.tx4 when running as root.
    EXPECT_EQ(c.lignes.size(), static_cast<size_t>(NbChansons) + 1 + 1 + 5 + (::geteuid() == 0 ? 1 : 0))
        << "the songs, big.tx4, the truncated and random files, and the locked one when root reads it";
    // Exactly the 20000 real songs are both readable and named song…, so the broken files are
    // listed but not readable.
    EXPECT_EQ(valides, NbChansons);
    EXPECT_FALSE(parChemin.count(cle(racine / "song.tx4"))) << "a FIFO is no song";
    const cLigneList* gros = parChemin.at(cle(racine / "big.tx4"));
    EXPECT_EQ(gros->Taille, 64LL << 30);
    EXPECT_FALSE(gros->Lisible);
    for (const char* casse : {"broken/truncated.tx4", "broken/random0.tx4", "broken/random4.tx4"})
        EXPECT_FALSE(parChemin.at(cle(racine / casse))->Lisible) << casse;
    // Root reads any folder; anybody else sees the locked one as empty.
    if (::geteuid() != 0) EXPECT_FALSE(parChemin.count(cle(racine / "locked/hidden.tx4")));
    // Title and author come through the summary of a song found in a live subfolder.
    EXPECT_EQ(parChemin.at(cle(racine / "band7" / "live" / "song7.tx4"))->Titre, "Quatre pistes");
    EXPECT_EQ(parChemin.at(cle(racine / "band7" / "live" / "song7.tx4"))->Auteur, "Jos\xc3\xa9");
}

}  // namespace
}  // namespace tablo::test

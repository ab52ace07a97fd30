/*
 * Checks how song files are recognized, opened and saved. The leading magic text sets the version
 * or rejects the file, and a failed open leaves a new song with no path. A save replaces the
 * target without leaving temporary files, and saving the current song first refreshes the
 * automatic backup through the installed SongContext. Each TEST_F works inside its own temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "files/SongJson.h"
#include "model/SongContext.h"
#include "support/RandomSong.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh DossierTemporaire; Contenu lists it so a test can see any file a save
// left behind.
class SongFileTest : public ::testing::Test {
protected:
    std::string Chemin(const std::string& nom) const { return dossier_.Chemin(nom); }
    std::vector<std::string> Contenu() const { return dossier_.Contenu(); }

    DossierTemporaire dossier_;
};

// Builds a magic field as a length byte followed by the text, padded with zeros to 31 + 200 bytes.
// VersionDuMagic is given the first 31 bytes, and the zero body makes a file of a known version
// fail as Fichier-Incorrect.
Octets Magic(const std::string& texte) {
    Octets o = {static_cast<std::uint8_t>(texte.size())};
    AjouterTexte(o, texte);
    o.resize(31 + 200, 0);
    return o;
}

TEST_F(SongFileTest, MagicsNameTheirVersion) {
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"FICHIER TABLOMATIC v5.00", "Fichier-VersionAncienne"},
        {"FICHIER TABLOMATICA v9", "Fichier-VersionAncienne"},
        {"FICHIER TABLOMATIC v3.00", "Fichier-Incorrect"},  // a known version, its body all zeros
        {"FICHIER TABLOMATICA v1.04", "Fichier-Incorrect"},
        {"MThd", "Fichier-Incorrect"},
        {"", "Fichier-Incorrect"},
    };
    for (const auto& [magic, cle] : cas) {
        cPartition song;
        EXPECT_EQ(LirePartition(Magic(magic), song).cleMessage, cle) << magic;
    }
    // A three-byte input is shorter than the 31-byte magic field.
    const Octets court = {3, 'a', 'b'};
    cPartition song;
    EXPECT_EQ(LirePartition(court, song).cleMessage, "Fichier-Incorrect");

    // The version number comes from the text: v1 gives 100, v2.21 gives 221 and v4.00 gives 400.
    for (const auto& [texte, version] : std::vector<std::pair<std::string, int>>{
             {"FICHIER TABLOMATICA v1", 100}, {"FICHIER TABLOMATIC v2.21", 221}, {"FICHIER TABLOMATIC v4.00", 400}}) {
        const Octets m = Magic(texte);
        EXPECT_EQ(VersionDuMagic(m.data(), 31), version) << texte;
    }
}

TEST_F(SongFileTest, OpeningNamesTheSongAndTx3BecomesTx4) {
    cPartition source;
    source.Informations.Title = "Blues";
    // .tx3, .txp and .tx4 in any case open as .tx4; other extensions, including .tx3 followed by
    // .bak, keep the name as it was.
    for (const auto& [nom, attendu] : std::vector<std::pair<std::string, std::string>>{
             {"a.tx3", "a.tx4"}, {"b.tx4", "b.tx4"}, {"c.TX3", "c.tx4"}, {"e.txp", "e.tx4"},
             {"f.Tx4", "f.tx4"}, {"d.song", "d.song"}, {"g.tx3.bak", "g.tx3.bak"}}) {
        ASSERT_TRUE(EcrireFichierAtomique(Chemin(nom), EcrirePartition(source)));
        cPartition song;
        const ResultatFichier r = OuvrirPartition(Chemin(nom), song);
        ASSERT_TRUE(r.ok) << nom;
        EXPECT_EQ(r.version, 406);
        EXPECT_EQ(song.CheminFichier, Chemin(attendu)) << nom;
        EXPECT_EQ(song.NomFichier, attendu) << nom;
        EXPECT_EQ(song.Informations.Title, "Blues");
        EXPECT_TRUE(song.Modifiee && song.Vierge) << "a loaded song is in the new-song state";
    }
}

// Each failed open follows a random fill, so the checks show the song was reset to one measure and
// one track.
TEST_F(SongFileTest, FailedOpenLeavesANewSongWithoutAName) {
    cPartition song;
    RemplirAleatoire(song, 5);
    EXPECT_EQ(OuvrirPartition(Chemin("absent.tx4"), song).cleMessage, "Fichier-Introuvable");
    EXPECT_EQ(song.NbMesures(), 1);

    std::ofstream(Chemin("midi.tx4")) << "MThd garbage";
    RemplirAleatoire(song, 6);
    EXPECT_EQ(OuvrirPartition(Chemin("midi.tx4"), song).cleMessage, "Fichier-Incorrect");
    EXPECT_EQ(song.NbPistes(), 1);
    EXPECT_TRUE(song.CheminFichier.empty()) << "saving must not overwrite the file that failed to open";
}

TEST_F(SongFileTest, SavingReplacesTheFileWholeOrNotAtAll) {
    cPartition song;
    RemplirAleatoire(song, 9);
    const std::string cible = Chemin("song.tx4");
    ASSERT_TRUE(EnregistrerPartition(song, cible).ok);
    Octets lu;
    ASSERT_TRUE(LireFichier(cible, lu));
    EXPECT_EQ(lu, EcrirePartition(song));
    EXPECT_EQ(Contenu(), std::vector<std::string>{"song.tx4"}) << "no temporary file is left behind";

    // A target that cannot be replaced: the failure is reported and nothing is disturbed.
    fs::create_directories(Chemin("folder.tx4/inside"));
    // A directory with contents at the target path cannot be replaced by a file, and it must
    // survive together with what it holds.
    const ResultatFichier r = EnregistrerPartition(song, Chemin("folder.tx4"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.cleMessage, "Fichier-PasUnFichier");
    EXPECT_TRUE(fs::is_directory(Chemin("folder.tx4/inside")));
    EXPECT_EQ(Contenu(), (std::vector<std::string>{"folder.tx4", "song.tx4"}));

    // A missing parent folder fails too.
    EXPECT_FALSE(EnregistrerPartition(song, Chemin("missing/dir/song.tx4")).ok);
}

TEST_F(SongFileTest, LargeSongsAreStreamedToTheSameBytes) {
    cPartition song;
    RemplirDense(song, 64, 24);
    const Octets attendu = EcrirePartition(song);
    // The bound is 3 * 256 * 1024 = 786432 bytes, and the saved file must still match the
    // in-memory bytes exactly.
    ASSERT_GT(attendu.size(), 3u * 256 * 1024) << "large enough to be handed over in several pieces";
    ASSERT_TRUE(EnregistrerPartition(song, Chemin("big.tx4")).ok);
    Octets lu;
    ASSERT_TRUE(LireFichier(Chemin("big.tx4"), lu));
    EXPECT_EQ(lu, attendu);
}

TEST_F(SongFileTest, SavingTheCurrentSongRefreshesTheBackupFirst) {
    // A SongContext with backups on, whose current song is the one courante points to; backup
    // writes are only counted.
    struct Contexte : SongContext {
        const cPartition* courante = nullptr;
        int sauvegardes = 0;
        bool autoBackupEnabled() const override { return true; }
        bool isCurrentSong(const cPartition& s) const override { return &s == courante; }
        void writeAutoBackup(const cPartition&) override { ++sauvegardes; }
    } ctx;
    setSongContext(&ctx);
    cPartition song;
    ctx.courante = &song;
    song.NbModifs = 4;
    EXPECT_TRUE(EnregistrerPartition(song, Chemin("a.tx4")).ok);
    EXPECT_EQ(ctx.sauvegardes, 1);
    EXPECT_EQ(song.NbModifs, 0);
    // The fourth argument true marks this save as the backup itself.
    EXPECT_TRUE(EnregistrerPartition(song, Chemin("backup.tmp"), 406, true).ok);
    cPartition autre;
    EXPECT_TRUE(EnregistrerPartition(autre, Chemin("b.tx4")).ok);
    EXPECT_EQ(ctx.sauvegardes, 1) << "neither the backup itself nor another song triggers one";
    // EXPECT rather than ASSERT above keeps this reset reachable, so no later test sees a context
    // pointing at the destroyed local ctx.
    setSongContext(nullptr);
}

TEST(SongFileNames, ForbiddenCharactersBecomeUnderscores) {
    EXPECT_EQ(NomFichierValide("AC/DC: \"Live\" <1979>?*|\\"), "AC_DC_ _Live_ _1979_____");
    EXPECT_EQ(NomFichierValide("Caf\xe9 con leche"), "Caf\xe9 con leche");
}

}  // namespace
}  // namespace tablo::test

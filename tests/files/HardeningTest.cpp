// Outside input and saves under unusual conditions: odd file types, huge files, interrupted
// saves, links and permissions. Values later code cannot compute with are RangeCorrectionTest's.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "FileBytes.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "support/RandomSong.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

Octets Nouvelle() {
    cPartition song;
    return EcrirePartition(song);
}

TEST(Hardening, OnlyRegularFilesAreRead) {
    const DossierTemporaire dossier;
    const std::string fifo = dossier.Chemin("f.tx4");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cPartition song;
    const auto debut = std::chrono::steady_clock::now();
    // Each refused with what it is, where "cannot be found" or "cannot be opened" misled.
    EXPECT_EQ(OuvrirPartition(fifo, song).cleMessage, "Fichier-PasUnFichier");
    EXPECT_EQ(OuvrirPartition(dossier.Chemin(), song).cleMessage, "Fichier-PasUnFichier") << "a folder";
    EXPECT_EQ(OuvrirPartition("/dev/zero", song).cleMessage, "Fichier-PasUnFichier") << "a device";
    Octets octets;
    EXPECT_FALSE(LireFichier(fifo, octets));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5)) << "nothing waited for a writer";
}

TEST(Hardening, AFileLargerThanAnySongIsRefusedBeforeReading) {
    const DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("big.tx4");
    Octets debut = Nouvelle();
    debut.resize(31);
    ASSERT_TRUE(EcrireFichierAtomique(chemin, debut));
    // Sparse: no disk is used, and the reader must not try to hold it.
    const std::uint64_t taille = std::max<std::uint64_t>(std::uint64_t{64} << 30, TailleMaxPartition() + 1);
    ASSERT_EQ(::truncate(chemin.c_str(), static_cast<off_t>(taille)), 0);
    cPartition song;
    const ResultatFichier r = OuvrirPartition(chemin, song);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.cleMessage, "Fichier-Incorrect");
    EXPECT_EQ(song.NbMesures(), 1);
    // Settings, language patches and MIDI files are read through the same bound, a smaller one.
    Octets octets;
    EXPECT_EQ(LireFichierBorne(chemin, octets, TailleMaxFichierTexte), EtatLecture::TropGrand);
    EXPECT_TRUE(octets.empty());
}

TEST(Hardening, RunningOutOfMemoryKeepsTheSongOnScreen) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    // 256 measures x 16 tracks of 127 rests: two megabytes of file, a quarter gigabyte of song.
    cPartition s;
    for (int i = 1; i < 256; ++i) s.InsererMesureApres(s.DerniereMesure());
    for (int i = 1; i < 16; ++i) s.InsererPisteApres(s.DernierePiste());
    s.ReinitialiserPistes();
    for (int p = 1; p <= 16; ++p) s.Piste(p)->Canal = s.Piste(p)->CanalE = 1;
    const Octets vide = EcrirePartition(s);
    // Every cell is written as a count of 1 and an 4-byte empty beat; the chord list ends the file.
    const size_t debutCellules = vide.size() - 4 - 256 * 16 * 8;
    Octets fichier(vide.begin(), vide.begin() + static_cast<std::ptrdiff_t>(debutCellules));
    for (int c = 0; c < 256 * 16; ++c) {
        AjouterI32(fichier, 127);
        for (int k = 0; k < 127; ++k) Ajouter(fichier, {0x40, 2, 0, 0});  // a rest: state 2, no string
    }
    AjouterI32(fichier, 0);
    {
        cPartition essai;  // the file itself is sound: with memory enough it reads
        ASSERT_TRUE(LirePartition(fichier, essai).ok);
    }

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        cPartition ecran;
        ecran.Informations.Title = "on screen";
        // Room for what the process holds now and a little more: not for the song.
        rlimit limite{};
        ::getrlimit(RLIMIT_AS, &limite);
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        unsigned long pages = 0;
        if (!statm || std::fscanf(statm, "%lu", &pages) != 1) ::_exit(3);
        std::fclose(statm);
        limite.rlim_cur = pages * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE)) + (150ul << 20);
        ::setrlimit(RLIMIT_AS, &limite);
        const ResultatFichier r = LirePartition(fichier, ecran);
        const bool attendu = !r.ok && r.cleMessage == "Fichier-MemoireInsuffisante" &&
                             ecran.Informations.Title == "on screen";
        ::_exit(attendu ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFEXITED(statut)) << "the reader must not crash when memory runs out";
    EXPECT_EQ(WEXITSTATUS(statut), 0);
#endif
}

TEST(Hardening, SavesWriteThroughLinksAndKeepPermissions) {
    const DossierTemporaire dossier;
    const std::string cible = dossier.Chemin("real.tx4");
    const std::string lien = dossier.Chemin("link.tx4");
    ASSERT_TRUE(EcrireFichierAtomique(cible, Nouvelle()));
    ASSERT_EQ(::chmod(cible.c_str(), 0640), 0);
    fs::create_symlink("real.tx4", lien);
    cPartition song;
    song.Informations.Title = "through the link";
    ASSERT_TRUE(EnregistrerPartition(song, lien, 406, true).ok);
    EXPECT_TRUE(fs::is_symlink(lien)) << "the link stays a link";
    cPartition lu;
    ASSERT_TRUE(OuvrirPartition(cible, lu).ok);
    EXPECT_EQ(lu.Informations.Title, "through the link");
    struct stat st {};
    ASSERT_EQ(::stat(cible.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dossier.Contenu(), (std::vector<std::string>{"link.tx4", "real.tx4"}));
}

TEST(Hardening, TemporariesAreNamedAndStaleOnesOfOursRemoved) {
    const DossierTemporaire dossier;
    const std::string cible = dossier.Chemin("song.tx4");
    EXPECT_EQ(PrefixeTemporaire(cible), dossier.Chemin(".song.tx4.tablomatic-"));
    const std::string perime = dossier.Ecrire(".song.tx4.tablomatic-AbC123", "old");
    const std::string recent = dossier.Ecrire(".song.tx4.tablomatic-XyZ789", "running");
    const std::string autre = dossier.Ecrire(".other.tx4.tablomatic-AbC123", "not ours to judge");
    const auto deuxJours = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(perime, deuxJours);
    fs::last_write_time(autre, deuxJours);
    ASSERT_TRUE(EcrireFichierAtomique(cible, Nouvelle()));
    EXPECT_FALSE(fs::exists(perime));
    EXPECT_TRUE(fs::exists(recent)) << "a save may still be writing it";
    EXPECT_TRUE(fs::exists(autre)) << "another file's temporaries are left to its own saves";
}

TEST(Hardening, InterruptedSavesLeaveNoTemporary) {
    for (int signal : {SIGTERM, SIGINT}) {
        const DossierTemporaire dossier;
        const std::string cible = dossier.Chemin("song.tx4");
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            InstallerNettoyageSurSignal();
            EcrireFichierAtomique(cible, [&](int fd) {
                const Octets debut(4096, 1);
                EcrireTout(fd, debut.data(), debut.size());
                ::raise(signal);  // as if the user pressed Ctrl+C in the middle of the save
                return true;
            });
            ::_exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == signal) << "the process ends as the signal asks";
        EXPECT_TRUE(dossier.Contenu().empty()) << "signal " << signal;
    }
}

TEST(Hardening, AFailingSerialiserLeavesNoTemporary) {
    const DossierTemporaire dossier;
    EXPECT_FALSE(EcrireFichierAtomique(dossier.Chemin("song.tx4"), [](int) -> bool { throw std::bad_alloc(); }));
    EXPECT_TRUE(dossier.Contenu().empty());
}

}  // namespace
}  // namespace tablo::test

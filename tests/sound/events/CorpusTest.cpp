// Every song a corpus holds that the reader accepts is played through the event generation, so
// that a sanitizer build shows any arithmetic a strange but accepted value still breaks. The
// corpus is the committed songs, or the folder TABLO_CORPUS names (a fuzzing corpus).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "sound/Generateur.h"
#include "sound/Pile.h"

namespace tablo::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Corpus() {
    std::vector<fs::path> fichiers;
    std::vector<std::string> dossiers = {TABLO_FIXTURES, TABLO_EXAMPLES};
    if (const char* c = std::getenv("TABLO_CORPUS")) dossiers = {c};
    for (const std::string& d : dossiers)
        for (const auto& e : fs::directory_iterator(d))
            if (e.is_regular_file() && e.path().extension() != ".json") fichiers.push_back(e.path());
    return fichiers;
}

TEST(Corpus, EveryAcceptedSongPlays) {
    int joues = 0;
    for (const fs::path& f : Corpus()) {
        std::vector<std::uint8_t> octets;
        if (!LireFichier(f.string(), octets)) continue;
        cPartition song;
        if (!LirePartition(octets, song).ok) continue;
        for (int port = 1; port <= NbPorts; ++port) {
            EtatLecteur etat;
            etat.EnLecture = true;
            cBasePile tempo;
            cPile pile;
            pile.Preparer(song, port, nullptr);
            cGenerateur g(song, etat, tempo);
            for (int m = 1; m <= song.NbMesures(); ++m) g.GenererMesure(pile, port, m, 0, song.Mesure(m)->DureeTicks);
            size_t n = 0;
            pile.Fusionner([&](const cBasePile&, const cEvtPile&) { ++n; });
        }
        ++joues;
    }
    EXPECT_GT(joues, 0);
}

}  // namespace
}  // namespace tablo::test

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

// Random songs using every field and effect: write, read, write again gives the same model and
// the same bytes.
TEST(RoundTrip, RandomSongsSurviveWriteReadWrite) {
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        cPartition source;
        RemplirAleatoire(source, graine);
        const Octets premier = EcrirePartition(source);
        cPartition lu;
        const ResultatFichier r = LirePartition(premier, lu);
        ASSERT_TRUE(r.ok) << "seed " << graine;
        std::string ou;
        ASSERT_TRUE(MemesDonnees(source, lu, &ou)) << "seed " << graine << ": " << ou;
        ASSERT_EQ(EcrirePartition(lu), premier) << "seed " << graine;
    }
}

// Committed files written by earlier builds still read and write back byte for byte, so a change
// of the format shows here.
TEST(RoundTrip, FixturesWriteBackUnchanged) {
    for (const char* nom : {"new-song.tx4", "every-effect.tx4", "two-tracks.tx4"}) {
        Octets octets;
        ASSERT_TRUE(LireFichier(std::string(TABLO_FIXTURES) + "/" + nom, octets)) << nom;
        cPartition song;
        ASSERT_TRUE(LirePartition(octets, song).ok) << nom;
        EXPECT_EQ(EcrirePartition(song), octets) << nom;
    }
}

TEST(RoundTrip, LargestGridAndLongestCellsRoundTrip) {
    cPartition source;
    source.ChargementEnCours = true;
    while (source.NbPistes() < MaxPistes) source.InsererPisteApres(source.DernierePiste());
    while (source.NbMesures() < 4) source.InsererMesureApres(source.DerniereMesure());
    source.ChargementEnCours = false;
    source.ReconstruireIndex();
    source.ReinitialiserPistes();
    for (int p = 1; p <= MaxPistes; ++p) source.Piste(p)->Canal = source.Piste(p)->CanalE = 1;
    source.ReinitialiserMesures();
    cMesurePiste& cell = *source.EditerCellule(2, MaxPistes);
    while (cell.NbAccords() < MaxAccords) {
        cAccord& b = *cell.InsererAccordApres(cell.NbAccords());
        b.Etat = AccordSilence;
        b.Duree = 4;
        b.CalculerDuree();
    }
    EXPECT_EQ(cell.InsererAccordApres(cell.NbAccords()), nullptr);
    cPartition lu;
    ASSERT_TRUE(LirePartition(EcrirePartition(source), lu).ok);
    EXPECT_EQ(lu.NbPistes(), MaxPistes);
    EXPECT_EQ(lu.Cellule(2, MaxPistes)->NbAccords(), MaxAccords);
}

}  // namespace
}  // namespace tablo::test

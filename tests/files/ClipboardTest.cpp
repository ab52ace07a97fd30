#include "files/Clipboard.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/AtomicFile.h"
#include "files/SongFile.h"
#include "model/edit/MeasureEdits.h"
#include "model/edit/MeasureFixture.h"
#include "support/RandomSong.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

class PressePapiersTest : public MesuresTest {
protected:
    // Copies measures de..a of the cursor's track (or of all tracks) into clipboard bytes.
    std::vector<std::uint8_t> Copie(int de, int a, bool pisteCourante) {
        OctetsStockes stock;
        dm.plages.push_back(ChoixPlage{de, a, pisteCourante});
        EXPECT_TRUE(mesures.CopierMesures(stock));
        return stock.Octets();
    }
    bool Coller(const std::vector<std::uint8_t>& octets, ChoixCollage choix = {}) {
        OctetsStockes stock(octets);
        dm.collages.assign(1, choix);
        return mesures.CollerMesures(stock);
    }
    // Makes track p a seven-string or a drum track.
    void Changer(int p, bool batterie, int cordes) {
        song.Piste(p)->Batterie = batterie;
        song.Piste(p)->NbCordes = cordes;
        AjusterCordes(song, p);
    }
};

TEST_F(PressePapiersTest, ThePasteModesPlaceTheRangeTheChosenNumberOfTimes) {
    using P = PlacementCollage;
    struct Cas {
        int de, a;
        bool pisteCourante;
        int curseur;
        ChoixCollage choix;
        std::vector<int> piste1, piste2;  // frets of each measure after the paste
    };
    const std::vector<int> avant = {1, 2, 3, 4, 5};
    const Cas cas[] = {
        // Over the cursor's measures, growing the song where the range runs past its end.
        {3, 4, true, 5, {1, P::AuCurseur}, {1, 2, 3, 4, 5, -1}, {1, 2, 3, 4, 3, 4}},
        {1, 2, false, 2, {2, P::AuCurseur}, {1, 1, 2, 1, 2}, {1, 1, 2, 1, 2}},
        {4, 5, false, 5, {1, P::AuCurseur}, {1, 2, 3, 4, 4, 5}, {1, 2, 3, 4, 4, 5}},
        // Inserted before the cursor's measure.
        {1, 2, true, 3, {2, P::Inserer}, {1, 2, -1, -1, -1, -1, 3, 4, 5}, {1, 2, 1, 2, 1, 2, 3, 4, 5}},
        {5, 5, false, 1, {1, P::Inserer}, {5, 1, 2, 3, 4, 5}, {5, 1, 2, 3, 4, 5}},
        // At the end: two measures three times add six.
        {1, 2, true, 2, {3, P::ALaFin}, {1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1}, {1, 2, 3, 4, 5, 1, 2, 1, 2, 1, 2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.de * 100 + c.curseur * 10 + c.choix.Repetitions);
        Numeroter(5, 2);
        song.Curseur = {c.de, 2, 1, 1};
        const auto octets = Copie(c.de, c.a, c.pisteCourante);
        song.Curseur = {c.curseur, 2, 1, 1};
        Verifier(true, [&] { return Coller(octets, c.choix); });
        EXPECT_EQ(Frettes(1), c.piste1);
        EXPECT_EQ(Frettes(2), c.piste2);
        EXPECT_EQ(dm.proposes, std::vector<int>{c.a - c.de + 1});
        dm.proposes.clear();
        const int debut = c.choix.Placement == P::ALaFin ? 6 : c.curseur;
        EXPECT_EQ(song.Curseur, (PositionCurseur{debut, 2, 1, 1}));
    }
}

TEST_F(PressePapiersTest, PastedMeasuresTakeTheTimeAndKeyButNotTheRepeatsOrMarkers) {
    Numeroter(4);
    Signature(1, 3, 4);
    song.Mesure(1)->Tonalite = -2;
    song.Mesure(1)->RenvDeb = true;
    song.AjouterMarker(song.Mesure(1), {"A", 1});
    Aller(1, 1, 1);
    const auto octets = Copie(1, 1, true);
    Aller(3, 1, 1);
    Verifier(true, [&] { return Coller(octets); });
    const cMesure& h = *song.Mesure(3);
    EXPECT_EQ(h.SignNum, 3);
    EXPECT_EQ(h.Tonalite, -2);
    EXPECT_EQ(h.DureeTicks, 1440);
    EXPECT_FALSE(h.RenvDeb);
    EXPECT_FALSE(h.Marker);
    EXPECT_EQ(song.NbMarkers(), 1);
}

TEST_F(PressePapiersTest, AnAllTrackCopyFillsTheLeadingTracksOfALargerSong) {
    Numeroter(2, 2);
    Aller(1, 1, 1);
    const auto octets = Copie(1, 2, false);
    Numeroter(2, 3);
    for (int p = 1; p <= 3; ++p) Remplir(1, {N(0, {{1, 9}})}, p);
    Base();
    Aller(1, 1, 1);
    Verifier(true, [&] { return Coller(octets); });
    EXPECT_EQ(Frettes(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(Frettes(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Frettes(3), (std::vector<int>{9, 2}));
}

TEST_F(PressePapiersTest, TracksOfAnotherKindOrStringCountRefuseThePaste) {
    struct Cas {
        bool pisteCourante;
        int piste;           // the track changed in the song pasted into, and the cursor's
        bool batterie;
        int cordes;
    };
    const Cas cas[] = {{true, 1, true, 6}, {true, 1, false, 7}, {false, 2, true, 6}, {false, 2, false, 5}};
    for (const Cas& c : cas) {
        Numeroter(3, 2);
        Aller(1, 1, 1);
        const auto octets = Copie(1, 2, c.pisteCourante);
        Changer(c.piste, c.batterie, c.cordes);
        Base();
        cPartition avant;
        cPartition::Copier(song, avant);
        song.Curseur.Piste = c.piste;
        dm.erreurs.clear();
        Verifier(false, [&] { return Coller(octets); });
        EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-ClipboardNotCompatible"});
        EXPECT_TRUE(MemesDonnees(song, avant));
    }
}

TEST_F(PressePapiersTest, AHostileClipboardIsEmptyAndChangesNothing) {
    Numeroter(3, 3);
    Aller(1, 1, 1);
    const auto bon = Copie(1, 2, false);
    // The range is stored right after the 31-byte magic.
    const auto zone = [&](std::int32_t m1, std::int32_t m2, std::int32_t t1, std::int32_t t2) {
        std::vector<std::uint8_t> o = bon;
        const std::int32_t v[] = {m1, m2, t1, t2};
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) o[31 + 4 * i + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v[i]) >> (8 * k));
        return o;
    };
    std::vector<std::uint8_t> magic = bon, court(bon.begin(), bon.end() - 10);
    magic[5] ^= 1;
    const std::vector<std::vector<std::uint8_t>> hostiles = {
        zone(2, 4, 1, 3),   // past the last measure
        zone(1, 2, 1, 4),   // past the last track
        zone(2, 1, 1, 3),   // measures backwards
        zone(0, 1, 1, 3),
        zone(1, 2, 3, 2),   // tracks backwards
        zone(1, 2, 2, 3),   // several tracks not from track 1
        zone(1, 1, 4, 4),
        zone(-5, 2000000000, 1, 1),
        court,
        magic,
        {},
        std::vector<std::uint8_t>(bon.begin(), bon.begin() + 40),
    };
    for (size_t i = 0; i < hostiles.size(); ++i) {
        SCOPED_TRACE(i);
        cPartition avant;
        cPartition::Copier(song, avant);
        dm.erreurs.clear();
        Verifier(false, [&] { return Coller(hostiles[i]); });
        EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-EmptyClipboard"});
        EXPECT_TRUE(MemesDonnees(song, avant));
    }
    // A repeat count past the measure limit is refused with the limit, whatever the placement.
    for (PlacementCollage p : {PlacementCollage::AuCurseur, PlacementCollage::Inserer, PlacementCollage::ALaFin}) {
        for (int r : {600, 1 << 30, 2147483647}) {
            cPartition avant;
            cPartition::Copier(song, avant);
            dm.erreurs.clear();
            Verifier(false, [&] { return Coller(bon, {r, p}); });
            EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-MaxMesures|1024"});
            EXPECT_TRUE(MemesDonnees(song, avant));
        }
    }
    // Up to the limit exactly is fine.
    Verifier(true, [&] { return Coller(bon, {(MaxMesures - 3) / 2, PlacementCollage::ALaFin}); });
    EXPECT_EQ(song.NbMesures(), MaxMesures - 1);
}

// The paste dialog is told the largest count each placement allows, and a count past it is
// refused before anything moves: from the cursor the song may reach the measure limit; inserted
// or appended, the pasted measures add to the song's length.
TEST_F(PressePapiersTest, TheLargestPasteCountFillsTheSongToItsLimitAndOneMoreIsRefused) {
    Numeroter(4);
    Aller(3, 1, 1);
    const auto deux = Copie(1, 2, true);
    const std::pair<PlacementCollage, int> cas[] = {{PlacementCollage::AuCurseur, (MaxMesures - 3 + 1) / 2},
                                                    {PlacementCollage::Inserer, (MaxMesures - 4) / 2},
                                                    {PlacementCollage::ALaFin, (MaxMesures - 4) / 2}};
    for (const auto& [placement, limite] : cas) {
        SCOPED_TRACE(static_cast<int>(placement));
        cPartition avant;
        cPartition::Copier(song, avant);
        dm.erreurs.clear();
        Verifier(false, [&] { return Coller(deux, {limite + 1, placement}); });
        ASSERT_FALSE(dm.limites.empty());
        EXPECT_EQ(dm.limites.back().Pour(placement), limite);
        EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-MaxMesures|1024"});
        EXPECT_TRUE(MemesDonnees(song, avant));
        Verifier(true, [&] { return Coller(deux, {limite, placement}); });
        EXPECT_EQ(song.NbMesures(), MaxMesures);
        cPartition::Copier(avant, song);
        Base();
        Aller(3, 1, 1);
    }
    // A song at its limit cannot take even one more measure; over the last measure it can.
    Construire(MaxMesures, 1);
    Aller(MaxMesures - 1, 1, 1);
    const LimitesCollage plein = LimitesDeCollage(song, 2);
    EXPECT_EQ(plein.Inserer, 0);
    EXPECT_EQ(plein.ALaFin, 0);
    EXPECT_EQ(plein.AuCurseur, 1);
}

TEST_F(PressePapiersTest, TheFileIsSharedThroughTheBaseFolderAndWrittenWhole) {
    DossierTemporaire base;
    std::filesystem::create_directories(base.Dossier() / "tmp");
    const std::string chemin = CheminPressePapiers(base.Chemin());
    EXPECT_EQ(chemin, base.Chemin("tmp/clipboard.tmp"));
    Numeroter(3, 2);
    song.Curseur = {2, 2, 1, 1};
    FichierPressePapiers ecrivain(chemin);
    dm.plages.push_back(ChoixPlage{2, 3, true});
    ASSERT_TRUE(mesures.CopierMesures(ecrivain));
    // The file starts with its magic and range, and holds what the system clipboard gets.
    std::vector<std::uint8_t> octets;
    ASSERT_TRUE(LireFichier(chemin, octets));
    EXPECT_EQ(octets, ecrivain.DerniersOctets());
    EXPECT_EQ(std::string(octets.begin(), octets.begin() + 30), "\x1D" "CLIPBOARD TABLOMATIC 4.0 [c6]");
    EXPECT_EQ(octets[31], 2);
    EXPECT_EQ(TextePressePapiers(presse), "Measures 2-3, track 2");
    // Another running copy reads it into a song of its own.
    cPartition autre;
    ASSERT_TRUE(LirePressePapiers(autre, chemin));
    EXPECT_EQ(autre.ZonePressePapiers.v, (std::array<std::int32_t, 4>{2, 3, 2, 2}));
    EXPECT_TRUE(MemesDonnees(autre, song));
    // Nothing is left beside it, and a folder that cannot take the file fails the write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base.Dossier() / "tmp"), {}), 1);
    EXPECT_FALSE(EcrirePressePapiers(song, base.Chemin("missing/clipboard.tmp")));
    EXPECT_FALSE(LirePressePapiers(autre, base.Chemin("missing/clipboard.tmp")));
}

TEST_F(PressePapiersTest, ACutIntoAnUnwritableFileKeepsTheSong) {
    DossierTemporaire base;  // without its tmp/ folder
    Numeroter(3);
    FichierPressePapiers fichier(CheminPressePapiers(base.Chemin()));
    dm.plages.push_back(ChoixPlage{1, 2, false});
    Verifier(false, [&] { return mesures.CouperMesures(fichier); });
    EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-PressePapiersNonEcrit"});
    EXPECT_EQ(Frettes(), (std::vector<int>{1, 2, 3}));
}

TEST(ClipboardText, NamesTheRange) {
    struct Cas {
        std::array<std::int32_t, 4> zone;
        const char* texte;
    };
    const Cas cas[] = {{{3, 5, 1, 2}, "Measures 3-5, tracks 1-2"},
                       {{4, 4, 2, 2}, "Measure 4, track 2"},
                       {{1, 2, 3, 3}, "Measures 1-2, track 3"}};
    for (const Cas& c : cas) {
        cPartition clip;
        clip.ZonePressePapiers.v = c.zone;
        EXPECT_EQ(TextePressePapiers(clip), c.texte);
    }
}

// Copying any range of a random song and pasting it over the same range changes no byte of the
// saved song.
TEST_F(PressePapiersTest, PastingACopyOverItselfChangesNoByte) {
    std::mt19937 hasard(7);
    for (std::uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        RemplirAleatoire(song, graine);
        Base();
        const int n = song.NbMesures();
        const int m1 = std::uniform_int_distribution<int>(1, n)(hasard);
        const int m2 = std::uniform_int_distribution<int>(m1, n)(hasard);
        const int t = std::uniform_int_distribution<int>(1, song.NbPistes())(hasard);
        const bool pisteCourante = graine % 2 == 0;
        const std::vector<std::uint8_t> avant = EcrirePartition(song);
        song.Curseur = {m1, t, 1, 1};
        const auto octets = Copie(m1, m2, pisteCourante);
        song.Curseur = {m1, t, 1, 1};
        ASSERT_TRUE(Coller(octets));
        EXPECT_EQ(EcrirePartition(song), avant);
    }
}

}  // namespace
}  // namespace tablo::test

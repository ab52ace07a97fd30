/*
 * Checks the layout of measures. Within a measure, beat offsets and natural width come from beat
 * lengths, and CoefPImp picks equal, square-root or proportional spacing. Measures then break into
 * systems whose note widths are stretched to fill the area, while a measure too wide is compressed
 * alone. In multitrack view visible tracks stack in each system. Every later system makes room for
 * the clef and key signature. In line view everything is one unstretched line, and the file also
 * checks beat x positions in the score area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LayoutSongs.h"

namespace tablo {
namespace {

using test::Disposer;
using test::Grille;
using test::Noires;
using test::Poser;

// Expected beat offsets and natural note width of a one-cell song under the given spacing
// coefficients.
struct CasAccords {
    const char* quoi;
    int coefPImp;
    int coefEspAff;
    std::vector<double> ticks;
    std::vector<int> positions;
    double largeur;
};

TEST(Accords, PositionsAndNaturalWidth) {
    const CasAccords cas[] = {
        {"four quarters", 15, 5, {480, 480, 480, 480}, {0, 25, 50, 75}, 100},
        {"square-root spacing", 15, 5, {240, 240, 480, 960}, {0, 20, 40, 68}, 40 + 20 * std::sqrt(2.0) + 40},
        {"proportional", 20, 5, {240, 240, 480, 960}, {0, 20, 40, 80}, 160},
        {"equal", 10, 5, {240, 240, 480, 960}, {0, 20, 40, 60}, 80},
        {"wider scale", 15, 7, {480, 480}, {0, 30}, 60},
        {"halves to even", 20, 5, {120, 80, 80}, {0, 22, 38}, 52.5},  // 22.5 -> 22, 37.5 -> 38
        {"whole notes", 15, 5, {1920}, {0}, 30 * std::sqrt(1920 / 1920.0)},
        {"shortest never below 15", 20, 5, {10, 20}, {0, 8}, 8 + 16},  // e = 15, g = 12
        {"empty cell", 15, 5, {}, {}, 0},
    };
    // The square-root case gives the shortest beat, 240, a width of 20, so 480 gets 20 x sqrt(2) =
    // 28.28 and 960 gets 40. That puts beat 4 at 40 + 28.28 = 68.28, which rounds to 68. With
    // CoefPImp 20 widths double with length, and with 10 all are 20.
    for (const CasAccords& c : cas) {
        cPartition s = Grille(1, 1);
        Poser(s, 1, 1, c.ticks);
        TParamEcran param;
        param.CoefPImp = c.coefPImp;
        param.CoefEspAff = c.coefEspAff;
        const cAffichage a = Disposer(s, 2000, 600, param);
        EXPECT_EQ(a.Mesure(1).PosAccords[0], c.positions) << c.quoi;
        EXPECT_NEAR(a.Mesure(1).LargeurNotes, c.largeur, 1e-9) << c.quoi;
    }
}

TEST(Accords, WidestTrackAndStrictProportionsInMultitrackView) {
    cPartition s = Grille(1, 3);
    Poser(s, 1, 1, {480, 480, 480, 480});
    Poser(s, 1, 2, {240, 240, 480, 960});
    Poser(s, 1, 3, {120, 120, 120, 120, 120, 120, 120, 120, 960});
    s.Piste(3)->Visible = false;
    const cAffichage multi = Disposer(s, 2000, 600, {}, true, true);
    // Two visible tracks: widths proportional to length from the shortest of both (240, w = 20).
    EXPECT_EQ(multi.Mesure(1).PosAccords[0], (std::vector<int>{0, 40, 80, 120}));
    EXPECT_EQ(multi.Mesure(1).PosAccords[1], (std::vector<int>{0, 20, 40, 80}));
    EXPECT_TRUE(multi.Mesure(1).PosAccords[2].empty()) << "a hidden track is not laid out";
    EXPECT_DOUBLE_EQ(multi.Mesure(1).LargeurNotes, 160);
    // Each visible track gets its rank and a vertical offset of 280 per staff above it; the hidden
    // track gets 0 for both.
    EXPECT_EQ(multi.Piste(1), (DispositionPiste{1, 0}));
    EXPECT_EQ(multi.Piste(2), (DispositionPiste{2, 280}));
    EXPECT_EQ(multi.Piste(3), (DispositionPiste{0, 0}));

    // Outside multitrack view only the cursor's track is laid out, with its own square-root
    // spacing.
    const cAffichage seule = Disposer(s, 2000);
    EXPECT_EQ(seule.Mesure(1).PosAccords[0], (std::vector<int>{0, 25, 50, 75}));
    EXPECT_TRUE(seule.Mesure(1).PosAccords[1].empty()) << "only the cursor's track is shown";
    EXPECT_EQ(seule.Piste(2).DecalageY, 0);
}

// EspRegulier gives 25 to each beat of the cursor's measure only; the other measure keeps
// square-root spacing, 20 then 28 for 20 and 48.
TEST(Accords, RegularSpacingFollowsTheCursor) {
    cPartition s = Grille(2, 1);
    Poser(s, 1, 1, {240, 480, 960});
    Poser(s, 2, 1, {240, 480, 960});
    cAffichage a(s, {});
    a.EspRegulier = true;
    a.TailleZone(2000, 600);
    a.PisteModifiee(1);
    a.Affiche();
    EXPECT_EQ(a.Mesure(1).PosAccords[0], (std::vector<int>{0, 25, 50})) << "every beat Round(25 x s)";
    EXPECT_EQ(a.Mesure(2).PosAccords[0], (std::vector<int>{0, 20, 48}));

    s.AllerMesure(2);
    a.MesureModifiee({2, 1});
    EXPECT_EQ(a.Mesure(1).PosAccords[0], (std::vector<int>{0, 20, 48})) << "the measure left returns to normal";
    EXPECT_EQ(a.Mesure(2).PosAccords[0], (std::vector<int>{0, 25, 50}));

    // While playing, the next layout drops the regular spacing.
    a.LectureEnCours = true;
    a.PisteModifiee(1);
    EXPECT_EQ(a.Mesure(2).PosAccords[0], (std::vector<int>{0, 20, 48})) << "not while playing";
}

// Expected system, x, y, note scale and drawn width of one measure.
struct Place {
    int ligne;
    double posX;
    int posY;
    double echelle;
    int largeur;  // drawn
};

// Counts are checked first because the places are indexed by measure.
void VerifierPlaces(const cAffichage& a, const std::vector<Place>& places) {
    ASSERT_EQ(a.NbMesures(), static_cast<int>(places.size()));
    for (int m = 1; m <= a.NbMesures(); ++m) {
        const Place& p = places[static_cast<size_t>(m - 1)];
        const DispositionMesure& d = a.Mesure(m);
        EXPECT_EQ(d.Ligne, p.ligne) << "measure " << m;
        EXPECT_NEAR(d.PosX, p.posX, 1e-9) << "measure " << m;
        EXPECT_EQ(d.PosY, p.posY) << "measure " << m;
        EXPECT_NEAR(d.Echelle, p.echelle, 1e-12) << "measure " << m;
        EXPECT_EQ(d.LargeurDessinee(), p.largeur) << "measure " << m;
    }
}

TEST(Systemes, BreakingAndStretch) {
    // Natural widths 148, 123, 123, 123 in an available width of 400: three fill the first
    // system and are stretched by 306 / 300; the last system keeps its natural width, with the
    // 20 pixels of the clef that starts it.
    const cPartition s = Noires(4);
    const cAffichage a = Disposer(s, 430);
    // Each measure has 100 of notes; fixed widths are 48 for the first and 23 for the others. The
    // three on system 1 have 94 fixed, leaving 306 of 400 for 300 of notes, so 1.02, and measure 1
    // draws 102 + 48 = 150. Measure 4 draws 123 + 20 = 143.
    VerifierPlaces(a, {{1, 0, 0, 1.02, 150}, {1, 150, 0, 1.02, 125}, {1, 275, 0, 1.02, 125}, {2, 0, 280, 1, 143}});
    EXPECT_EQ(a.NbLignes(), 2);
}

TEST(Systemes, ExactFitAndOverflow) {
    const cPartition s = Noires(4);
    // 148 + 123 = 271 < 272: the first system takes the third measure, which overflows, and drops
    // it; the stretch 201 / 200 lies just below 1.005 in binary, so 148.5 and 123.5 round down.
    // The second system starts with the clef: 20 pixels more for its first measure.
    VerifierPlaces(Disposer(s, 302), {{1, 0, 0, 1.005, 148}, {1, 148.5, 0, 1.005, 123},
                                      {2, 0, 280, 1, 143}, {2, 143, 280, 1, 123}});
    // Exactly full (C + F = A) counts as overflow too: the second measure moves down; its system
    // of 266 is stretched by 205 / 200.
    VerifierPlaces(Disposer(s, 301), {{1, 0, 0, 2.23, 271}, {2, 0, 280, 1.025, 146},
                                      {2, 145.5, 280, 1.025, 125}, {3, 0, 560, 1, 143}});
}

TEST(Systemes, WideMeasureIsCompressedAlone) {
    cPartition s = Noires(3);
    Poser(s, 2, 1, std::vector<double>(40, 480));  // 1000 pixels of beats
    const cAffichage a = Disposer(s, 430);
    // Measure 2 has 1000 of notes with 23 fixed plus the clef's 20, leaving 357 of 400, so 0.357.
    // Measure 1 alone gets 400 - 48 = 352 for 100, so 3.52.
    VerifierPlaces(a, {{1, 0, 0, 3.52, 400}, {2, 0, 280, 0.357, 400}, {3, 0, 560, 1, 143}});
}

TEST(Systemes, MultitrackStacksVisibleTracks) {
    cPartition s = Noires(4, 3);
    s.Piste(2)->Visible = false;
    const cAffichage a = Disposer(s, 430, 600, {}, true, true);
    EXPECT_EQ(a.NbPistesVisibles, 2);
    EXPECT_EQ(a.StavesParSysteme(), 2);
    // Two staves of 280 make each system 560 high, so measure 4, on the second system, starts at
    // 560.
    EXPECT_EQ(a.Mesure(4).PosY, 560) << "a system holds one staff per visible track";
    EXPECT_EQ(a.Piste(3).DecalageY, 280);
}

TEST(Systemes, WithoutStandardStaffSystemsAreLower) {
    const cPartition s = Noires(4);
    cAffichage a(s, {});
    a.NotationStandard = false;
    a.TailleZone(430, 600);
    a.PisteModifiee(1);
    // Without the staff systems are 170 apart; measure 1's fixed width stays 48.
    EXPECT_EQ(a.Mesure(4).PosY, 170);
    EXPECT_EQ(a.Mesure(1).LargeurFixe, 48);
}

TEST(Systemes, NarrowAreaKeepsEveryWidthPositive) {
    cPartition s = Noires(6);
    Poser(s, 3, 1, std::vector<double>(60, 120));
    s.Mesure(4)->SignNum = 3;
    // Area widths from 0 to 80, with a measure of 60 short beats and measure 4 carrying SignNum 3.
    for (int largeur : {0, 10, 30, 40, 60, 80}) {
        const cAffichage a = Disposer(s, largeur);
        for (int m = 1; m <= a.NbMesures(); ++m) {
            EXPECT_EQ(a.Mesure(m).Ligne, m) << "width " << largeur << ": one measure a system";
            EXPECT_GE(a.Mesure(m).Echelle, EchelleMinimale) << "width " << largeur << " measure " << m;
            EXPECT_GT(a.Mesure(m).LargeurDessinee(), 0) << "width " << largeur << " measure " << m;
            // The last beat's x must lie right of the first.
            EXPECT_GT(a.XAccord(m, 1, static_cast<int>(a.Mesure(m).PosAccords[0].size())), a.XAccord(m, 1, 1))
                << "beats stay in order, width " << largeur << " measure " << m;
        }
    }
}

// Every system after the first starts with the clef and the key signature again, so its first
// measure gets their room (20 for the clef, 6 a sign) and its beats start after them; the system
// still fits the area. Without the standard staff nothing is added.
TEST(Systemes, EverySystemReservesTheClefAndKeySignature) {
    cPartition s = Noires(12);
    for (int m = 1; m <= 12; ++m) s.Mesure(m)->Tonalite = 3;
    const cAffichage a = Disposer(s, 500);
    // At least three systems, so more than one system start is checked.
    ASSERT_GE(a.NbLignes(), 3);
    const TParamEcran& p = a.Parametres();
    const double dispo = 500 - p.MargeGaucheLignes - p.MargeDroiteLignes;
    double largeurSysteme = 0;
    for (int m = 1; m <= a.NbMesures(); ++m) {
        const DispositionMesure& d = a.Mesure(m);
        const bool debut = m > 1 && d.Ligne != a.Mesure(m - 1).Ligne;
        EXPECT_EQ(a.DebutDeSysteme(m), m == 1 || debut) << m;
        // Three signs at 6 each plus the clef's 20 give 38.
        EXPECT_EQ(d.LargeurDebutSysteme, debut ? 20 + 3 * 6 : 0) << m;
        if (debut) {
            EXPECT_EQ(a.DebutAccords(m), p.MargeGaucheLignes + Arrondi(d.PosX) + 23 + 38) << m;
            // The summed system may exceed the available width by at most one pixel.
            EXPECT_LE(largeurSysteme, dispo + 1) << "system before measure " << m;
            largeurSysteme = 0;
        }
        // A measure's share is its scaled notes, its fixed width and any system-start room.
        largeurSysteme += d.LargeurNotes * d.Echelle + d.LargeurFixe + d.LargeurDebutSysteme;
    }

    cAffichage sansPortee(s, {});
    sansPortee.NotationStandard = false;
    sansPortee.TailleZone(500, 600);
    sansPortee.PisteModifiee(1);
    for (int m = 1; m <= sansPortee.NbMesures(); ++m) EXPECT_EQ(sansPortee.Mesure(m).LargeurDebutSysteme, 0) << m;
    // Line view is one system: only the song's first measure has the clef.
    const cAffichage ligne = Disposer(s, 500, 600, {}, false);
    for (int m = 2; m <= ligne.NbMesures(); ++m) {
        EXPECT_FALSE(ligne.DebutDeSysteme(m)) << m;
        EXPECT_EQ(ligne.Mesure(m).LargeurDebutSysteme, 0) << m;
    }
}

TEST(Ligne, OneEndlessLineNeverStretched) {
    cPartition s = Noires(4);
    s.Mesure(3)->RenvDeb = true;
    const cAffichage a = Disposer(s, 430, 600, {}, false);
    // The repeat start on measure 3 adds 10 to its fixed width, so it is 133; the line is 148 +
    // 123 + 133 + 123 = 527.
    VerifierPlaces(a, {{1, 0, 0, 1, 148}, {1, 148, 0, 1, 123}, {1, 271, 0, 1, 133}, {1, 404, 0, 1, 123}});
    EXPECT_DOUBLE_EQ(a.LargeurLigne, 527);
    EXPECT_EQ(a.DebutAccords(1), 15 + 23 + 5 + 20) << "the song's first measure starts at the margin";
    EXPECT_EQ(a.DebutAccords(3), 15 + 271 + 23 + 10);
}

TEST(Ligne, BeatPositionsInTheScoreArea) {
    const cPartition s = Noires(4);
    const cAffichage page = Disposer(s, 430);
    // Measure 2 starts at 150 and is stretched by 1.02: 25.5 -> 26 and 76.5 -> 76.
    const int attendus[] = {188, 214, 239, 264};
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(page.XAccord(2, 1, b), attendus[b - 1]) << "beat " << b;

    cAffichage ligne = Disposer(s, 430, 600, {}, false);
    ligne.BarreH.Position = 100;
    EXPECT_EQ(ligne.XAccord(2, 1, 2), 15 + 148 + 23 + 25 - 100) << "line view scrolls by pixels";
}

}  // namespace
}  // namespace tablo

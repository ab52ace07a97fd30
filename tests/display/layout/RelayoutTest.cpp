/*
 * Checks that an incremental relayout after an edit (MesureModifiee) yields the same tables as a
 * display built from scratch for the edited song. Songs come from a seeded generator, so every run
 * sees the same beats. Each case records the cursor with Affiche, moves it, edits a cell, relays,
 * then compares every layout table with MemeDisposition against Nouveau.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LayoutSongs.h"
#include "support/RandomSong.h"

namespace tablo {
namespace {

using test::Grille;
using test::Poser;

// Beats of varied lengths, the same for every run.
std::vector<double> Accords(std::uint32_t& graine, int nb) {
    // Eight fixed lengths, so (graine >> 16) % 8 indexes every entry.
    static const double longueurs[] = {120, 160, 240, 360, 480, 720, 960, 1920};
    std::vector<double> t;
    for (int i = 0; i < nb; ++i) {
        // Linear congruential step that wraps modulo 2^32 on the unsigned type. The caller's seed
        // is advanced in place, so successive calls continue one sequence.
        graine = graine * 1664525u + 1013904223u;
        t.push_back(longueurs[(graine >> 16) % 8]);
    }
    return t;
}

// The seed is fixed at 7, so the same arguments always give the same song; each cell gets 1 to 9
// beats.
cPartition Variee(int mesures, int pistes) {
    cPartition s = Grille(mesures, pistes);
    std::uint32_t graine = 7;
    for (int m = 1; m <= mesures; ++m)
        for (int p = 1; p <= pistes; ++p) Poser(s, m, p, Accords(graine, 1 + static_cast<int>(graine >> 8) % 9));
    // Headers with wider fixed parts, spread over the song.
    s.Mesure(1 + mesures / 5)->SignNum = 3;
    // These headers sit at different fifths of the song, so partial relayouts cross wider fixed
    // parts.
    s.Mesure(1 + mesures * 2 / 5)->RenvDeb = true;
    s.Mesure(mesures / 2)->RenvFin = 2;
    s.Mesure(1 + mesures / 2)->Tonalite = -3;
    if (pistes >= 3) s.Piste(2)->Visible = false;  // a hidden track between shown ones
    return s;
}

// Defaults: page view, one track, proportional spacing, width 700 with the 600 height set in
// Nouveau.
struct Modes {
    bool page = true;
    bool multi = false;
    bool regulier = false;
    int largeur = 700;
};

// The last call runs with the cursor's track, as an edit would. The result serves as the
// full-layout reference.
cAffichage Nouveau(const cPartition& s, const Modes& modes) {
    cAffichage a(s, {});
    a.ScrollingVertical = modes.page;
    a.VueMultipiste = modes.multi;
    a.EspRegulier = modes.regulier;
    a.TailleZone(modes.largeur, 600);
    a.PisteModifiee(s.Curseur.Piste);
    return a;
}

// Compares every layout table; the paint flags and scroll positions are history, not layout.
void MemeDisposition(const cAffichage& partielle, const cAffichage& complete, const std::string& quoi) {
    // These ASSERTs stop the comparison when the counts differ, so the loops below never index
    // past either table.
    ASSERT_EQ(partielle.NbMesures(), complete.NbMesures()) << quoi;
    ASSERT_EQ(partielle.NbPistes(), complete.NbPistes()) << quoi;
    for (int m = 1; m <= complete.NbMesures(); ++m)
        EXPECT_TRUE(partielle.Mesure(m).MemePlace(complete.Mesure(m))) << quoi << ": measure " << m;
    for (int p = 1; p <= complete.NbPistes(); ++p)
        EXPECT_EQ(partielle.Piste(p), complete.Piste(p)) << quoi << ": track " << p;
    EXPECT_EQ(partielle.LargeurLigne, complete.LargeurLigne) << quoi;
    EXPECT_EQ(partielle.NbLignes(), complete.NbLignes()) << quoi;
    EXPECT_EQ(partielle.BarreV.Maximum, complete.BarreV.Maximum) << quoi;
    EXPECT_EQ(partielle.BarreH.Maximum, complete.BarreH.Maximum) << quoi;
    EXPECT_EQ(partielle.BarreH.GrandPas, complete.BarreH.GrandPas) << quoi;
}

struct CasEdition {
    const char* quoi;
    Modes modes;
    RefCellule avant;  // the cursor's cell at the last refresh
    RefCellule apres;  // the edited cell, where the cursor now stands
    // With -1 the cell stays as it is, so only the cursor move differs between the two layouts.
    int accords;       // beats the edited cell gets; -1: the cell is left as it is
};

TEST(Relayout, EditedCellGivesTheFullLayout) {
    const CasEdition cas[] = {
        {"widened measure pushes the page down", {}, {20, 1}, {20, 1}, 40},
        {"emptied measure pulls the page up", {}, {20, 1}, {20, 1}, 0},
        {"small change", {}, {20, 1}, {20, 1}, 3},
        {"first measure", {}, {1, 1}, {1, 1}, 30},
        {"last measure", {}, {60, 1}, {60, 1}, 30},
        {"cursor moved on, edited there", {}, {5, 1}, {45, 1}, 12},
        {"cursor moved back, edited there", {}, {45, 1}, {5, 1}, 12},
        {"multitrack, a lower track", {true, true}, {20, 3}, {20, 3}, 40},
        {"multitrack, other track than before", {true, true}, {20, 1}, {21, 3}, 1},
        {"line view", {false}, {20, 1}, {20, 1}, 40},
        {"line view, multitrack", {false, true}, {10, 1}, {20, 3}, 40},
        {"regular spacing follows the cursor", {true, false, true}, {5, 1}, {40, 1}, -1},
        {"regular spacing, cursor moved back", {true, false, true}, {40, 1}, {5, 1}, -1},
        {"regular spacing, line view", {false, false, true}, {5, 1}, {40, 1}, -1},
        {"narrow area", {true, false, false, 60}, {20, 1}, {20, 1}, 40},
        {"narrow area, emptied", {true, false, false, 60}, {20, 1}, {20, 1}, 0},
        {"wide area", {true, false, false, 3000}, {20, 1}, {20, 1}, 100},
    };
    // Each case rebuilds the song, so an edit never carries over into the next case.
    for (const CasEdition& c : cas) {
        cPartition s = Variee(60, 3);
        s.AllerPiste(c.avant.Piste);
        s.AllerMesure(c.avant.Mesure);
        cAffichage partielle = Nouveau(s, c.modes);
        partielle.Affiche();

        s.AllerPiste(c.apres.Piste);
        s.AllerMesure(c.apres.Mesure);
        // Every new beat is 240 long, and the count sets the width: 0 empties the cell and 40 or
        // 100 widen it.
        if (c.accords >= 0) Poser(s, c.apres.Mesure, c.apres.Piste, std::vector<double>(static_cast<size_t>(c.accords), 240));
        partielle.MesureModifiee(c.apres);

        MemeDisposition(partielle, Nouveau(s, c.modes), c.quoi);
    }
}

// Edits pile up on one display, with no rebuild, so errors left by one partial pass would show in
// a later comparison.
TEST(Relayout, SeveralEditsInARow) {
    cPartition s = Variee(60, 2);
    cAffichage a = Nouveau(s, {});
    std::uint32_t graine = 99;
    for (int i = 0; i < 40; ++i) {
        a.Affiche();
        graine = graine * 1664525u + 1013904223u;
        // The measure is always in 1..60; the beat count drawn below is in 0..29, so some edits
        // empty the cell.
        const int m = 1 + static_cast<int>((graine >> 12) % 60);
        s.AllerMesure(m);
        Poser(s, m, 1, Accords(graine, static_cast<int>((graine >> 20) % 30)));
        a.MesureModifiee({m, 1});
        MemeDisposition(a, Nouveau(s, {}), "edit " + std::to_string(i) + " in measure " + std::to_string(m));
    }
}

// All measures are first marked drawn, so every ARedessiner flag seen afterwards was raised by the
// edit.
TEST(Relayout, EditRepaintsOnlyTheSystemsThatMoved) {
    cPartition s = Variee(60, 1);
    s.AllerMesure(30);
    cAffichage a = Nouveau(s, {});
    a.Affiche();
    for (int m = 1; m <= a.NbMesures(); ++m) a.MesureDessinee(m);
    const int ligneAvant = a.Mesure(30).Ligne;
    Poser(s, 30, 1, {480, 480, 480});
    a.MesureModifiee({30, 1});
    int derniereMarquee = 0;
    for (int m = 1; m <= a.NbMesures(); ++m) {
        if (!a.Mesure(m).ARedessiner) continue;
        if (derniereMarquee == 0) {
            // Only the first marked measure is checked: its system may be at most one above the
            // edited one.
            EXPECT_GE(a.Mesure(m).Ligne, ligneAvant - 1) << "systems above the edit stay";
        }
        derniereMarquee = m;
    }
    EXPECT_TRUE(a.Mesure(30).ARedessiner);
    ASSERT_LT(derniereMarquee, a.NbMesures());
    // A marked measure on a system before the last shows the pass stopped early.
    EXPECT_LT(a.Mesure(derniereMarquee).Ligne, a.NbLignes()) << "the pass stopped before the page's end";
}

// Inserting a measure, then hiding a track in multitrack view, changes the grid itself. The result
// must still equal a fresh layout.
TEST(Relayout, GridChangeFallsBackToTheFullLayout) {
    cPartition s = Variee(20, 2);
    cAffichage a = Nouveau(s, {});
    a.Affiche();
    s.InsererMesureApres(s.Mesure(5));
    Poser(s, 6, 1, std::vector<double>(20, 240));
    a.MesureModifiee({6, 1});
    MemeDisposition(a, Nouveau(s, {}), "inserted measure");
    s.Piste(2)->Visible = false;
    a.VueMultipiste = true;
    a.MesureModifiee({6, 1});
    Modes multi;
    multi.multi = true;
    MemeDisposition(a, Nouveau(s, multi), "hidden track in multitrack view");
}

TEST(Relayout, SilentSongIsLeftAlone) {
    cPartition s = Variee(10, 1);
    cAffichage a = Nouveau(s, {});
    const double avant = a.Mesure(5).LargeurNotes;
    s.SansAffichage = true;
    Poser(s, 5, 1, std::vector<double>(30, 240));
    a.MesureModifiee({5, 1});
    // With SansAffichage set, the edit leaves the old width and clicks find no cell.
    EXPECT_EQ(a.Mesure(5).LargeurNotes, avant);
    EXPECT_FALSE(a.CliquerPartition(100, 100).Valide);
}

TEST(Relayout, DenseSong) {
    cPartition s;
    test::RemplirDense(s, 1024, 32);
    for (const bool multi : {false, true}) {
        Modes modes;
        modes.multi = multi;
        cAffichage a = Nouveau(s, modes);
        ASSERT_EQ(a.NbMesures(), 1024);
        // In multitrack view each system stacks all 32 tracks, so the vertical maximum below is 32
        // × lines − 1.
        EXPECT_EQ(a.StavesParSysteme(), multi ? 32 : 1);
        int ligne = 0;
        double finPrecedente = 0;
        for (int m = 1; m <= a.NbMesures(); ++m) {
            const DispositionMesure& d = a.Mesure(m);
            ASSERT_GT(d.LargeurDessinee(), 0) << "measure " << m;
            ASSERT_EQ(d.PosAccords[multi ? 31 : 0].size(), 8u) << "measure " << m;
            // A new system must be the next one and start at x 0. Otherwise the measure starts
            // where the previous one's scaled notes plus fixed parts ended.
            if (d.Ligne != ligne) {
                ASSERT_EQ(d.Ligne, ligne + 1) << "measure " << m;
                ASSERT_EQ(d.PosX, 0) << "measure " << m;
                ligne = d.Ligne;
            } else {
                ASSERT_NEAR(d.PosX, finPrecedente, 1e-6) << "measure " << m;
            }
            finPrecedente = d.PosX + d.LargeurNotes * d.Echelle + d.LargeurFixeTotale();
        }
        EXPECT_EQ(a.BarreV.Maximum, a.StavesParSysteme() * a.NbLignes() - 1);

        a.Affiche();
        s.AllerMesure(512);
        Poser(s, 512, 1, std::vector<double>(40, 120));
        a.MesureModifiee({512, 1});
        MemeDisposition(a, Nouveau(s, modes), multi ? "dense, multitrack" : "dense");
    }
}

}  // namespace
}  // namespace tablo

/*
 * Checks which staves a display asks to paint. Each PorteeAPeindre entry compares as track, first
 * measure, last measure and y. Disposer builds the display with a chosen width; scroll bars,
 * ToutRedessiner, MesureDessinee and MesureModifiee then decide which systems are listed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LayoutSongs.h"

namespace tablo {
namespace {

using test::Disposer;
using test::Noires;
using V = std::vector<PorteeAPeindre>;

TEST(Plan, PageViewPaintsTheSystemsInSight) {
    // Ten measures, one per system, 280 pixels each, in an area 600 high.
    const cPartition s = Noires(10);
    cAffichage a = Disposer(s, 200);
    // At 280 pixels a system, the third system starts at 560, inside the 600 area; the fourth
    // would start at 840, below it.
    EXPECT_EQ(a.PorteesAPeindre(), (V{{1, 1, 1, 0}, {1, 2, 2, 280}, {1, 3, 3, 560}}));

    a.BarreV.Position = 2;
    EXPECT_EQ(a.PorteesAPeindre(), (V{{1, 3, 3, 0}, {1, 4, 4, 280}, {1, 5, 5, 560}}));

    // Once redraw-all is off and every measure is marked drawn, only changes are listed. Passing
    // true ignores those marks.
    a.ToutRedessiner = false;
    for (int m = 1; m <= a.NbMesures(); ++m) a.MesureDessinee(m);
    EXPECT_TRUE(a.PorteesAPeindre().empty()) << "nothing changed";
    EXPECT_EQ(a.PorteesAPeindre(true).size(), 10u) << "an export draws every system";
}

TEST(Plan, SystemsOfSeveralMeasuresAreListedOnceEach) {
    // Ten measures in a wide area: several share each system, all of them to be painted.
    const cPartition s = Noires(10);
    cAffichage a = Disposer(s, 1000);
    ASSERT_LT(a.NbLignes(), 10);
    const V portees = a.PorteesAPeindre(true);
    ASSERT_EQ(static_cast<int>(portees.size()), a.NbLignes());
    int suivante = 1;
    for (const PorteeAPeindre& p : portees) {
        EXPECT_EQ(p.PremiereMesure, suivante);
        EXPECT_EQ(a.Mesure(p.DerniereMesure).Ligne, a.Mesure(p.PremiereMesure).Ligne);
        suivante = p.DerniereMesure + 1;
    }
    EXPECT_EQ(suivante, 11);
}

// A fresh edit of measure 2 relists just its own system at y 280.
TEST(Plan, ChangedSystemOnly) {
    cPartition s = Noires(10);
    cAffichage a = Disposer(s, 200);
    a.ToutRedessiner = false;
    for (int m = 1; m <= a.NbMesures(); ++m) a.MesureDessinee(m);
    s.AllerMesure(2);
    a.Affiche();
    test::Poser(s, 2, 1, {480, 480});
    a.MesureModifiee({2, 1});
    EXPECT_EQ(a.PorteesAPeindre(), (V{{1, 2, 2, 280}}));

    s.AllerMesure(3);  // the measure the cursor leaves is painted again too
    a.Affiche();
    for (int m = 1; m <= a.NbMesures(); ++m) a.MesureDessinee(m);
    s.AllerMesure(1);
    a.MesureModifiee({1, 1});
    // The cursor stood on measure 3 at the last Affiche, so editing measure 1 repaints both 1 and
    // 3, but not 2.
    EXPECT_EQ(a.PorteesAPeindre(), (V{{1, 1, 1, 0}, {1, 3, 3, 560}}));
}

TEST(Plan, MultitrackStopsBelowTheArea) {
    cPartition s = Noires(10, 3);
    s.Piste(2)->Visible = false;
    const cAffichage a = Disposer(s, 200, 600, {}, true, true);
    // Hidden track 2 is skipped, so track 3 follows track 1. The next system's first track at 560
    // is the last one that fits.
    EXPECT_EQ(a.PorteesAPeindre(), (V{{1, 1, 1, 0}, {3, 1, 1, 280}, {1, 2, 2, 560}}));
}

TEST(Plan, LineViewPaintsTheMeasuresInSight) {
    const cPartition s = Noires(10, 2);
    cAffichage a = Disposer(s, 430, 600, {}, false, true);
    a.BarreH.Position = 200;  // measure 2 ends at 271, measure 6 starts at 640
    EXPECT_EQ(a.PorteesAPeindre(), (V{{1, 2, 6, 0}, {2, 2, 6, 280}}));
    a.BarreV.Position = 1;
    EXPECT_EQ(a.PorteesAPeindre(), (V{{2, 2, 6, 0}}));
}

}  // namespace
}  // namespace tablo

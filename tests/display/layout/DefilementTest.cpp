/*
 * Checks the scroll bars that layout derives, each compared as position, maximum, large change and
 * enabled, in page and line views. It checks that a new layout pulls the position back inside the
 * range. It then checks how SuivreCurseurPage and SuivreCurseurLigne move the bars to keep the
 * cursor in sight: by whole staves vertically, by pixels horizontally, and differently while
 * playing.
 */
#include <gtest/gtest.h>

#include "LayoutSongs.h"

namespace tablo {
namespace {

using test::Disposer;
using test::Noires;

// Expected bars for a song of given length laid out in the given view and width.
struct CasBarres {
    const char* quoi;
    int mesures;
    bool page;
    bool multi;
    int largeur;
    BarreDefilement h;
    BarreDefilement v;
};

// Page view's vertical maximum is staves minus one: 2 systems give 1, and 2 systems of 2 staves
// give 3. Line view's horizontal maximum is line width plus 25 minus the area, and its large
// change is the area less 30: 430 gives 400. At width 600 everything fits, so the maximum is 0 and
// the bar is off.
TEST(Barres, RangesOfBothModes) {
    const CasBarres cas[] = {
        // position, maximum, large change, enabled
        {"page view, two systems", 4, true, false, 430, {0, 0, 1, false}, {0, 1, 1, true}},
        {"page view, two staves a system", 4, true, true, 430, {0, 0, 1, false}, {0, 3, 1, true}},
        {"page view, one system", 1, true, false, 430, {0, 0, 1, false}, {0, 0, 1, false}},
        {"line view: 517 + 25 - 430", 4, false, false, 430, {0, 112, 400, true}, {0, 0, 1, false}},
        {"line view, two tracks", 4, false, true, 430, {0, 112, 400, true}, {0, 1, 1, true}},
        {"line view, all in sight", 4, false, false, 600, {0, 0, 570, false}, {0, 0, 1, false}},
    };
    for (const CasBarres& c : cas) {
        // Track 2 is hidden in every case, so only two staves count where multitrack is on.
        cPartition s = Noires(c.mesures, 3);
        s.Piste(2)->Visible = false;
        const cAffichage a = Disposer(s, c.largeur, 600, {}, c.page, c.multi);
        EXPECT_EQ(a.BarreH, c.h) << c.quoi;
        EXPECT_EQ(a.BarreV, c.v) << c.quoi;
    }
}

// At width 200 each measure takes its own system, so ten staves allow position 9. At 430 there are
// four systems, and a new layout clamps the position to their maximum, 3.
TEST(Barres, PositionStaysInRange) {
    const cPartition s = Noires(10);
    cAffichage a = Disposer(s, 200);
    a.BarreV.Position = 9;
    a.TailleZone(430, 600);  // four systems
    a.PisteModifiee(1);
    EXPECT_EQ(a.BarreV.Maximum, 3);
    EXPECT_EQ(a.BarreV.Position, 3);
}

// Expected vertical position for a page-view follow, given play state, TypeScrolling, area height,
// cursor measure and starting position.
struct CasPage {
    const char* quoi;
    bool lecture;
    int type;
    int hauteur;
    int mesure;
    int depart;
    int attendu;
};

// Measure 5's staff spans 1120 to 1400. A 600 area at position p shows 280p to 280p + 600, so 1400
// needs p of at least 2.86, which is 3. Measure 10's bottom, 2800, needs (2800 - 600) / 280 =
// 7.86, which is 8.
TEST(SuivreCurseur, PageViewByWholeStaves) {
    // Ten measures, one per system: the staff of measure m starts at 280 (m - 1).
    const CasPage cas[] = {
        {"below: its bottom just fits", false, 1, 600, 5, 0, 3},
        {"above: brought to the top", false, 1, 600, 2, 3, 1},
        {"in sight: no move", false, 1, 600, 3, 1, 1},
        {"playing, screen by screen: a whole screen turns", true, 1, 600, 4, 1, 3},
        {"playing, screen by screen, in sight", true, 1, 600, 3, 1, 1},
        {"playing, staff by staff: always at the top", true, 2, 600, 3, 1, 2},
        {"area lower than a staff", false, 1, 200, 5, 0, 4},
        {"last staff", false, 1, 600, 10, 0, 8},
        {"last staff playing, at most the maximum", true, 1, 600, 10, 0, 9},
    };
    for (const CasPage& c : cas) {
        cPartition s = Noires(10);
        cAffichage a = Disposer(s, 200, c.hauteur);
        // Every expected position in the table rests on a maximum of 9.
        ASSERT_EQ(a.BarreV.Maximum, 9);
        a.LectureEnCours = c.lecture;
        a.TypeScrolling = c.type;
        a.BarreV.Position = c.depart;
        s.AllerMesure(c.mesure);
        a.SuivreCurseurPage();
        EXPECT_EQ(a.BarreV.Position, c.attendu) << c.quoi;
    }
}

// Two staves a system: measure 2's system starts at 560 and track 3 is its second staff. Its
// bottom at 1120 needs (1120 - 600) / 280 = 1.86, which is 2.
TEST(SuivreCurseur, PageViewMultitrackCountsTheTrackRank) {
    cPartition s = Noires(10, 3);
    s.Piste(2)->Visible = false;
    cAffichage a = Disposer(s, 200, 600, {}, true, true);
    s.AllerMesure(2);
    s.AllerPiste(3);
    a.SuivreCurseurPage();  // staff top at 560 + 280
    EXPECT_EQ(a.BarreV.Position, 2);
}

// A single measure leaves no vertical range, so following leaves the bar at 0.
TEST(SuivreCurseur, PageViewDoesNothingWithoutRange) {
    cPartition s = Noires(1);
    cAffichage a = Disposer(s, 430, 100);
    a.BarreV.Position = 0;
    a.SuivreCurseurPage();
    EXPECT_EQ(a.BarreV.Position, 0);
    a.SuivreCurseurLigne();
    EXPECT_EQ(a.BarreH.Position, 0) << "line following does nothing in page view";
}

struct CasLigne {
    const char* quoi;
    bool lecture;
    int mesure;
    int accord;
    int depart;
    int attendu;
};

TEST(SuivreCurseur, LineViewByPixels) {
    // Width 430, margin 70; measure m starts at 148 + 123 (m - 2) and the line scrolls to 850.
    const CasLigne cas[] = {
        {"right of the area: brought to its right side", false, 5, 1, 0, 195},
        {"playing: brought to its left side", true, 5, 1, 0, 485},
        {"left of the area", false, 2, 3, 485, 166},
        {"song's start: never below 0", false, 1, 1, 166, 0},
        {"song's end: at most the maximum", true, 10, 4, 0, 850},
        {"in sight: no move", false, 3, 1, 195, 195},
    };
    // A beat's x in the line is 15 + PosX + 23 + its offset; measure 5 beat 1 is 555. Brought to
    // the right side, that gives 555 - (430 - 70) = 195; while playing, brought to the left, 555 -
    // 70 = 485. Measure 2 beat 3 is 15 + 148 + 23 + 50 = 236, so 236 - 70 = 166.
    for (const CasLigne& c : cas) {
        cPartition s = Noires(10);
        cAffichage a = Disposer(s, 430, 600, {}, false);
        ASSERT_EQ(a.BarreH.Maximum, 850);
        a.LectureEnCours = c.lecture;
        a.BarreH.Position = c.depart;
        s.AllerMesure(c.mesure);
        s.AllerAccord(c.accord);
        a.SuivreCurseurLigne();
        EXPECT_EQ(a.BarreH.Position, c.attendu) << c.quoi;
    }
}

// In line view the multitrack staves scroll the vertical bar, one staff of 280 a step.
TEST(SuivreCurseur, LineViewMultitrackMovesTheVerticalBar) {
    struct Cas {
        int hauteur;
        int piste;
        int depart;
        int attendu;
    } cas[] = {
        {300, 3, 0, 2},  // bottom below: Trunc((560 + 280 - 300) / 280) + 1
        {300, 1, 2, 0},  // top above
        {300, 2, 1, 1},  // in sight
        {200, 2, 0, 1},  // area lower than a staff: Round(280 / 280)
    };
    for (const Cas& c : cas) {
        cPartition s = Noires(3, 3);
        cAffichage a = Disposer(s, 430, c.hauteur, {}, false, true);
        a.BarreV.Position = c.depart;
        s.AllerPiste(c.piste);
        a.SuivreCurseurLigne();
        EXPECT_EQ(a.BarreV.Position, c.attendu) << "height " << c.hauteur << " track " << c.piste;
    }
}

// With GarderVisible an edit reported by MesureModifiee also follows the cursor: measure 6's
// bottom at 1680 needs (1680 - 600) / 280 = 3.86, which is 4.
TEST(SuivreCurseur, KeepVisibleFollowsAfterAnEdit) {
    cPartition s = Noires(10);
    cAffichage a = Disposer(s, 200);
    a.GarderVisible = true;
    a.Affiche();
    s.AllerMesure(6);
    a.MesureModifiee({6, 1});
    EXPECT_EQ(a.BarreV.Position, 4);
}

}  // namespace
}  // namespace tablo

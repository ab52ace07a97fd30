/*
 * Checks how a click in the score area becomes a target through CliquerPartition. The target holds
 * the measure, beat, string or staff position, the cursor string and the flags for past the end
 * and above the tablature. Each test lays out a small quarter-note song with Disposer and clicks
 * on the same display, in page view, line view, per track kind and per multitrack row. The file
 * then checks that AllerA moves the cursor and clears the selection. Last, it checks the status
 * texts MajBarreEtat builds for the cursor's measure.
 */
#include <gtest/gtest.h>

#include "LayoutSongs.h"

namespace tablo {
namespace {

using test::Disposer;
using test::Noires;
using test::Poser;

// One expected click result; most cases stop before the two trailing flags, which then stay false.
struct CasClic {
    const char* quoi;
    int x, y;
    int mesure, accord;
    bool portee;
    int corde;   // the string, or the staff position q
    int curseur; // the cursor's Corde
    bool apresFin = false;
    bool auDessus = false;
};

// The case's label tags every failure, and the case's portee decides whether corde is compared
// with PositionPortee or with Corde.
void Verifier(const CibleClic& c, const CasClic& e) {
    EXPECT_TRUE(c.Valide) << e.quoi;
    EXPECT_EQ(c.Mesure, e.mesure) << e.quoi;
    EXPECT_EQ(c.Accord, e.accord) << e.quoi;
    EXPECT_EQ(c.SurPortee, e.portee) << e.quoi;
    EXPECT_EQ(e.portee ? c.PositionPortee : c.Corde, e.corde) << e.quoi;
    EXPECT_EQ(c.CordeCurseur, e.curseur) << e.quoi;
    EXPECT_EQ(c.ApresFin, e.apresFin) << e.quoi;
    EXPECT_EQ(c.AuDessusTablature, e.auDessus) << e.quoi;
}

TEST(Clic, PageViewSingleTrack) {
    // Measures 1-3 on the first system (measure 2 from 150 to 275, beats at 188, 214, 239, 264),
    // measure 4 alone below. Strings at 70 + 10 (i - 1); standard staff from 210 to 238.
    const CasClic cas[] = {
        {"equally near two beats: the left one", 201, 75, 2, 1, false, 1, 1},
        {"string halfway: 0.5 rounds to 0", 201, 75, 2, 1, false, 1, 1},
        {"string halfway: 1.5 rounds to 2", 202, 85, 2, 2, false, 3, 3},
        {"string halfway: 2.5 rounds to 2", 239, 95, 2, 3, false, 3, 3},
        {"below the last string", 264, 125, 2, 4, false, 6, 6},
        {"well above the tablature", 264, 40, 2, 4, false, 1, 1, false, true},
        {"just above the first string", 264, 60, 2, 4, false, 1, 1},
        {"47 pixels above the staff: position 51", 264, 163, 2, 4, true, 51, -51},
        {"48 pixels above the staff: the tablature", 264, 162, 2, 4, false, 6, 6},
        {"bottom staff line", 264, 238, 2, 4, true, 30, -30},
        {"low clicks select position 21", 264, 280, 2, 4, true, 21, -21},
        {"shared bar line: the first measure", 165, 75, 1, 4, false, 1, 1},
        {"right of the last measure", 300, 290, 4, 4, false, 1, 1, true, true},
        {"below every system", 100, 900, 4, 4, true, 21, -21, true, false},
    };
    // In treble clef a staff click's cursor string is the negated position: 30 gives -30.
    const cPartition s = Noires(4);
    const cAffichage a = Disposer(s, 430);
    // Strings sit at 70 + 10 (i - 1), so y 75 is (75 - 70) / 10 = 0.5 and rounds to string 1. y 85
    // gives 1.5, which rounds to 2, so string 3. y 95 gives 2.5, which also rounds to 2, so string
    // 3 again: halves go to even.
    for (const CasClic& c : cas) Verifier(a.CliquerPartition(c.x, c.y), c);
}

// The click at (264, 40) reports AuDessusTablature in the page-view table, but not while
// LectureEnCours is set.
TEST(Clic, AboveTheTablatureIsNotReportedWhilePlaying) {
    const cPartition s = Noires(4);
    cAffichage a = Disposer(s, 430);
    a.LectureEnCours = true;
    Verifier(a.CliquerPartition(264, 40), {"playing", 264, 40, 2, 4, false, 1, 1});
}

TEST(Clic, TrackKindsAndStaff) {
    struct Cas {
        const char* quoi;
        bool batterie;
        int grave;
        bool standard;
        CasClic attendu;
    } cas[] = {
        {"bass clef", false, 28, true, {"", 264, 238, 2, 4, true, 30, 12 - 30}},
        {"treble clef", false, 40, true, {"", 264, 238, 2, 4, true, 30, -30}},
        {"drums: always the tablature", true, 28, true, {"", 264, 238, 2, 4, false, 6, 6}},
        {"no standard staff", false, 40, false, {"", 264, 100, 2, 4, false, 4, 4}},
    };
    for (const Cas& c : cas) {
        cPartition s = Noires(4);
        s.Piste(1)->Batterie = c.batterie;
        // The lowest string's tuning picks the clef: 28 shifts the cursor string by 12, so
        // position 30 gives 12 - 30 = -18, while 40 gives -30.
        s.Piste(1)->Accordage[6] = c.grave;
        cAffichage a(s, {});
        // Set before TailleZone and PisteModifiee so the layout they build already has the flag;
        // Disposer would lay out first.
        a.NotationStandard = c.standard;
        a.TailleZone(430, 600);
        a.PisteModifiee(1);
        CasClic e = c.attendu;
        // The inner cases leave their label empty, so the outer one is copied in.
        e.quoi = c.quoi;
        Verifier(a.CliquerPartition(e.x, e.y), e);
    }
}

// Track 2 is hidden, so each system stacks the staves of tracks 1 and 3, each 280 high. The
// vertical bar scrolls by whole staves: at position 2, y 290 falls in staff 3, the second staff of
// the second system, which is track 3 and measure 4.
TEST(Clic, MultitrackPicksTheVisibleTrackOfTheRow) {
    cPartition s = Noires(4, 3);
    s.Piste(2)->Visible = false;
    cAffichage a = Disposer(s, 430, 600, {}, true, true);
    struct Cas {
        int x, y, position;
        int piste, mesure;
    } cas[] = {
        {100, 10, 0, 1, 1},
        {100, 300, 0, 3, 1},  // second staff of the first system
        {100, 600, 0, 1, 4},  // first staff of the second system
        {100, 10, 1, 3, 1},   // scrolled by one staff
        {100, 290, 2, 3, 4},  // second staff of the second system
    };
    for (const Cas& c : cas) {
        a.BarreV.Position = c.position;
        const CibleClic r = a.CliquerPartition(c.x, c.y);
        EXPECT_EQ(r.Piste, c.piste) << c.y << " at " << c.position;
        EXPECT_EQ(r.Mesure, c.mesure) << c.y << " at " << c.position;
    }
}

TEST(Clic, LineViewCountsTheHorizontalPosition) {
    const cPartition s = Noires(4);
    cAffichage a = Disposer(s, 430, 600, {}, false);
    a.BarreH.Position = 100;
    // With 100 scrolled, x 111 is 211 in the line, which is 15 + 148 + 23 + 25, measure 2's second
    // beat.
    Verifier(a.CliquerPartition(111, 85), {"", 111, 85, 2, 2, false, 3, 3});
    a.BarreH.Position = 112;  // the line ends at 517 - 112 + 15 = 420
    // A click past the line's end reports the last measure and beat, with ApresFin set.
    Verifier(a.CliquerPartition(429, 85), {"past the line's end", 429, 85, 4, 4, false, 3, 3, true});
}

TEST(Clic, MovesTheCursorAndClearsTheSelection) {
    cPartition s = Noires(4);
    cAffichage a = Disposer(s, 430);
    a.Affiche();
    s.Selection.Debut = {1, 1};
    s.Selection.Fin = {1, 3};
    a.AllerA(s, a.CliquerPartition(202, 85));
    EXPECT_EQ(s.Curseur, (PositionCurseur{2, 1, 2, 3}));
    EXPECT_FALSE(s.Selection.Active());
    a.AllerA(s, a.CliquerPartition(264, 238));
    // A staff click stores the negated staff position as the cursor string.
    EXPECT_EQ(s.Curseur, (PositionCurseur{2, 1, 4, -30}));
}

// Measure 3 holds 1440 ticks, which is 3.000 quarters of 480. Measure 4 holds 2080, which is
// 4.333, over the 4.000 of the measure. Measure 5 keeps its four quarters. The numbers are padded
// to three digits.
TEST(BarreEtat, MeasureNumbersLengthsAndState) {
    cPartition s = Noires(12);
    Poser(s, 3, 1, {480, 480, 480});
    Poser(s, 4, 1, {480, 480, 480, 480, 160});
    // Totals are computed again after Poser changed the beats; measure 5 is left unedited as the
    // full case.
    s.CalculerDureeTotale(3, 1);
    s.CalculerDureeTotale(4, 1);
    s.CalculerDureeTotale(5, 1);
    const cAffichage a = Disposer(s, 430);
    struct Cas {
        int mesure;
        const char* mesures;
        const char* durees;
        const char* cle;
    } cas[] = {
        {3, "003 : 012", "3.000 : 4.000", "Gene-MesureIncomplete"},
        {4, "004 : 012", "4.333 : 4.000", "Gene-MesureDepassee"},
        {5, "005 : 012", "4.000 : 4.000", "Gene-MesureComplete"},
    };
    for (const Cas& c : cas) {
        s.AllerMesure(c.mesure);
        const TextesEtat t = a.MajBarreEtat();
        EXPECT_EQ(t.Mesures, c.mesures);
        EXPECT_EQ(t.Durees, c.durees);
        EXPECT_EQ(t.Cle, c.cle);
    }
}

}  // namespace
}  // namespace tablo

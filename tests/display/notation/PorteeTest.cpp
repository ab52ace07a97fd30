/*
 * Renders single cells of small test songs onto a RecordingCanvas and checks the standard-notation
 * staff from the recorded calls: the clef, key-signature signs, note heads, stems, ledger lines
 * and the cursor box, with their coordinates. Dessiner lays a song out, computes MetriquesPortee
 * from the same layout parameters and draws one cell. The tests then turn expected staff positions
 * into pixels through YPosition and PositionPortee, so expected and drawn values share one origin.
 * Symbols are told apart by their one-character text code and, for key-signature signs, by their
 * size of 19.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "display/Portee.h"
#include "display/RecordingCanvas.h"
#include "display/layout/LayoutSongs.h"
#include "display/notation/Cells.h"

namespace tablo {
namespace {

using test::Temps;
// Forwards to test::PoserTemps. Each Temps gives a duration code (0 quarter, -1 half, -2 whole, as
// the tests below use them) and the pairs of its notes, read here as string and fret.
void Poser(cPartition& s, int m, const std::vector<Temps>& temps) { test::PoserTemps(s, m, temps); }

// Keeps the layout, the canvas that recorded the drawing and the staff metrics together, so a test
// can check pixel positions against the metrics the drawing used.
struct Dessin {
    cAffichage layout;
    std::unique_ptr<RecordingCanvas> canvas;
    MetriquesPortee metriques;
};

// Draws cell (m, 1) of the song with the standard staff shown, the cursor out of the way.
Dessin Dessiner(cPartition& s, int m) {
    s.Curseur = {s.NbMesures(), 1, 1, 1};
    Dessin d{test::Disposer(s, 1200), std::make_unique<RecordingCanvas>(1200, 600), {}};
    // Computed apart from the drawing but with the same layout parameters and the track's own
    // string count. The clef test reads YPortee from it and the note tests read YBaseNotation.
    d.metriques = CalculerMetriques(d.layout.Parametres(), true, s.Piste(1)->NbCordes);
    cDessinPartition dessin(s, d.layout);
    // Only this one cell is drawn, so every symbol count below belongs to measure m of track 1.
    dessin.DessinerMesure(*d.canvas, m, 1, 0);
    return d;
}

// Collects the symbol calls whose whole text is the single character code; texts of more than one
// character are never matched.
std::vector<CanvasCall> Symboles(const RecordingCanvas& c, char code) {
    std::vector<CanvasCall> out;
    for (const CanvasCall& k : c.callsOf(CanvasOp::Symbols))
        if (k.text == std::string(1, code)) out.push_back(k);
    return out;
}

struct CasCle {
    const char* nom;
    // Written into Accordage[6], the tuning of string 6, which decides between the treble and the
    // bass clef.
    int accordageGrave;
    // When true the track gets the drum clef whatever its tuning, as the drums case with a tuning
    // of 28 shows.
    bool batterie;
    char cle;
    int ligne;  // staff line it sits on, from the top (0)
};

class CleTest : public ::testing::TestWithParam<CasCle> {};

TEST_P(CleTest, TheTrackRangeChoosesTheClef) {
    const CasCle& k = GetParam();
    cPartition s = test::Grille(2, 1);
    s.Piste(1)->Accordage[6] = k.accordageGrave;
    s.Piste(1)->Batterie = k.batterie;
    Poser(s, 1, {{0, {{1, 0}}}});
    Dessin d = Dessiner(s, 1);
    const auto cles = Symboles(*d.canvas, k.cle);
    // Exactly one clef symbol, which also means measure 1 begins a system, since DebutSystemeTest
    // finds clefs only there.
    ASSERT_EQ(cles.size(), 1u) << k.nom;
    // Staff lines are taken as 7 pixels apart from YPortee: the treble clef sits at YPortee + 21,
    // the bass clef at YPortee + 7 and the drum clef at YPortee + 14.
    EXPECT_EQ(cles[0].points[0].y, d.metriques.YPortee + 7 * k.ligne) << k.nom;
}

// The two middle cases pin the boundary: a lowest string tuned 35 still gets the treble clef ':',
// and 34 already gets the bass clef ';'. Drums get ']' although their tuning of 28 alone would
// give the bass clef.
INSTANTIATE_TEST_SUITE_P(Pistes, CleTest,
                         ::testing::Values(CasCle{"guitar", 40, false, ':', 3}, CasCle{"bass", 28, false, ';', 1},
                                           CasCle{"lowest treble tuning", 35, false, ':', 3},
                                           CasCle{"highest bass tuning", 34, false, ';', 1},
                                           CasCle{"drums", 28, true, ']', 2}));

// The bass string is tuned 28 and played at fret 12, which is the 40 used for the guitar elsewhere
// in this file. Both heads therefore stand for one sounding E2, yet they land 12 staff positions
// apart: 23 on the treble staff and 35 on the bass staff.
TEST(Portee, ABassWritesItsNotesTwelveStepsLower) {
    cPartition guitare = test::Grille(1, 1);
    Poser(guitare, 1, {{0, {{6, 0}}}});  // E2 sounding
    cPartition basse = test::Grille(1, 1);
    basse.Piste(1)->Accordage[6] = 28;
    Poser(basse, 1, {{0, {{6, 12}}}});  // the same E2 on a bass-tuned string
    Dessin g = Dessiner(guitare, 1);
    Dessin b = Dessiner(basse, 1);
    const auto tg = Symboles(*g.canvas, 'B');
    const auto tb = Symboles(*b.canvas, 'B');
    ASSERT_EQ(tg.size(), 1u);
    ASSERT_EQ(tb.size(), 1u);
    EXPECT_EQ(tg[0].points[0].y, YPosition(g.metriques.YBaseNotation, 30 - 7));  // an octave below the bottom line
    EXPECT_EQ(tb[0].points[0].y, YPosition(b.metriques.YBaseNotation, 30 - 7 + 12));
}

// Holds one key change, from measure 1 (avant) to measure 2 (apres), and the signs that measure 2
// must draw, in drawing order.
struct CasArmure {
    const char* nom;
    // Positive values count sharps and negative values count flats, as the case names read them.
    int avant;
    int apres;
    std::vector<std::pair<char, int>> signes;  // sign and the position it stands on
};

class ArmureTest : public ::testing::TestWithParam<CasArmure> {};

TEST_P(ArmureTest, AKeyChangeCancelsTheSignsItDrops) {
    const CasArmure& k = GetParam();
    cPartition s = test::Grille(2, 1);
    s.Mesure(1)->Tonalite = static_cast<std::int8_t>(k.avant);
    s.Mesure(2)->Tonalite = static_cast<std::int8_t>(k.apres);
    // One whole-length beat with no notes, so the only size-19 symbols left are the key-change
    // signs; the no-change case confirms that the beat itself adds none.
    Poser(s, 2, {{-2, {}}});
    Dessin d = Dessiner(s, 2);
    std::vector<std::pair<char, int>> signes;
    // Symbols drawn at size 19 are taken as key-signature signs. Drawing order is kept because
    // EXPECT_EQ compares the two sequences element by element.
    for (const CanvasCall& c : d.canvas->callsOf(CanvasOp::Symbols))
        if (c.size == 19) signes.push_back({c.text[0], c.points[0].y});
    std::vector<std::pair<char, int>> attendus;
    for (auto [signe, position] : k.signes) attendus.push_back({signe, YPosition(d.metriques.YBaseNotation, position)});
    EXPECT_EQ(signes, attendus) << k.nom;
}

// 'D', 'E' and 'F' are the sharp, the flat and the cancelling sign, as these cases use them. In
// "three sharps to one" the kept sharp comes first at 38, then the two dropped sharps are
// cancelled at 35 and 39. Going from sharps to flats draws only the new flat, with no cancels.
INSTANTIATE_TEST_SUITE_P(
    Changements, ArmureTest,
    ::testing::Values(CasArmure{"two sharps to C", 2, 0, {{'F', 38}, {'F', 35}}},
                      CasArmure{"three flats to C", -3, 0, {{'F', 34}, {'F', 37}, {'F', 33}}},
                      CasArmure{"three sharps to one", 3, 1, {{'D', 38}, {'F', 35}, {'F', 39}}},
                      CasArmure{"C to two flats", 0, -2, {{'E', 34}, {'E', 37}}},
                      CasArmure{"sharps to flats: only the new signs", 3, -1, {{'E', 34}}},
                      CasArmure{"no change draws nothing", 2, 2, {}}));

// Every system starts with the clef and the key signature; a fretted track's treble clef carries
// a small 8 (it sounds an octave lower than written), a bass clef or a drum clef none.
struct CasDebutSysteme {
    const char* nom;
    int accordageGrave;
    bool batterie;
    char cle;
    // Tells whether an '8' must come with the clef; only the guitar case sets it.
    bool huit;
    int signes;  // key signature signs drawn
};

class DebutSystemeTest : public ::testing::TestWithParam<CasDebutSysteme> {};

TEST_P(DebutSystemeTest, ClefAndKeyStartEverySystem) {
    const CasDebutSysteme& k = GetParam();
    // Twelve measures of four quarters each, laid out with 500 where Dessiner uses 1200, so the
    // song breaks into several systems. The test requires at least three system starts.
    cPartition s = test::Grille(12, 1);
    s.Piste(1)->Accordage[6] = k.accordageGrave;
    s.Piste(1)->Batterie = k.batterie;
    for (int m = 1; m <= 12; ++m) {
        // Every measure has the same key, so no measure draws a key change, and sharps can come
        // only from system starts.
        s.Mesure(m)->Tonalite = 2;
        Poser(s, m, {{0, {{1, 0}}}, {0, {{1, 0}}}, {0, {{1, 0}}}, {0, {{1, 0}}}});
    }
    s.Curseur = {12, 1, 1, 1};
    const cAffichage a = test::Disposer(s, 500);
    int debuts = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(std::string(k.nom) + " measure " + std::to_string(m));
        RecordingCanvas canvas(1200, 600);
        cDessinPartition(s, a).DessinerMesure(canvas, m, 1, 0);
        // DebutDeSysteme decides what each cell must show: at a system start the clef, the '8'
        // where due and two sharps; elsewhere none of them.
        const bool debut = a.DebutDeSysteme(m);
        debuts += debut;
        EXPECT_EQ(Symboles(canvas, k.cle).size(), debut ? 1u : 0u);
        const auto huits = Symboles(canvas, '8');
        EXPECT_EQ(huits.size(), debut && k.huit ? 1u : 0u);
        int signes = 0;
        // Counts only sharps drawn at size 19. The key of 2 gives two on fretted staves and none
        // on a drum staff.
        for (const CanvasCall& c : canvas.callsOf(CanvasOp::Symbols)) signes += c.size == 19 && c.text == "D";
        EXPECT_EQ(signes, debut ? k.signes : 0);
        if (!huits.empty()) {
            const CanvasCall cle = Symboles(canvas, k.cle).at(0);
            // Six is passed as the string count where Dessiner reads NbCordes, so YPorteeBas
            // matches a six-string staff.
            const MetriquesPortee metriques = CalculerMetriques(a.Parametres(), true, 6);
            EXPECT_GT(huits[0].points[0].y, metriques.YPorteeBas) << "under the staff";
            EXPECT_GT(huits[0].points[0].x, cle.points[0].x) << "centred under the clef";
            EXPECT_LT(huits[0].size, 19) << "small";
        }
    }
    EXPECT_GE(debuts, 3);
}

INSTANTIATE_TEST_SUITE_P(Pistes, DebutSystemeTest,
                         ::testing::Values(CasDebutSysteme{"guitar", 40, false, ':', true, 2},
                                           CasDebutSysteme{"bass", 28, false, ';', false, 2},
                                           CasDebutSysteme{"drums", 28, true, ']', false, 0}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The stems of a cell: filled one-pixel columns in the rhythm colour below the tablature.
std::vector<Rect> Hampes(const Dessin& d) {
    std::vector<Rect> out;
    // A stem here is a fill exactly one pixel wide and more than 10 pixels tall, whose top lies
    // less than 60 pixels above YPortee; every other fill is left out.
    for (const CanvasCall& c : d.canvas->callsOf(CanvasOp::FillRect))
        if (c.rect.right - c.rect.left == 1 && c.rect.top > d.metriques.YPortee - 60 && c.rect.bottom - c.rect.top > 10)
            out.push_back(c.rect);
    return out;
}

TEST(Portee, StemsStandAtTheirBeatAndWholeNotesHaveNone) {
    cPartition s = test::Grille(2, 1);
    // Measure 1 holds quarter, quarter, half, which is three stemmed beats. Measure 2 holds one
    // whole-note chord, which must get no stem.
    Poser(s, 1, {{0, {{2, 1}}}, {0, {{2, 3}}}, {-1, {{1, 0}}}});
    Poser(s, 2, {{-2, {{1, 0}, {2, 1}}}});
    Dessin d = Dessiner(s, 1);
    const auto hampes = Hampes(d);
    ASSERT_EQ(hampes.size(), 3u);
    // Each stem's left edge is its beat's x from the layout, in beat order.
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(hampes[static_cast<size_t>(a - 1)].left, d.layout.XAccord(1, 1, a)) << a;
    // Up stems end 22 pixels above the highest note of their group.
    EXPECT_EQ(hampes[0].top, YPosition(d.metriques.YBaseNotation, PositionPortee(60, 0)) - 22);
    EXPECT_TRUE(Hampes(Dessiner(s, 2)).empty());
}

TEST(Portee, AHeldUpperNoteTurnsTheMainStemDownAndGetsItsOwn) {
    cPartition s = test::Grille(1, 1);
    // Beat 1 holds open string 1 and string 4 at fret 2. Its first note is then given its own
    // half-note length, so it is held across beat 2 while the rest of beat 1 stays a quarter.
    Poser(s, 1, {{0, {{1, 0}, {4, 2}}}, {0, {{4, 4}}}, {-1, {{4, 2}}}});
    cNote& tenue = *s.EditerCellule(1, 1)->Accord(1)->Note(1);
    // DureeIndependante lets this note keep a length other than its beat's. CalculerDuree then
    // derives that length from the Duree of -1.
    tenue.DureeIndependante = true;
    tenue.Duree = -1;
    tenue.CalculerDuree();
    Dessin d = Dessiner(s, 1);
    const int yBase = d.metriques.YBaseNotation;
    const int x = d.layout.XAccord(1, 1, 1);
    // 64 and 52 are the pitches this test gives to the held note and to the string-4 note of beat
    // 1.
    const int yTenue = YPosition(yBase, PositionPortee(64, 0));
    const auto hampes = Hampes(d);
    // The main voice's stem, down at x - 6 from below its head...
    const auto principale = std::find_if(hampes.begin(), hampes.end(), [&](const Rect& r) { return r.left == x - 6; });
    ASSERT_NE(principale, hampes.end());
    // The down stem stands 6 pixels left of the beat's x, and its top is 4 pixels below the head
    // it hangs from.
    EXPECT_EQ(principale->top, YPosition(yBase, PositionPortee(52, 0)) + 4);
    // ... and the held note's own, up from its head.
    const auto propre = std::find_if(hampes.begin(), hampes.end(), [&](const Rect& r) { return r.left == x && r.bottom == yTenue + 2; });
    ASSERT_NE(propre, hampes.end());
    // The held note's own up stem runs from 2 pixels below its head to 23 pixels above it.
    EXPECT_EQ(propre->top, yTenue - 23);
    // The held note has a half-note head.
    const auto demi = Symboles(*d.canvas, 'A');
    // Two half-note heads are expected: the held note and the half note of beat 3.
    ASSERT_EQ(demi.size(), 2u);
}

TEST(Portee, AccidentalAndLedgerLinesOfALowNote) {
    cPartition s = test::Grille(1, 1);
    Poser(s, 1, {{0, {{6, 1}}}});  // F2 sounding: written F3, two ledger lines below the staff
    Dessin d = Dessiner(s, 1);
    const int x = d.layout.XAccord(1, 1, 1);
    std::vector<int> lignes;
    // Only lines running exactly from x - 9 to x + 4 are taken, the ledger-line extent for this
    // quarter head.
    for (const CanvasCall& c : d.canvas->callsOf(CanvasOp::Line))
        if (c.points[0].x == x - 9 && c.points[1].x == x + 4) lignes.push_back(c.points[0].y);
    const int yBase = d.metriques.YBaseNotation;
    // Three lines are expected, at positions 24, 26 and 28; the sharp drawn below shows that the
    // head sits on 24.
    EXPECT_EQ(lignes, (std::vector<int>{YPosition(yBase, 24), YPosition(yBase, 26), YPosition(yBase, 28)}));
    // The natural note gets no 'D'. Fret 2 below brings one sharp, at the head's position.
    EXPECT_TRUE(Symboles(*d.canvas, 'D').empty());
    Poser(s, 1, {{0, {{6, 2}}}});  // F sharp
    Dessin diese = Dessiner(s, 1);
    const auto signes = Symboles(*diese.canvas, 'D');
    ASSERT_EQ(signes.size(), 1u);
    EXPECT_EQ(signes[0].points[0].y, YPosition(yBase, 24));
    EXPECT_LT(signes[0].points[0].x, x - 7);  // left of the head
}

// An open E chord of whole notes keeps its three ledger lines below the staff: each reaches past
// the heads on both sides, so that no head hides it. Quarter notes keep their short lines.
TEST(Portee, WholeNoteChordsKeepTheirLedgerLinesVisible) {
    // The same chord is drawn twice, as whole notes (-2) and as quarters (0), because only the
    // whole-note lines must clear the heads on both sides.
    for (const int duree : {-2, 0}) {
        SCOPED_TRACE(duree == -2 ? "whole notes" : "quarter notes");
        cPartition s = test::Grille(1, 1);
        Poser(s, 1, {{duree, {{6, 0}, {5, 2}, {4, 2}, {3, 1}, {2, 0}, {1, 0}}}});
        Dessin d = Dessiner(s, 1);
        const int x = d.layout.XAccord(1, 1, 1);
        const int yBase = d.metriques.YBaseNotation;
        const char code = duree == -2 ? '=' : 'B';
        const auto tetes = Symboles(*d.canvas, code);
        ASSERT_EQ(tetes.size(), 6u);
        int gaucheTetes = INT_MAX, droiteTetes = INT_MIN;
        // The head width is read from the canvas at size 21. Each head's right edge is its x plus
        // this width.
        const int largeur = d.canvas->symbolSize(std::string(1, code), 21).width;
        for (const CanvasCall& t : tetes) {
            gaucheTetes = std::min(gaucheTetes, t.points[0].x);
            droiteTetes = std::max(droiteTetes, t.points[0].x + largeur);
        }
        std::vector<int> lignes;
        for (const CanvasCall& c : d.canvas->callsOf(CanvasOp::Line)) {
            // Keeps horizontal lines below the staff's bottom edge that cross the beat's x.
            if (c.points[0].y != c.points[1].y || c.points[0].y <= d.metriques.YPorteeBas) continue;
            if (c.points[0].x > x || c.points[1].x < x) continue;
            lignes.push_back(c.points[0].y);
            EXPECT_LT(c.points[0].x, gaucheTetes) << "starts left of the heads";
            // Whole-note lines must pass every head's right edge; quarter-note lines may stop up
            // to 4 pixels short of it.
            EXPECT_GT(c.points[1].x, droiteTetes - (duree == -2 ? 0 : 4)) << "ends right of the heads";
        }
        EXPECT_EQ(lignes, (std::vector<int>{YPosition(yBase, 24), YPosition(yBase, 26), YPosition(yBase, 28)}));
    }
}

TEST(Portee, DrumsDrawTheirKeysHeadsOnTheirLines) {
    cPartition s = test::Grille(1, 1);
    cPiste& t = *s.Piste(1);
    t.Batterie = true;
    // With every string tuned 0, each fret value is the drum key itself.
    for (int c = 1; c <= 6; ++c) t.Accordage[c] = 0;
    Poser(s, 1, {{0, {{1, 42}, {5, 38}, {6, 36}}}, {0, {{1, 46}}}, {0, {{1, 49}}}, {0, {{2, 60}}}});
    // Beat 2's note gets VarianteBatterie 8, and the head expected for it is 'b'.
    s.EditerCellule(1, 1)->Accord(2)->Note(1)->VarianteBatterie = 8;
    Dessin d = Dessiner(s, 1);
    const int yBase = d.metriques.YBaseNotation;
    struct Attendu {
        char tete;
        int position;
    };
    // Expected head and staff position for each key, in beat order: 42 '^' on 39, 38 'B' on 34, 36
    // 'B' on 29, 46 'b' on 39, 49 '_' on 39, and 60 '.' on 34.
    for (const Attendu& k : {Attendu{'^', 39}, Attendu{'B', 34}, Attendu{'B', 29}, Attendu{'b', 39}, Attendu{'_', 39},
                             Attendu{'.', 34}}) {
        const auto tetes = Symboles(*d.canvas, k.tete);
        const bool trouve = std::any_of(tetes.begin(), tetes.end(), [&](const CanvasCall& c) {
            return c.points[0].y == YPosition(yBase, k.position);
        });
        EXPECT_TRUE(trouve) << k.tete << " at " << k.position;
    }
    // No key signature or accidental on a drum staff, and the percussion clef.
    for (char signe : {'D', 'E', 'F'}) EXPECT_TRUE(Symboles(*d.canvas, signe).empty());
    EXPECT_EQ(Symboles(*d.canvas, ']').size(), 1u);
}

TEST(Portee, TheStaffCursorBoxesItsPosition) {
    cPartition s = test::Grille(1, 1);
    Poser(s, 1, {{0, {{1, 0}}}});
    // A negative fourth field puts the cursor on a staff position; here y is derived from position
    // 40.
    s.Curseur = {1, 1, 1, -40};
    cAffichage a = test::Disposer(s, 1200);
    RecordingCanvas canvas(1200, 600);
    cDessinPartition dessin(s, a);
    dessin.DessinerMesure(canvas, 1, 1, 0);
    const MetriquesPortee m = CalculerMetriques(a.Parametres(), true, 6);
    const int x = a.XAccord(1, 1, 1);
    const int y = YPosition(m.YBaseNotation, 40);
    bool boite = false;
    // The box spans x - 8 to x + 3 across and y - 2 to y + 4 down, and it must be drawn in Jaune.
    for (const CanvasCall& c : canvas.callsOf(CanvasOp::Rectangle))
        boite |= c.rect == Rect{x - 8, y - 2, x + 3, y + 4} && c.colour == Jaune;
    EXPECT_TRUE(boite);
    // The position above the staff gets its ledger line.
    bool ligne = false;
    // Position 40 lies above the staff, so a ledger line starting at x - 9 is drawn on its y.
    for (const CanvasCall& c : canvas.callsOf(CanvasOp::Line)) ligne |= c.points[0] == Point{x - 9, y};
    EXPECT_TRUE(ligne);
}

}  // namespace
}  // namespace tablo

/*
 * Checks how one measure of tablature is drawn: each test builds a small one-track song with
 * Chanson and Remplir, lays it out with Disposer, draws a single measure through cDessinTablature
 * onto a RecordingCanvas, and compares the recorded calls with positions taken from the layout
 * (XAccord, CalculerMetriques). The cases cover fret labels, tie arcs within a line and across a
 * line break, bar lines and repeats, beat text, time signatures, tuplets, the bad-bar colour,
 * stems, rests and mix tables. DessinerArcLiaison is also checked on its own. Strings lie 10
 * pixels apart below YPremiereCorde, and rhythm marks hang from YRythme1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "display/RecordingCanvas.h"
#include "display/Tablature.h"
#include "display/layout/LayoutSongs.h"
#include "model/edit/DurationTools.h"

namespace tablo {
namespace {

using test::Disposer;
using test::Grille;

// Fills a cell with beats of the given duration codes, each with six empty note slots.
void Remplir(cPartition& s, int m, const std::vector<int>& durees, int triolet = 1) {
    // Only track 1 is filled; every song in these tests has a single track.
    cMesurePiste& cell = *s.EditerCellule(m, 1);
    cell.SupprimerAccords();
    for (size_t i = 0; i < durees.size(); ++i) {
        // Each beat is inserted after the i beats already there, so the beats keep the given
        // order.
        cAccord& b = *cell.InsererAccordApres(static_cast<int>(i));
        b.Etat = AccordNotes;
        b.Duree = static_cast<std::int8_t>(durees[i]);
        b.Triolet = triolet;
        // Called after both Duree and Triolet are set, since the beat's length depends on both.
        b.CalculerDuree();
        for (int c = 0; c < 6; ++c) b.InsererNoteApres(c);
    }
    // Recomputes the cell's total once its beats change; the bad-bar colour and the Complete flag
    // depend on it.
    s.CalculerDureeTotale(m, 1);
}

// Beats are counted from 1: Accord(1) is the first beat Remplir inserts.
cNote& Note(cPartition& s, int m, int a, int corde) { return *s.EditerCellule(m, 1)->Accord(a)->Note(corde); }

// Two measures of four quarters, the cursor parked in measure 2.
cPartition Chanson() {
    cPartition s = Grille(2, 1);
    Remplir(s, 1, {0, 0, 0, 0});
    Remplir(s, 2, {0, 0, 0, 0});
    // The first member is the measure; a cursor inside the drawn measure changes its bad-bar
    // colour (see CouleurTest), so measure 1 is kept clear of it.
    s.Curseur = {2, 1, 4, 6};
    return s;
}

std::vector<CanvasCall> Textes(const RecordingCanvas& c) { return c.callsOf(CanvasOp::Text); }

struct CasEtiquette {
    std::int8_t genre;
    int frette;
    bool fantome;
    bool precedente;  // a normal note on the same string one beat earlier
    const char* texte; // "" when nothing is written
    bool gras;
};

class EtiquetteTest : public ::testing::TestWithParam<CasEtiquette> {};

TEST_P(EtiquetteTest, FretLabelSitsOnItsStringAtTheBeat) {
    const CasEtiquette& k = GetParam();
    cPartition s = Chanson();
    // The earlier note sits on beat 1 of the same string, with fret 7.
    if (k.precedente) {
        Note(s, 1, 1, 3).Genre = NoteNormale;
        Note(s, 1, 1, 3).Frette = 7;
    }
    // The label under test is on string 3 of beat 2 in measure 1.
    cNote& n = Note(s, 1, 2, 3);
    n.Genre = k.genre;
    n.Frette = static_cast<std::int8_t>(k.frette);
    n.Sugeree = k.fantome;
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature d(s, a);
    d.DessinerMesure(canvas, 1, 1, 0);

    // String 3 lies two 10-pixel gaps below the first string.
    const int x = a.XAccord(1, 1, 2);
    const int y = CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YPremiereCorde + 2 * 10;
    std::vector<CanvasCall> ici;
    // The texts 7 (the earlier note's fret) and 1 are dropped, leaving only the label under test.
    for (const CanvasCall& t : Textes(canvas))
        if (t.text != "7" && t.text != "1") ici.push_back(t);
    // An empty expected text means the note writes nothing at all.
    if (std::string(k.texte).empty()) {
        EXPECT_TRUE(ici.empty());
        return;
    }
    ASSERT_EQ(ici.size(), 1u);
    const Size w = canvas.textSize(k.texte);
    EXPECT_EQ(ici[0].text, k.texte);
    // The label is centred on the beat's x and the string's y, then moved one pixel down: left = x
    // − width / 2, top = y − height / 2 + 1.
    EXPECT_EQ(ici[0].points[0], (Point{x - w.width / 2, y - w.height / 2 + 1}));
    EXPECT_EQ(ici[0].colour, static_cast<Colour>(a.Parametres().FontNotes.Col));
    EXPECT_EQ(ici[0].font.bold, k.gras);
}

// A tie after a normal note on its string writes nothing, since the arc shows it; a tie with
// nothing before it writes L. A ghost note gets parentheses and is not bold.
INSTANTIATE_TEST_SUITE_P(Notes, EtiquetteTest,
                         ::testing::Values(CasEtiquette{NoteNormale, 12, false, false, "12", true},
                                           CasEtiquette{NoteMorte, 0, false, false, "x", true},
                                           CasEtiquette{NoteNormale, 5, true, false, "(5)", false},
                                           CasEtiquette{NoteLiee, 0, false, true, "", false},
                                           CasEtiquette{NoteLiee, 0, false, false, "L", false}));

TEST(Tablature, TiedNoteDrawsAnArcUnderItsString) {
    cPartition s = Chanson();
    Note(s, 1, 1, 3).Genre = NoteNormale;
    Note(s, 1, 2, 3).Genre = NoteLiee;
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature d(s, a);
    d.DessinerMesure(canvas, 1, 1, 0);
    // y is string 3: the first string plus two gaps.
    const int y = CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YPremiereCorde + 20;
    const auto pixels = canvas.callsOf(CanvasOp::Pixel);
    ASSERT_FALSE(pixels.empty());
    // The arc starts 5 below the string, sinks to 8 as in ArcTest, and ends one column left of the
    // tied beat.
    EXPECT_EQ(pixels.front().points[0].y, y + 5);
    EXPECT_EQ(pixels.back().points[0].x, a.XAccord(1, 1, 2) - 1);
    const auto bas = std::max_element(pixels.begin(), pixels.end(),
                                      [](const CanvasCall& p, const CanvasCall& q) { return p.points[0].y < q.points[0].y; });
    EXPECT_EQ(bas->points[0].y, y + 8);
}

// A tie that holds a note over a line break comes in from the left, not from the other line.
TEST(Tablature, TieFromThePreviousSystemStartsAtTheBarLine) {
    cPartition s = Chanson();
    Note(s, 1, 4, 3).Genre = NoteNormale;
    Note(s, 2, 1, 3).Genre = NoteLiee;
    // 260 pixels are too narrow for both measures on one line, which the assertion checks.
    cAffichage a = Disposer(s, 260);
    ASSERT_NE(a.Mesure(1).Ligne, a.Mesure(2).Ligne);
    RecordingCanvas canvas;
    cDessinTablature d(s, a);
    d.DessinerMesure(canvas, 2, 1, 0);
    const auto pixels = canvas.callsOf(CanvasOp::Pixel);
    ASSERT_FALSE(pixels.empty());
    // The bar line's x is the left margin plus the measure's rounded position.
    const int barre = a.Parametres().MargeGaucheLignes + static_cast<int>(std::lround(a.Mesure(2).PosX));
    const int x = a.XAccord(2, 1, 1);
    // The arc covers at most 14 columns before the note and starts no closer than 2 pixels right
    // of the bar line.
    EXPECT_EQ(pixels.front().points[0].x, std::max(barre + 2, x - 14));
    EXPECT_EQ(pixels.back().points[0].x, x - 1);
}

struct CasArc {
    int s;
    int x;
    std::vector<int> hauteurs;  // below the string, column by column
};

class ArcTest : public ::testing::TestWithParam<CasArc> {};

TEST_P(ArcTest, TieDropsTowardsItsMiddle) {
    const CasArc& k = GetParam();
    RecordingCanvas canvas;
    // Draws from column s up to x along a string at height 100; depths are read back relative to
    // that height.
    DessinerArcLiaison(canvas, k.s, k.x, 100, 0);
    std::vector<int> h;
    for (const CanvasCall& p : canvas.callsOf(CanvasOp::Pixel)) h.push_back(p.points[0].y - 100);
    EXPECT_EQ(h, k.hauteurs);
}

// From 10 to 20 there are ten pixels, matching the ten columns 10 to 19; the depth grows by one
// per pixel to 8, holds, and comes back up symmetrically. When x is not past s, nothing is drawn.
INSTANTIATE_TEST_SUITE_P(Longueurs, ArcTest,
                         ::testing::Values(CasArc{10, 20, {5, 6, 7, 8, 8, 8, 8, 7, 6, 5}},
                                           // One pixel apart: no room to bend, and no division by zero.
                                           CasArc{10, 11, {5}}, CasArc{10, 10, {}}, CasArc{12, 10, {}}));

// The x of every filled one-pixel column taller than a dot.
std::set<int> Colonnes(const RecordingCanvas& c) {
    // One-pixel-wide fills taller than 20 are the vertical bar lines; the set keeps each column
    // once.
    std::set<int> xs;
    for (const CanvasCall& f : c.callsOf(CanvasOp::FillRect))
        if (f.rect.width() == 1 && f.rect.height() > 20) xs.insert(f.rect.left);
    return xs;
}

struct CasBarre {
    bool doubleBarre;
    int renvFin;
    std::vector<int> relatives;  // columns relative to the next measure's left line
};

class BarreTest : public ::testing::TestWithParam<CasBarre> {};

TEST_P(BarreTest, EndOfMeasureLines) {
    const CasBarre& k = GetParam();
    cPartition s = Chanson();
    s.Mesure(1)->DoubleBarre = k.doubleBarre;
    s.Mesure(1)->RenvFin = static_cast<std::int8_t>(k.renvFin);
    cAffichage a = Disposer(s, 800, 600, {}, true, false);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    // f is measure 1's left line and l is measure 2's, each the left margin plus the rounded PosX.
    const int f = a.Parametres().MargeGaucheLignes + Arrondi(a.Mesure(1).PosX);
    const int l = a.Parametres().MargeGaucheLignes + Arrondi(a.Mesure(2).PosX);
    std::set<int> attendu{f, f + 1, f + 3};  // the first cell opens with a thick and a thin line
    // Nothing is expected at l itself: drawing measure 1 alone leaves the next measure's own line
    // undrawn.
    for (int r : k.relatives) attendu.insert(l + r);
    EXPECT_EQ(Colonnes(canvas), attendu);
}

INSTANTIATE_TEST_SUITE_P(Barres, BarreTest,
                         ::testing::Values(CasBarre{false, 0, {}}, CasBarre{true, 0, {-2}},
                                           CasBarre{false, 1, {-1, -2}}));

TEST(Tablature, RepeatCountIsWrittenAboveTheEnd) {
    cPartition s = Chanson();
    s.Mesure(1)->RenvFin = 3;
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    // A repeat count of 3 is written as "3x".
    EXPECT_NE(canvas.findText("3x"), nullptr);
}

TEST(Tablature, BeatTextIsDrawnFromTheSongsCodePage) {
    // The text holds bytes in the song's code page; the canvas must receive the converted string,
    // not those raw bytes.
    cPartition s = Chanson();
    s.EditerCellule(1, 1)->Accord(1)->Texte = cTexte{"Caf\xE9"};
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    EXPECT_NE(canvas.findText("Caf\xC3\xA9"), nullptr) << "song text reaches the canvas as UTF-8";
}

struct CasSignature {
    int num;
    int den;
    bool dessinee;
};

class SignatureTest : public ::testing::TestWithParam<CasSignature> {};

TEST_P(SignatureTest, DrawnOnlyWhereItChanges) {
    const CasSignature& k = GetParam();
    cPartition s = Chanson();
    // Only measure 2's signature changes, and only measure 2 is drawn.
    s.Mesure(2)->SignNum = static_cast<std::int8_t>(k.num);
    s.Mesure(2)->SignDen = static_cast<std::int8_t>(k.den);
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 2, 1, 0);
    std::vector<std::string> codes;
    // Signature digits go through Symbols calls, numerator first and then denominator, as decimal
    // text, so 12/8 gives "12" and "8".
    for (const CanvasCall& c : canvas.callsOf(CanvasOp::Symbols)) codes.push_back(c.text);
    // 4/4 expects nothing, as it is no change from measure 1.
    if (!k.dessinee) {
        EXPECT_TRUE(codes.empty());
        return;
    }
    EXPECT_EQ(codes, (std::vector<std::string>{std::to_string(k.num), std::to_string(k.den)}));
}

INSTANTIATE_TEST_SUITE_P(Signatures, SignatureTest,
                         ::testing::Values(CasSignature{4, 4, false}, CasSignature{3, 4, true},
                                           CasSignature{12, 8, true}));

TEST(Tablature, CompleteTripletGetsABracketAndItsNumber) {
    cPartition s = Chanson();
    // Measure 1 becomes three beats of code 1 in a triplet.
    Remplir(s, 1, {1, 1, 1}, 3);
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    // The bracket hangs from the rhythm line YRythme1; x1 and x3 are the stem columns of the first
    // and third beats, one pixel left of each beat.
    const int r1 = CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YRythme1;
    const int x1 = a.XAccord(1, 1, 1) - 1;
    const int x3 = a.XAccord(1, 1, 3) - 1;
    std::vector<std::pair<Point, Point>> crochet;
    for (const CanvasCall& l : canvas.callsOf(CanvasOp::Line))
        crochet.emplace_back(l.points[0], l.points[1]);
    // The left leg runs from r1 + 3 to r1 + 6, the bar runs along r1 + 6, and the right leg goes
    // back up to r1 + 2.
    const std::vector<std::pair<Point, Point>> attendu{
        {{x1, r1 + 3}, {x1, r1 + 6}}, {{x1, r1 + 6}, {x3, r1 + 6}}, {{x3, r1 + 6}, {x3, r1 + 2}}};
    for (const auto& segment : attendu) EXPECT_NE(std::find(crochet.begin(), crochet.end(), segment), crochet.end());
    // The bracket's number is written with a space on each side.
    EXPECT_NE(canvas.findText(" 3 "), nullptr);
}

TEST(Tablature, LoneTupletShowsItsNumberWithoutBracket) {
    cPartition s = Chanson();
    // Two triplet beats do not complete the group: there is no bracket and no spaced number, and
    // each beat writes its own 3.
    Remplir(s, 1, {1, 1}, 3);
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    EXPECT_EQ(canvas.findText(" 3 "), nullptr);
    const auto t = Textes(canvas);
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const CanvasCall& c) { return c.text == "3"; }), 2);
}

struct CasCouleur {
    std::vector<int> durees;
    bool curseurIci;
    bool lecture;
    bool mauvaise;
};

class CouleurTest : public ::testing::TestWithParam<CasCouleur> {};

TEST_P(CouleurTest, BadMeasureIsDrawnInItsColour) {
    const CasCouleur& k = GetParam();
    cPartition s = Chanson();
    // Four quarters fill the 4/4 measure; three fall short and five run over.
    Remplir(s, 1, k.durees);
    // String 2 of beat 1 becomes a note, so its fret label "0" is the text whose colour is
    // checked.
    Note(s, 1, 1, 2).Genre = NoteNormale;
    // With the cursor in measure 1, a wrong-length measure is not marked while stopped, but it is
    // marked again during playback (LectureEnCours).
    if (k.curseurIci) s.Curseur = {1, 1, 1, 6};
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    ContexteDessin ctx;
    ctx.LectureEnCours = k.lecture;
    cDessinTablature(s, a, ctx).DessinerMesure(canvas, 1, 1, 0);
    const CanvasCall* fret = canvas.findText("0");
    ASSERT_NE(fret, nullptr);
    const TParamEcran& p = a.Parametres();
    EXPECT_EQ(fret->colour, static_cast<Colour>(k.mauvaise ? p.ColBadBar : p.FontNotes.Col));
}

INSTANTIATE_TEST_SUITE_P(Mesures, CouleurTest,
                         ::testing::Values(CasCouleur{{0, 0, 0, 0}, false, false, false},
                                           CasCouleur{{0, 0, 0}, false, false, true},
                                           CasCouleur{{0, 0, 0, 0, 0}, false, false, true},
                                           CasCouleur{{0, 0, 0}, true, false, false},
                                           CasCouleur{{0, 0, 0}, true, true, true}));

// A cell not written yet (a first beat still empty, as every cell of a new track) is one the
// bar-length check (F8) passes over. The display agrees: it is drawn in its own colours and the
// status bar does not call it short. A short cell with notes stays a bad bar for all three.
TEST(Tablature, AnEmptyCellIsNoBadBarForTheDisplayAsForTheCheck) {
    for (const bool ecrite : {false, true}) {
        SCOPED_TRACE(ecrite ? "short cell with notes" : "empty cell");
        cPartition s = Chanson();
        // Measure 2 is rebuilt with a single beat.
        cMesurePiste& cell = *s.EditerCellule(2, 1);
        cell.SupprimerAccords();
        cell.InsererAccordApres(0);
        // The beat is set up as an empty beat on six strings, with measure 1's last beat passed
        // in.
        cell.InitialiserAccordVide(1, 6, s.Cellule(1, 1)->DernierAccord());
        // Turning the beat into a rest makes the cell written but still short.
        if (ecrite) cell.Accord(1)->Etat = AccordSilence;
        s.CalculerDureeTotale(2, 1);
        ASSERT_FALSE(s.Cellule(2, 1)->Complete);
        // The cursor is kept off measure 2, so the cursor exemption seen in CouleurTest cannot
        // hide the colour.
        s.Curseur = {1, 1, 1, 1};
        TParamEcran param;
        param.ColBadBar = 0x123456;  // a colour nothing else is drawn in (measure numbers are red)
        cAffichage a = Disposer(s, 800, 600, param);
        RecordingCanvas canvas;
        cDessinTablature(s, a).DessinerMesure(canvas, 2, 1, 0);
        const Colour mauvaise = static_cast<Colour>(a.Parametres().ColBadBar);
        const auto& appels = canvas.calls();
        // Any call at all in the bad-bar colour counts as marking the cell.
        const bool rouge = std::any_of(appels.begin(), appels.end(), [&](const CanvasCall& c) { return c.colour == mauvaise; });
        EXPECT_EQ(rouge, ecrite);
        // The bar-length check finds an invalid duration only in the written cell.
        EXPECT_EQ(PremiereDureeInvalide(s).has_value(), ecrite);
        // The status bar reports on the cursor's measure, so the cursor moves onto measure 2 for
        // it.
        s.Curseur = {2, 1, 1, 1};
        EXPECT_EQ(a.MajBarreEtat().Cle, ecrite ? "Gene-MesureIncomplete" : "Gene-MesureComplete");
    }
}

TEST(Tablature, MixTableShowsARedSquare) {
    cPartition s = Chanson();
    s.EditerCellule(1, 1)->Accord(2)->TableMix = cTableMixEvent{};
    cAffichage a = Disposer(s, 800);
    // The lambda copies the parameters, turns AffEff off and returns the copy before drawing.
    a.ChangerParametres([&] { TParamEcran p = a.Parametres(); p.AffEff = false; return p; }());
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    const int x = a.XAccord(1, 1, 2);
    const int y1 = CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YPremiereCorde;
    const auto fills = canvas.callsOf(CanvasOp::FillRect);
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const CanvasCall& f) {
        // A red 4 by 4 square centred on the beat's x, 16 to 20 pixels above the first string.
        return f.rect == Rect{x - 2, y1 - 20, x + 2, y1 - 16} && f.colour == Rgb(255, 0, 0);
    }));
}

}  // namespace
}  // namespace tablo

namespace tablo {
namespace {

struct CasQueue {
    int duree;
    bool queue;
    int debutRelatif;  // stem start relative to YRythme1
};

class QueueTest : public ::testing::TestWithParam<CasQueue> {};

TEST_P(QueueTest, StemUnderTheTablature) {
    const CasQueue& k = GetParam();
    cPartition s = Chanson();
    // Measure 1 becomes a single beat of the case's duration.
    Remplir(s, 1, {k.duree});
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    const int x = a.XAccord(1, 1, 1) - 1;
    const int r1 = CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YRythme1;
    const auto lignes = canvas.callsOf(CanvasOp::Line);
    // The stem is the line in the beat's stem column that ends one pixel below YRythme1.
    const auto queue = std::find_if(lignes.begin(), lignes.end(), [&](const CanvasCall& l) {
        return l.points[0].x == x && l.points[1] == Point{x, r1 + 1};
    });
    // Duration −2 draws no stem; −1 starts its stem 7 pixels above the rhythm line, and 0 and 1
    // start 13 pixels above.
    ASSERT_EQ(queue != lignes.end(), k.queue);
    if (k.queue) {
        EXPECT_EQ(queue->points[0].y, r1 + k.debutRelatif);
    }
}

// Empty beats hang their stem from below the last string, 20 pixels above the rhythm line.
INSTANTIATE_TEST_SUITE_P(Durees, QueueTest,
                         ::testing::Values(CasQueue{-2, false, 0}, CasQueue{-1, true, -7}, CasQueue{0, true, -13},
                                           CasQueue{1, true, -13}));

TEST(Tablature, RestIsDrawnInTheRhythmColourWithoutStem) {
    cPartition s = Chanson();
    Remplir(s, 1, {0, 0, 0, 0});
    // Beat 1 becomes a rest after Remplir gave it notes.
    s.EditerCellule(1, 1)->Accord(1)->Etat = AccordSilence;
    cAffichage a = Disposer(s, 800);
    RecordingCanvas canvas;
    cDessinTablature(s, a).DessinerMesure(canvas, 1, 1, 0);
    const auto polygones = canvas.callsOf(CanvasOp::Polygon);
    ASSERT_EQ(polygones.size(), 1u);  // the quarter rest's outline
    EXPECT_EQ(polygones[0].colour, static_cast<Colour>(a.Parametres().ColRythm));
    const int y1 = CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YPremiereCorde;
    // Anchored halfway down the six strings: y = y1 + 60 - 30 - 5, its first corner 8 above.
    EXPECT_EQ(polygones[0].points[0], (Point{a.XAccord(1, 1, 1) - 1, y1 + 25 - 8}));
}

}  // namespace
}  // namespace tablo

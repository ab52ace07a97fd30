/*
 * Tests the fretboard and keyboard views. It checks the neck geometry of each style, with fret and
 * string positions, the mirrored layout and click hit testing, and the keyboard's key positions
 * and hit testing. Neck and keyboard drawing runs on a RecordingCanvas whose recorded calls are
 * inspected instead of pixels. The marks chosen from a song's current beat are checked under the
 * display, naming and scale options. ChansonDo builds the small two-beat song that feeds the mark
 * tests, and Texte flattens marks into one string so each expected case reads as a single line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "display/BoardMarks.h"
#include "display/Fretboard.h"
#include "display/Keyboard.h"
#include "display/RecordingCanvas.h"
#include "tools/Chord.h"

namespace tablo {
namespace {

// The four neck styles the geometry cases run with; TousLesCas pairs each with 4 to 7 strings,
// giving 16 cases.
constexpr StyleManche kStyles[] = {StyleManche::Electrique, StyleManche::Acoustique, StyleManche::Classique,
                                   StyleManche::Basique};

// One parametrised geometry case: a neck style and its number of strings.
struct CasManche {
    StyleManche style;
    int cordes;
};

class GeometrieStyles : public ::testing::TestWithParam<CasManche> {};

// For each fret f, the note position XFrettes[f] must fall strictly between the fret wires
// XFils[f-1] and XFils[f]. Hit testing is checked both ways, unmirrored and mirrored.
TEST_P(GeometrieStyles, EveryPlaceSitsOnItsStringBetweenItsFretsInBothDirections) {
    const auto [style, cordes] = GetParam();
    const GeometrieManche g = Geometrie(style, cordes);
    for (int f = 1; f <= NbFrettesManche; ++f) {
        EXPECT_LT(g.XFils[f - 1], g.XFrettes[f]) << f;
        EXPECT_LT(g.XFrettes[f], g.XFils[f]) << f;
        // Frets narrow towards the body, never widen.
        if (f > 1) {
            // The +1 allows one pixel of rounding when a fret gap is compared with the gap before
            // it.
            EXPECT_LE(g.XFils[f] - g.XFils[f - 1], g.XFils[f - 1] - g.XFils[f - 2] + 1);
        }
    }
    EXPECT_LT(g.XFrettes[0], g.XFils[0]);  // the open strings left of the nut
    for (int corde = 1; corde <= cordes; ++corde)
        for (int f = 0; f <= NbFrettesManche; ++f) {
            const Point p = CentreNote(g, false, corde, f);
            const Point q = CentreNote(g, true, corde, f);
            EXPECT_EQ(p.x, g.XFrettes[f]);
            // Expected y is the string's row plus its fan slope, with Pente in tenths of a pixel
            // per fret, rounded. For example, Pente 5 at fret 30 gives nearbyint(150 / 10.0) = 15
            // pixels.
            EXPECT_EQ(p.y, g.YCorde1 + (corde - 1) * g.Ecart + static_cast<int>(std::nearbyint(f * g.Pente[corde] / 10.0)));
            // Mirroring reflects x across the board's width, so x 0 maps to Largeur - 1 and y is
            // unchanged.
            EXPECT_EQ(q.x, g.Largeur - p.x - 1);
            EXPECT_EQ(q.y, p.y);
            // A mark of DemiLargeur on each side of the note must fit inside the board's height.
            EXPECT_GT(p.y - g.DemiLargeur, 0);
            EXPECT_LT(p.y + g.DemiLargeur, g.Hauteur);
            // PlaceEn must invert CentreNote exactly, in both orientations.
            EXPECT_EQ(PlaceEn(g, false, p.x, p.y), (PlaceManche{corde, f}));
            EXPECT_EQ(PlaceEn(g, true, q.x, q.y), (PlaceManche{corde, f}));
            // A click a few pixels off still finds the place.
            EXPECT_EQ(PlaceEn(g, false, p.x + 3, p.y - 3), (PlaceManche{corde, f}));
        }
}

// Every style paired with 4, 5, 6 and 7 strings.
std::vector<CasManche> TousLesCas() {
    std::vector<CasManche> v;
    for (StyleManche s : kStyles)
        for (int n = 4; n <= 7; ++n) v.push_back({s, n});
    return v;
}

// The table is indexed by the style's integer value with slot 0 unused, so the four styles must
// convert to 1 to 4; the string count is appended, as in "Electric6".
std::string NomCas(const ::testing::TestParamInfo<CasManche>& info) {
    static const char* const noms[] = {"", "Electric", "Acoustic", "Classic", "Basic"};
    return std::string(noms[static_cast<int>(info.param.style)]) + std::to_string(info.param.cordes);
}

INSTANTIATE_TEST_SUITE_P(Boards, GeometrieStyles, ::testing::ValuesIn(TousLesCas()), NomCas);

TEST(GeometrieMancheTest, StringsFanOutOnGuitarNecksAndStayParallelOnTheBasicBoard) {
    const GeometrieManche e = Geometrie(StyleManche::Electrique, 6);
    // The outer strings of a six-string electric neck slope in opposite directions, -5 and +5
    // tenths of a pixel per fret.
    EXPECT_EQ(e.Pente[1], -5);
    EXPECT_EQ(e.Pente[6], 5);
    EXPECT_EQ(e.YCorde(6, 0) - e.YCorde(1, 0), 5 * e.Ecart);
    // At fret 30 the two outer strings spread apart by (5 - (-5)) * 30 / 10 = 30 pixels beyond
    // their spacing at the nut.
    EXPECT_EQ(e.YCorde(6, 30) - e.YCorde(1, 30), 5 * e.Ecart + 30);
    const GeometrieManche b = Geometrie(StyleManche::Basique, 7);
    // The basic board has no fan, so the spread at fret 30 is still six string gaps.
    EXPECT_EQ(b.YCorde(7, 30) - b.YCorde(1, 30), 6 * b.Ecart);
    // The basic board's frets are evenly spaced, so the twelfth gap equals the second.
    EXPECT_EQ(b.XFils[12] - b.XFils[11], b.XFils[2] - b.XFils[1]);
    // A real neck's twelfth fret is about halfway to the bridge: far past a third of 30 frets.
    EXPECT_GT(e.XFils[12] - e.XFils[0], (e.XFils[30] - e.XFils[0]) * 2 / 5);
    EXPECT_EQ(Geometrie(StyleManche::Classique, 7).NbCordes, 7);
}

// Returns the centre of each recorded rectangle of the given kind. The right and bottom edges are
// exclusive, hence the -1: a rect from 10 to 21 has its centre at (10 + 21 - 1) / 2 = 15.
std::vector<Point> Centres(const RecordingCanvas& c, CanvasOp op) {
    std::vector<Point> v;
    for (const CanvasCall& call : c.calls())
        if (call.op == op) v.push_back({(call.rect.left + call.rect.right - 1) / 2, (call.rect.top + call.rect.bottom - 1) / 2});
    return v;
}

// Each inlay is matched to a fret by its centre x. The double dots at 12 and 24 give two entries
// each.
TEST(DessinMancheTest, InlaysWhereARealNeckHasThemAndNoneOnTheClassicalNeck) {
    const GeometrieManche g = Geometrie(StyleManche::Electrique, 6);
    RecordingCanvas c(g.Largeur, g.Hauteur);
    DessinerFondManche(c, g, StyleManche::Electrique, false, 0);
    std::vector<int> frettes;
    for (const Point p : Centres(c, CanvasOp::Ellipse))
        for (int f = 1; f <= NbFrettesManche; ++f)
            if (p.x == g.XFrettes[f]) frettes.push_back(f);
    EXPECT_EQ(frettes, (std::vector<int>{3, 5, 7, 9, 12, 12, 15, 17, 19, 21, 24, 24, 27, 29}));

    RecordingCanvas mirroir(g.Largeur, g.Hauteur);
    DessinerFondManche(mirroir, g, StyleManche::Electrique, true, 0);
    const std::vector<Point> m = Centres(mirroir, CanvasOp::Ellipse);
    ASSERT_FALSE(m.empty());
    // In the mirrored drawing, the first inlay recorded is fret 3's at its reflected x.
    EXPECT_EQ(m.front().x, g.Largeur - g.XFrettes[3] - 1);

    const GeometrieManche k = Geometrie(StyleManche::Classique, 6);
    RecordingCanvas classique(k.Largeur, k.Hauteur);
    DessinerFondManche(classique, k, StyleManche::Classique, false, 0);
    EXPECT_TRUE(Centres(classique, CanvasOp::Ellipse).empty());
}

// The last argument places a capo at fret 5. The inlays at 3 and 5 are covered, so the first one
// left is at 7. The capo bar must lie between wires 4 and 5 and reach past strings 1 and 6.
TEST(DessinMancheTest, ACapoShadesTheFretsBelowItAndBarsTheStrings) {
    const GeometrieManche g = Geometrie(StyleManche::Acoustique, 6);
    RecordingCanvas c(g.Largeur, g.Hauteur);
    DessinerFondManche(c, g, StyleManche::Acoustique, false, 5);
    const std::vector<Point> incrustations = Centres(c, CanvasOp::Ellipse);
    ASSERT_FALSE(incrustations.empty());
    EXPECT_EQ(incrustations.front().x, g.XFrettes[7]);  // the dots under the capo are covered
    const auto barre = std::find_if(c.calls().begin(), c.calls().end(), [](const CanvasCall& x) { return x.op == CanvasOp::Rectangle; });
    ASSERT_NE(barre, c.calls().end());
    EXPECT_GT(barre->rect.left, g.XFils[4]);
    EXPECT_LT(barre->rect.right, g.XFils[5]);
    EXPECT_LT(barre->rect.top, g.YCorde(1, 5));
    EXPECT_GT(barre->rect.bottom, g.YCorde(6, 5));
}

TEST(DessinMancheTest, MarksSitWhereTheNoteIsPlayedCurrentBeatOnTop) {
    const GeometrieManche g = Geometrie(StyleManche::Basique, 6);
    RecordingCanvas c(g.Largeur, g.Hauteur);
    // Capo at 2, with marks given as {string, fret, filled, label}. String 9 is beyond the
    // six-string board, so only two boxes are drawn. The outlined mark is drawn before the filled
    // ones so they cover it.
    DessinerMarquesManche(c, g, false, 2, {{1, 0, true, "F#"}, {3, 3, false, "C"}, {9, 1, true, ""}});
    std::vector<const CanvasCall*> boites, textes;
    for (const CanvasCall& x : c.calls()) {
        if (x.op == CanvasOp::Polygon) boites.push_back(&x);
        if (x.op == CanvasOp::Text) textes.push_back(&x);
    }
    ASSERT_EQ(boites.size(), 2u);  // string 9 does not exist
    EXPECT_EQ(boites[0]->brush.colour, Rgb(255, 246, 240));  // the outlined one first
    EXPECT_EQ(boites[1]->brush.colour, CouleurMarque);
    // Texts follow the boxes' order: the outlined mark's "C" comes first, and the filled "F#" is
    // drawn in white.
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[1]->text, "F#");
    EXPECT_EQ(textes[1]->colour, Rgb(255, 255, 255));
    // The open string under a capo at 2 is played at the capo.
    const int xs[] = {boites[1]->points[0].x, boites[1]->points[1].x};
    // The midpoint of the filled box's first two corners gives its x, which must be the capo's
    // fret, not the nut.
    EXPECT_EQ((xs[0] + xs[1]) / 2, g.XFrettes[2]);
}

// ---------------------------------------------------------------- keyboard

TEST(ClavierTest, KeysAndTheirMarksOverSevenOctaves) {
    // White keys centre at y 45 and black keys at y 20. Each octave is 84 pixels wide from key 12,
    // so key 60 is four octaves on at 4 * 84 + 7. Keys 12 to 95 span seven octaves.
    EXPECT_EQ(PositionTouche(12), (Point{7, 45}));
    EXPECT_EQ(PositionTouche(13), (Point{13, 20}));
    EXPECT_EQ(PositionTouche(60), (Point{4 * 84 + 7, 45}));
    EXPECT_EQ(PositionTouche(70), (Point{4 * 84 + 73, 20}));
    EXPECT_EQ(PositionTouche(95), (Point{6 * 84 + 79, 45}));
    // Every key's own position must hit that key.
    for (int note = PremiereTouche; note <= DerniereTouche; ++note) {
        const Point p = PositionTouche(note);
        EXPECT_EQ(ToucheEn(p.x, p.y), note) << note;
    }
    // The white keys under the black ones, by their lower half.
    EXPECT_EQ(ToucheEn(12, 50), 12 + 2);
    EXPECT_EQ(ToucheEn(12, 10), 12 + 1);
    EXPECT_EQ(ToucheEn(83, 10), 12 + 11);
    // Points left of the first octave or right of the last give 0.
    EXPECT_EQ(ToucheEn(-1, 10), 0);
    EXPECT_EQ(ToucheEn(7 * 84, 10), 0);
}

TEST(ClavierTest, EightyFourKeysDrawn) {
    RecordingCanvas c(LargeurClavier, HauteurClavier);
    DessinerFondClavier(c);
    const auto rectangles = std::count_if(c.calls().begin(), c.calls().end(), [](auto& x) { return x.op == CanvasOp::Rectangle; });
    // Seven octaves draw 7 × 7 white keys and 7 × 5 black keys, one rectangle each.
    EXPECT_EQ(rectangles, 49 + 35);
}

// ---------------------------------------------------------------- what the views mark

cPartition ChansonDo() {
    // One track and one bar. The second beat is inserted after the first before it is initialised,
    // and both are marked as holding notes.
    cPartition song;
    song.ReinitialiserPiste(song.Piste(1), true);
    song.ReinitialiserMesure(song.InsererMesureApres(song.DerniereMesure()));
    for (int a = 1; a <= 2; ++a) {
        cMesurePiste* cell = song.EditerCellule(1, 1);
        if (a == 2) cell->InsererAccordApres(1);
        song.InitialiserAccordVide(1, 1, a);
        cell->Accord(a)->Etat = AccordNotes;
    }
    // Beat 1: a C chord x-3-2-0-1-0; beat 2: an A on string 3 and a dead note on string 6.
    cAccord& c = *song.EditerCellule(1, 1)->Accord(1);
    // String 6 is left untouched in beat 1, so the C chord has no note there.
    for (auto [corde, frette] : {std::pair{5, 3}, {4, 2}, {3, 0}, {2, 1}, {1, 0}}) {
        c.Note(corde)->Genre = NoteNormale;
        c.Note(corde)->Frette = static_cast<std::int8_t>(frette);
    }
    cAccord& b = *song.EditerCellule(1, 1)->Accord(2);
    b.Note(3)->Genre = NoteNormale;
    b.Note(3)->Frette = 2;
    b.Note(6)->Genre = NoteMorte;
    return song;
}

// Each mark becomes "string/fret", then "=" if filled or "~" if outlined, then its label, joined
// by spaces, as in "3/2~A".
std::string Texte(const std::vector<MarqueManche>& v) {
    std::string s;
    for (const MarqueManche& m : v)
        s += (s.empty() ? "" : " ") + std::to_string(m.Corde) + "/" + std::to_string(m.Frette) + (m.Pleine ? "=" : "~") + m.Texte;
    return s;
}

// A named case: the beat to put the cursor on, the view options and the expected marks in Texte
// form.
struct CasMarques {
    const char* nom;
    int accord;
    OptionsManche options;
    const char* attendu;
};

class MarquesManches : public ::testing::TestWithParam<CasMarques> {};

TEST_P(MarquesManches, FollowTheDisplayAndNameModes) {
    cPartition song = ChansonDo();
    song.Curseur.Accord = GetParam().accord;
    EXPECT_EQ(Texte(MarquesPourManche(song, GetParam().options, {})), GetParam().attendu);
}

// Marks of the current beat are filled. The bar and next-beat views add beat 2's A as an outlined
// mark listed first. NomsBeat names only the filled ones. On beat 2, the dead note on string 6
// shows at fret 0 labelled X.
INSTANTIATE_TEST_SUITE_P(
    Boards, MarquesManches,
    ::testing::Values(
        CasMarques{"BeatNamed", 1, {VueBeat, NomsTous, 1}, "1/0=E 2/1=C 3/0=G 4/2=E 5/3=C"},
        CasMarques{"BeatUnnamed", 1, {VueBeat, SansNom, 1}, "1/0= 2/1= 3/0= 4/2= 5/3="},
        CasMarques{"BarAllNamed", 1, {VueBeatMesure, NomsTous, 1}, "3/2~A 1/0=E 2/1=C 3/0=G 4/2=E 5/3=C"},
        CasMarques{"BarBeatNamed", 1, {VueBeatMesure, NomsBeat, 1}, "3/2~ 1/0=E 2/1=C 3/0=G 4/2=E 5/3=C"},
        CasMarques{"NextBeat", 1, {VueBeatSuivant, NomsTous, 1}, "3/2~A 1/0=E 2/1=C 3/0=G 4/2=E 5/3=C"},
        CasMarques{"DeadNote", 2, {VueBeat, NomsTous, 1}, "3/2=A 6/0=X"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(MarquesVuesTest, ScaleMarksCarryTheChosenLabelAndTheKeyboardItsKeys) {
    cPartition song = ChansonDo();
    // The root is 9 and the scale's steps are given 1-based. The lookup keeps only outlined scale
    // marks and returns "none" when no outlined mark matches.
    const Gamme penta{"Minor Pentatonic", {1, 4, 6, 8, 11}};
    GammeAffichee g;
    g.Notes = NotesGamme(9, penta, false);
    g.Touches = TouchesGamme(g.Notes);
    const auto marque = [&](int etiquette, int corde, int frette) {
        for (const MarqueManche& m : MarquesPourManche(song, {VueBeatGamme, NomsTous, etiquette}, g))
            if (m.Corde == corde && m.Frette == frette && !m.Pleine) return m.Texte;
        return std::string("none");
    };
    EXPECT_EQ(marque(EtiquetteNom, 6, 5), "A");
    EXPECT_EQ(marque(EtiquetteIntervalle, 6, 8), "3m");
    EXPECT_EQ(marque(EtiquetteDegre, 6, 10), "III");
    // The scale's C at string 5 fret 3 is also a beat note, so it is shown only filled and no
    // outlined mark is found.
    EXPECT_EQ(marque(EtiquetteNom, 5, 3), "none");  // the beat's C is filled, not outlined
    const std::vector<MarqueTouche> touches = MarquesPourClavier(song, VueBeatGamme, g);
    EXPECT_EQ(std::count_if(touches.begin(), touches.end(), [](auto& t) { return t.Pleine; }), 5);  // 48 52 55 60 64
    // On a drum track, neither view marks anything.
    song.Piste(1)->Batterie = true;
    EXPECT_TRUE(MarquesPourManche(song, {}, g).empty());
    EXPECT_TRUE(MarquesPourClavier(song, VueBeatGamme, g).empty());
}

TEST(MarquesVuesTest, AFlatKeyNamesTheBlackKeyBetweenAAndBFlat) {
    cPartition song = ChansonDo();
    // With no key signature, sharps are used; a key signature of -1 on bar 1 switches the names to
    // flats.
    EXPECT_EQ(NomNote(70, !NomsEnBemols(song)), "A#");
    song.Mesure(1)->Tonalite = -1;
    EXPECT_EQ(NomNote(70, !NomsEnBemols(song)), "Bb");
}

}  // namespace
}  // namespace tablo

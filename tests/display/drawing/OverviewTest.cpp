// The track overview drawn on the recording canvas: which cells are filled, the shading of the
// cursor's row, the marker band of the header, and how the scroll bars follow the song.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/Overview.h"
#include "display/RecordingCanvas.h"
#include "display/layout/LayoutSongs.h"

namespace tablo {
namespace {

using test::Grille;

// Background colour given to the panel; an unfilled cell's fill and the cleared marker band are
// expected in it.
constexpr Colour kFace = Rgb(200, 200, 200);
// Colour given to track 2, so that a filled cell's fill can be told from the background.
constexpr Colour kTrack = Rgb(30, 120, 240);

// Sets a cell's beats to the given states.
void Etats(cPartition& s, int m, int p, std::initializer_list<EtatAccord> etats) {
    // The measure comes before the track here, matching s.Cellule(1, 2) and Piste(2) in the tests.
    cMesurePiste& cell = *s.EditerCellule(m, p);
    // Starts from no beats, so the cell holds exactly the listed states, in order.
    cell.SupprimerAccords();
    int i = 0;
    for (EtatAccord e : etats) {
        // The index passed is the count of beats inserted so far, so each beat lands after the
        // previous one.
        cAccord& b = *cell.InsererAccordApres(i++);
        b.Etat = e;
        b.DureeTicks = 480;
    }
}

// Joins a recording canvas with the overview that draws on it; at the default 200 by 100 the tests
// work with ten 20-pixel columns and five rows.
struct Panneau {
    RecordingCanvas modele;
    TrackOverview vue{modele};
    explicit Panneau(int largeur = 200, int hauteur = 100) {
        vue.Couleurs.face = kFace;
        // The face colour is set before sizing, so everything drawn from then on uses it.
        vue.Dimensionner(largeur, hauteur);
    }
    // The view hands back its images as plain canvases; they are cast back to read the calls they
    // recorded.
    RecordingCanvas& grille() { return static_cast<RecordingCanvas&>(vue.ImageGrille()); }
    RecordingCanvas& entete() { return static_cast<RecordingCanvas&>(vue.ImageEntete()); }
};

// The colour a cell's fill was drawn in: the fill that starts at the cell's top-left corner.
std::optional<Colour> Remplissage(RecordingCanvas& c, int colonne, int rang) {
    // Cells sit on a 20-pixel pitch and their fill starts 2 pixels down, 18 pixels wide and high;
    // column 0, row 1 gives {0, 22, 18, 40}.
    const Rect cible{20 * colonne, 20 * rang + 2, 20 * colonne + 18, 20 * rang + 20};
    for (const CanvasCall& call : c.callsOf(CanvasOp::FillRect))
        if (call.rect == cible) return call.colour;
    // No fill at exactly that rectangle means the cell was not painted at all, which differs from
    // a fill in the face colour.
    return std::nullopt;
}

TEST(TrackOverview, ACellIsFilledWhenItsFirstBeatIsNotEmptyAndABeatHoldsNotes) {
    struct Cas {
        std::initializer_list<EtatAccord> etats;
        bool remplie;
        const char* quoi;
    };
    // A cell counts as filled only when its first beat is not empty and some beat holds notes;
    // rests alone do not fill it.
    const Cas cas[] = {
        {{AccordNotes}, true, "one beat of notes"},
        {{AccordSilence, AccordNotes}, true, "a rest, then notes"},
        {{AccordSilence, AccordSilence}, false, "only rests"},
        {{AccordVide, AccordNotes}, false, "an empty first beat"},
        {{AccordVide}, false, "the empty cell of a new measure"},
    };
    for (const Cas& c : cas) {
        // A fresh 2 by 2 song per case keeps one case's beats out of the next.
        cPartition s = Grille(2, 2);
        s.Piste(2)->Couleur = static_cast<std::int32_t>(kTrack);
        // Measure 1 of track 2 is drawn at column 0, row 1, the cell Remplissage reads below.
        Etats(s, 1, 2, c.etats);
        EXPECT_EQ(CelluleRemplie(s.Cellule(1, 2)), c.remplie) << c.quoi;
        Panneau p;
        // Row argument 0 draws the whole grid, unlike the single track named in the row-redraw
        // test.
        p.vue.DessinerGrille(s, 0, false);
        // An unfilled cell is still painted, in the face colour.
        EXPECT_EQ(Remplissage(p.grille(), 0, 1), c.remplie ? kTrack : kFace) << c.quoi;
    }
}

TEST(TrackOverview, ShadingMultipliesEachPartRoundsAndStopsAt255) {
    // Each part is multiplied, rounded and clamped: 250 × 1.2 = 300 becomes 255, while 2.5, 7.5
    // and 12.5 become 2, 8 and 12.
    EXPECT_EQ(Ombrer(Rgb(100, 50, 250), 1.2), Rgb(120, 60, 255));
    EXPECT_EQ(Ombrer(Rgb(5, 15, 25), 0.5), Rgb(2, 8, 12)) << "halves round to even";
    EXPECT_DOUBLE_EQ(FacteurLigne(2), 1.2);
    EXPECT_DOUBLE_EQ(FacteurLigne(8), 1.0);
    EXPECT_DOUBLE_EQ(FacteurLigne(0), 1.2 + 2.0 / 30);
    EXPECT_DOUBLE_EQ(FacteurLigne(19), 1.2 - 17.0 / 30);
}

TEST(TrackOverview, TheCursorsRowIsShadedLineByLineAndItsCellsToo) {
    cPartition s = Grille(3, 3);
    s.Piste(2)->Couleur = static_cast<std::int32_t>(kTrack);
    Etats(s, 2, 2, {AccordNotes});
    // Cursor on track 2, measure 1: the second row and the first column.
    s.Curseur.Piste = 2;
    s.Curseur.Mesure = 1;
    Panneau p;
    p.vue.DessinerGrille(s, 0, false);
    // Row 1 starts at 20 × 1 + 2.
    const int y1 = 22;  // the second row
    // All 20 lines of the cursor's row span the full 200-pixel width, each shaded by its own line
    // factor.
    for (int j = 0; j < 20; ++j) {
        const Colour fond = Ombrer(kFace, FacteurLigne(j));
        const auto lignes = p.grille().callsOf(CanvasOp::Line);
        const bool trouvee = std::any_of(lignes.begin(), lignes.end(), [&](const CanvasCall& c) {
            return c.points[0] == Point{0, y1 + j} && c.points[1] == Point{200, y1 + j} && c.colour == fond;
        });
        EXPECT_TRUE(trouvee) << "background line " << j;
    }
    // The filled cell of measure 2 (column 1): 19 lines from the track's colour.
    for (int j = 0; j < 19; ++j) {
        const auto lignes = p.grille().callsOf(CanvasOp::Line);
        const bool trouvee = std::any_of(lignes.begin(), lignes.end(), [&](const CanvasCall& c) {
            return c.points[0] == Point{20, y1 + j} && c.points[1] == Point{38, y1 + j} &&
                   c.colour == Ombrer(kTrack, FacteurLigne(j));
        });
        EXPECT_TRUE(trouvee) << "cell line " << j;
    }
    // The cursor's cell (measure 1) holds the black square of its sunken frame.
    const auto fills = p.grille().callsOf(CanvasOp::FillRect);
    // The frame's square lies 4 to 14 pixels in from the cell's left edge and 4 to 14 pixels above
    // its bottom edge at y 40.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](const CanvasCall& c) {
        return c.rect == Rect{4, 40 - 14, 14, 40 - 4} && c.colour == Rgb(0, 0, 0);
    }));
}

TEST(TrackOverview, DensityShadesAFilledCellByItsShareOfBeatsWithNotes) {
    cPartition s = Grille(2, 2);
    s.Piste(2)->Couleur = static_cast<std::int32_t>(kTrack);
    // One beat in four with notes gives a density of 0.25; measure 2 has notes on all four.
    Etats(s, 1, 2, {AccordNotes, AccordSilence, AccordSilence, AccordSilence});
    Etats(s, 2, 2, {AccordNotes, AccordNotes, AccordNotes, AccordNotes});
    EXPECT_DOUBLE_EQ(DensiteCellule(s.Cellule(1, 2)), 0.25);
    Panneau p;
    p.vue.MontrerDensite = true;
    p.vue.DessinerGrille(s, 0, false);
    // Column 1 is measure 2.
    EXPECT_EQ(Remplissage(p.grille(), 1, 1), kTrack) << "every beat played: the track's own colour";
    // Dereferencing assumes column 0's fill was drawn; the density view does paint it.
    const Colour clair = *Remplissage(p.grille(), 0, 1);
    EXPECT_NE(clair, kTrack);
    // Face red is 200 and track red is 30, so a higher red means the colour moved towards the
    // face.
    EXPECT_GT(RedOf(clair), RedOf(kTrack)) << "a sparse cell leans towards the background";
}

TEST(TrackOverview, TheHeaderNumbersMeasuresAndDrawsMarkersInTheirBand) {
    cPartition s = Grille(12, 1);
    // Marker on measure 3 in green; the name and the flag lines are picked out below by that
    // colour.
    s.AjouterMarker(s.Mesure(3), cMarker{"Verse", static_cast<std::int32_t>(Rgb(0, 128, 0))});
    Panneau p(200);
    p.vue.BarreH.Position = 1;  // measure 2 first: the marker's column is the second
    p.vue.DessinerEntete(s);
    const RecordingCanvas& c = p.entete();
    const CanvasCall* nom = c.findText("Verse");
    ASSERT_NE(nom, nullptr);
    // Column 1 starts at x 20, so the name sits 6 pixels in and 3 down, inside the band.
    EXPECT_EQ(nom->points[0], (Point{26, 3}));
    EXPECT_EQ(nom->colour, Rgb(0, 128, 0));
    EXPECT_TRUE(nom->font.bold);
    const auto fills = c.callsOf(CanvasOp::FillRect);
    // The band spans y 3 to 14 and is cleared from x 19, one pixel left of the flag.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(),
                            [](const CanvasCall& f) { return f.rect == Rect{19, 3, 200, 14} && f.colour == kFace; }))
        << "the band is cleared from the flag to the right edge";
    // Flag line i starts at x 20 + i and runs from y 5 + i to 13 − i; lines are matched only in
    // drawing order, so a line drawn out of turn stops the count.
    int mat = 0;
    for (const CanvasCall& l : c.callsOf(CanvasOp::Line))
        if (l.colour == Rgb(0, 128, 0) && l.points[0].x == 20 + mat && l.points[0].y == 5 + mat &&
            l.points[1].y == 13 - mat)
            ++mat;
    EXPECT_EQ(mat, 4) << "a flag of four shortening lines";
    // Ten columns and the part of an eleventh: measures 2 to 12.
    for (int m = 2; m <= 12; ++m) {
        const CanvasCall* numero = c.findText(std::to_string(m));
        ASSERT_NE(numero, nullptr) << m;
        // Measure numbers share the y 14, just below the band.
        EXPECT_EQ(numero->points[0].y, 14);
    }
    // The song has only 12 measures.
    EXPECT_EQ(c.findText("13"), nullptr);

    // A double click in the band names the marker, on its flag as on its name.
    for (int x : {21, 30, 40}) {
        p.vue.CliquerEntete(x, 6);
        EXPECT_EQ(p.vue.MesureMarqueur(s), 3) << x;
    }
    // x 5 is column 0, which shows measure 2 after the one-column scroll.
    p.vue.CliquerEntete(5, 6);
    EXPECT_EQ(p.vue.MesureMarqueur(s), 2) << "no marker: the measure of the column";
    // y 16 lies below the band's bottom at 14.
    p.vue.CliquerEntete(21, 16);
    EXPECT_EQ(p.vue.MesureMarqueur(s), 0) << "below the band nothing opens";
}

TEST(TrackOverview, ScrollBarsFollowTheSongAndTheCursor) {
    cPartition s = Grille(30, 8);
    Panneau p(200, 100);  // 10 columns, 5 rows
    p.vue.DessinerEntete(s);
    p.vue.DessinerGrille(s, 0, false);
    // The 20 is 30 measures less 10 visible columns, just as the vertical maximum 3 is 8 tracks
    // less 5 rows.
    EXPECT_EQ(p.vue.BarreH, (BarreDefilement{0, 20, 10, true}));
    EXPECT_EQ(p.vue.BarreV.Maximum, 3);
    EXPECT_TRUE(p.vue.BarreV.Active);

    struct Cas {
        int position, mesure, attendue;
    };
    // Left of the view: the cursor's measure becomes the first; right of it: the last.
    for (const Cas& c : {Cas{5, 3, 2}, Cas{5, 6, 5}, Cas{5, 15, 5}, Cas{5, 16, 6}, Cas{0, 30, 20}}) {
        p.vue.BarreH.Position = c.position;
        s.Curseur.Mesure = c.mesure;
        // Redrawing row 1 with true lets the view scroll to keep the cursor in sight, and the
        // returned zone says whether the header must be redrawn.
        const ZoneRedessinee z = p.vue.DessinerGrille(s, 1, true);
        EXPECT_EQ(p.vue.BarreH.Position, c.attendue) << c.mesure;
        EXPECT_EQ(z.entete, c.attendue != c.position) << "the header follows a scroll";
    }
    // With GarderVisible off, measure 25 stays outside the view of measures 1 to 10.
    p.vue.GarderVisible = false;
    p.vue.BarreH.Position = 0;
    s.Curseur.Mesure = 25;
    p.vue.DessinerGrille(s, 0, true);
    EXPECT_EQ(p.vue.BarreH.Position, 0) << "the button up: the view stays";

    // Clicks count from the scrolled origin; rows start two pixels down.
    p.vue.BarreH.Position = 10;
    p.vue.BarreV.Position = 2;
    // x 45 is column 2, so measure 10 + 2 + 1 = 13; y 23 is row (23 − 2) / 20 = 1, so track 2 + 1
    // + 1 = 4.
    EXPECT_EQ(p.vue.CelluleEn(s, 45, 23), (RefCellule{13, 4}));
    EXPECT_EQ(p.vue.CelluleEn(s, 5, 1), RefCellule{}) << "the top edge";
    // y 122 is row 6, which is track 9, past the song's 8 tracks.
    EXPECT_EQ(p.vue.CelluleEn(s, 5, 2 + 20 * 6), RefCellule{}) << "below the last track";

    // All tracks fit: the bar is disabled and back at the top.
    Panneau grand(200, 400);
    grand.vue.BarreV.Position = 3;
    grand.vue.DessinerGrille(s, 0, false);
    // The position set to 3 is reset to 0, with the maximum at 1 and the bar disabled.
    EXPECT_EQ(grand.vue.BarreV, (BarreDefilement{0, 1, 20, false}));
}

TEST(TrackOverview, OneTracksRowOrOneCellIsRedrawnAlone) {
    cPartition s = Grille(4, 4);
    Panneau p(200, 100);
    p.vue.DessinerGrille(s, 0, false);
    // Cleared so that only the redraw's own calls are checked.
    p.grille().clearCalls();
    // Track 3 is row 2, whose cells start at y 42; the zone starts one pixel above that and ends
    // 20 pixels below the cells' top.
    const ZoneRedessinee rangee = p.vue.DessinerGrille(s, 3, false);
    EXPECT_EQ(rangee.grille, (Rect{0, 41, 200, 62}));
    for (const CanvasCall& c : p.grille().calls()) {
        const int haut = c.op == CanvasOp::Line ? c.points[0].y : c.rect.top;
        EXPECT_GE(haut, 41);
        EXPECT_LT(haut, 62);
    }
    p.grille().clearCalls();
    // Measure 2 of track 3: column 1, so x 20 to 40, and the same rows as track 3.
    const Rect cellule = p.vue.DessinerCellule(s, 2, 3);
    EXPECT_EQ(cellule, (Rect{20, 42, 40, 62}));
    for (const CanvasCall& c : p.grille().calls()) {
        const int gauche = c.op == CanvasOp::Line ? c.points[0].x : c.rect.left;
        EXPECT_GE(gauche, 20);
        EXPECT_LT(gauche, 40);
    }
    // Track 8 in a 4-track song.
    EXPECT_TRUE(p.vue.DessinerCellule(s, 2, 8).empty()) << "no such track";
    p.vue.BarreH.Position = 2;
    // At position 2 the first column shows measure 3.
    EXPECT_TRUE(p.vue.DessinerCellule(s, 2, 3).empty()) << "scrolled away";
}

TEST(TrackOverview, ThePanelHoldsTwelveTracksUnlessForced) {
    // The heights fit 54 + 20 × tracks, with tracks capped at 12 unless forced: 114 for 3, 294 for
    // 32 (only 12 counted), and 694 when all 32 count.
    EXPECT_EQ(TrackOverview::HauteurPanneau(3, false), 114);
    EXPECT_EQ(TrackOverview::HauteurPanneau(32, false), 294);
    EXPECT_EQ(TrackOverview::HauteurPanneau(32, true), 694);
}

}  // namespace
}  // namespace tablo

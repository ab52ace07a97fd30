#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "display/Peinture.h"
#include "display/RecordingCanvas.h"
#include "display/Tablature.h"
#include "display/layout/LayoutSongs.h"
#include "files/SongFile.h"
#include "model/edit/Lyrics.h"
#include "support/EffectsSong.h"
#include "support/RandomSong.h"

namespace tablo {
namespace {

using test::Disposer;
using test::Grille;

// Quarter-note beats; each beat lists the frets of strings 1..6 (-1: no note).
void Remplir(cPartition& s, int m, const std::vector<std::vector<int>>& temps) {
    cMesurePiste& cell = *s.EditerCellule(m, 1);
    cell.SupprimerAccords();
    for (size_t i = 0; i < temps.size(); ++i) {
        cAccord& b = *cell.InsererAccordApres(static_cast<int>(i));
        b.Etat = AccordNotes;
        b.CalculerDuree();
        for (int c = 0; c < 6; ++c) b.InsererNoteApres(c);
        for (size_t c = 0; c < temps[i].size(); ++c) {
            if (temps[i][c] < 0) continue;
            cNote& n = *b.Note(static_cast<int>(c) + 1);
            n.Genre = NoteNormale;
            n.Frette = static_cast<std::int8_t>(temps[i][c]);
        }
    }
    s.CalculerDureeTotale(m, 1);
}

cNote& Note(cPartition& s, int m, int a, int corde) { return *s.EditerCellule(m, 1)->Accord(a)->Note(corde); }
cEffets_Note& Effets(cPartition& s, int m, int a, int corde) { return Note(s, m, a, corde).EffetsCrees(); }

// Two measures of four quarters on string 3, the cursor out of the way.
cPartition Chanson(int mesures = 2) {
    cPartition s = Grille(mesures, 1);
    for (int m = 1; m <= mesures; ++m) Remplir(s, m, {{-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}});
    s.Curseur = {mesures, 1, 1, 1};
    return s;
}

std::unique_ptr<RecordingCanvas> Dessiner(const cPartition& s, const cAffichage& a, int mesure) {
    auto canvas = std::make_unique<RecordingCanvas>();
    cDessinTablature d(s, a);
    d.DessinerMesure(*canvas, mesure, 1, 0);
    return canvas;
}

int YCorde(const cAffichage& a, int corde) {
    return CalculerMetriques(a.Parametres(), a.NotationStandard, 6).YPremiereCorde + (corde - 1) * a.Parametres().EspLignes;
}

// Texts drawn in the effect marks' fonts, in order; the measure number (red) left out.
std::vector<std::string> TextesEffets(const RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const CanvasCall& k : c.callsOf(CanvasOp::Text))
        if ((k.font.name == "Small Fonts" || k.font.name == "MS Sans Serif") && k.colour != static_cast<Colour>(TParamEcran{}.FontNum.Col))
            t.push_back(k.text);
    return t;
}

// ---------------------------------------------------------------------------------------------
// Amounts

struct CasQuantite {
    int valeur;
    TexteQuantite attendu;
};

class QuantiteTest : public ::testing::TestWithParam<CasQuantite> {};

TEST_P(QuantiteTest, WholeTonesAndFractionGlyph) {
    EXPECT_EQ(QuantiteBend(GetParam().valeur), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Valeurs, QuantiteTest,
                         ::testing::Values(CasQuantite{100, {"1", ""}}, CasQuantite{150, {"1", "\u00BD"}},
                                           CasQuantite{50, {"", "\u00BD"}}, CasQuantite{25, {"", "\u00BC"}},
                                           CasQuantite{275, {"2", "\u00BE"}}, CasQuantite{300, {"3", ""}},
                                           CasQuantite{130, {"1", ""}}, CasQuantite{0, {"", ""}},
                                           CasQuantite{-150, {"1", "\u00BD"}}));

struct CasFigure {
    bool barre;  // a tremolo bar of the beat, else a bend of the note
    int genre;
    int valeur;
    std::vector<std::string> textes;
};

class FigureTest : public ::testing::TestWithParam<CasFigure> {};

TEST_P(FigureTest, AmountWrittenBesideTheFigure) {
    const CasFigure& k = GetParam();
    cPartition s = Chanson();
    cEffet_Bend courbe;
    courbe.Genre = static_cast<std::int8_t>(k.genre);
    courbe.Valeur = k.valeur;
    if (k.barre) s.EditerCellule(1, 1)->Accord(2)->EffetsCrees().TremoloBar = courbe;
    else Effets(s, 1, 2, 3).Bend = courbe;
    const cAffichage a = Disposer(s, 800);
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    EXPECT_EQ(TextesEffets(c), k.textes);
    // Everything of the figure is in the effect colour and stands right of or over the beat.
    const int x = a.XAccord(1, 1, 2);
    for (const CanvasCall& p : c.callsOf(CanvasOp::Pixel)) EXPECT_GE(p.points[0].x, k.barre ? x - 11 : x);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FigureTest,
    ::testing::Values(CasFigure{false, 1, 100, {"Full"}}, CasFigure{false, 1, 150, {"1", "\u00BD"}},
                      CasFigure{false, 2, 50, {"\u00BD"}}, CasFigure{false, 4, 200, {"2"}},
                      // A tremolo bar always shifts its amount, so one whole tone is "1", never "Full".
                      CasFigure{true, 6, 100, {"1"}}, CasFigure{true, 7, 250, {"2", "\u00BD"}},
                      CasFigure{true, 11, 50, {"\u00BD"}}));

TEST(Marques, FullStandsOverTheBendsTop) {
    cPartition s = Chanson();
    cEffet_Bend courbe;
    courbe.Genre = 1;
    courbe.Valeur = 100;
    Effets(s, 1, 2, 3).Bend = courbe;
    const cAffichage a = Disposer(s, 800);
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    const CanvasCall* full = c.findText("Full");
    ASSERT_NE(full, nullptr);
    const int w = c.textSize("5").width;  // the recording model does not depend on the font
    const int ancre = a.XAccord(1, 1, 2) + w / 2 + 1;
    EXPECT_EQ(full->points[0], (Point{ancre, YCorde(a, 3) - 11 - 9}));
}

// ---------------------------------------------------------------------------------------------
// Hammer-ons, pull-offs and slides

struct CasArc {
    int depuis;
    int vers;  // -1: the string is empty after the note
    const char* texte;
};

class ArcHOPOTest : public ::testing::TestWithParam<CasArc> {};

TEST_P(ArcHOPOTest, LabelFollowsTheFrets) {
    const CasArc& k = GetParam();
    cPartition s = Chanson();
    Remplir(s, 1, {{-1, -1, 5}, {-1, k.depuis}, {-1, k.vers}, {-1, -1, 5}});
    Remplir(s, 2, {{-1, -1, 5}});
    Effets(s, 1, 2, 2).HOPO = true;
    const cAffichage a = Disposer(s, 800);
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    const std::vector<std::string> textes = TextesEffets(c);
    if (std::string(k.texte).empty()) EXPECT_TRUE(textes.empty());
    else EXPECT_EQ(textes, std::vector<std::string>{k.texte});

    // The arc lies above the string, from just right of the note to the target or 20 pixels on.
    const int x = a.XAccord(1, 1, 2);
    const int y = YCorde(a, 2);
    int premier = 1 << 20;
    int dernier = 0;
    for (const CanvasCall& r : c.callsOf(CanvasOp::FillRect)) {
        if (r.rect.top < y - 8 || r.rect.bottom > y - 4) continue;
        premier = std::min(premier, r.rect.left);
        dernier = std::max(dernier, r.rect.right - 1);
    }
    const int w = c.textSize(std::to_string(k.depuis)).width;
    EXPECT_EQ(premier, x + w / 2 - 3);
    if (k.vers < 0) EXPECT_EQ(dernier, x + 19);
    else EXPECT_EQ(dernier, a.XAccord(1, 1, 3) - c.textSize(std::to_string(k.vers)).width / 2);
}

INSTANTIATE_TEST_SUITE_P(Frettes, ArcHOPOTest,
                         ::testing::Values(CasArc{5, 7, "H.O."}, CasArc{7, 5, "P.O."}, CasArc{5, 5, ""},
                                           CasArc{5, -1, ""}));

// String lines and the gaps behind fret numbers in colours of their own, apart from the marks.
TParamEcran CouleursDistinctes() {
    TParamEcran param;
    param.ColLines = Rgb(1, 2, 3);
    param.ColBackG = Rgb(250, 250, 250);
    return param;
}

// The lines a beat's slide draws between two x.
std::vector<CanvasCall> LignesEntre(const RecordingCanvas& c, int gauche, int droite, int yMin, int yMax) {
    std::vector<CanvasCall> r;
    for (const CanvasCall& l : c.callsOf(CanvasOp::Line)) {
        const Point p = l.points[0], q = l.points[1];
        if (p.x < gauche || p.x > droite || p.y < yMin || p.y > yMax || q.y < yMin || q.y > yMax) continue;
        if (l.pen.colour != 0 || (p.x == q.x)) continue;
        r.push_back(l);
    }
    return r;
}

TEST(Marques, SlideWithoutTargetIsFlatAboveTheString) {
    cPartition s = Chanson();
    Remplir(s, 1, {{-1, -1, 5}, {-1, 3}, {-1, -1, 5}, {-1, -1, 5}});
    Remplir(s, 2, {{-1, -1, 5}});
    Effets(s, 1, 2, 2).Slide = 1;
    const cAffichage a = Disposer(s, 800, 600, CouleursDistinctes());
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    const int x = a.XAccord(1, 1, 2);
    const int y = YCorde(a, 2);
    const auto lignes = LignesEntre(c, x, x + 30, y - 4, y + 4);
    ASSERT_EQ(lignes.size(), 1u);
    const int w = c.textSize("3").width;
    EXPECT_EQ(lignes[0].points[0], (Point{x + w / 2 + 1, y - 3}));
    EXPECT_EQ(lignes[0].points[1], (Point{x + 17, y - 3}));
}

// A tied note holds the fret before it: a slide from it to a higher fret rises.
TEST(Marques, SlideFromATiedNoteStartsFromTheHeldFret) {
    cPartition s = Chanson();
    Remplir(s, 1, {{-1, 7}, {-1, 7}, {-1, 5}, {-1, -1, 5}});
    Note(s, 1, 2, 2).Genre = NoteLiee;
    Effets(s, 1, 2, 2).Slide = 1;
    const cAffichage a = Disposer(s, 800, 600, CouleursDistinctes());
    const auto dessin = Dessiner(s, a, 1);
    const int x = a.XAccord(1, 1, 2);
    const int y = YCorde(a, 2);
    const auto lignes = LignesEntre(*dessin, x, a.XAccord(1, 1, 3), y - 4, y + 4);
    ASSERT_EQ(lignes.size(), 1u);
    // Falling from the held 7 to 5, from the beat itself (its text is empty).
    EXPECT_EQ(lignes[0].points[0], (Point{x + 1, y - 2}));
    EXPECT_EQ(lignes[0].points[1].y, y + 2);
}

struct CasGlissement {
    int largeur;       // of the score area: 800 keeps both measures on one system, 260 breaks them
    bool memeSysteme;
};

class GlissementSuivanteTest : public ::testing::TestWithParam<CasGlissement> {};

// The target of a slide on a measure's last note is the next measure's first note: drawn later in
// the same paint, its x comes from the layout, not from a value left by an earlier paint.
TEST_P(GlissementSuivanteTest, SlideToTheNextMeasuresFirstBeat) {
    const CasGlissement& k = GetParam();
    cPartition s = Chanson();
    Remplir(s, 1, {{-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}, {-1, 3}});
    Remplir(s, 2, {{-1, 7}, {-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}});
    Effets(s, 1, 4, 2).Slide = 1;
    const cAffichage a = Disposer(s, k.largeur, 600, CouleursDistinctes());
    ASSERT_EQ(a.Mesure(1).Ligne == a.Mesure(2).Ligne, k.memeSysteme);
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    const int x = a.XAccord(1, 1, 4);
    const int y = YCorde(a, 2);
    const auto lignes = LignesEntre(c, x, x + 400, y - 4, y + 4);
    ASSERT_EQ(lignes.size(), 1u);
    const int w = c.textSize("3").width;
    // Rising to a higher fret, whichever system the target stands on.
    EXPECT_EQ(lignes[0].points[0], (Point{x + w / 2 + 1, y + 2}));
    const int fin = k.memeSysteme ? a.XAccord(2, 1, 1) - c.textSize("7").width / 2 - 2 : x + 17;
    EXPECT_EQ(lignes[0].points[1], (Point{fin, y - 2}));
}

INSTANTIATE_TEST_SUITE_P(Systemes, GlissementSuivanteTest,
                         ::testing::Values(CasGlissement{800, true}, CasGlissement{260, false}));

// ---------------------------------------------------------------------------------------------
// Under the rhythm

TEST(Marques, LyricsSyllablesStandUnderTheirBeats) {
    cPartition s = Chanson();
    cMesurePiste& cell = *s.EditerCellule(1, 1);
    cell.Accord(1)->Paroles[1] = "Hel";
    cell.Accord(2)->Paroles[1] = "lo";
    cell.Accord(3)->Paroles[2] = "one+two";
    const cAffichage a = Disposer(s, 800);
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    const MetriquesPortee m = CalculerMetriques(a.Parametres(), a.NotationStandard, 6);
    RecordingCanvas mesure;
    mesure.setFont(PoliceCanvas(a.Parametres().FontLyrics));
    const int pas = mesure.textSize("A").height - 1;
    struct Attendu {
        const char* texte;
        int accord;
        int ligne;
    };
    for (const Attendu& e : {Attendu{"Hel", 1, 1}, Attendu{"lo", 2, 1}, Attendu{"one two", 3, 2}}) {
        const CanvasCall* t = c.findText(e.texte);
        ASSERT_NE(t, nullptr) << e.texte;
        EXPECT_EQ(t->points[0], (Point{a.XAccord(1, 1, e.accord) - 4, m.YRythme2 + 2 + (e.ligne - 1) * pas})) << e.texte;
    }
}

struct CasDoigt {
    int doigt;
    const char* texte;  // "" when nothing is written
};

class DoigtTest : public ::testing::TestWithParam<CasDoigt> {};

// A right-hand finger read from a file may be any byte; only the five fingers of the table show.
TEST_P(DoigtTest, RightHandFingerOutsideTheTableIsSkipped) {
    cPartition s = Chanson();
    Note(s, 1, 2, 3).DoigteMD = static_cast<std::int8_t>(GetParam().doigt);
    const cAffichage a = Disposer(s, 800);
    const auto dessin = Dessiner(s, a, 1);
    const RecordingCanvas& c = *dessin;
    const std::vector<std::string> textes = TextesEffets(c);
    if (std::string(GetParam().texte).empty()) EXPECT_TRUE(textes.empty());
    else EXPECT_EQ(textes, std::vector<std::string>{GetParam().texte});
}

INSTANTIATE_TEST_SUITE_P(Doigts, DoigtTest,
                         ::testing::Values(CasDoigt{0, "T"}, CasDoigt{1, "I"}, CasDoigt{4, "O"}, CasDoigt{5, ""},
                                           CasDoigt{127, ""}, CasDoigt{-1, ""}, CasDoigt{-100, ""}));

// ---------------------------------------------------------------------------------------------
// Display switches

TEST(Marques, AccentTextStaysWithEffectsOff) {
    cPartition s = Chanson();
    Note(s, 1, 1, 3).Accentued = true;
    Effets(s, 1, 2, 3).PM = true;
    Effets(s, 1, 3, 3).Harmonic = 17;
    TParamEcran param;
    param.AffEff = false;
    const cAffichage a = Disposer(s, 800, 600, param);
    EXPECT_EQ(TextesEffets(*Dessiner(s, a, 1)), (std::vector<std::string>{">", "A.H.7"}));
    param.AffEff = true;
    const cAffichage b = Disposer(s, 800, 600, param);
    EXPECT_EQ(TextesEffets(*Dessiner(s, b, 1)), (std::vector<std::string>{">", "P.M.", "A.H.7"}));
}

TEST(Marques, LetRingDotsFollowTheDisplaySwitch) {
    cPartition s = Chanson();
    Effets(s, 1, 2, 3).LetRing = true;
    cAffichage a = Disposer(s, 800);
    EXPECT_EQ(Dessiner(s, a, 1)->findText("5.."), nullptr);
    a.ToutRedessiner = false;
    a.MontrerLetRing(true);
    EXPECT_TRUE(a.ToutRedessiner);
    EXPECT_NE(Dessiner(s, a, 1)->findText("5.."), nullptr);
}

// A beat's text and its chord diagram would share the height above the tablature; the text moves
// above the diagram instead of running through it.
TEST(Marques, BeatTextStandsAboveTheChordDiagram) {
    cPartition s = Chanson();
    cDiagramme d;
    d.SetNom("E");
    d.SetOctet(cDiagramme::ORacine, 4);
    for (int corde = 1; corde <= 6; ++corde) d.SetFrette(corde, corde == 3 ? 1 : corde == 4 || corde == 5 ? 2 : 0);
    s.EditerCellule(1, 1)->Accord(2)->Diagramme = d;
    const cAffichage a = Disposer(s, 800);
    const auto seul = Dessiner(s, a, 1);
    int haut = 1 << 20;
    for (const CanvasCall& k : seul->calls())
        if (k.op == CanvasOp::Line || k.op == CanvasOp::Ellipse || k.op == CanvasOp::Text)
            for (const Point& p : k.points) haut = std::min(haut, p.y);
    for (const CanvasCall& k : seul->callsOf(CanvasOp::Ellipse)) haut = std::min(haut, k.rect.top);

    s.EditerCellule(1, 1)->Accord(2)->Texte = cTexte{"rit."};
    const auto avec = Dessiner(s, a, 1);
    const CanvasCall* texte = avec->findText("rit.");
    ASSERT_NE(texte, nullptr);
    EXPECT_LT(texte->points[0].y + avec->textSize("rit.").height, haut + 1);
    EXPECT_EQ(texte->points[0].x, a.XAccord(1, 1, 2) - 3);
}

// ---------------------------------------------------------------------------------------------
// The layout pass

// Every call, written out, so that two drawings can be compared whole.
std::string Ecrire(const RecordingCanvas& c) {
    std::ostringstream o;
    for (const CanvasCall& k : c.calls()) {
        o << static_cast<int>(k.op) << ' ' << k.text << ' ' << k.colour << ' ' << k.rect.left << ',' << k.rect.top << ','
          << k.rect.right << ',' << k.rect.bottom;
        for (const Point& p : k.points) o << ' ' << p.x << ',' << p.y;
        o << '\n';
    }
    return o.str();
}

std::string PeindreTout(const cPartition& s, const cAffichage& a) {
    RecordingCanvas image(a.LargeurZone(), a.HauteurPortee());
    cDessinTablature d(s, a);
    std::string r;
    for (const PorteeAPeindre& p : a.PorteesAPeindre(true)) {
        for (int m = p.PremiereMesure; m <= p.DerniereMesure; ++m) d.Disposer(image, m, p.Piste);
        for (int m = p.PremiereMesure; m <= p.DerniereMesure; ++m) {
            image.clearCalls();
            d.DessinerMesure(image, m, p.Piste, 0);
            r += "measure " + std::to_string(m) + "\n" + Ecrire(image);
        }
    }
    return r;
}

TEST(Disposition, CellEditedAtTheEndOfALineDrawsAsAfterAFullLayout) {
    cPartition s = Chanson(6);
    cAffichage a = Disposer(s, 420);
    PeindreTout(s, a);  // the cache holds every cell
    int fin = 1;
    while (a.Mesure(fin + 1).Ligne == a.Mesure(1).Ligne) ++fin;
    ASSERT_LT(fin, 6);

    // The last measure of the first line gets a fifth beat, two beamed eighths, and marks that
    // reach into the next measure.
    s.AllerMesure(fin);
    a.Affiche();
    Remplir(s, fin, {{-1, -1, 5}, {-1, 3}, {-1, -1, 7}, {-1, 5}, {-1, 5}});
    for (int k = 1; k <= 2; ++k) {
        s.EditerCellule(fin, 1)->Accord(k)->Duree = 1;
        s.EditerCellule(fin, 1)->Accord(k)->CalculerDuree();
    }
    s.CalculerDureeTotale(fin, 1);
    Effets(s, fin, 2, 2).HOPO = true;
    Effets(s, fin, 5, 2).Slide = 1;
    Effets(s, fin, 3, 3).Vibrato = true;
    s.EditerCellule(fin, 1)->Accord(3)->Paroles[1] = "la";
    Remplir(s, fin + 1, {{-1, 7}, {-1, -1, 5}});
    a.MesureModifiee({fin + 1, 1});
    a.MesureModifiee({fin, 1});

    const cAffichage frais = Disposer(s, 420);
    EXPECT_EQ(PeindreTout(s, a), PeindreTout(s, frais));
}

TEST(Disposition, MovedMeasureGetsFreshBeatPositions) {
    cPartition s = Chanson(4);
    cAffichage a = Disposer(s, 800);
    const int avant = a.Disposition(2, 1).X[0];
    // A longer first measure pushes the second one right without touching it.
    Remplir(s, 1, {{-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}, {-1, -1, 5}});
    a.MesureModifiee({1, 1});
    EXPECT_EQ(a.Disposition(2, 1).X[0], a.XAccord(2, 1, 1));
    EXPECT_NE(a.Disposition(2, 1).X[0], avant);
}

TEST(Disposition, EditDropsTheCellsAroundIt) {
    cPartition s = Chanson(5);
    cAffichage a = Disposer(s, 2000);
    for (int m = 1; m <= 5; ++m) a.Disposition(m, 1);
    EXPECT_EQ(a.CellulesDisposees(), 5u);
    a.MesureModifiee({3, 1});
    EXPECT_EQ(a.CellulesDisposees(), 2u);  // measures 2, 3 and 4 are laid out again when drawn
    a.PisteModifiee(1);
    EXPECT_EQ(a.CellulesDisposees(), 0u);
}

TEST(Disposition, MeasuringPassGivesTheMarksReach) {
    cPartition s = Chanson();
    cAffichage a = Disposer(s, 800);
    RecordingCanvas reference;
    cDessinTablature d(s, a);
    d.Disposer(reference, 1, 1);
    const MetriquesPortee m = CalculerMetriques(a.Parametres(), a.NotationStandard, 6);
    EXPECT_TRUE(a.Disposition(1, 1).MarquesMesurees);
    EXPECT_EQ(a.Disposition(1, 1).HautMarques, m.YPremiereCorde);
    EXPECT_EQ(a.Disposition(1, 1).BasMarques, m.YRythme2);

    s.EditerCellule(1, 1)->Accord(1)->Diagramme = cDiagramme{};
    s.EditerCellule(1, 1)->Accord(1)->Diagramme->SetNom("Am");
    s.EditerCellule(1, 1)->Accord(2)->Paroles[2] = "la";
    Note(s, 1, 3, 3).DoigteMG = 2;
    a.MesureModifiee({1, 1});
    d.Disposer(reference, 1, 1);
    RecordingCanvas t;
    t.setFont(PoliceCanvas(a.Parametres().FontAcc));
    EXPECT_EQ(a.Disposition(1, 1).HautMarques, m.YPremiereCorde - a.Parametres().EspNomAc - 7);
    t.setFont(PoliceCanvas(a.Parametres().FontLyrics));
    const int pas = t.textSize("A").height - 1;
    // The fingering circle of beat 3 ends lowest: its beat has no syllable to step over.
    EXPECT_EQ(a.Disposition(1, 1).BasMarques, m.YRythme2 + 2 * pas + 11);
}

// ---------------------------------------------------------------------------------------------
// The example song

TEST(Marques, ExampleSongIsTheBuiltOne) {
    cPartition lu;
    ASSERT_TRUE(OuvrirPartition(std::string(TABLO_EXAMPLES) + "/effects.tx4", lu).ok);
    DistribuerParolesChanson(lu);  // as the editor opens it
    std::string ou;
    EXPECT_TRUE(test::MemesDonnees(lu, test::ChansonEffets(), &ou)) << ou;
}

TEST(Marques, ExampleSongShowsEveryText) {
    const cPartition s = test::ChansonEffets();
    const cAffichage a = Disposer(s, 1000);
    std::vector<std::string> textes;
    RecordingCanvas image(1000, a.HauteurPortee());
    cDessinTablature d(s, a);
    for (int m = 1; m <= s.NbMesures(); ++m) d.DessinerMesure(image, m, 1, 0);
    for (const char* t : {"Full", "\u00BD", "\u00BE", "H.O.", "P.O.", "tr", "N.H.", "A.H.7", "P.H.", ">", "P.M.", "T",
                          "S", "P", "<", "R", "(x)", "I", "M", "Am", "C/E", "rit.", "Bend"})
        EXPECT_NE(image.findText(t), nullptr) << t;
}

}  // namespace
}  // namespace tablo

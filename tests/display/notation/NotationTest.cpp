#include <gtest/gtest.h>

#include "display/Notation.h"
#include "config/ProgramContext.h"
#include "display/NotationCache.h"
#include "model/SongContext.h"
#include "support/TempFolder.h"
#include "display/layout/LayoutSongs.h"
#include "display/notation/Cells.h"

namespace tablo {
namespace {

// Fills a cell of track 1 with quarter beats; each beat lists (string, fret) pairs.
using Frettes = std::vector<std::pair<int, int>>;
void Poser(cPartition& s, int m, const std::vector<Frettes>& accords) {
    std::vector<test::Temps> temps;
    for (const Frettes& f : accords) temps.push_back({0, f});
    test::PoserTemps(s, m, temps);
}

struct CasHauteur {
    int hauteur;
    int tonalite;
    int position;
    int signe;
};

class HauteurTest : public ::testing::TestWithParam<CasHauteur> {};

TEST_P(HauteurTest, PitchAndKeyGiveStepAndSign) {
    const CasHauteur& k = GetParam();
    EXPECT_EQ(PositionPortee(k.hauteur, k.tonalite), k.position);
    EXPECT_EQ(AccidentelRelatif(k.hauteur, k.tonalite), k.signe);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HauteurTest,
    ::testing::Values(CasHauteur{60, 0, 35, SansSigne},  // middle C
                      CasHauteur{61, 0, 35, Diese},      // C sharp in C
                      CasHauteur{61, -1, 36, Bemol},     // D flat in any flat key
                      CasHauteur{60, 2, 34, Diese},      // C in D major is B sharp of the octave below
                      CasHauteur{65, 6, 37, SansSigne},  // F in F sharp major is E sharp, in the signature
                      CasHauteur{71, -7, 42, SansSigne},  // B in C flat major is C flat, in the signature
                      CasHauteur{65, 1, 38, Becarre},    // F in G major needs a natural
                      CasHauteur{66, 1, 38, SansSigne},  // F sharp is in G major's signature
                      CasHauteur{0, 0, 0, SansSigne}, CasHauteur{127, 0, 74, SansSigne},
                      CasHauteur{200, 0, 74, SansSigne}));  // out of range: clamped

// A guitar's notation: standard tuning, first string open is MIDI 64.
cPartition Guitare(int mesures = 1) { return test::Grille(mesures, 1); }

TEST(Notation, EntriesAreSortedAndCarryPitchStringAndSigns) {
    cPartition s = Guitare();
    Poser(s, 1, {{{1, 0}, {5, 3}, {3, 1}}});  // E4, C3, G#3
    const NotationCellule n = CalculerNotation(s, 1, 1);
    ASSERT_EQ(n.size(), 1u);
    const auto& e = n[0].Entrees;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Hauteur, 48);
    EXPECT_EQ(e[0].CordeNote, 5);
    EXPECT_EQ(e[1].Hauteur, 56);
    EXPECT_EQ(e[1].AccDessin, Diese);
    EXPECT_EQ(e[2].CordeNote, 1);
    EXPECT_EQ(e[2].PosNote, PositionPortee(64, 0));
    EXPECT_EQ(n[0].PositionNote(3), PositionPortee(56, 0));
    EXPECT_EQ(n[0].PositionNote(2), 0);
}

struct CasMemoire {
    const char* nom;
    int tonalite;
    std::vector<int> frettes;  // on string 1, one beat each
    std::vector<int> signes;   // AccDessin of each
};

class MemoireTest : public ::testing::TestWithParam<CasMemoire> {};

TEST_P(MemoireTest, AccidentalsRememberTheMeasure) {
    const CasMemoire& k = GetParam();
    cPartition s = Guitare();
    s.Mesure(1)->Tonalite = static_cast<std::int8_t>(k.tonalite);
    std::vector<Frettes> accords;
    for (int f : k.frettes) accords.push_back({{1, f}});
    Poser(s, 1, accords);
    const NotationCellule n = CalculerNotation(s, 1, 1);
    std::vector<int> signes;
    for (const NotationAccord& a : n) {
        EXPECT_EQ(a.Entrees.size(), 1u);
        if (!a.Entrees.empty()) signes.push_back(a.Entrees[0].AccDessin);
    }
    EXPECT_EQ(signes, k.signes) << k.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Mesure, MemoireTest,
    ::testing::Values(CasMemoire{"F sharp then F draws a natural", 0, {2, 1}, {Diese, Becarre}},
                      CasMemoire{"the same sign is not repeated", 0, {2, 2}, {Diese, SansSigne}},
                      CasMemoire{"after the natural the plain note needs nothing", 0, {2, 1, 1}, {Diese, Becarre, SansSigne}},
                      CasMemoire{"and the sharp comes back", 0, {2, 1, 2}, {Diese, Becarre, Diese}},
                      CasMemoire{"in G, F needs a natural and F sharp then its sharp", 1, {1, 2}, {Becarre, Diese}},
                      CasMemoire{"in B flat, B natural then B flat", -2, {7, 6}, {Becarre, Bemol}}));

TEST(Notation, KeyOfTheMeasureSpellsBlackKeys) {
    cPartition s = Guitare(2);
    s.Mesure(2)->Tonalite = -3;
    Poser(s, 1, {{{2, 2}}});  // C sharp
    Poser(s, 2, {{{2, 2}}});  // D flat in E flat major
    EXPECT_EQ(CalculerNotation(s, 1, 1)[0].Entrees[0].AccDessin, Diese);
    const EntreeNotation e = CalculerNotation(s, 2, 1)[0].Entrees[0];
    EXPECT_EQ(e.AccDessin, Bemol);
    EXPECT_EQ(e.PosNote, PositionPortee(61, 0) + 1);
}

TEST(Notation, SecondsPutHeadsOnAlternateSides) {
    cPartition s = Guitare();
    // G3, A3, B3 on string 3 and 2 and a higher E4: three adjacent steps, then a gap.
    Poser(s, 1, {{{3, 0}, {3, 0}}});
    Poser(s, 1, {{{4, 5}, {3, 2}, {2, 0}, {1, 0}}});
    const NotationCellule n = CalculerNotation(s, 1, 1);
    const auto& e = n[0].Entrees;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[1].PosNote - e[0].PosNote, 1);
    EXPECT_EQ(e[2].PosNote - e[1].PosNote, 1);
    EXPECT_FALSE(e[0].Decale);
    EXPECT_TRUE(e[1].Decale);
    EXPECT_FALSE(e[2].Decale);
    EXPECT_FALSE(e[3].Decale);  // two steps above: back beside the stem
}

TEST(Notation, DeadAndTiedNotesTakeTheirSoundingFret) {
    cPartition s = Guitare(2);
    Poser(s, 1, {{{1, 5}}});
    Poser(s, 2, {{{1, 0}, {2, 0}}});
    s.EditerCellule(2, 1)->Accord(1)->Note(1)->Genre = NoteLiee;
    s.EditerCellule(2, 1)->Accord(1)->Note(2)->Genre = NoteMorte;
    s.EditerCellule(2, 1)->Accord(1)->Note(2)->Frette = 9;
    const NotationCellule n = CalculerNotation(s, 2, 1);
    const auto& e = n[0].Entrees;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Hauteur, 59);  // the dead note: open B string
    EXPECT_EQ(e[1].Hauteur, 69);  // held from the previous measure's fret 5
}

TEST(Notation, CapoRaisesNotesAndTheirGraceNotes) {
    cPartition s = Guitare();
    s.Piste(1)->Capo = 2;
    Poser(s, 1, {{{1, 3}}});
    cEffets_Note& fx = s.EditerCellule(1, 1)->Accord(1)->Note(1)->EffetsCrees();
    fx.Appogiature = cEffet_Appogiature{};
    fx.Appogiature->Frette = 1;
    const EntreeNotation e = CalculerNotation(s, 1, 1)[0].Entrees[0];
    EXPECT_EQ(e.Hauteur, 69);
    EXPECT_EQ(e.PosGrace, PositionPortee(64 + 1 + 2, 0));
}

TEST(Notation, TheLowestPositionsStayInsideTheAccidentalMemory) {
    cPartition s = Guitare(2);
    s.Piste(1)->Accordage[1] = 0;
    Poser(s, 1, {{{1, 1}}, {{1, 0}}, {{1, 1}}});  // the lowest C sharp, C, C sharp: position 0
    const NotationCellule n = CalculerNotation(s, 1, 1);
    EXPECT_EQ(n[0].Entrees[0].PosNote, 0);
    EXPECT_EQ(n[0].Entrees[0].AccDessin, Diese);
    EXPECT_EQ(n[1].Entrees[0].AccDessin, Becarre);
    EXPECT_EQ(n[2].Entrees[0].AccDessin, Diese);
    s.Mesure(2)->Tonalite = 2;
    Poser(s, 2, {{{1, 0}}, {{1, 0}}});  // in D the lowest C is B sharp below it: position -1
    const NotationCellule d = CalculerNotation(s, 2, 1);
    EXPECT_EQ(d[0].Entrees[0].PosNote, -1);
    EXPECT_EQ(d[0].Entrees[0].AccDessin, Diese);
    EXPECT_EQ(d[1].Entrees[0].AccDessin, SansSigne);
}

struct CasBatterie {
    int touche;
    int variante;
    int position;
    char tete;
};

class BatterieTest : public ::testing::TestWithParam<CasBatterie> {};

TEST_P(BatterieTest, PercussionKeysHaveTheirPlaceAndHead) {
    const CasBatterie& k = GetParam();
    const TeteBatterie t = NoteBatterie(k.touche, k.variante);
    EXPECT_EQ(t.Position, k.position) << k.touche;
    EXPECT_EQ(t.Tete, k.tete) << k.touche;
}

INSTANTIATE_TEST_SUITE_P(
    Cles, BatterieTest,
    ::testing::Values(CasBatterie{36, 0, 29, 'B'}, CasBatterie{35, 4, 28, 'B'}, CasBatterie{44, 0, 29, '^'},
                      CasBatterie{37, 0, 34, '^'}, CasBatterie{38, 0, 34, 'B'}, CasBatterie{41, 0, 31, 'B'},
                      CasBatterie{56, 0, 31, '^'}, CasBatterie{45, 0, 32, 'B'}, CasBatterie{48, 0, 36, 'B'},
                      CasBatterie{50, 0, 37, 'B'}, CasBatterie{54, 0, 37, '^'}, CasBatterie{42, 0, 39, '^'},
                      CasBatterie{46, 0, 39, 'a'}, CasBatterie{46, 8, 39, 'b'}, CasBatterie{57, 0, 39, '_'},
                      CasBatterie{52, 0, 39, '`'}, CasBatterie{59, 0, 40, '^'}, CasBatterie{53, 0, 41, '^'},
                      CasBatterie{60, 0, 34, '.'}));

TEST(Notation, DrumTracksUseTheKeyMapAndNoSigns) {
    cPartition s = Guitare();
    cPiste& t = *s.Piste(1);
    t.Batterie = true;
    for (int c = 1; c <= 6; ++c) t.Accordage[c] = 0;
    Poser(s, 1, {{{1, 42}, {6, 36}, {5, 37}}});
    const NotationCellule n = CalculerNotation(s, 1, 1);
    const auto& e = n[0].Entrees;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].PosNote, 29);
    EXPECT_EQ(e[1].PosNote, 34);
    EXPECT_EQ(e[2].PosNote, 39);
    for (const EntreeNotation& x : e) EXPECT_EQ(x.AccDessin, 0);
}

TEST(NotationCache, TheStaffCursorFindsTheNoteAtItsPosition) {
    cPartition s = Guitare(2);
    Poser(s, 1, {{{1, 0}, {2, 1}}});
    s.Curseur = {1, 1, 1, -PositionPortee(60, 0)};
    CacheNotation cache;
    EXPECT_EQ(cache.CordeALaPosition(s, PositionPortee(60, 0)), 2);
    EXPECT_EQ(cache.CordeALaPosition(s, PositionPortee(62, 0)), 0);
    // An edit drops what it can change; without it the cache would still answer string 2.
    s.EditerCellule(1, 1)->Accord(1)->Note(2)->Frette = 3;
    cache.MesureModifiee(1);
    EXPECT_EQ(cache.CordeALaPosition(s, PositionPortee(62, 0)), 2);
}

TEST(Notation, PositionHeightsFollowHalfSteps) {
    // Lines on even positions, 7 pixels apart; a space half-way, rounded up.
    EXPECT_EQ(YPosition(200, 30), 95);
    EXPECT_EQ(YPosition(200, 31), 91);
    EXPECT_EQ(YPosition(200, 32), 88);
    EXPECT_EQ(YPosition(200, -1), 203);
    EXPECT_EQ(YPosition(200, 0), 200);
}

}  // namespace
}  // namespace tablo

/*
 * Tests the cursor functions that move a PositionNote of measure, track, beat and string through a
 * song. PasSuivant and PasPrecedent step beat by beat along one track, crossing cell boundaries.
 * NoteA resolves a position to a note or nullptr. NotePrecedente and NoteTenue search backwards on
 * the same string and track. Every test runs on one fixture song whose cells hold different beat
 * counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Curseur.h"
#include "model/Partition.h"

namespace tablo {
namespace {

// Three measures, two tracks. Track 1 has 2, 1 and 3 beats in its cells; track 2 one beat each.
class Curseur : public testing::Test {
protected:
    void SetUp() override {
        // Adds track 2 and grows the song to three measures. Each new cell starts with one beat,
        // so the extra beats below give track 1 counts of 2, 1 and 3.
        s.ReinitialiserPiste(s.InsererPisteApres(s.Piste(1)), false);
        while (s.NbMesures() < 3) s.ReinitialiserMesure(s.InsererMesureApres(s.DerniereMesure()));
        AjouterAccords(1, 1);
        AjouterAccords(3, 2);
    }

    void AjouterAccords(int m, int combien) {
        for (int i = 0; i < combien; ++i) {
            // The new beat goes after the cell's last one and is then initialised as an empty beat
            // at that position.
            const int position = s.Cellule(m, 1)->NbAccords() + 1;
            s.EditerCellule(m, 1)->InsererAccordApres(position - 1);
            s.InitialiserAccordVide(m, 1, position);
        }
    }

    void Poser(int m, int accord, int corde, GenreNote genre, int piste = 1) {
        cNote* n = s.EditerCellule(m, piste)->Accord(accord)->Note(corde);
        n->Genre = genre;
        n->Frette = 5;
    }

    cPartition s;
};

using Pos = PositionNote;

TEST_F(Curseur, StepsWalkTheTrackAcrossCells) {
    // String 2 is followed through all six beats of track 1. Measure 2's single beat is passed
    // straight through.
    const std::vector<Pos> chemin = {{1, 1, 1, 2}, {1, 1, 2, 2}, {2, 1, 1, 2}, {3, 1, 1, 2}, {3, 1, 2, 2}, {3, 1, 3, 2}};

    Pos pos = chemin.front();
    for (size_t i = 1; i < chemin.size(); ++i) {
        ASSERT_TRUE(PasSuivant(s, pos));
        EXPECT_EQ(pos, chemin[i]) << "step " << i;
        EXPECT_EQ(NoteA(s, pos), s.Cellule(pos.Mesure, 1)->Accord(pos.Accord)->Note(2));
    }
    // At the track's last beat the step fails and pos is left unchanged, and likewise at the first
    // beat going back.
    EXPECT_FALSE(PasSuivant(s, pos));
    EXPECT_EQ(pos, chemin.back());

    for (size_t i = chemin.size() - 1; i-- > 0;) {
        ASSERT_TRUE(PasPrecedent(s, pos));
        EXPECT_EQ(pos, chemin[i]) << "step back to " << i;
    }
    EXPECT_FALSE(PasPrecedent(s, pos));
    EXPECT_EQ(pos, chemin.front());
}

TEST_F(Curseur, StepsStayOnTheirTrack) {
    Pos pos{1, 2, 1, 1};
    ASSERT_TRUE(PasSuivant(s, pos));
    EXPECT_EQ(pos, (Pos{2, 2, 1, 1}));
    ASSERT_TRUE(PasSuivant(s, pos));
    EXPECT_EQ(pos, (Pos{3, 2, 1, 1}));
    EXPECT_FALSE(PasSuivant(s, pos));
    ASSERT_TRUE(PasPrecedent(s, pos));
    EXPECT_EQ(pos, (Pos{2, 2, 1, 1}));
}

TEST_F(Curseur, NoteAtAPosition) {
    // Beat 3 of measure 3 has strings 1 to 6 only. Beat 4, beat 2 of measure 2, measure 4 and
    // track 3 do not exist.
    EXPECT_NE(NoteA(s, {3, 1, 3, 6}), nullptr);
    EXPECT_EQ(NoteA(s, {3, 1, 3, 7}), nullptr);
    EXPECT_EQ(NoteA(s, {3, 1, 4, 1}), nullptr);
    EXPECT_EQ(NoteA(s, {2, 1, 2, 1}), nullptr);
    EXPECT_EQ(NoteA(s, {4, 1, 1, 1}), nullptr);
    EXPECT_EQ(NoteA(s, {1, 3, 1, 1}), nullptr);
}

TEST_F(Curseur, PreviousAndHeldNotes) {
    // On track 1, string 2 holds a played note at measure 1 beat 1 and ties at measure 2 beat 1
    // and measure 3 beat 2. Every other slot is empty.
    Poser(1, 1, 2, NoteNormale);
    Poser(2, 1, 2, NoteLiee);
    Poser(3, 2, 2, NoteLiee);
    Poser(2, 1, 2, NoteNormale, 2);  // a note on the other track is never found

    const Pos depart{3, 1, 3, 2};
    EXPECT_EQ(NotePrecedente(s, depart), (Pos{3, 1, 2, 2}));  // a tied note counts
    // NoteTenue skips both ties and empty slots, back to the played note in measure 1.
    EXPECT_EQ(NoteTenue(s, depart), (Pos{1, 1, 1, 2}));       // past ties and empty slots
    EXPECT_EQ(NotePrecedente(s, {3, 1, 1, 2}), (Pos{2, 1, 1, 2}));
    EXPECT_EQ(NoteTenue(s, {2, 1, 1, 2}), (Pos{1, 1, 1, 2}));

    // A dead note holds a tie as a played note does.
    Poser(1, 2, 2, NoteMorte);
    EXPECT_EQ(NoteTenue(s, depart), (Pos{1, 1, 2, 2}));

    // Nothing before the track's start.
    EXPECT_FALSE(NotePrecedente(s, {1, 1, 1, 2}).has_value());
    EXPECT_FALSE(NoteTenue(s, {1, 1, 1, 2}).has_value());
    EXPECT_FALSE(NotePrecedente(s, {3, 1, 3, 4}).has_value());  // nothing ever on string 4

    // With the played note removed and only a tie left before it, no held note exists, though the
    // tie still counts as the previous note.
    Poser(1, 1, 2, NoteAbsente);
    Poser(1, 2, 2, NoteLiee);
    EXPECT_FALSE(NoteTenue(s, depart).has_value());  // only ties before it
    EXPECT_EQ(NotePrecedente(s, depart), (Pos{3, 1, 2, 2}));
}

}  // namespace
}  // namespace tablo

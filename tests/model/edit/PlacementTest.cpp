/*
 * Tests automatic fret placement (OptimiserPlacement and the editor's PlacementAuto) and
 * transposition. Cases cover a chord that needs one string twice, tied and dead notes, drum
 * tracks, reading the next measure, range checks, cancelling through the progress callback, and a
 * random-song round trip up and back down. Cells are written with Remplir and the N, R and V
 * helpers and read back with Decrire. Hauteurs turns a beat into its sorted sounding pitches, so
 * most checks compare what sounds rather than where it is fingered.
 */
#include <algorithm>
#include <map>

#include "ToolFixture.h"
#include "model/edit/Placement.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

using Cellule = std::vector<std::string>;

class PlacementTest : public OutilsTest {
protected:
    // Sets the string count, tuning (-1 past the last string), banjo flag and capo, then rebuilds
    // every measure as one empty beat so each cell's notes match the new string count.
    void Accorder(std::vector<int> cordes, bool banjo = false, int capo = 0) {
        cPiste& t = *song.Piste(1);
        t.NbCordes = static_cast<int>(cordes.size());
        // s counts strings from 1, the tuning list from 0.
        for (int s = 1; s <= MaxCordes; ++s) t.Accordage[s] = s <= t.NbCordes ? cordes[static_cast<size_t>(s - 1)] : -1;
        t.Banjo5Cordes = banjo;
        t.Capo = capo;
        for (int m = 1; m <= song.NbMesures(); ++m) song.EditerCellule(m, 1)->Accords.clear();
        for (int m = 1; m <= song.NbMesures(); ++m) {
            song.EditerCellule(m, 1)->InsererAccordAvant(0);
            song.InitialiserAccordVide(m, 1, 1);
        }
    }
    // The sounding pitches of a beat's normal notes, capo included, lowest first.
    std::vector<int> Hauteurs(int m, int b) const {
        std::vector<int> h;
        for (const cNote& n : Beat(m, b).Notes)
            if (n.Genre == NoteNormale) h.push_back(song.Piste(1)->Hauteur(n.Corde, n.Frette));
        std::sort(h.begin(), h.end());
        return h;
    }
};

TEST_F(PlacementTest, AChordThatNeedsOneStringTwiceKeepsTheCheaperNote) {
    struct Cas {
        const char* nom;
        int fretteCorde1, fretteCorde2;  // strings tuned 45 and 40
        Cellule attendu;
    };
    // Strings tuned 45 and 40: in case 1 string 1 fret -3 is 42 and string 2 fret 1 is 41; case 2
    // swaps them. Both pitches lie below string 1's open 45, so both need string 2; only one can
    // stay, and both cases expect 41 at fret 1.
    const std::vector<Cas> cas = {
        {"pitch 41 already on string 2", -3, 1, {"0 2:1"}},
        {"pitch 41 moves from string 1", -4, 2, {"0 2:1"}},
    };
    for (const Cas& c : cas) {
        Construire(1, 1);
        Accorder({45, 40});
        Remplir(1, {N(0, {{1, c.fretteCorde1}, {2, c.fretteCorde2}}), R(0), R(-1)});
        // Arguments after the song: the track, then the first and last measure to place.
        ASSERT_TRUE(OptimiserPlacement(song, 1, 1, 1));
        EXPECT_EQ(Decrire(1).front(), c.attendu.front()) << c.nom;
    }
}

TEST_F(PlacementTest, TiedNotesMoveWithTheirNoteAndNotesInTheirWayKeepTheirPitch) {
    Construire(2, 1);
    // Pitch 64 high on string 6 goes to the open first string after an open first string; its tie
    // in the next measure follows, and the note that stood on string 1 there keeps sounding 69.
    Remplir(1, {N(-1, {{1, 0}}), N(-1, {{6, 24}})});
    Remplir(2, {N(0, {{6, 0}, {1, 5}}), R(0), R(-1)});
    // The open sixth string of measure 2 is tied to measure 1's last note, so the tie must follow
    // that note to its new string.
    song.EditerCellule(2, 1)->Accord(1)->Note(6)->Genre = NoteLiee;
    ASSERT_TRUE(OptimiserPlacement(song, 1, 1, 2));
    EXPECT_EQ(Decrire(1), (Cellule{"-1 1:0", "-1 1:0"}));
    EXPECT_EQ(Note(2, 1, 1).Genre, NoteLiee);
    EXPECT_NE(Note(2, 1, 6).Genre, NoteLiee);
    // Hauteurs counts only normal notes, so the moved tie is left out and 69 is the former string
    // 1 fret 5 note, wherever it now sits.
    EXPECT_EQ(Hauteurs(2, 1), std::vector<int>{69});
}

TEST_F(PlacementTest, ADeadNoteHoldsItsString) {
    Construire(1, 1);
    Remplir(1, {N(-1, {{1, 3}}), N(-1, {{1, 0}, {6, 24}})});
    song.EditerCellule(1, 1)->Accord(2)->Note(1)->Genre = NoteMorte;
    ASSERT_TRUE(OptimiserPlacement(song, 1, 1, 1));
    // Pitch 64 would take the open first string, which the dead note keeps.
    EXPECT_EQ(Note(1, 2, 1).Genre, NoteMorte);
    EXPECT_EQ(Note(1, 2, 1).Frette, 0);
    EXPECT_EQ(Hauteurs(1, 2), std::vector<int>{64});
    // String 6 fret 24 sounds 64 but string 1 is held by the dead note, so 64 ends on another
    // string at a lower fret.
    EXPECT_NE(Note(1, 2, 6).Genre, NoteNormale) << "moved to a lower position";
}

TEST_F(PlacementTest, DrumTracksAreLeftAlone) {
    Construire(1, 1);
    song.Piste(1)->Batterie = true;
    Remplir(1, {N(0, {{6, 36}, {5, 38}}), N(0, {{1, 49}}), R(-1)});
    Base();
    cPartition avant;
    // PlacementAuto still reports success on a drum track; the copy shows it changed nothing.
    cPartition::Copier(song, avant);
    Verifier(true, [&] { return editeur.PlacementAuto(1, 1); });
    EXPECT_TRUE(MemesDonnees(song, avant));
}

TEST_F(PlacementTest, ANoteTransposedOffTheFretboardIsDropped) {
    Construire(1, 1);
    Remplir(1, {N(0, {{1, 20}}), N(0, {{1, 20}, {6, 3}}), R(-1)});
    song.EditerCellule(1, 1)->Accord(1)->Note(1)->EffetsCrees().Vibrato = true;
    Base();
    // +12 puts string 1 fret 20 at fret 32, past the fretboard, so it is dropped with its vibrato;
    // string 6 fret 3 (43) becomes 55.
    Verifier(true, [&] { return editeur.Transposer(12, false); });
    // The beat that had only that note is a rest with no note left in it.
    EXPECT_EQ(Beat(1, 1).Etat, AccordSilence);
    for (const cNote& n : Beat(1, 1).Notes) {
        EXPECT_EQ(n.Genre, NoteAbsente);
        EXPECT_FALSE(n.Effets);
    }
    EXPECT_EQ(Hauteurs(1, 2), std::vector<int>{55});
}

TEST_F(PlacementTest, TranspositionShiftsTheSoundingPitch) {
    struct Cas {
        const char* nom;
        std::vector<int> accordage;
        bool banjo;
        int capo, corde, frette, demiTons;
    };
    const std::vector<int> guitare = {64, 59, 55, 50, 45, 40};
    const std::vector<int> banjo = {62, 59, 55, 50, 67};
    // Hauteurs includes the capo, so each case checks the sounding shift. Banjo below its nut:
    // fifth string fret 7 sounds 69; down four is 65, under the short string's open 67, so the
    // note must move to another string.
    const std::vector<Cas> cas = {
        {"guitar up", guitare, false, 0, 3, 2, 5},
        {"guitar down to an open string", guitare, false, 0, 2, 3, -3},
        {"capo: frets count from the nut", guitare, false, 5, 1, 7, 2},
        {"capo, down", guitare, false, 3, 6, 10, -5},
        {"banjo: open fifth string up", banjo, true, 0, 5, 0, 2},
        {"banjo: fifth string down to its nut", banjo, true, 0, 5, 7, -2},
        {"banjo: fifth string below its nut", banjo, true, 0, 5, 7, -4},
    };
    for (const Cas& c : cas) {
        Construire(1, 1);
        Accorder(c.accordage, c.banjo, c.capo);
        Remplir(1, {N(-2, {{c.corde, c.frette}})});
        const int avant = Hauteurs(1, 1).front();
        Base();
        Verifier(true, [&] { return editeur.Transposer(c.demiTons, false); });
        EXPECT_EQ(Hauteurs(1, 1), std::vector<int>{avant + c.demiTons}) << c.nom;
    }
}

TEST_F(PlacementTest, TransposingEveryTrackLeavesDrumsAlone) {
    Construire(1, 1);
    song.InsererPisteApres(song.Piste(1));
    song.ReinitialiserPiste(song.Piste(2), false);
    song.InsererPisteApres(song.Piste(2));
    song.ReinitialiserPiste(song.Piste(3), false);
    song.Piste(3)->Batterie = true;
    // Each track gets string 3 fret 2 in measure 1.
    for (int p = 1; p <= 3; ++p) Remplir(1, {N(-2, {{3, 2}})}, p);
    Base();
    Verifier(true, [&] { return editeur.Transposer(1, true); });
    // Track 2's normal note, on whatever string placement chose, must sound one semitone above
    // string 3 fret 2.
    EXPECT_EQ(song.Piste(2)->Hauteur(3, 2) + 1, [&] {
        for (const cNote& n : BeatP(1, 1, 2).Notes)
            if (n.Genre == NoteNormale) return song.Piste(2)->Hauteur(n.Corde, n.Frette);
        return -1;
    }());
    EXPECT_EQ(BeatP(1, 1, 3).Note(3)->Frette, 2);
    // Only tracks 1 and 2 are reported to the view; drum track 3 keeps fret 2.
    EXPECT_EQ(vue.pistes, (std::vector<int>{1, 2}));
}

TEST_F(PlacementTest, LookAheadReadsTheNextBeatsNotesEvenPastTheRange) {
    struct Cas {
        const char* nom;
        std::vector<Temps> suivante;
        Cellule attendu;
    };
    const std::vector<Cas> cas = {
        {"nothing next: the open string", {V()}, {"-2 1:0"}},
        {"a note high up next: towards it", {N(-2, {{1, 12}})}, {"-2 4:14"}},
    };
    for (const Cas& c : cas) {
        Construire(2, 1);
        Remplir(1, {N(-2, {{1, 0}})});
        Remplir(2, c.suivante);
        ASSERT_TRUE(OptimiserPlacement(song, 1, 1, 1));
        EXPECT_EQ(Decrire(1), c.attendu) << c.nom;
        // Placing the next measure first changes nothing of what this one is heading for.
        Remplir(1, {N(-2, {{1, 0}})});
        ASSERT_TRUE(OptimiserPlacement(song, 1, 2, 2));
        // Same result after measure 2 is placed first: what measure 1 heads for depends on the
        // next beat's pitches, not on their strings.
        ASSERT_TRUE(OptimiserPlacement(song, 1, 1, 1));
        EXPECT_EQ(Decrire(1), c.attendu) << c.nom;
    }
}

TEST_F(PlacementTest, TheRangeIsChecked) {
    Construire(4, 1);
    struct Cas {
        int deb, fin;
        bool valide;
    };
    for (const Cas& c : {Cas{1, 4, true}, Cas{2, 2, true}, Cas{0, 3, false}, Cas{3, 2, false}, Cas{1, 5, false},
                         Cas{5, 5, false}}) {
        // Valid only when 1 ≤ deb ≤ fin ≤ 4; PlacementAuto must give the same answer.
        EXPECT_EQ(PlageMesuresValide(song, c.deb, c.fin), c.valide) << c.deb << ".." << c.fin;
        Verifier(c.valide, [&] { return editeur.PlacementAuto(c.deb, c.fin); });
    }
}

TEST_F(PlacementTest, CancellingLeavesTheSongAsItWas) {
    Construire(4, 1);
    for (int m = 1; m <= 4; ++m) Remplir(m, {N(0, {{6, 24}}), N(0, {{5, 20}, {6, 22}}), N(-1, {{4, 18}})});
    Base();
    cPartition avant;
    cPartition::Copier(song, avant);
    std::vector<int> vus;
    // Called with (done, total), total 4; returning false once done reaches 3 gives 1, 2, 3, after
    // which the command fails and the song is restored.
    const Progression arreter = [&](int fait, int total) {
        vus.push_back(fait);
        EXPECT_EQ(total, 4);
        return fait < 3;
    };
    Verifier(false, [&] { return editeur.PlacementAuto(1, 4, arreter); });
    EXPECT_EQ(vus, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(MemesDonnees(song, avant));
    // The same callback also stops Transposer with the song left as it was.
    Verifier(false, [&] { return editeur.Transposer(2, false, arreter); });
    EXPECT_TRUE(MemesDonnees(song, avant));
}

// Over random songs, transposing up and back down gives every beat its pitches again, in every
// track where no note left the fretboard on the way.
std::map<std::pair<int, int>, std::vector<int>> HauteursPiste(const cPartition& song, int p) {
    // Maps (measure, beat) to the sorted HauteurPlacement pitches of normal notes in note beats;
    // every beat gets an entry, even with no pitch.
    std::map<std::pair<int, int>, std::vector<int>> h;
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesurePiste& c = *song.Cellule(m, p);
        for (int a = 1; a <= c.NbAccords(); ++a) {
            std::vector<int>& v = h[{m, a}];
            for (const cNote& n : c.Accord(a)->Notes)
                if (c.Accord(a)->Etat == AccordNotes && n.Genre == NoteNormale)
                    v.push_back(HauteurPlacement(*song.Piste(p), n.Corde, n.Frette));
            std::sort(v.begin(), v.end());
        }
    }
    return h;
}

// Total pitch count over all beats, used to spot a note dropped off the fretboard.
size_t NbNotes(const std::map<std::pair<int, int>, std::vector<int>>& h) {
    size_t n = 0;
    for (const auto& [cle, v] : h) n += v.size();
    return n;
}

TEST(TransposerProperty, UpAndBackDownGivesThePitchesBack) {
    int comparees = 0;
    for (std::uint32_t graine = 1; graine <= 250; ++graine) {
        cPartition song;
        RemplirAleatoire(song, graine);
        for (int p = 1; p <= song.NbPistes(); ++p)
            for (int m = 1; m <= song.NbMesures(); ++m)
                for (cAccord& b : song.EditerCellule(m, p)->Accords)
                    for (cNote& n : b.Notes) n.Frette = static_cast<std::int8_t>(std::abs(n.Frette) % 13);
        // Shifts of 1 to 7 semitones, chosen by seed.
        const int demiTons = 1 + static_cast<int>(graine % 7);
        for (int p = 1; p <= song.NbPistes(); ++p) {
            if (song.Piste(p)->Batterie) continue;
            const auto avant = HauteursPiste(song, p);
            ASSERT_TRUE(Transposer(song, p, demiTons, false));
            // If the count changed a note was dropped, and the round trip cannot give the pitches
            // back, so the track is skipped.
            if (NbNotes(HauteursPiste(song, p)) != NbNotes(avant)) continue;  // a note left the fretboard
            ASSERT_TRUE(Transposer(song, p, -demiTons, false));
            EXPECT_EQ(HauteursPiste(song, p), avant) << "seed " << graine << " track " << p;
            ++comparees;
        }
    }
    // At least 101 tracks must have gone through the full round trip.
    EXPECT_GT(comparees, 100) << "the property must be checked on many tracks";
}

}  // namespace
}  // namespace tablo::test

/*
 * Tests the re-split command, which gathers a track's beats and lays them out again at the bar
 * lines: notes crossing a bar are tied over, the last measure is filled with rests, and measures
 * like the last are appended on overrun. Tests script the answers in messages, run
 * editeur.Redecouper and read cells back with Decrire. Also covered: the confirmation asked first,
 * beats longer than any notated value, the per-measure beat limit and the 1024-measure limit with
 * their warning, cancelling, the cursor's empty beat, and a random-song property that notes keep
 * start and pitch.
 */
#include <algorithm>
#include <tuple>

#include "ToolFixture.h"
#include "model/edit/DurationTools.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

using Cellule = std::vector<std::string>;

class RedecoupageTest : public OutilsTest {
protected:
    // Runs the command with Yes to the confirmation.
    bool Redecouper(const Progression& progression = {}) {
        // One Yes, for the confirmation asked before anything changes.
        messages.reponses = {true};
        return editeur.Redecouper(messages, progression);
    }
};

TEST_F(RedecoupageTest, BeatsAreLaidOutAgainAtTheBarLines) {
    struct Cas {
        const char* nom;
        int num, den;
        std::vector<std::vector<Temps>> mesures;
        std::vector<Cellule> attendu;
    };
    // In 4/4 six quarters give four in measure 1 and two plus a half rest in measure 2. A whole
    // and a dotted half in 3/4 make seven quarters: a dotted half, then the whole's last quarter
    // tied plus the first half of the dotted half, then its tied last quarter and a half rest.
    const std::vector<Cas> cas = {
        {"six quarters", 4, 4, {{N(0), N(0), N(0), N(0), N(0), N(0)}, {V()}},
         {{"0 1:0", "0 1:0", "0 1:0", "0 1:0"}, {"0 1:0", "0 1:0", "-1 r"}}},
        {"a half note on beat 4 is tied over the bar line", 4, 4, {{N(0), N(0), N(0), N(-1, {{2, 3}, {4, 5}})}, {V()}},
         {{"0 1:0", "0 1:0", "0 1:0", "0 2:3 4:5"}, {"0 2:~ 4:~", "-1 r", "0 r"}}},
        {"a whole and a dotted half in 3/4", 3, 4, {{N(-2, {{1, 7}}), N(-1, {{1, 8}}, true)}},
         {{"-1. 1:7"}, {"0 1:~", "-1 1:8"}, {"0 1:~", "-1 r"}}},
        {"cells that start empty close up", 4, 4, {{N(-1), N(-1)}, {V()}, {N(-2, {{3, 2}})}},
         {{"-1 1:0", "-1 1:0"}, {"-2 3:2"}, {"-2 r"}}},
        {"a 7-tuplet keeps its notation", 4, 4,
         {{N(0), N(0), N(0), N(2, {{1, 1}}, false, 7), N(2, {{1, 2}}, false, 7), N(2, {{1, 3}}, false, 7),
           N(2, {{1, 4}}, false, 7), N(2, {{1, 5}}, false, 7), N(2, {{1, 6}}, false, 7), N(2, {{1, 7}}, false, 7)}},
         {{"0 1:0", "0 1:0", "0 1:0", "2/7 1:1", "2/7 1:2", "2/7 1:3", "2/7 1:4", "2/7 1:5", "2/7 1:6", "2/7 1:7"}}},
    };
    for (const Cas& c : cas) {
        Construire(static_cast<int>(c.mesures.size()), 1);
        for (int m = 1; m <= song.NbMesures(); ++m) {
            Signature(m, c.num, c.den);
            Remplir(m, c.mesures[static_cast<size_t>(m - 1)]);
        }
        Base();
        // Each case starts from the measures listed; the run may end with more than were given.
        Verifier(true, [&] { return Redecouper(); });
        ASSERT_EQ(song.NbMesures(), static_cast<int>(c.attendu.size())) << c.nom;
        for (int m = 1; m <= song.NbMesures(); ++m) EXPECT_EQ(Decrire(m), c.attendu[static_cast<size_t>(m - 1)]) << c.nom << " m" << m;
        EXPECT_FALSE(PremiereDureeInvalide(song)) << c.nom;
    }
}

TEST_F(RedecoupageTest, AskedFirstFromTheLanguageBlock) {
    Construire(1, 1);
    Remplir(1, {N(0), N(0), N(0), N(0), N(0)});
    Base();
    // No Yes is scripted, so the command stops at its confirmation with the song unchanged.
    Verifier(false, [&] { return editeur.Redecouper(messages); });
    EXPECT_EQ(messages.vus, std::vector<std::string>{"DLG_ASS_CR_000#1"});
    EXPECT_EQ(song.NbMesures(), 1);
}

TEST_F(RedecoupageTest, OverrunAppendsMeasuresLikeTheLastOne) {
    Construire(2, 1);
    Signature(2, 3, 4);
    song.Mesure(2)->Tonalite = 2;
    Remplir(1, {N(-2)});
    // Eight quarters in 3/4: three stay, three go to measure 3, and two plus a quarter rest to
    // measure 4, both copying measure 2's signature and key.
    Remplir(2, {N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)});
    Base();
    Verifier(true, [&] { return Redecouper(); });
    ASSERT_EQ(song.NbMesures(), 4);
    for (int m = 3; m <= 4; ++m) {
        EXPECT_EQ(song.Mesure(m)->SignNum, 3);
        EXPECT_EQ(song.Mesure(m)->Tonalite, 2);
    }
    EXPECT_EQ(Decrire(4), (Cellule{"0 1:0", "0 1:0", "0 r"}));
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_EQ(song.NbMesures(), 2) << "undo takes the appended measures away";
}

TEST_F(RedecoupageTest, LengthsPastADottedWholeAreCutInto2880TickPiecesAndNotatedValues) {
    // An import may hand over one beat longer than any notated value.
    Construire(1, 1);
    Signature(1, 8, 4);
    Remplir(1, {N(-2, {{2, 4}})});
    cAccord& b = *song.EditerCellule(1, 1)->Accord(1);
    // Beat and note are both set to 3840 ticks, past the 2880 of a dotted whole;
    // CalculerDureeTotale then refreshes the cell's total.
    b.DureeTicks = 3840;
    b.Note(2)->DureeTicks = 3840;
    song.CalculerDureeTotale(1, 1);
    Base();
    Verifier(true, [&] { return Redecouper(); });
    // 2880 ticks and the 960 left over; the notated values then write 2880 as a whole and a half.
    EXPECT_EQ(Decrire(1), (Cellule{"-2 2:4", "-1 2:~", "-1 2:~"}));
    for (int k = 1; k <= 3; ++k) {
        // Each piece's note length equals its beat's and is not marked independent.
        EXPECT_EQ(Beat(1, k).Note(2)->DureeTicks, Beat(1, k).DureeTicks);
        EXPECT_FALSE(Beat(1, k).Note(2)->DureeIndependante);
    }
}

TEST_F(RedecoupageTest, TheSongLimitsAreNeverPassedAndTheUserIsAsked) {
    struct Cas {
        const char* nom;
        bool oui;
    };
    for (const Cas& c : {Cas{"No keeps the song", false}, Cas{"Yes cuts", true}}) {
        // 127 sixty-fourths in each of two measures of 32/4 all go to measure 1, which holds 127.
        Construire(2, 1);
        for (int m = 1; m <= 2; ++m) {
            Signature(m, 32, 4);
            // MaxAccords sixty-fourths in each 32/4 measure.
            Remplir(m, std::vector<Temps>(MaxAccords, N(4)));
        }
        Base();
        cPartition avant;
        cPartition::Copier(song, avant);
        // Yes to the confirmation, then the case's answer to the warning that the song will be
        // cut.
        messages.reponses = {true, c.oui};
        Verifier(c.oui, [&] { return editeur.Redecouper(messages); });
        // The warning names measure 1, where the beat limit is hit.
        EXPECT_EQ(messages.vus.back(), "AssCR-ChansonCoupee|1") << c.nom;
        if (!c.oui) {
            EXPECT_TRUE(MemesDonnees(song, avant)) << c.nom;
            continue;
        }
        EXPECT_EQ(song.Cellule(1, 1)->NbAccords(), MaxAccords) << "the measure keeps what it can hold";
        // The notes past the limit are gone, so measure 2 holds only rests: 32 quarters are eight
        // wholes.
        EXPECT_EQ(Decrire(2), Cellule(8, "-2 r")) << "32/4 takes eight whole rests";
        messages.vus.clear();
    }
}

TEST_F(RedecoupageTest, NoMeasurePast1024) {
    Construire(MaxMesures, 1);
    // Measure 1's fifth quarter pushes everything after it one quarter later, so the last whole
    // note would run past measure MaxMesures.
    Remplir(1, {N(0), N(0), N(0), N(0), N(0)});
    for (int m = 2; m <= MaxMesures; ++m) Remplir(m, {N(-2)});
    Base();
    messages.reponses = {true, true};
    Verifier(true, [&] { return editeur.Redecouper(messages); });
    EXPECT_EQ(messages.vus.back(), "AssCR-ChansonCoupee|1024");
    EXPECT_EQ(song.NbMesures(), MaxMesures);
    // The last whole note starts on beat 2 of the last measure: its last quarter is cut.
    EXPECT_EQ(Decrire(MaxMesures), (Cellule{"0 1:~", "-1. 1:0"}));
}

TEST_F(RedecoupageTest, CancellingLeavesTheSongAsItWas) {
    Construire(4, 1);
    for (int m = 1; m <= 4; ++m) Remplir(m, {N(0), N(0), N(0), N(0), N(0)});
    Base();
    cPartition avant;
    cPartition::Copier(song, avant);
    int appels = 0;
    // The callback returns false on its second call, so it runs exactly twice; done never exceeds
    // total.
    Verifier(false, [&] { return Redecouper([&](int fait, int total) { EXPECT_LE(fait, total); return ++appels < 2; }); });
    EXPECT_EQ(appels, 2);
    EXPECT_TRUE(MemesDonnees(song, avant));
}

TEST_F(RedecoupageTest, TheCursorsEmptyBeatIsLeftOut) {
    Construire(2, 1);
    Remplir(1, {N(0), N(0), V(0), N(0), N(0)});
    Base();
    Aller(1, 3, 1);
    // The empty beat at the cursor is not carried over, so only the four quarters remain in
    // measure 1.
    Verifier(true, [&] { return Redecouper(); });
    EXPECT_EQ(Decrire(1), (Cellule{"0 1:0", "0 1:0", "0 1:0", "0 1:0"}));
    EXPECT_EQ(song.Curseur, (PositionCurseur{1, 1, 1, 1}));
}

// Over random songs, every note that sounds keeps its start (counted along the gathered beats)
// and its pitch. Lengths are kept to plain and dotted values down to the thirty-second, so every
// cut falls on a length the notated values give exactly.
struct NoteJouee {
    // Start in ticks along the track, string and sounding pitch; the operators let lists be sorted
    // and compared as a whole.
    double debut;
    int corde, hauteur;
    bool operator<(const NoteJouee& o) const { return std::tie(debut, corde, hauteur) < std::tie(o.debut, o.corde, o.hauteur); }
    bool operator==(const NoteJouee&) const = default;
};

// Before the re-split, cells that start empty are passed over as the re-split gathers them.
std::vector<NoteJouee> NotesJouees(const cPartition& song, int p, bool commeRassemblees) {
    // t grows by every beat's ticks, rests included, so a start is a position along the gathered
    // beats; only normal and dead notes in note beats count.
    std::vector<NoteJouee> notes;
    double t = 0;
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesurePiste& c = *song.Cellule(m, p);
        // When commeRassemblees is set, a cell whose first beat is empty is skipped outright,
        // ticks included.
        if (commeRassemblees && c.Accord(1)->Etat == AccordVide) continue;
        for (const cAccord& b : c.Accords) {
            if (b.Etat == AccordNotes)
                for (const cNote& n : b.Notes)
                    if (n.Genre == NoteNormale || n.Genre == NoteMorte)
                        notes.push_back({t, n.Corde, song.Piste(p)->Hauteur(n.Corde, n.Frette)});
            t += b.DureeTicks;
        }
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Caps duration codes at 3 and removes every tuplet, recomputes beat and note lengths and cell
// totals, and resets the notes of beats that are not note beats.
void Simplifier(cPartition& song) {
    for (int p = 1; p <= song.NbPistes(); ++p) {
        for (int m = 1; m <= song.NbMesures(); ++m) {
            for (cAccord& b : song.EditerCellule(m, p)->Accords) {
                if (b.Duree > 3) b.Duree = 3;
                b.Triolet = 1;
                b.CalculerDuree();
                if (b.Etat != AccordNotes) b.ReinitialiserNotes();
                for (cNote& n : b.Notes) {
                    n.Triolet = 1;
                    n.CalculerDuree();
                }
            }
            song.CalculerDureeTotale(m, p);
        }
    }
}

TEST(RedecoupageProperty, NotesKeepTheirStartAndPitch) {
    for (std::uint32_t graine = 1; graine <= 150; ++graine) {
        cPartition song;
        RemplirAleatoire(song, graine);
        Simplifier(song);
        for (int p = 1; p <= song.NbPistes(); ++p) {
            const auto avant = NotesJouees(song, p, true);
            // The plan is driven directly: Preparer, then MesureCoupee must be 0 (no cut needed),
            // then Appliquer.
            Redecoupage plan(song, p);
            ASSERT_TRUE(plan.Preparer());
            ASSERT_EQ(plan.MesureCoupee(), 0);
            plan.Appliquer(song);
            EXPECT_EQ(NotesJouees(song, p, false), avant) << "seed " << graine << " track " << p;
            // Any invalid duration left in the song must belong to another track.
            EXPECT_FALSE(PremiereDureeInvalide(song) && PremiereDureeInvalide(song)->Piste == p)
                << "seed " << graine << " track " << p;
        }
    }
}

}  // namespace
}  // namespace tablo::test

/*
 * Checks the duration tools on cells built by the fixture. Completing a cell fills a short cell
 * with plain rests or trims a trailing rest from a long one. The editor's track-wide version must
 * be one undo step that leaves right cells shared. The check must report the first wrong cell. The
 * complete flag must agree with that check on a 7-tuplet bar whose float sum is not exactly 1920.
 */
#include "ToolFixture.h"
#include "model/edit/DurationTools.h"

namespace tablo::test {
namespace {

using Cellule = std::vector<std::string>;

class DurationToolsTest : public OutilsTest {};

TEST_F(DurationToolsTest, CompletingACellFillsItWithPlainRestsOrLeavesIt) {
    struct Cas {
        const char* nom;
        int num, den;
        std::vector<Temps> temps;
        Cellule attendu;
    };
    // A cell that rests alone cannot fix, being too long by notes or short by less than a
    // sixty-fourth, comes out as it went in.
    const std::vector<Cas> cas = {
        {"empty 4/4", 4, 4, {V()}, {"-2 r"}},
        {"empty 3/4", 3, 4, {V()}, {"-1 r", "0 r"}},
        {"empty 6/8, no dotted values", 6, 8, {V()}, {"-1 r", "0 r"}},
        {"trailing rest and empty beat replaced", 4, 4, {N(-1, {{1, 0}}, true), R(0), V()}, {"-1. 1:0", "0 r"}},
        {"five quarters stay too long", 4, 4, {N(0), N(0), N(0), N(0), N(0)}, {"0 1:0", "0 1:0", "0 1:0", "0 1:0", "0 1:0"}},
        {"too long by a trailing rest", 4, 4, {N(0), N(0), N(0), N(0), R(0)}, {"0 1:0", "0 1:0", "0 1:0", "0 1:0"}},
        {"a gap under a sixty-fourth stays", 4, 4, {N(0), N(0), N(0), N(1), N(2), N(3), N(3, {{1, 0}}, false, 5)},
         {"0 1:0", "0 1:0", "0 1:0", "1 1:0", "2 1:0", "3 1:0", "3/5 1:0"}},
        // Three quarters and seven 7-tuplet sixteenths sum to 1920.0000000000007 ticks: a full bar.
        {"a 7-tuplet ending in a rest is full", 4, 4,
         {N(0), N(0), N(0), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7),
          N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), R(2, false, 7)},
         {"0 1:0", "0 1:0", "0 1:0", "2/7 1:0", "2/7 1:0", "2/7 1:0", "2/7 1:0", "2/7 1:0", "2/7 1:0", "2/7 r"}},
    };
    for (const Cas& c : cas) {
        // Each case rebuilds a one-measure song, so the cases share no state.
        Construire(1, 1);
        Signature(1, c.num, c.den);
        Remplir(1, c.temps);
        CompleterReduire(song, 1, 1);
        EXPECT_EQ(Decrire(1), c.attendu) << c.nom;
    }
}

TEST_F(DurationToolsTest, CompletingTheTrackIsOneUndoStepAndLeavesRightCellsShared) {
    Construire(3, 1);
    Remplir(1, {N(0), N(0), N(0), N(0)});
    Remplir(2, {N(-1)});
    // Base re-records the snapshot after Remplir, so the single undo step counts only the
    // completion.
    Base();
    Aller(2, 1, 1);
    Verifier(true, [&] { return editeur.CompleterReduire(); });
    EXPECT_EQ(Decrire(1), (Cellule{"0 1:0", "0 1:0", "0 1:0", "0 1:0"}));
    EXPECT_EQ(Decrire(2), (Cellule{"-1 1:0", "-1 r"}));
    EXPECT_EQ(Decrire(3), (Cellule{"-2 r"}));
    // The already full measure 1 is left alone and still reported shared.
    EXPECT_TRUE(song.CellulePartagee(1, 1)) << "a right cell is not copied";
    EXPECT_EQ(song.Curseur.Accord, 1);
    EXPECT_EQ(vue.pistes, std::vector<int>{1});
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_EQ(Decrire(2), (Cellule{"-1 1:0"}));
}

TEST_F(DurationToolsTest, CheckReportsTheFirstWrongCellAndSkipsCellsThatStartEmpty) {
    Construire(8, 1);
    song.InsererPisteApres(song.Piste(1));
    // A second track is added and reset, so both tracks can be filled the same way.
    song.ReinitialiserPiste(song.Piste(2), false);
    for (int p = 1; p <= 2; ++p)
        for (int m = 1; m <= 8; ++m) Remplir(m, {N(-2)}, p);
    Remplir(3, {V(0), N(0)}, 1);               // short, but starts empty: not checked
    Remplir(7, {N(-2), N(0)}, 2);              // too long
    Remplir(8, {N(0), N(0), N(0), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7),
                N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), R(2, false, 7)},
            1);                                // the 7-tuplet bar is right
    Base();
    EXPECT_FALSE(editeur.VerifierDurees(messages));
    // Measure 3 of track 1 is short but starts empty, so the first wrong cell is measure 7 of
    // track 2, and the cursor lands on its first beat and string.
    EXPECT_EQ(messages.vus, std::vector<std::string>{"AssCD-DureeInvalide|7|2"});
    EXPECT_EQ(messages.genres, std::vector<GenreAvis>{GenreAvis::Attention});
    EXPECT_EQ(song.Curseur, (PositionCurseur{7, 2, 1, 1}));
    EXPECT_EQ(undo.NbEtats(), 1) << "the check records no undo step";

    Remplir(7, {N(-2)}, 2);
    messages.vus.clear();
    // With measure 7 corrected, the check passes and says so.
    EXPECT_TRUE(editeur.VerifierDurees(messages));
    EXPECT_EQ(messages.vus, std::vector<std::string>{"AssCD-VerificationTerminee"});
}

TEST_F(DurationToolsTest, TheMeasureFlagFollowsTheSameRule) {
    Construire(1, 1);
    Remplir(1, {N(0), N(0), N(0), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7),
                N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), N(2, {{1, 0}}, false, 7), R(2, false, 7)});
    // The seven 7-tuplet sixteenths sum slightly off 1920, yet the cell counts as complete and the
    // check finds no bad cell.
    EXPECT_NE(song.Cellule(1, 1)->DureeTotale, 1920.0);
    EXPECT_TRUE(song.Cellule(1, 1)->Complete);
    EXPECT_FALSE(PremiereDureeInvalide(song));
}

}  // namespace
}  // namespace tablo::test

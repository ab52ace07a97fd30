/*
 * Checks that a lyrics text is split into syllables, one per beat that plays, on one lyrics line
 * of a track, starting at a chosen measure. It also checks that clearing empties every line, and
 * that the song's own text goes onto its lyrics track. Chanson rebuilds the same two-measure song
 * before each case. Ligne reads one lyrics line back across all eight beats in order, so each
 * expectation has one entry per beat.
 */
#include "ToolFixture.h"
#include "model/edit/Lyrics.h"

namespace tablo::test {
namespace {

using Syllabes = std::vector<std::string>;

class LyricsTest : public OutilsTest {
protected:
    // Two measures of four beats: a note, a rest, a note, a note; then an empty beat and a beat
    // of tied notes only, and two notes.
    void Chanson() {
        Construire(2, 1);
        Remplir(1, {N(0), R(0), N(0), N(0)});
        Remplir(2, {V(0), N(0), N(0), N(0)});
        // The second beat of measure 2 becomes a tie, so beat 6 overall is passed over like the
        // rest on beat 2 and the empty beat 5.
        song.EditerCellule(2, 1)->Accord(2)->Note(1)->Genre = NoteLiee;
    }
    // Beats are read measure by measure from track 1, so the result lines up with beat positions 1
    // to 8.
    Syllabes Ligne(int ligne) const {
        Syllabes s;
        for (int m = 1; m <= song.NbMesures(); ++m)
            for (const cAccord& b : song.Cellule(m, 1)->Accords) s.push_back(b.Paroles[ligne]);
        return s;
    }
};

TEST_F(LyricsTest, SyllablesGoToTheBeatsThatPlay) {
    struct Cas {
        const char* nom;
        std::string texte;
        int debut;
        Syllabes attendu;
    };
    // Only beats 1, 3, 4, 7 and 8 play. For "more text than beats", a to e land on those five
    // beats, and f and g have no beat left and are dropped. "from measure 2" puts x and y on beats
    // 7 and 8 and drops z.
    const std::vector<Cas> cas = {
        {"hyphen keeps its mark", "Hel-lo world", 1, {"Hel-", "", "lo", "world", "", "", "", ""}},
        {"a label line goes with its line break", "[Chorus]\r\nla la", 1, {"la", "", "la", "", "", "", "", ""}},
        {"a leading space gives an empty syllable", " la", 1, {"", "", "la", "", "", "", "", ""}},
        {"two spaces leave a beat empty", "a  b", 1, {"a", "", "", "b", "", "", "", ""}},
        {"a space before a line break takes a beat", "a \r\nb", 1, {"a", "", "", "b", "", "", "", ""}},
        {"blank lines are one line break", "a\r\n\r\n\r\nb", 1, {"a", "", "b", "", "", "", "", ""}},
        {"an unclosed bracket alone is removed", "a [b", 1, {"a", "", "b", "", "", "", "", ""}},
        {"a lone hyphen is empty", "a - b", 1, {"a", "", "", "", "", "", "b", ""}},
        {"from measure 2", "x y z", 2, {"", "", "", "", "", "", "x", "y"}},
        {"a start past the song starts at 1", "x y", 9, {"x", "", "y", "", "", "", "", ""}},
        {"a start below 1 starts at 1", "x y", 0, {"x", "", "y", "", "", "", "", ""}},
        {"more text than beats", "a b c d e f g", 1, {"a", "", "b", "c", "", "", "d", "e"}},
    };
    for (const Cas& c : cas) {
        Chanson();
        DistribuerParoles(song, c.texte, 1, c.debut, 3);
        EXPECT_EQ(Ligne(3), c.attendu) << c.nom;
        EXPECT_EQ(Ligne(2), Syllabes(8, "")) << c.nom;
    }
}

TEST_F(LyricsTest, AnEarlierTextIsReplacedButPassedOverBeatsKeepTheirs) {
    Chanson();
    for (int m = 1; m <= 2; ++m)
        for (cAccord& b : song.EditerCellule(m, 1)->Accords) b.Paroles[3] = "old";
    // a to d fill beats 1, 3, 4 and 7, while beats 2, 5 and 6 are skipped and keep "old".
    DistribuerParoles(song, "a b c d", 1, 1, 3);
    // Beats before the start, and every beat after the last syllable, lose theirs.
    EXPECT_EQ(Ligne(3), (Syllabes{"a", "old", "b", "c", "old", "old", "d", ""}));
    // x goes to beat 7, the first beat of measure 2 that plays, and beats 5 and 6 are skipped
    // again.
    DistribuerParoles(song, "x", 1, 2, 3);
    EXPECT_EQ(Ligne(3), (Syllabes{"", "", "", "", "old", "old", "x", ""}));
}

TEST_F(LyricsTest, ClearingEmptiesEveryLineOfTheTrack) {
    Chanson();
    DistribuerParoles(song, "a b", 1, 1, 1);
    DistribuerParoles(song, "c d", 1, 1, 5);
    EffacerParoles(song, 1);
    EXPECT_EQ(Ligne(1), Syllabes(8, ""));
    EXPECT_EQ(Ligne(5), Syllabes(8, ""));
}

TEST_F(LyricsTest, TheSongsLinesGoOntoItsLyricsTrackOnlyWhenItHasOne) {
    struct Cas {
        int piste;
        Syllabes attendu;
    };
    for (const Cas& c : {Cas{1, {"la", "", "li", "", "", "", "", ""}}, Cas{0, Syllabes(8, "")},
                         Cas{2, Syllabes(8, "")}, Cas{-1, Syllabes(8, "")}}) {
        Chanson();
        song.Informations.LyricsTrack = c.piste;
        song.Informations.Lyrics[1] = "la li";
        DistribuerParolesChanson(song);
        EXPECT_EQ(Ligne(1), c.attendu) << "track " << c.piste;
    }
}

}  // namespace
}  // namespace tablo::test

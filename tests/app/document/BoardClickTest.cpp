/*
 * Tests for clicks on the fretboard and keyboard views. ClicManche(doc, string, fret) and
 * ClicClavier(doc, pitch) run against the document fixture, and every check reads back the first
 * beat of the first cell of track 1. A click adds a note, or removes it when the same string and
 * fret is clicked again, and each click is one undo step. Clicks are refused on a drum track,
 * while playing, for a string the track lacks, and for a pitch no free string can reach.
 */
#include "app/commands/BoardClicks.h"
#include "app/document/DocumentFixture.h"

namespace tablo::test {
namespace {

class ClicsVues : public DocumentTest {
protected:
    // Dereferences cell (1, 1) and its beat 1 without any check, so the fixture's song must
    // already hold that cell and beat.
    const cAccord& Beat() { return *song().Cellule(1, 1)->Accord(1); }
    // The beat's normal notes as "string:fret" from string 1.
    std::string Notes() {
        std::string s;
        // Strings are read from 1 to NbNotes, and notes of any other genre are skipped. For
        // example, fret 1 on string 2 and fret 5 on string 3 give "2:1 3:5", and an empty beat
        // gives "".
        for (int c = 1; c <= Beat().NbNotes(); ++c)
            if (Beat().Note(c)->Genre == NoteNormale)
                s += (s.empty() ? "" : " ") + std::to_string(c) + ":" + std::to_string(Beat().Note(c)->Frette);
        return s;
    }
};

TEST_F(ClicsVues, AClickOnString3Fret5EntersCAsOneUndoStep) {
    ASSERT_TRUE(ClicManche(doc, 3, 5));
    EXPECT_EQ(Notes(), "3:5");
    EXPECT_EQ(Beat().Etat, AccordNotes);
    EXPECT_EQ((song().Piste(1)->Accordage[3] + 5) % 12, 0);  // a C
    EXPECT_EQ(song().Curseur.Corde, 3);
    EXPECT_TRUE(song().Modifiee);
    // One Annuler empties the beat and leaves nothing more to undo, which shows the click made
    // exactly one undo step.
    ASSERT_TRUE(doc.editor().Annuler());
    EXPECT_EQ(Notes(), "");
    EXPECT_FALSE(doc.editor().UndoActif());
}

TEST_F(ClicsVues, AClickOnAShownNoteRemovesItAndAnotherFretReplacesIt) {
    ClicManche(doc, 3, 5);
    ClicManche(doc, 2, 1);
    EXPECT_EQ(Notes(), "2:1 3:5");
    // Clicking the same string and fret again removes the note. Clicking another fret on a string
    // that already has a note replaces that note, and undoing the replacement restores fret 1.
    ASSERT_TRUE(ClicManche(doc, 3, 5));
    EXPECT_EQ(Notes(), "2:1");
    ASSERT_TRUE(ClicManche(doc, 2, 3));
    EXPECT_EQ(Notes(), "2:3");
    ASSERT_TRUE(doc.editor().Annuler());
    EXPECT_EQ(Notes(), "2:1");
}

TEST_F(ClicsVues, TheCapoCountsFromItsFret) {
    song().Piste(1)->Capo = 2;
    ASSERT_TRUE(ClicManche(doc, 1, 1));  // below the capo: the open string
    EXPECT_EQ(Notes(), "1:0");
    // With the capo on 2, clicking fret 7 stores fret 5, so the stored fret is counted from the
    // capo (7 - 2 = 5).
    ASSERT_TRUE(ClicManche(doc, 2, 7));
    EXPECT_EQ(Notes(), "1:0 2:5");
}

TEST_F(ClicsVues, RefusedOnADrumTrackWhilePlayingAndPastTheStrings) {
    song().Piste(1)->Batterie = true;
    // Each refused click must return false and leave the beat empty with no undo step, which the
    // last two checks confirm.
    EXPECT_FALSE(ClicManche(doc, 3, 5));
    EXPECT_FALSE(ClicClavier(doc, 60));
    song().Piste(1)->Batterie = false;
    EXPECT_FALSE(ClicManche(doc, 7, 5));  // a six-string track
    doc.setPlaying(true);
    EXPECT_FALSE(ClicManche(doc, 3, 5));
    EXPECT_FALSE(ClicClavier(doc, 60));
    doc.setPlaying(false);
    EXPECT_EQ(Notes(), "");
    EXPECT_FALSE(doc.editor().UndoActif());
}

TEST_F(ClicsVues, TheKeyboardUsesTheFreeStringWithTheLowestFret) {
    ASSERT_TRUE(ClicClavier(doc, 60));  // middle C: B string, fret 1
    EXPECT_EQ(Notes(), "2:1");
    ASSERT_TRUE(ClicClavier(doc, 60));  // again: removed
    EXPECT_EQ(Notes(), "");
    ClicManche(doc, 2, 0);
    ASSERT_TRUE(ClicClavier(doc, 60));  // the B string is taken: G string, fret 5
    EXPECT_EQ(Notes(), "2:0 3:5");
    EXPECT_EQ(song().Curseur.Corde, 3);
    EXPECT_FALSE(ClicClavier(doc, 30));  // below the low E: nothing plays it
}

TEST_F(ClicsVues, AKeyNoFreeStringPlaysLeavesTheBeatUnchanged) {
    // Fret 12 on all six strings gives every string a note, so no string is free for the key.
    for (int c = 1; c <= 6; ++c) ClicManche(doc, c, 12);
    const std::string avant = Notes();
    EXPECT_FALSE(ClicClavier(doc, 53));  // F3: every string already plays a note
    EXPECT_EQ(Notes(), avant);
}

}  // namespace
}  // namespace tablo::test

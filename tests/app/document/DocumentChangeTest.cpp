// The one notice after each change: sent once the undo step is recorded and the song marked
// changed, naming the changed cells and whether the cursor moved; the player's steps come the same way.
#include <vector>

#include "app/document/DocumentFixture.h"

namespace tablo::test {
namespace {

// Keeps every notice with what the song said when it came.
class Ecouteur : public DocumentListener {
public:
    explicit Ecouteur(SongDocument& doc) : doc_(doc) {}
    // Stores the notice and, at the same index, whether undo was possible and whether the song was
    // marked changed at that moment, so a test can check both were set before the notice was sent.
    void documentChanged(const DocumentChange& change) override {
        notices.push_back(change);
        undoAlors.push_back(doc_.undoPossible());
        modifieeAlors.push_back(doc_.song().Modifiee);
    }
    // Counts score notices and ignores their flag; the edit test expects exactly one per key.
    void scoreChanged(bool) override { ++scores; }
    std::vector<DocumentChange> notices;
    std::vector<bool> undoAlors;
    std::vector<bool> modifieeAlors;
    int scores = 0;

private:
    SongDocument& doc_;
};

class Notices : public DocumentTest {
protected:
    Notices() {
        // The base's doc is built before this member-holding class, so it can take the listener
        // here.
        doc.setListener(&ecouteur);
    }
    // Members are destroyed after this body runs, so the document drops its pointer before
    // ecouteur goes away.
    ~Notices() override { doc.setListener(nullptr); }
    // One key as the score widget sends it: bracketed as one change.
    void Cle(const std::string& touches) {
        SongDocument::EditScope edit(doc);
        Taper(touches);
    }
    Ecouteur ecouteur{doc};
};

TEST_F(Notices, AnEditIsToldOnceAfterItsUndoStepWithItsCell) {
    // The string is set by hand and announced with cursorMoved, so all four records are then
    // cleared and only the key's own notices are counted.
    song().Curseur.Corde = 2;
    doc.cursorMoved();
    ecouteur.notices.clear();
    ecouteur.undoAlors.clear();
    ecouteur.modifieeAlors.clear();
    ecouteur.scores = 0;
    Cle("7");
    ASSERT_EQ(ecouteur.notices.size(), 1u);
    const DocumentChange& c = ecouteur.notices[0];
    // Only the cell that got the 7 is listed, even though the cursor sits on string 2; changed
    // tests a cell by the same two numbers.
    EXPECT_EQ(c.cells, (std::vector<RefCellule>{{1, 1}}));
    EXPECT_TRUE(c.changed(1, 1));
    EXPECT_FALSE(c.changed(2, 1));
    EXPECT_FALSE(c.cursorMoved);
    EXPECT_TRUE(c.repaint);
    EXPECT_FALSE(c.everything);
    EXPECT_TRUE(ecouteur.undoAlors[0]) << "the undo step is recorded before the notice";
    EXPECT_TRUE(ecouteur.modifieeAlors[0]) << "the song is marked changed before the notice";
    EXPECT_EQ(ecouteur.scores, 1) << "the score's own notice comes once too";
}

TEST_F(Notices, ACursorMoveSaysWhereTheCursorCameFrom) {
    Cle("5");
    ecouteur.notices.clear();
    // After the fret on beat 1, Right moves to beat 2, and previousCursor still holds beat 1.
    Cle("R");
    ASSERT_EQ(ecouteur.notices.size(), 1u);
    const DocumentChange& c = ecouteur.notices[0];
    EXPECT_TRUE(c.cursorMoved);
    EXPECT_EQ(c.previousCursor.Accord, 1);
    EXPECT_EQ(song().Curseur.Accord, 2);
    // A key that changes nothing sends nothing.
    ecouteur.notices.clear();
    {
        // An edit scope that changes nothing must not produce a notice when it closes.
        SongDocument::EditScope edit(doc);
    }
    EXPECT_TRUE(ecouteur.notices.empty());
}

TEST_F(Notices, UndoAndTrackChangesRedrawEverything) {
    Cle("3");
    ecouteur.notices.clear();
    {
        SongDocument::EditScope edit(doc);
        // An undo inside the scope yields one notice that asks for a full redraw rather than
        // naming cells.
        doc.editor().Annuler();
    }
    ASSERT_EQ(ecouteur.notices.size(), 1u);
    EXPECT_TRUE(ecouteur.notices[0].everything);
}

TEST_F(Notices, ThePlayersStepsMoveTheCursorThroughTheDocument) {
    // Five measures are inserted while loading is flagged, making six, then the index and layout
    // are rebuilt so measure 3 exists for the player.
    song().ChargementEnCours = true;
    for (int m = 1; m < 6; ++m) song().InsererMesureApres(song().DerniereMesure());
    song().ChargementEnCours = false;
    song().ReconstruireIndex();
    doc.relayoutAll();
    ecouteur.notices.clear();
    doc.followPlayer(3, 1);
    EXPECT_TRUE(ecouteur.notices.empty()) << "not playing: the cursor stays";
    doc.setPlaying(true);
    ecouteur.notices.clear();
    doc.followPlayer(3, 1);
    ASSERT_EQ(ecouteur.notices.size(), 1u);
    EXPECT_TRUE(ecouteur.notices[0].fromPlayer);
    EXPECT_TRUE(ecouteur.notices[0].cursorMoved);
    EXPECT_EQ(ecouteur.notices[0].previousCursor.Mesure, 1);
    EXPECT_EQ(song().Curseur.Mesure, 3);
    ecouteur.notices.clear();
    // Stopping sets playing to false and moves the cursor to the given position, all in a single
    // notice that redraws everything.
    doc.playerStopped(PositionCurseur{2, 1, 1, 1});
    EXPECT_FALSE(doc.playing());
    ASSERT_EQ(ecouteur.notices.size(), 1u) << "stopping is one change";
    EXPECT_EQ(song().Curseur.Mesure, 2);
    EXPECT_TRUE(ecouteur.notices[0].everything);
}

}  // namespace
}  // namespace tablo::test

/*
 * Tests the editor's beat attachments (text, chord diagram, mix table change) and its refresh
 * after a song is loaded. Each dialog answers from a queue set in the test, and a call made once
 * the queue is empty acts as a cancel. Each edit runs through Verifier, which is told whether the
 * edit should take effect.
 */
#include <string>

#include "EditFixture.h"

namespace tablo::test {
namespace {

class AttachmentsTest : public EditionTest {
protected:
    // One measure of two beats is enough here; the refresh test builds its own song.
    AttachmentsTest() { Construire(1, 2); }
};

TEST_F(AttachmentsTest, TextIsSetCutToFiftyCharactersAndRemovedWhenEmptied) {
    Aller(1, 1, 1);
    dialogues.textes = {std::string("intro")};
    // On an empty beat the text dialog is not even opened.
    Verifier(false, [&] { return editeur.EditerTexte(); });  // an empty beat takes no text
    EXPECT_EQ(dialogues.ouverts, 0);

    Poser(1, 1, 1, 3);
    Verifier(true, [&] { return editeur.EditerTexte(); });
    ASSERT_TRUE(Beat(1, 1).Texte);
    EXPECT_EQ(Beat(1, 1).Texte->Texte, "intro");
    dialogues.textes = {std::string(80, 'x')};
    Verifier(true, [&] { return editeur.EditerTexte(); });
    // Eighty characters are cut to the first fifty.
    EXPECT_EQ(Beat(1, 1).Texte->Texte, std::string(50, 'x'));
    Verifier(false, [&] { return editeur.EditerTexte(); });  // cancelled
    EXPECT_TRUE(Beat(1, 1).Texte);
    // An empty text removes the beat's text instead of storing an empty one.
    dialogues.textes = {std::string()};
    Verifier(true, [&] { return editeur.EditerTexte(); });
    EXPECT_FALSE(Beat(1, 1).Texte);
}

TEST_F(AttachmentsTest, AChordOnAnEmptyBeatPlaysItsFretsOnTheTracksStringsOnly) {
    // New notes take their dynamic from the context.
    contexte.dynamique = 5;
    cDiagramme d;
    // The -1 leaves string 6 without a note, and the seventh value is dropped because the track
    // has six strings.
    const int frettes[7] = {0, 1, 0, 2, 3, -1, 4};  // a seventh string the track does not have
    for (int i = 1; i <= 7; ++i) d.SetFrette(i, frettes[i - 1]);
    dialogues.diagrammes = {ChoixDiagramme{d}};
    Aller(1, 1, 1);
    Verifier(true, [&] { return editeur.EditerDiagramme(); });
    const cAccord& b = Beat(1, 1);
    EXPECT_EQ(b.Etat, AccordNotes);
    ASSERT_TRUE(b.Diagramme);
    ASSERT_EQ(b.NbNotes(), 6);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(b.Note(i)->Genre, NoteNormale) << i;
        EXPECT_EQ(b.Note(i)->Frette, frettes[i - 1]) << i;
        EXPECT_EQ(b.Note(i)->Dynamic, 5) << i;
    }
    EXPECT_EQ(b.Note(6)->Genre, NoteAbsente);

    // On a beat with notes only the diagram changes; cancel records nothing.
    cDiagramme autre;
    // Only the diagram is replaced: note 1.1.1 keeps fret 0 rather than taking the new fret 9.
    autre.SetFrette(1, 9);
    dialogues.diagrammes = {ChoixDiagramme{autre}};
    Verifier(true, [&] { return editeur.EditerDiagramme(); });
    EXPECT_EQ(*Beat(1, 1).Diagramme, autre);
    EXPECT_EQ(Note(1, 1, 1).Frette, 0);
    Verifier(false, [&] { return editeur.EditerDiagramme(); });
    // An empty diagram removes the beat's diagram.
    dialogues.diagrammes = {ChoixDiagramme{}};
    Verifier(true, [&] { return editeur.EditerDiagramme(); });
    EXPECT_FALSE(Beat(1, 1).Diagramme);
}

TEST_F(AttachmentsTest, TheDialogsListOfChordsOnTopReplacesTheSongsKeptToFifty) {
    song.Diagrammes = {cDiagramme{}};
    Poser(1, 1, 1, 3);
    Aller(1, 1, 1);
    cDiagramme d;
    d.SetNom("Am");
    // The returned list of sixty chords replaces the song's single entry and is cut to fifty.
    dialogues.diagrammes = {ChoixDiagramme{d, std::vector<cDiagramme>(60, d)}};
    Verifier(true, [&] { return editeur.EditerDiagramme(); });
    ASSERT_EQ(song.Diagrammes.size(), 50u);
    EXPECT_EQ(song.Diagrammes[49].Nom(), "Am");
    // A dialog that leaves the list alone keeps it.
    dialogues.diagrammes = {ChoixDiagramme{d}};
    Verifier(true, [&] { return editeur.EditerDiagramme(); });
    EXPECT_EQ(song.Diagrammes.size(), 50u);
}

TEST_F(AttachmentsTest, AChordWithFretsOutOfRangeGivesNoSuchNotes) {
    cDiagramme d;
    for (int i = 1; i <= 7; ++i) d.SetFrette(i, -1);
    // Fret 1000 is out of range and every other string is unplayed, so no note is created and the
    // beat stays a rest.
    d.SetFrette(2, 1000);
    dialogues.diagrammes = {ChoixDiagramme{d}};
    song.EditerCellule(1, 1)->Accord(2)->Etat = AccordSilence;
    Aller(1, 2, 1);
    Verifier(true, [&] { return editeur.EditerDiagramme(); });
    EXPECT_EQ(Beat(1, 2).Etat, AccordSilence);
    for (const cNote& n : Beat(1, 2).Notes) EXPECT_EQ(n.Genre, NoteAbsente);
}

TEST_F(AttachmentsTest, MixTableChangeReplacesTheBeatsOne) {
    cTableMixEvent t;
    t.Volume = 12;
    t.Tempo = 90;
    dialogues.tables = {t};
    Aller(1, 2, 1);
    Verifier(true, [&] { return editeur.EditerTableMix(); });
    ASSERT_TRUE(Beat(1, 2).TableMix);
    EXPECT_EQ(*Beat(1, 2).TableMix, t);
    // The queue is now empty, so this call is a cancel and the table stays.
    Verifier(false, [&] { return editeur.EditerTableMix(); });
    EXPECT_EQ(*Beat(1, 2).TableMix, t);
    // A change of nothing removes the beat's change, and on a beat without one is no edit.
    dialogues.tables = {cTableMixEvent{}, cTableMixEvent{}};
    Verifier(true, [&] { return editeur.EditerTableMix(); });
    EXPECT_FALSE(Beat(1, 2).TableMix);
    Verifier(false, [&] { return editeur.EditerTableMix(); });
    EXPECT_FALSE(Beat(1, 2).TableMix);
}

// Sets up a cursor, a selection, a modified flag and lyrics, then checks that the refresh resets
// the song state and leaves a single base undo state.
TEST_F(AttachmentsTest, RefreshAfterLoadingHomesTheCursorAndMakesTheBase) {
    Construire(3, 2);
    song.Informations.LyricsTrack = 1;
    song.Informations.LyricsStart[2] = 2;
    song.Informations.Lyrics[2] = "la li";
    song.Curseur = {3, 1, 2, 4};
    song.Selection.Debut = {2, 1};
    song.Modifiee = true;
    editeur.Ouvrir();
    Poser(1, 1, 1, 1);
    editeur.Fermer(1, 1);
    Poser(3, 1, 1, 1);
    Poser(3, 2, 1, 1);
    contexte.sansUndo = true;
    editeur.RafraichirApresChargement();
    EXPECT_EQ(song.Curseur, PositionCurseur{});
    EXPECT_FALSE(song.Selection.Active());
    EXPECT_FALSE(song.Modifiee);
    EXPECT_EQ(undo.NbEtats(), 1);
    EXPECT_FALSE(editeur.UndoActif());
    // The lyrics are laid out onto the lyrics track as part of the song as read.
    EXPECT_EQ(Beat(1, 1).Paroles[2], "");
    EXPECT_EQ(Beat(3, 1).Paroles[2], "la");
    EXPECT_EQ(Beat(3, 2).Paroles[2], "li");
    EXPECT_EQ(vue.remplacements, 1);
}

}  // namespace
}  // namespace tablo::test

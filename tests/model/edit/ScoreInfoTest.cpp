// The score information: lyrics applied while the dialog is open, taken back on Cancel, and the
// information stored as one undo step on OK.
#include "model/edit/MeasureFixture.h"
#include "model/edit/Lyrics.h"
#include "model/edit/ScoreInfo.h"
#include "support/RandomSong.h"

namespace tablo::test {
namespace {

using Syllabes = std::vector<std::string>;

// Fixture for the score information dialog's live lyrics. Measure 1 has two tracks, so a lyrics
// track of 3 falls outside the song.
class InformationsTest : public MesuresTest {
protected:
    // Two tracks of one measure with four notes each; track 1 sings "old words" on line 1.
    void Chanson() {
        Numeroter(1, 2);
        for (int p = 1; p <= 2; ++p) Remplir(1, {N(0), N(0), N(0), N(0)}, p);
        song.Informations.LyricsTrack = 1;
        song.Informations.Lyrics[1] = "old words";
        // Spreads the stored lyrics onto track 1 before Base, so every test starts with "old" and
        // "words" on the first two beats.
        DistribuerParolesChanson(song);
        Base();
    }
    // Collects the syllable on lyric line `ligne` of each beat of measure 1 of track `piste`.
    // Measure 1 has four beats, so each result holds four entries.
    Syllabes Ligne(int piste, int ligne = 1) const {
        Syllabes s;
        for (const cAccord& b : song.Cellule(1, piste)->Accords) s.push_back(b.Paroles[ligne]);
        return s;
    }
};

TEST_F(InformationsTest, LyricsFollowTheTrackChosenAndAreSpreadOnlyWhenApplied) {
    Chanson();
    ParolesEnDirect paroles(song, vue);
    EXPECT_EQ(paroles.Piste(), 1);
    paroles.ChangerTexte(1, "la li lo");
    EXPECT_EQ(Ligne(1), (Syllabes{"old", "words", "", ""})) << "typing alone applies nothing";
    EXPECT_TRUE(paroles.Appliquer());
    EXPECT_EQ(Ligne(1), (Syllabes{"la", "li", "lo", ""}));
    EXPECT_FALSE(paroles.Appliquer()) << "a line is spread again only after it changed";

    song.Curseur.Piste = 1;
    // Choosing track 2 moves the applied text "la li lo" off track 1 onto track 2 and moves the
    // cursor there too.
    paroles.ChoisirPiste(2);
    EXPECT_EQ(song.Curseur.Piste, 2) << "the cursor goes to the lyrics track";
    EXPECT_EQ(Ligne(1), Syllabes(4, "")) << "the former lyrics track loses its lyrics";
    EXPECT_EQ(Ligne(2), (Syllabes{"la", "li", "lo", ""}));
    paroles.ChangerDebut(1, 2);  // past the only measure: spread from measure 1
    EXPECT_EQ(Ligne(2), (Syllabes{"la", "li", "lo", ""}));

    // Entry 0 is the empty choice. It strips the lyrics but leaves the cursor on track 2.
    paroles.ChoisirPiste(0);
    EXPECT_EQ(Ligne(2), Syllabes(4, "")) << "the empty entry removes the lyrics";
    EXPECT_EQ(song.Curseur.Piste, 2);

    // Cancel: back to the information's lyrics, on its track only.
    paroles.ChoisirPiste(2);
    paroles.Restaurer();
    EXPECT_EQ(Ligne(1), (Syllabes{"old", "words", "", ""}));
    EXPECT_EQ(Ligne(2), Syllabes(4, ""));
}

// Track 3 and a start of 40 both lie outside a two-track, one-measure song. A start of 0 is also
// out of range. All of these open on entry 0 or measure 1.
TEST_F(InformationsTest, ATrackOrStartOutsideTheSongOpensOnTheEmptyEntryAndMeasureOne) {
    Chanson();
    song.Informations.LyricsTrack = 3;
    song.Informations.LyricsStart[2] = 40;
    song.Informations.LyricsStart[3] = 0;
    ParolesEnDirect paroles(song, vue);
    EXPECT_EQ(paroles.Piste(), 0);
    EXPECT_EQ(paroles.Debut(2), 1);
    EXPECT_EQ(paroles.Debut(3), 1);
    EXPECT_EQ(paroles.Texte(1), "old words");
}

TEST_F(InformationsTest, OkStoresTheTextsAndLyricsAsOneStepAndCancelLeavesTheSongAsItWas) {
    Chanson();
    cPartition avant;
    cPartition::Copier(song, avant);

    // The dialog changes lyrics live and then cancels. The song must still match the copy taken
    // before, field for field.
    dm.informations = [](const cInformations& actuelle, ParolesEnDirect& paroles) -> std::optional<cInformations> {
        EXPECT_EQ(actuelle.Lyrics[1], "old words");
        paroles.ChoisirPiste(2);
        paroles.ChangerTexte(1, "new");
        return std::nullopt;
    };
    Verifier(false, [&] { return mesures.ProprietesPartition(); });
    std::string ou;
    EXPECT_TRUE(MemesDonnees(song, avant, &ou)) << ou;
    EXPECT_EQ(Ligne(2), Syllabes(4, ""));

    dm.informations = [](const cInformations& actuelle, ParolesEnDirect& paroles) -> std::optional<cInformations> {
        paroles.ChoisirPiste(2);
        paroles.ChangerTexte(3, "one two");  // not applied yet: OK applies it
        cInformations i = actuelle;
        // A 300-character title must come back cut to 255 characters, as checked below; the second
        // notice line is cut the same way.
        i.Title = std::string(300, 't');
        i.Artist = "Someone";
        i.Notice = {"first", std::string(300, 'n')};
        i.TripletFeel = true;
        i.LyricsTrack = 9;  // the lyric fields of the answer are not the dialog's
        return i;
    };
    Verifier(true, [&] { return mesures.ProprietesPartition(); });
    const cInformations& i = song.Informations;
    EXPECT_EQ(i.Title.size(), 255u);
    EXPECT_EQ(i.Artist, "Someone");
    ASSERT_EQ(i.Notice.size(), 2u);
    EXPECT_EQ(i.Notice[1].size(), 255u);
    EXPECT_TRUE(i.TripletFeel);
    // The lyrics track comes from the dialog's live choice (2), not from the 9 in the returned
    // information.
    EXPECT_EQ(i.LyricsTrack, 2);
    EXPECT_EQ(i.Lyrics[3], "one two");
    EXPECT_EQ(Ligne(2, 3), (Syllabes{"one", "two", "", ""}));
    EXPECT_EQ(Ligne(2, 1), (Syllabes{"old", "words", "", ""}));
    EXPECT_TRUE(song.Modifiee);

    // A single undo brings back the whole song, so the texts and the lyrics were recorded together
    // as one step.
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_TRUE(MemesDonnees(song, avant, &ou)) << ou;
}

}  // namespace
}  // namespace tablo::test

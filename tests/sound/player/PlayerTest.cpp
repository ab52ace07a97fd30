// The player driven by a hand-moved clock, heard through a recording device.
#include <map>
#include <thread>

#include "PlayerFixture.h"
#include "sound/OrdreLecture.h"

namespace tablo::test {
namespace {

constexpr int On = 0x90, Off = 0x80;

// ------------------------------------------------------------------------------ play order

struct CasOrdre {
    const char* nom;
    int mesures;
    std::vector<std::tuple<int, int, int, int>> signes;  // measure, RenvDeb, RenvFin, Repet
    std::vector<int> attendu;
};

TEST(PlayOrder, RepeatsAndAlternateEndingsUnrolled) {
    const std::vector<CasOrdre> cas = {
        {"a section closed once", 4, {{2, 1, 0, 0}, {3, 0, 1, 0}}, {1, 2, 3, 2, 3, 4}},
        {"first and second endings", 6, {{2, 1, 0, 0}, {4, 0, 1, 1}, {5, 0, 0, 2}}, {1, 2, 3, 4, 2, 3, 5, 6}},
        {"a section closed twice", 3, {{1, 1, 2, 0}}, {1, 1, 1, 2, 3}},
        {"three endings", 4, {{1, 1, 0, 0}, {2, 0, 1, 1}, {3, 0, 1, 2}, {4, 0, 0, 3}}, {1, 2, 1, 3, 1, 4}},
        {"no repeat signs", 3, {}, {1, 2, 3}},
    };
    for (const CasOrdre& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Mesures(c.mesures);
        for (const auto& [m, deb, fin, repet] : c.signes) {
            b.song.Mesure(m)->RenvDeb = deb;
            b.song.Mesure(m)->RenvFin = static_cast<std::int8_t>(fin);
            b.song.Mesure(m)->Repet = static_cast<std::int8_t>(repet);
        }
        EXPECT_EQ(ConstruireOrdreLecture(b.song, true), c.attendu);
        std::vector<int> droit(static_cast<size_t>(c.mesures));
        for (int i = 0; i < c.mesures; ++i) droit[static_cast<size_t>(i)] = i + 1;
        EXPECT_EQ(ConstruireOrdreLecture(b.song, false), droit);
    }
}

// A song of the largest size with every measure repeated once is heard whole: 2048 entries, where
// a fixed table of 1000 used to cut it in the middle.
TEST(PlayOrder, HoldsEveryMeasureOfTheLargestSong) {
    Banc b;
    b.Mesures(MaxMesures);
    for (int m = 1; m <= MaxMesures; ++m) {
        b.song.Mesure(m)->RenvDeb = true;
        b.song.Mesure(m)->RenvFin = 1;
    }
    const std::vector<int> ordre = ConstruireOrdreLecture(b.song, true);
    ASSERT_EQ(ordre.size(), 2u * MaxMesures);
    EXPECT_EQ(ordre[2046], MaxMesures);
    EXPECT_EQ(ordre[2047], MaxMesures);
    EXPECT_EQ(IndexDansOrdre(ordre, 600), 1199);
    EXPECT_EQ(IndexDansOrdre(ordre, 5000), 1);
}

// Marks that made the walk jump back for ever: an ending that turned inclusion off before a
// repeat, a second close sharing the first one's count, repeats nested so that the inner one reset
// the outer one. Each close now jumps back as often as its own count says, and the song goes on.
TEST(PlayOrder, EveryCloseJumpsBackOnlyAsItsCountSays) {
    const std::vector<CasOrdre> cas = {
        {"an ending before a repeat", 4, {{1, 0, 0, 1}, {2, 0, 0, 1}, {3, 1, 1, 0}, {4, 0, 1, 0}}, {1, 3, 3, 4, 3, 4}},
        {"a second close without its open", 5, {{1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 1, 0}},
         {1, 2, 1, 2, 3, 1, 2, 3, 4, 5}},
        {"a close with no open at all", 3, {{2, 0, 2, 0}}, {1, 2, 1, 2, 1, 2, 3}},
        {"nested repeats", 5, {{1, 1, 0, 0}, {2, 1, 0, 0}, {3, 0, 1, 0}, {5, 0, 1, 0}}, {1, 2, 3, 2, 3, 4, 5, 2, 3, 4, 5}},
    };
    for (const CasOrdre& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        b.Mesures(c.mesures);
        for (const auto& [m, deb, fin, repet] : c.signes) {
            b.song.Mesure(m)->RenvDeb = deb;
            b.song.Mesure(m)->RenvFin = static_cast<std::int8_t>(fin);
            b.song.Mesure(m)->Repet = static_cast<std::int8_t>(repet);
        }
        bool coupe = true;
        EXPECT_EQ(ConstruireOrdreLecture(b.song, true, &coupe), c.attendu);
        EXPECT_FALSE(coupe);
    }
}

// Every measure closing a repeat of 99 back to the start multiplies the order beyond any real
// song: it stops at the limit and says it was cut.
TEST(PlayOrder, MarksThatUnrollBeyondTheLimitAreCut) {
    Banc b;
    b.Mesures(MaxMesures);
    for (int m = 1; m <= MaxMesures; ++m) b.song.Mesure(m)->RenvFin = 99;
    bool coupe = false;
    const std::vector<int> ordre = ConstruireOrdreLecture(b.song, true, &coupe);
    EXPECT_TRUE(coupe);
    EXPECT_EQ(ordre.size(), MaxOrdreLecture);
}

// -------------------------------------------------------------------------------- playback

class Player : public ::testing::Test, public Banc {
protected:
    Lecteur l;
    // Four quarters in each of `n` measures, fret f + measure on string 1.
    void Quarts(int n) {
        for (int m = 1; m <= n; ++m)
            for (int a = 1; a <= 4; ++a) Note(m, a, 1, m);
    }
    // At 120 a minute a 4/4 measure lasts two seconds.
    static constexpr double Mesure = 2000;
};

TEST_F(Player, TheCursorFollowsBeatByBeatAndStopsAtTheEnd) {
    Quarts(2);
    l.midi->Demarrer(song);
    l.Jouer(4100);
    using P = Journal::Position;
    const std::vector<P> attendu = {{1, 1, true}, {1, 2, false}, {1, 3, false}, {1, 4, false},
                                    {2, 1, true}, {2, 2, false}, {2, 3, false}, {2, 4, false}};
    EXPECT_EQ(l.journal.positions, attendu);
    EXPECT_FALSE(l.midi->EnLecture());
    ASSERT_EQ(l.journal.arrets.size(), 1u);
    EXPECT_FALSE(l.journal.arrets[0].has_value());
    const auto notes = l.NotesOn();
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_EQ(notes[4].Tick, 1920);
    EXPECT_EQ(notes[4].Data1, 64 + 2);
}

TEST_F(Player, RepeatsAreHeardInThePlayOrder) {
    Quarts(3);
    song.Mesure(2)->RenvDeb = true;
    song.Mesure(2)->RenvFin = 1;
    l.midi->Demarrer(song);
    l.Jouer(4 * Mesure + 100);
    std::vector<int> frettes;
    for (const RecordedMessage& m : l.NotesOn())
        if (frettes.empty() || frettes.back() != m.Data1 - 64) frettes.push_back(m.Data1 - 64);
    EXPECT_EQ(frettes, (std::vector<int>{1, 2, 3}));  // each measure's fret: 1 2 2 3 collapsed
    EXPECT_EQ(l.NotesOn().size(), 16u);
    EXPECT_EQ(l.NotesOn()[8].Tick, 2 * 1920);
    EXPECT_EQ(l.NotesOn()[8].Data1, 64 + 2);
}

TEST_F(Player, StartingInsideAMeasurePlaysAtOnce) {
    Quarts(1);
    song.Curseur = {1, 1, 3, 1};
    l.midi->Demarrer(song);
    l.Jouer(1100);
    const auto notes = l.NotesOn();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].Tick, 0);
    EXPECT_EQ(notes[1].Tick, 480);
    EXPECT_FALSE(l.midi->EnLecture());  // the remaining half measure ended the song
}

// Count-down on, metronome off, a 3/4 first measure: three clicks, then the song.
TEST_F(Player, CountDownClicksBeforeTheSongEvenWithoutTheMetronome) {
    song.Mesure(1)->SignNum = 3;
    song.Mesure(1)->CalculerDureeTicks();
    for (int a = 1; a <= 3; ++a) Note(1, a, 1, 0);
    l.midi->SetCountDown(true);
    l.midi->SetMetronome(false);
    l.midi->Demarrer(song);
    l.Jouer(3100);
    std::vector<std::int64_t> clics, notes;
    for (const RecordedMessage& m : l.NotesOn()) (m.Status == 0x99 ? clics : notes).push_back(m.Tick);
    EXPECT_EQ(clics, (std::vector<std::int64_t>{0, 480, 960}));
    EXPECT_EQ(notes, (std::vector<std::int64_t>{1440, 1920, 2400}));
}

TEST_F(Player, TheMetronomeClicksWithTheSongWhenOn) {
    Quarts(1);
    l.midi->SetMetronome(true);
    l.midi->Demarrer(song);
    l.Jouer(2100);
    int clics = 0;
    for (const RecordedMessage& m : l.NotesOn()) clics += m.Status == 0x99;
    EXPECT_EQ(clics, 4);
}

// A muted track keeps its program and controller changes; a track without solo while another
// has it is silent too.
TEST_F(Player, MuteAndSoloSilenceNotesButNotTheSetUp) {
    DeuxiemePiste(3, 4);
    song.Piste(2)->Accordage = song.Piste(1)->Accordage;
    for (int a = 1; a <= 4; ++a) {
        Note(1, a, 1, 0);
        Note(1, a, 1, 5, 0, 2);
    }
    struct Cas {
        const char* nom;
        bool mute1, solo2;
        std::vector<int> canauxEntendus;
    };
    for (const Cas& c : {Cas{"track 1 muted", true, false, {2}}, Cas{"track 2 solo", false, true, {2}},
                         Cas{"none", false, false, {0, 2}}}) {
        SCOPED_TRACE(c.nom);
        song.Piste(1)->Mute = c.mute1;
        song.Piste(2)->Solo = c.solo2;
        Lecteur lecteur;
        lecteur.midi->Demarrer(song);
        lecteur.Jouer(2100);
        std::vector<int> canaux;
        for (const RecordedMessage& m : lecteur.NotesOn())
            if (std::find(canaux.begin(), canaux.end(), m.Status & 0x0F) == canaux.end()) canaux.push_back(m.Status & 0x0F);
        std::sort(canaux.begin(), canaux.end());
        EXPECT_EQ(canaux, c.canauxEntendus);
        // Both tracks' programs reach the output.
        int programmes = 0;
        for (const RecordedMessage& m : lecteur.Notes(0xC0, 0xCF)) programmes += (m.Status & 0x0F) == 0 || (m.Status & 0x0F) == 2;
        EXPECT_GE(programmes, 2);
    }
}

// Muting or soloing while playing: the read-ahead has already handed note ons to the output.
// Those that have not started are taken back, and a note that did start still gets its note
// off, so nothing rings until Stop.
TEST_F(Player, SilencingATrackWhilePlayingLeavesNoNoteHanging) {
    for (const bool solo : {false, true}) {
        SCOPED_TRACE(solo ? "another track soloed" : "track muted");
        Banc banc;
        for (int m = 1; m <= 3; ++m)
            for (int a = 1; a <= 4; ++a) banc.Note(m, a, 1, m);
        banc.DeuxiemePiste(3, 3);
        Lecteur lecteur;
        lecteur.midi->Demarrer(banc.song);
        lecteur.Jouer(Mesure + 250);  // inside the first beat of measure 2: its note sounds
        const std::int64_t silence = lecteur.midi->Horloge().GetPosition();
        (solo ? banc.song.Piste(2)->Solo : banc.song.Piste(1)->Mute) = true;
        lecteur.midi->MettreAJourMuteSolo(banc.song);
        lecteur.Jouer(Mesure);
        std::map<int, int> tenues;
        for (const RecordedMessage& m : lecteur.enregistrement->Messages()) {
            if ((m.Status & 0x0F) != 0) continue;  // track 1's channel
            const int genre = m.Status & 0xF0;
            if (genre == 0x90 && m.Data2 > 0) {
                EXPECT_LE(m.Tick, silence) << "a note started after the silence";
                ++tenues[m.Data1];
            } else if (genre == 0x80 || genre == 0x90) {
                --tenues[m.Data1];
            }
        }
        for (const auto& [cle, n] : tenues) EXPECT_EQ(n, 0) << "key " << cle << " left sounding";
        EXPECT_FALSE(tenues.empty());
    }
}

// Play the current bar with the loop: the bar repeats until stopped, then the cursor returns.
TEST_F(Player, LoopingTheCurrentBarRestoresTheCursor) {
    Quarts(3);
    song.Curseur = {2, 1, 3, 2};
    l.midi->SetEnBoucle(true);
    l.midi->Lecture_JouerMesureEC(song);
    EXPECT_EQ(song.Curseur.Accord, 1);  // from the bar's first beat
    l.Jouer(3 * Mesure + 100);
    EXPECT_TRUE(l.midi->EnLecture());
    for (const auto& p : l.journal.positions) EXPECT_EQ(p.mesure, 2);
    const auto notes = l.NotesOn();
    ASSERT_GE(notes.size(), 12u);
    for (const RecordedMessage& m : notes) EXPECT_EQ(m.Data1, 64 + 2);
    l.midi->Arreter();
    l.fenetre.RunPending();
    ASSERT_EQ(l.journal.arrets.size(), 1u);
    EXPECT_EQ(l.journal.arrets[0], (PositionCurseur{2, 1, 3, 2}));
}

TEST_F(Player, TheCurrentBarWithoutTheLoopEndsAtItsBarLine) {
    Quarts(3);
    song.Curseur = {2, 1, 2, 1};
    l.midi->Lecture_JouerMesureEC(song);
    l.Jouer(2 * Mesure);
    EXPECT_FALSE(l.midi->EnLecture());
    EXPECT_EQ(l.NotesOn().size(), 4u);
    ASSERT_EQ(l.journal.arrets.size(), 1u);
    EXPECT_EQ(l.journal.arrets[0], (PositionCurseur{2, 1, 2, 1}));
}

TEST_F(Player, FromAMarkerWithTheLoopGoesBackToIt) {
    Quarts(4);
    song.AjouterMarker(song.Mesure(2), cMarker{"A", 255});
    song.AjouterMarker(song.Mesure(4), cMarker{"B", 255});
    l.midi->SetEnBoucle(true);
    l.midi->Lecture_JouerMarker(song, 1);
    l.Jouer(3 * Mesure + 100);
    std::vector<int> mesures;
    for (const auto& p : l.journal.positions)
        if (p.accord == 1) mesures.push_back(p.mesure);
    EXPECT_EQ(mesures, (std::vector<int>{2, 3, 2, 3}));
}

// With a coefficient of 0.5 and tempo 120 the clock gets a second per quarter and 60 is shown.
TEST_F(Player, TheCoefficientSlowsTheClock) {
    EXPECT_EQ(l.midi->Coefficient(), 0.5);
    EXPECT_FALSE(l.midi->CoefActif());
    l.midi->ChoisirCoefficient(0.5, 120);
    EXPECT_EQ(l.midi->Horloge().Tempo(), 1000000);
    EXPECT_EQ(l.midi->TempoAffiche(), 60);
    l.midi->BasculerCoefficient(120);
    EXPECT_EQ(l.midi->Horloge().Tempo(), 500000);
    EXPECT_EQ(l.midi->TempoAffiche(), 120);
    l.midi->ChoisirCoefficient(2.0, 90);
    EXPECT_EQ(l.midi->TempoAffiche(), 180);
    l.fenetre.RunPending();
    EXPECT_EQ(l.journal.tempos, (std::vector<int>{60, 120, 180}));
}

// Played at half speed, the second measure starts after four seconds.
TEST_F(Player, PlaybackFollowsTheCoefficient) {
    Quarts(2);
    l.midi->ChoisirCoefficient(0.5, song.Tempo);
    l.midi->Demarrer(song);
    l.Jouer(3900);
    EXPECT_EQ(l.NotesOn().size(), 4u);
    EXPECT_TRUE(l.midi->EnLecture());
}

TEST_F(Player, ATempoChangeOfTheMixTableChangesThePace) {
    Quarts(2);
    cTableMixEvent mix;
    mix.Tempo = 60;
    song.EditerCellule(2, 1)->Accord(1)->TableMix = mix;
    l.midi->Demarrer(song);
    l.Jouer(Mesure + 50);
    EXPECT_EQ(l.midi->Horloge().Tempo(), 1000000);
    l.Jouer(3000);
    EXPECT_TRUE(l.midi->EnLecture());  // the second measure lasts four seconds at 60
    l.Jouer(1100);
    EXPECT_FALSE(l.midi->EnLecture());
}

// Stopped in the middle of long notes: every note on the device received has its note off.
TEST_F(Player, AfterAStopNoNoteIsLeftSounding) {
    Note(1, 1, 1, 0, -2);
    Note(1, 1, 2, 0, -2);
    Note(2, 1, 1, 3, -2).EffetsCrees().LetRing = true;
    l.midi->Demarrer(song);
    l.Jouer(2500);
    l.midi->Arreter();
    std::map<std::pair<int, int>, int> tenues;
    for (const RecordedMessage& m : l.Notes()) {
        const bool on = (m.Status & 0xF0) == On && m.Data2 > 0;
        tenues[{m.Status & 0x0F, m.Data1}] += on ? 1 : -1;
    }
    ASSERT_FALSE(tenues.empty());
    for (const auto& [note, n] : tenues) EXPECT_LE(n, 0) << "channel " << note.first << " key " << note.second;
    const auto avant = l.enregistrement->Messages().size();
    l.Jouer(3000);
    EXPECT_EQ(l.enregistrement->Messages().size(), avant);  // nothing after the stop
}

// At the fastest pace the program allows (999 a minute, twice as fast), with the window's timer
// handing events over only every 100 ms, no message reaches the device after its tick.
TEST_F(Player, NoEventIsLateAtTheFastestTempo) {
    song.Tempo = 999;
    for (int m = 1; m <= 8; ++m)
        for (int a = 1; a <= 4; ++a) Note(m, a, 1, a);
    l.midi->ChoisirCoefficient(2.0, song.Tempo);
    l.midi->Demarrer(song);
    // A message is on time when it plays at the first step whose position reaches its tick: it
    // was not yet due at the step before.
    std::size_t recus = 0;
    std::int64_t precedente = -1, position = 0;
    while (l.midi->EnLecture() && position <= 8 * 1920 + 100) {
        l.Jouer(1, 1, 100);  // one step: the clock plays what is due at `position`
        const auto messages = l.enregistrement->Messages();
        for (std::size_t i = recus; i < messages.size(); ++i)
            if ((messages[i].Status & 0xF0) == On) EXPECT_GT(messages[i].Tick, precedente) << "at " << position;
        recus = messages.size();
        precedente = position;
        position = l.midi->Horloge().GetPosition();
    }
    EXPECT_EQ(l.NotesOn().size(), 32u);
    EXPECT_GE(l.midi->AvanceRemise(), 480.0);
}

TEST_F(Player, TheBeatUnderTheCursorSoundsAtOnceAndTheClockStopsAfterIt) {
    Note(1, 1, 1, 0);
    Note(1, 1, 2, 1);
    song.Curseur = {1, 1, 1, 1};
    l.midi->JouerAccord(song);
    EXPECT_FALSE(l.midi->EnLecture());
    l.Jouer(600);
    const auto notes = l.Notes();
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].Tick, 0);
    EXPECT_EQ(notes[3].Tick, 480);
    EXPECT_FALSE(l.midi->Horloge().Running());  // ran out: stopped
}

TEST_F(Player, APortWithoutDeviceIsSilentButTheCursorMoves) {
    Quarts(1);
    Lecteur sansPort(0);
    sansPort.midi->Demarrer(song);
    sansPort.Jouer(2100);
    EXPECT_TRUE(sansPort.enregistrement->Messages().empty());
    EXPECT_EQ(sansPort.journal.positions.size(), 4u);
}

TEST_F(Player, AnOutputThatCannotOpenIsReported) {
    Quarts(1);
    Lecteur l2;
    l2.ports.NomsPeripheriques.push_back("Gone");
    l2.ports.ChoisirPeripherique(1, 5);  // beyond the list: no device
    EXPECT_EQ(l2.ports.Ports[1].Peripherique, -1);
    l2.ports.Ports[1].Peripherique = 7;  // a device that disappeared since the scan
    l2.ports.Ports[1].NomPeripherique = "Gone";
    l2.midi->Demarrer(song);
    l2.Jouer(100);
    ASSERT_EQ(l2.journal.erreurs.size(), 1u);
    EXPECT_NE(l2.journal.erreurs[0].find("Gone"), std::string::npos);
    EXPECT_TRUE(l2.midi->EnLecture());  // plays on, silently
}

TEST_F(Player, FollowingAnotherTrackFindsTheBeatSounding) {
    DeuxiemePiste(3, 4);
    Beat(1, 1, -1, 2);  // a half then two quarters on track 2
    Beat(1, 2, 0, 2);
    Beat(1, 3, 0, 2);
    Quarts(1);
    l.midi->Demarrer(song);
    l.Jouer(1100);  // beat 3 of track 1 is sounding
    EXPECT_EQ(l.midi->NumAccord(), 3);
    l.midi->SuivreChangementPiste(2);
    EXPECT_EQ(l.midi->NumAccord(), 2);
    l.Jouer(600);
    EXPECT_EQ(l.midi->NumAccord(), 3);
}

}  // namespace
}  // namespace tablo::test

namespace tablo::test {
namespace {

// The setup's sample: the open strings, last first, a quarter apart, each held a whole note.
TEST_F(Player, TheSetupSamplePlaysTheOpenStrings) {
    song.Piste(1)->Capo = 2;
    EXPECT_TRUE(l.midi->EcouterPeripherique(song, 1, 1));
    EXPECT_EQ(l.midi->Horloge().Tempo(), 200000);
    l.Jouer(3000);
    const auto ons = l.NotesOn();
    ASSERT_EQ(ons.size(), 6u);
    EXPECT_EQ(ons[0].Data1, song.Piste(1)->Accordage[6] + 2);
    EXPECT_EQ(ons[5].Data1, song.Piste(1)->Accordage[1] + 2);
    EXPECT_EQ(ons[5].Tick, 5 * 480);
    EXPECT_EQ(ons[0].Data2, 127);
    EXPECT_EQ(l.Notes(0x80, 0x8F).back().Tick, 5 * 480 + 1920);
    EXPECT_FALSE(l.midi->EcouterPeripherique(song, 1, 9));  // no such device
    l.fenetre.RunPending();
    EXPECT_EQ(l.journal.erreurs.size(), 1u);
}

// The trainer loops its measures until stopped, one step faster each pass, held at the end tempo,
// and does not hear the song's own tempo changes; the next play command plays the song again.
TEST_F(Player, TheSpeedTrainerLoopsItsMeasuresAtRisingTempos) {
    Quarts(4);
    song.EditerCellule(2, 1)->Accord(1)->TableMix.emplace().Tempo = 300;
    l.midi->Lecture_SpeedTrainer(song, SpeedTrainerRun{2, 3, 60, 80, 10});
    EXPECT_EQ(song.Curseur.Mesure, 2);
    // Passes of two measures: 8 s at 60, 6.86 s at 70, then 6 s at 80 each.
    l.Jouer(8000 + 6857 + 6000 + 6000 + 1000, 1, 10);
    EXPECT_TRUE(l.midi->EnLecture());
    std::vector<int> mesures;
    for (const auto& p : l.journal.positions)
        if (p.nouvelle) mesures.push_back(p.mesure);
    EXPECT_EQ(mesures, (std::vector<int>{2, 3, 2, 3, 2, 3, 2, 3, 2}));
    std::vector<int> tempos;
    for (int t : l.journal.tempos)
        if (tempos.empty() || tempos.back() != t) tempos.push_back(t);
    EXPECT_EQ(tempos, (std::vector<int>{120, 60, 70, 80}));
    ASSERT_TRUE(l.midi->DerniereSeance());
    EXPECT_EQ(l.midi->DerniereSeance()->TempoFin, 80);
    l.midi->Arreter();
    song.Curseur = {1, 3, 1, 1};
    l.midi->Lecture_JouerPosEC(song);
    l.Jouer(2 * Mesure + 2000 + 500);
    EXPECT_FALSE(l.midi->EnLecture());  // measures 3 and 4, then the end of the song
}

// A dialog's preview sounds on the track's own port and channel, a second one cuts the first, and
// stopping it silences the channel; the song itself never starts.
TEST_F(Player, APreviewPlaysAtOnceAndTheNextOneCutsIt) {
    song.Piste(1)->Canal = 3;
    EXPECT_TRUE(l.midi->JouerPreview(song, 1, 360, NotesSuccessives(*song.Piste(1), {40, 47, 52}, 0, 1920)));
    EXPECT_FALSE(l.midi->EnLecture());
    EXPECT_EQ(l.midi->Horloge().Tempo(), 60000000 / 360);
    l.Jouer(100);
    auto ons = l.NotesOn();
    ASSERT_EQ(ons.size(), 3u);
    EXPECT_EQ(ons[0].Status, 0x92);
    EXPECT_EQ(ons[2].Data1, 52);
    EXPECT_TRUE(l.midi->JouerPreview(song, 1, 120, NotesSuccessives(*song.Piste(1), {60}, 0, 1920)));
    l.Jouer(100);
    const auto offs = l.Notes(0x80, 0x8F);
    EXPECT_EQ(offs.size(), 3u);  // the first chord released before the next sounds
    l.midi->ArreterPreview(song, 1);
    l.Jouer(3000);
    EXPECT_EQ(l.NotesOn().size(), 4u);
    EXPECT_EQ(l.Notes(0x80, 0x8F).size(), 4u);
    EXPECT_FALSE(l.midi->JouerPreview(song, 9, 120, {}));
}

// In the program a thread of the clock drives the player on the steady clock; the window hears
// the positions and the end on its own thread.
TEST(PlayerPilot, PlaysOnTheClocksThreadAndTellsTheWindow) {
    Banc b;
    b.song.Tempo = 999;
    for (int a = 1; a <= 4; ++a) b.Note(1, a, 1, 0);
    SteadyTimeSource temps;
    ManualDispatcher fenetre;
    auto enregistrement = std::make_shared<Recording>();
    MidiOutputs sorties;
    sorties.Add(std::make_unique<RecorderBackend>(std::vector<std::string>{"Rec"}, enregistrement));
    ConfigurationPorts ports;
    ports.NomsPeripheriques = {"Rec"};
    ports.ChoisirPeripherique(1, 0);
    cMidi midi(temps, fenetre, sorties, ports);
    Journal journal;
    midi.DefinirEcouteur(&journal);
    midi.DemarrerPilote(std::chrono::microseconds(1000));
    midi.Demarrer(b.song);
    // 240 ms of music; the test waits at most five seconds for it.
    for (int i = 0; i < 500 && journal.arrets.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fenetre.RunPending();
    }
    midi.ArreterPilote();
    ASSERT_EQ(journal.arrets.size(), 1u);
    EXPECT_EQ(journal.positions.size(), 4u);
    int ons = 0;
    for (const RecordedMessage& m : enregistrement->Messages()) ons += (m.Status & 0xF0) == 0x90 && m.Data2 > 0;
    EXPECT_EQ(ons, 4);
}

}  // namespace
}  // namespace tablo::test

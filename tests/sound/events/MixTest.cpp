/*
 * Checks the MIDI control, tempo and metronome events that mix tables, fade-ins and count-downs
 * produce, the channel set-up messages, and the ordering rules of the event stacks. Beats are
 * edited through SongFixture and played either with Jouer or by calling cGenerateur::GenererMesure
 * on `port` directly. Results are filtered by status and compared with (time, status, data1,
 * data2) lists. Tempo changes do not land on the port; they go to the separate `tempo` stack,
 * which is drained on its own. Set-up messages are collected through a MidiSink instead of a
 * stack.
 */
#include <gtest/gtest.h>

#include "SongFixture.h"
#include "sound/GenerateurCanaux.h"
#include "sound/MidiMessage.h"

namespace tablo::test {
namespace {

class MixTable : public SongFixture {
protected:
    // Turns the beat into a rest so that it adds no note events, only the mix events. It then
    // creates the beat's mix table, replacing any existing one, and returns it for the test to
    // fill.
    cTableMixEvent& Changement(int m = 1, int a = 1) {
        cAccord& b = Beat(m, a);
        b.Etat = AccordSilence;
        return b.TableMix.emplace();
    }
};

// The expected values match a ramp from 128 (16 × 8) down to 64 (8 × 8) in five equal steps of
// 12.8, rounded: 115, 102, 90, 77, 64. The steps are 120 ticks apart over one quarter, with the
// first step already at tick 0, on the normal and effects channels alike.
TEST_F(MixTable, VolumeRampOnBothChannels) {
    song.Canaux[1][1].Volume = 16;
    cTableMixEvent& mix = Changement();
    mix.Volume = 8;
    mix.DureeVolume = 1;
    std::vector<Ev> attendu;
    for (auto [t, v] : {std::pair{0, 115}, {120, 102}, {240, 90}, {360, 77}, {480, 64}}) {
        attendu.push_back({double(t), 0xB0, 7, v});
        attendu.push_back({double(t), 0xB1, 7, v});
    }
    EXPECT_EQ(Controles(Jouer(1)), attendu);
    // The stack keeps the mix-table value 8, not the MIDI value 64, so a later ramp starts from
    // the same scale.
    EXPECT_EQ(port.Piles[0].Volume, 8);  // the next ramp starts here
}

// On beat 2 (tick 480) the program change comes first, then pan and reverb, each on both channels.
// Pan 16 becomes 127, consistent with ×8 capped at 127, and reverb 4 becomes 32.
TEST_F(MixTable, ImmediateChangesAndProgram) {
    cTableMixEvent& mix = Changement(1, 2);
    mix.Instrument = 30;
    mix.Pan = 16;
    mix.Reverb = 4;
    EXPECT_EQ(Controles(Jouer(1)), (std::vector<Ev>{{480, 0xC0, 30, 0}, {480, 0xC1, 30, 0}, {480, 0xB0, 10, 127},
                                                    {480, 0xB1, 10, 127}, {480, 0xB0, 91, 32}, {480, 0xB1, 91, 32}}));
}

// The second track uses channels 3 and 4 (statuses 0xB2/0xB3). The all-tracks volume reaches it at
// 127 even though its own channel volume was 4. The metronome stack only records the new volume
// and must still carry nothing but its clicks.
TEST_F(MixTable, AllTracksVolumeReachesEveryTrackButTheMetronome) {
    DeuxiemePiste(3, 4);
    song.Canaux[1][3].Volume = 4;
    cTableMixEvent& mix = Changement();
    mix.Volume = 16;
    mix.Volume_All = true;
    // Passing the metronome adds its stack to the port, which Fusionner then visits with
    // EstMetronome set.
    port.Preparer(song, 1, &metronome);
    cGenerateur(song, etat, tempo).GenererMesure(port, 1, 1, 0, 1920);
    std::vector<Ev> piste1, piste2;
    port.Fusionner([&](const cBasePile& p, const cEvtPile& e) {
        ASSERT_FALSE(p.EstMetronome && e.Statut != 0x99 && e.Statut != 0x89) << "status " << int(e.Statut);
        if (p.Piste == song.Piste(1)) piste1.push_back({e.Temps, e.Statut, e.Donnee1, e.Donnee2});
        if (p.Piste == song.Piste(2)) piste2.push_back({e.Temps, e.Statut, e.Donnee1, e.Donnee2});
    });
    EXPECT_EQ(piste1, (std::vector<Ev>{{0, 0xB0, 7, 127}, {0, 0xB1, 7, 127}}));
    EXPECT_EQ(piste2, (std::vector<Ev>{{0, 0xB2, 7, 127}, {0, 0xB3, 7, 127}}));
    EXPECT_EQ(port.Piles[1].Volume, 16);
    EXPECT_EQ(port.PileMetronome()->Volume, 16);
}

// The expected steps add 26 every 120 ticks up to 104, on channel 0 only, because a fade-in alone
// keeps the note off the effects channel.
TEST_F(MixTable, FadeInRampsFromSilence) {
    Note(1, 1, 1, 0).Dynamic = 6;
    Beat(1, 1).EffetsCrees().FadeIn = true;  // volume 13, three quarters of a quarter: 4 steps
    EXPECT_EQ(Filtre(Jouer(1), 0xB0, 0xB0),
              (std::vector<Ev>{{0, 0xB0, 7, 26}, {120, 0xB0, 7, 52}, {240, 0xB0, 7, 78}, {360, 0xB0, 7, 104}}));
}

// Drains a tempo stack in time order. Each event must carry status 0, and its three data bytes are
// decoded back to beats per minute.
std::vector<std::pair<double, int>> Tempos(cBasePile& pile) {
    std::vector<std::pair<double, int>> r;
    while (!pile.EstVide()) {
        const cEvtPile e = pile.Prendre();
        EXPECT_EQ(e.Statut, 0);
        r.emplace_back(e.Temps, TempoEvenement(e));
    }
    return r;
}

// The tempo change sits on beat 2, so its single event lands at tick 480, and the player state
// takes the new tempo.
TEST_F(MixTable, TempoChangeAndRamp) {
    Beat(1, 1);
    Changement(1, 2).Tempo = 60;
    Jouer(1);
    ASSERT_EQ(tempo.Taille(), 1u);
    // 1 000 000 microseconds per quarter, most significant byte first.
    EXPECT_EQ(*tempo.Premier(), (cEvtPile{480, 0, 0x0F, 0x42, 0x40}));
    EXPECT_EQ(etat.TempoCourant, 60);
    tempo.Vider();

    // The first run left TempoCourant at 60, so it is reset to give the ramp a start. From 120 to
    // 60 over a quarter, the four steps of 15 fall 120 ticks apart, the first at 600 rather than
    // on the beat itself.
    etat.TempoCourant = 120;
    song.EditerCellule(1, 1)->Accord(2)->TableMix->DureeTempo = 1;
    Jouer(1);
    EXPECT_EQ(Tempos(tempo), (std::vector<std::pair<double, int>>{{600, 105}, {720, 90}, {840, 75}, {960, 60}}));
}

// A tempo of 0 in a mix table means no change: no event is made and the current tempo is kept.
TEST_F(MixTable, TempoOfZeroLeavesTheTempoAlone) {
    Changement().Tempo = 0;
    etat.TempoCourant = 97;
    const std::vector<Ev> ev = Jouer(1);
    EXPECT_TRUE(tempo.EstVide());
    EXPECT_EQ(etat.TempoCourant, 97);
}

// The event carries 60 000 000 / bpm microseconds in three bytes, most significant first. BPM 2
// would need 30 000 000, more than 0xFFFFFF, so the value saturates. A huge BPM would round to 0
// microseconds and is held at 1 instead.
TEST(TempoEvents, ThreeBytesHoldEveryTempo) {
    EXPECT_EQ(EvenementTempo(10, 120), (cEvtPile{10, 0, 0x07, 0xA1, 0x20}));  // 500 000
    EXPECT_EQ(EvenementTempo(0, 2), (cEvtPile{0, 0, 0xFF, 0xFF, 0xFF}));      // 30 000 000 does not fit
    EXPECT_EQ(EvenementTempo(0, 100000000), (cEvtPile{0, 0, 0, 0, 1}));     // never 0
    EXPECT_EQ(TempoEvenement(EvenementTempo(0, 97)), 97);
}

class Metronome : public SongFixture {};

// The signature is changed after the measure was built, so its tick length must be recomputed
// before playing. In 6/8 each click falls on an eighth, 240 ticks apart, as key 37 on channel 10.
// Each click is released 60 ticks later.
TEST_F(Metronome, SixEightClicksWithAnAccentedFirstBeat) {
    song.Mesure(1)->SignNum = 6;
    song.Mesure(1)->SignDen = 8;
    song.Mesure(1)->CalculerDureeTicks();
    std::vector<Ev> attendu;
    for (int i = 0; i < 6; ++i) {
        attendu.push_back({240.0 * i, 0x99, 37, i == 0 ? 127 : 90});
        attendu.push_back({240.0 * i + 60, 0x89, 37, 50});
    }
    EXPECT_EQ(Filtre(Jouer(1, true), 0x89, 0x99), attendu);
}

// With the first-beat accent off, all four clicks of the 4/4 measure share one velocity, here 45
// for volume 8.
TEST_F(Metronome, VolumeAndPlainFirstBeat) {
    etat.MetronomeVolume = 8;
    etat.DifferentMetronomeFirstSound = false;
    const std::vector<Ev> ev = Filtre(Jouer(1, true), 0x99, 0x99);
    ASSERT_EQ(ev.size(), 4u);
    for (const Ev& e : ev) EXPECT_EQ(e.d2, 45);
}

// Generation starts at tick 480 of the measure for 1440 ticks, so the beat-1 note (64) is skipped.
// The rest is shifted so that tick 480 lands at the running time 1000, and the running time then
// advances to 1000 + 1440 = 1960. Neither click is accented, as the measure's first beat is not
// played.
TEST_F(Metronome, SpanOfAMeasureAndTheRunningTime) {
    Note(1, 1, 1, 0);
    Note(1, 2, 1, 2);
    Note(1, 3, 1, 4);
    port.Preparer(song, 1, &metronome);
    port.TempsCourant = 1000;
    cGenerateur g(song, etat, tempo);
    g.GenererMesure(port, 1, 1, 480, 1440);
    EXPECT_EQ(port.TempsCourant, 1960);
    EXPECT_EQ(Vider(), (std::vector<Ev>{{1000, 0x90, 66, 95}, {1000, 0x99, 37, 90}, {1060, 0x89, 37, 50},
                                        {1480, 0x80, 66, 80}, {1480, 0x90, 68, 95}, {1480, 0x99, 37, 90},
                                        {1540, 0x89, 37, 50}, {1960, 0x80, 68, 80}}));
    // The count-down: the same measure, clicks only.
    g.GenererMesure(port, 1, 1, 0, 1920, true);
    const std::vector<Ev> clics = Vider();
    EXPECT_EQ(clics.size(), 8u);
    for (const Ev& e : clics) EXPECT_TRUE(e.s == 0x99 || e.s == 0x89) << e;
    EXPECT_EQ(port.TempsCourant, 3880);
}

// Takes the set-up messages as an output would.
class Enregistreur : public MidiSink {
public:
    void PutMidiOut(const TimedMidiMessage& m) override { recu.push_back(m); }
    std::vector<TimedMidiMessage> recu;
};

// With true the wheel range is set to 2 semitones, with false to 12. Each setting sends
// controllers 101 and 100 at 0 and data entry 6, then centres the wheel. The channel sounds follow
// as pairs for channels 1 and 2: instrument -1 becomes program 0, volume 16 gives 127, balance 8
// gives 64 and chorus 2 gives 16.
TEST(ChannelSetup, BendRangeThenSoundsOnBothChannels) {
    cPartition song;
    song.NouvellePartition();
    CanalMidi& c = song.Canaux[1][1];
    c.Instrument = -1;
    c.Volume = 16;
    c.Balance = 8;
    c.Chorus = 2;
    Enregistreur sortie;
    SendBendRange(*song.Piste(1), true, sortie);
    SendBendRange(*song.Piste(1), false, sortie);
    SendChannelSounds(song, *song.Piste(1), sortie);
    const std::vector<TimedMidiMessage> attendu = {
        {0, 0xB0, 100, 0, 0}, {0, 0xB0, 101, 0, 0}, {0, 0xB0, 6, 2, 0},   {0, 0xE0, 0, 64, 0},
        {0, 0xB1, 100, 0, 0}, {0, 0xB1, 101, 0, 0}, {0, 0xB1, 6, 2, 0},   {0, 0xE1, 0, 64, 0},
        {0, 0xB0, 100, 0, 0}, {0, 0xB0, 101, 0, 0}, {0, 0xB0, 6, 12, 0},  {0, 0xE0, 0, 64, 0},
        {0, 0xB1, 100, 0, 0}, {0, 0xB1, 101, 0, 0}, {0, 0xB1, 6, 12, 0},  {0, 0xE1, 0, 64, 0},
        {0, 0xC0, 0, 0, 0},   {0, 0xC1, 0, 0, 0},   {0, 0xB0, 7, 127, 0}, {0, 0xB1, 7, 127, 0},
        {0, 0xB0, 10, 64, 0}, {0, 0xB1, 10, 64, 0}, {0, 0xB0, 93, 16, 0}, {0, 0xB1, 93, 16, 0},
        {0, 0xB0, 91, 0, 0},  {0, 0xB1, 91, 0, 0},  {0, 0xB0, 92, 0, 0},  {0, 0xB1, 92, 0, 0},
        {0, 0xB0, 95, 0, 0},  {0, 0xB1, 95, 0, 0}};
    EXPECT_EQ(sortie.recu, attendu);
}

// With both channel fields at 0, only channel 0 is addressed: 4 range messages plus 7 sound
// messages make 11. Out-of-range stored values are clamped into 0..127, so instrument 300 is sent
// as program 127 and volume 40 as 127.
TEST(ChannelSetup, OneChannelAndDamagedValues) {
    cPartition song;
    song.NouvellePartition();
    cPiste& t = *song.Piste(1);
    t.Canal = 0;  // a fresh track before its channels are chosen
    t.CanalE = 0;
    song.Canaux[1][1].Instrument = 300;
    song.Canaux[1][1].Volume = 40;
    Enregistreur sortie;
    SendBendRange(t, false, sortie);
    SendChannelSounds(song, t, sortie);
    ASSERT_EQ(sortie.recu.size(), 11u);
    for (const TimedMidiMessage& m : sortie.recu) {
        EXPECT_TRUE(m.Status == 0xB0 || m.Status == 0xC0 || m.Status == 0xE0) << int(m.Status);
        EXPECT_LT(m.Data1, 128);
        EXPECT_LT(m.Data2, 128);
    }
    EXPECT_EQ(sortie.recu[4], (TimedMidiMessage{0, 0xC0, 127, 0, 0}));
    EXPECT_EQ(sortie.recu[5], (TimedMidiMessage{0, 0xB0, 7, 127, 0}));
}

// Inserer keeps each stack sorted by time, with equal times in insertion order. Fusionner
// repeatedly takes the earliest event across stacks, and on equal times the lower stack index goes
// first, which is why 5 follows 2 and 4 at tick 50. Merging empties every stack.
TEST(Stacks, InsertionIsStableAndMergeKeepsTrackOrder) {
    cPile port;
    port.Piles.resize(2);
    cBasePile& a = port.Piles[0];
    cBasePile& b = port.Piles[1];
    a.Inserer(100, 0x90, 1, 0);
    a.Inserer(50, 0x90, 2, 0);
    a.Inserer(100, 0x90, 3, 0);  // behind the earlier event of the same time
    a.Inserer(50, 0x90, 4, 0);
    b.Inserer(50, 0x90, 5, 0);
    b.Inserer(0, 0x90, 6, 0);
    EXPECT_EQ(a.Premier()->Donnee1, 2);
    EXPECT_EQ(a.Dernier()->Donnee1, 3);
    std::vector<int> ordre;
    port.Fusionner([&](const cBasePile&, const cEvtPile& e) { ordre.push_back(e.Donnee1); });
    EXPECT_EQ(ordre, (std::vector<int>{6, 2, 4, 5, 1, 3}));
    EXPECT_TRUE(port.EstVide());
}

// Prendre removes the earliest event, and later insertions still sort among the remaining ones. An
// empty stack gives a null Premier.
TEST(Stacks, TakingAndInsertingInTurn) {
    cBasePile pile;
    pile.Inserer(30, 0x90, 1, 0);
    pile.Inserer(10, 0x90, 2, 0);
    EXPECT_EQ(pile.Prendre().Donnee1, 2);
    pile.Inserer(20, 0x90, 3, 0);
    pile.Inserer(30, 0x90, 4, 0);
    pile.Inserer(5, 0x90, 5, 0);
    std::vector<int> ordre;
    while (!pile.EstVide()) ordre.push_back(pile.Prendre().Donnee1);
    EXPECT_EQ(ordre, (std::vector<int>{5, 3, 1, 4}));
    EXPECT_EQ(pile.Premier(), nullptr);
}

// Fractions of a tick order events of different stacks within one tick; events spread over a very
// long time go through the other merge, with the same order.
TEST(Stacks, MergeOrdersFractionsAndWideSpreads) {
    // With loin at 0, event 6 at 100.25 ties with event 3 and follows it by stack order. With loin
    // at 1e9, event 6 moves to the end. The negative time of event 5 sorts first in both passes.
    for (double loin : {0.0, 1e9}) {
        SCOPED_TRACE(loin);
        cPile port;
        port.Piles.resize(3);
        port.Piles[0].Inserer(100.75, 0x90, 1, 0);
        port.Piles[0].Inserer(101, 0x90, 2, 0);
        port.Piles[1].Inserer(100.25, 0x90, 3, 0);
        port.Piles[1].Inserer(100.75, 0x90, 4, 0);
        port.Piles[2].Inserer(-60, 0x90, 5, 0);  // a grace note before the song's first beat
        port.Piles[2].Inserer(100.25 + loin, 0x90, 6, 0);
        std::vector<int> ordre;
        port.Fusionner([&](const cBasePile&, const cEvtPile& e) { ordre.push_back(e.Donnee1); });
        EXPECT_EQ(ordre, loin == 0 ? (std::vector<int>{5, 3, 6, 1, 4, 2}) : (std::vector<int>{5, 3, 1, 4, 2, 6}));
        EXPECT_TRUE(port.EstVide());
    }
}

}  // namespace
}  // namespace tablo::test

/*
 * Builds the channel set-up messages of a track and hands each one, with delta 0, to a MidiSink:
 * the pitch-bend range with the wheel centred, or the program and the six sound controllers of the
 * track's channel entry. Each message goes to the track's main channel first, then to its effects
 * channel only when the two differ once both are brought into range by CanalValide.
 */
#include "GenerateurCanaux.h"

namespace tablo {

namespace {

// Sends one message on the main channel, then on the effects channel when it differs.
void DeuxCanaux(const cPiste& t, std::uint8_t base, std::uint8_t d1, std::uint8_t d2, MidiSink& sortie) {
    const int c = CanalPrincipal(t), e = CanalEffets(t);
    sortie.PutMidiOut(TimedMidiMessage{0, Statut(base, c), d1, d2, 0});
    if (e != c) sortie.PutMidiOut(TimedMidiMessage{0, Statut(base, e), d1, d2, 0});
}

// Selects registered parameter 0 (pitch-bend sensitivity) by setting controllers 100 and 101 to 0,
// then sets it in semitones with data entry 6; the wheel message carries LSB 0 and MSB 64, the
// centre value 8192.
void PlageRoue(int canal, bool limitBend, MidiSink& sortie) {
    const std::uint8_t cc = Statut(ControlChange, canal);
    sortie.PutMidiOut(TimedMidiMessage{0, cc, 100, 0, 0});
    sortie.PutMidiOut(TimedMidiMessage{0, cc, 101, 0, 0});
    sortie.PutMidiOut(TimedMidiMessage{0, cc, 6, static_cast<std::uint8_t>(limitBend ? 2 : 12), 0});
    sortie.PutMidiOut(TimedMidiMessage{0, Statut(PitchWheel, canal), 0, CentreRoue, 0});
}

}  // namespace

void SendBendRange(const cPiste& t, bool limitBend, MidiSink& sortie) {
    const int c = CanalPrincipal(t), e = CanalEffets(t);
    PlageRoue(c, limitBend, sortie);
    if (e != c) PlageRoue(e, limitBend, sortie);
}

void SendChannelSounds(const cPartition& song, const cPiste& t, MidiSink& sortie) {
    const CanalMidi& entree = EntreeCanal(song, t);
    // Any negative instrument is sent as program 0; Octet7 keeps values above 127 at 127.
    DeuxCanaux(t, ProgramChange, Octet7(entree.Instrument < 0 ? 0 : entree.Instrument), 0, sortie);
    DeuxCanaux(t, ControlChange, CtrlVolume, ValeurSon(entree.Volume), sortie);
    DeuxCanaux(t, ControlChange, CtrlBalance, ValeurSon(entree.Balance), sortie);
    DeuxCanaux(t, ControlChange, CtrlChorus, ValeurSon(entree.Chorus), sortie);
    DeuxCanaux(t, ControlChange, CtrlReverb, ValeurSon(entree.Reverb), sortie);
    DeuxCanaux(t, ControlChange, CtrlPhaser, ValeurSon(entree.Phaser), sortie);
    DeuxCanaux(t, ControlChange, CtrlTremolo, ValeurSon(entree.Tremolo), sortie);
}

}  // namespace tablo

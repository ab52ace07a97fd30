#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MidiMessage.h"
#include "model/Partition.h"

namespace tablo {

// Status bases of the channel messages the generator produces.
inline constexpr std::uint8_t NoteOff = 0x80;
inline constexpr std::uint8_t NoteOn = 0x90;
inline constexpr std::uint8_t ControlChange = 0xB0;
inline constexpr std::uint8_t ProgramChange = 0xC0;
inline constexpr std::uint8_t PitchWheel = 0xE0;
inline constexpr std::uint8_t CentreRoue = 64;

// Rounds to the nearest integer, halves to even, as std::nearbyint does in the default rounding
// mode, without a library call: adding and taking away 1.5 x 2^52 drops the fraction the way the
// floating-point unit rounds. Generation rounds millions of times per song.
inline double ArrondiPair(double x) {
    if (!(std::abs(x) < 0x1p51)) return x;
    return (x + 0x1.8p52) - 0x1.8p52;
}

// A data byte: 0..127 whatever the input, so that a damaged song cannot produce a status byte
// where a data byte belongs.
inline std::uint8_t Octet7(long v) { return static_cast<std::uint8_t>(std::clamp<long>(v, 0, 127)); }

// Channels and ports as stored may lie outside their ranges (a fresh track has channel 0, a damaged
// file anything); messages are always addressed to a valid channel.
inline int CanalValide(int canal) { return canal >= 1 && canal <= NbCanaux ? canal : 1; }
inline int PortValide(int port) { return port >= 1 && port <= NbPorts ? port : 1; }
inline int CanalPrincipal(const cPiste& t) { return CanalValide(t.Canal); }
inline int CanalEffets(const cPiste& t) { return CanalValide(t.CanalE); }
inline std::uint8_t Statut(std::uint8_t base, int canal) {
    return static_cast<std::uint8_t>(base + CanalValide(canal) - 1);
}

// The song's channel entry of a track: its port's entry for its main channel.
inline const CanalMidi& EntreeCanal(const cPartition& song, const cPiste& t) {
    return song.Canaux[PortValide(t.Port)][CanalPrincipal(t)];
}

// A sound value of the 0..16 scale as MIDI receives it: 8 v, 16 sent as 127.
inline std::uint8_t ValeurSon(long v) { return Octet7(v * 8); }

// Controller numbers of the six sound values.
inline constexpr std::uint8_t CtrlVolume = 7, CtrlBalance = 10, CtrlChorus = 93, CtrlReverb = 91, CtrlPhaser = 92,
                              CtrlTremolo = 95;

// The channel set-up of a track, sent with delta 0 straight to an output or a file track, first on
// the main channel, then on the effects channel when it differs. The player sends the first part
// for every track, then the tempo, then the second part for every track.
// First part: pitch-bend range (2 semitones with `limitBend`, else 12) and the wheel centred.
void SendBendRange(const cPiste& t, bool limitBend, MidiSink& sortie);
// Second part: program (0 for an instrument of -1), then volume, balance, chorus, reverb, phaser
// and tremolo of the track's channel entry, each message on both channels before the next.
void SendChannelSounds(const cPartition& song, const cPiste& t, MidiSink& sortie);

}  // namespace tablo

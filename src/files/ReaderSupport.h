// What the song readers of every version share: bit tests, range checks and the limits a value
// must keep for later code to compute with it.
#pragma once

#include <cstdint>

#include "files/Bytes.h"
#include "model/Partition.h"

namespace tablo::lecture {

inline bool Bit(std::uint8_t flags, int bit) { return (flags >> bit) & 1; }

inline void Exiger(bool condition, const char* quoi) {
    if (!condition) throw FichierIncorrect(quoi);
}

inline std::int8_t LireDansIntervalle(ByteReader& in, int min, int max, const char* quoi) {
    const std::int8_t v = in.I8();
    Exiger(v >= min && v <= max, quoi);
    return v;
}

// Ranges of the values that drawing and playing compute with.
inline constexpr int TempoMin = 1, TempoMax = 999;
inline constexpr int NoteMidiMax = 127;
inline constexpr int FrettesMax = 127;            // a drum track numbers its keys as frets
inline constexpr int ValeurSonMax = 16;           // channel volume, pan... on their 0..16 scale
// A curve value in hundredths of a tone: a hundred tones is far beyond any bar or string.
inline constexpr std::int32_t ValeurCourbeMax = 10000;

// Refuses a track whose tuning, fret count or capo later arithmetic cannot use.
void VerifierPiste(const cPiste& t);
void VerifierTempo(std::int32_t tempo);
// A curve value from an amount in tones stored as a double: refused when it is not a number,
// held within ValeurCourbeMax otherwise.
std::int32_t ValeurCourbeDepuisTons(double tons);

// The tremolo bar of files before 4.00: a dip down by `valeur` and back.
cEffet_Bend Plongee(std::int32_t valeur);

// Prepares a cell for `n` beats read from a file, emptying it; with n = 0 the cell gets the one
// empty beat every cell has and false says that no beat is to be read.
bool PreparerCellule(cPartition& song, int m, int p, int n);
// Appends beat k of a cell being read: a fresh beat with the track's string count, to be filled.
// The cell's beats are reserved by PreparerCellule, so the reference stays valid while reading.
cAccord& NouvelAccordLu(cMesurePiste& cell, int k, int nbCordes);

// Gives every beat of a track exactly `nbCordes` note slots, adding or removing at the end.
void AjusterCordes(cPartition& song, int p, int nbCordes);

// The whole-beat harmonic and vibrato flags of versions before 4.00 turned into effects of a note.
void DrapeauxAccordVersNote(const cAccord& b, cNote& n);

}  // namespace tablo::lecture

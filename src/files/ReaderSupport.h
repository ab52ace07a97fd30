// What the song readers of every version share: bit tests, the ranges values are brought into,
// and the limits a value must keep for later code to compute with it.
#pragma once

#include <cstdint>

#include "files/Bytes.h"
#include "files/Corrections.h"
#include "model/Partition.h"

namespace tablo::lecture {

inline bool Bit(std::uint8_t flags, int bit) { return (flags >> bit) & 1; }

// Only what breaks the file's structure refuses it: counts, lengths, record forms.
inline void Exiger(bool condition, const char* quoi) {
    if (!condition) throw FichierIncorrect(quoi);
}

// An int8 brought into [min, max].
inline std::int8_t LireBorne(ByteReader& in, int min, int max, Corrections& corr) {
    return corr.Borner(in.I8(), min, max);
}

// Ranges of the values that drawing and playing compute with.
inline constexpr int TempoMin = 1, TempoMax = 999;
inline constexpr int NoteMidiMax = 127;
inline constexpr int FrettesMax = 127;            // a drum track numbers its keys as frets
inline constexpr int ValeurSonMax = 16;           // channel volume, pan... on their 0..16 scale
inline constexpr int DureeTransitionMax = 16;     // a mix-table transition, in beats
inline constexpr int RepetitionMax = 99;          // repeat count and alternate-ending number
// A curve value in hundredths of a tone. Ten thousand tones is far beyond any bar or string, and
// keeps the differences and swings that playing and drawing compute well inside an int.
inline constexpr std::int32_t ValeurCourbeMax = 1'000'000;

// The power of two in [1, 32] nearest to `v`, a tie going to the larger: time-signature
// denominators, and the stroke lengths of the oldest files.
int PuissanceDeDeuxProche(std::int64_t v);
// A time signature brought into its lists: numerator 1..32, denominator a power of two to 32.
void BornerSignature(cMesure& h, Corrections& corr);

// Brings a track's tuning, fret count and capo into the ranges later arithmetic can use. A capo
// beyond the fret count is kept as it stands: nothing computes badly with it.
void BornerPiste(cPiste& t, Corrections& corr);
std::int32_t BornerTempo(std::int32_t tempo, Corrections& corr);
// A curve value from an amount in tones stored as a double: rounded to hundredths and held
// within ValeurCourbeMax; an amount that is no number at all reads as 0.
std::int32_t ValeurCourbeDepuisTons(double tons, Corrections& corr);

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

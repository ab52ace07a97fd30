#pragma once

#include <cstdint>
#include <string>

#include "model/Partition.h"

namespace tablo::test {

// A random song that uses every field and effect a song file stores, in the canonical form a
// file read produces (no trailing input beat in cells of several beats, slots without notes
// reset, derived flags left to the writer), so that writing and reading it gives it back.
void RemplirAleatoire(cPartition& song, std::uint32_t graine, int maxMesures = 6, int maxPistes = 4);

// A large song for benchmarks: every cell holds eight beats of six-string chords with effects.
void RemplirDense(cPartition& song, int nbMesures, int nbPistes);

// The benchmarks' song: RemplirDense at 1024 measures x 32 tracks, built on first use and kept.
cPartition& ChansonDense();

// Compares what a song file stores; on a difference, says where in `ou`.
bool MemesDonnees(const cPartition& a, const cPartition& b, std::string* ou = nullptr);

}  // namespace tablo::test

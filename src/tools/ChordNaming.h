#pragma once

// Names under which a set of sounding notes can be read, simplest first.

#include <array>
#include <string>
#include <vector>

#include "model/Limits.h"
#include "tools/Chord.h"

namespace tablo {

inline constexpr int CapaciteNomCandidat = 40;

// One reading of the notes: the selectors that name it (root, type, extension, alterations, "add",
// bass, and the degrees left out as unticked boxes), its text and its simplicity score.
struct NomCandidat {
    ChoixAccord Choix;
    std::string Nom;  // at most CapaciteNomCandidat characters
    int Score = 0;
    int Passe = 1;    // 2: read over a separate bass
};

struct OptionsNommer {
    bool Diese = true;
    bool ToujoursBasse = false;  // the setting "AlwaysAddBass"
};

// The simplicity score: the shorter and plainer the name, the lower.
int ScoreNom(const NomCandidat& nom);

// `hauteurs`: the absolute pitch of each string (index 0 is string 1), -1 for a silent string;
// `nbCordes` strings are read. Every string of the neck is tried as the root, the lowest first;
// a second pass reads the notes above the lowest one over it as a bass. Sorted by score, then by
// the length of the name, the pass order kept for ties.
std::vector<NomCandidat> NommerAccord(const std::array<int, MaxCordes>& hauteurs, int nbCordes,
                                      const OptionsNommer& options);

}  // namespace tablo

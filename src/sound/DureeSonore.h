#pragma once

#include <optional>

#include "model/Curseur.h"

namespace tablo {

class cPartition;

struct Sonorite {
    double Longueur = 0;                   // sounding length in ticks
    std::optional<PositionNote> Suivante;  // where the walk along the string stopped
    bool CanalEffets = false;              // the note bends, slides or vibrates
};

// How long the note at `pos` sounds: through the tied notes that follow it on its string and, with
// let ring, until the next struck note, a rest, a full measure or the second bar line. Suivante is
// the slot where the walk stopped (the string's next note when it holds one); none when the walk
// ran off the track. A position without a note slot sounds 0 ticks.
Sonorite DureeSonore(const cPartition& song, const PositionNote& pos);

}  // namespace tablo

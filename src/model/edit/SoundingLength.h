#pragma once

#include <optional>

#include "model/Curseur.h"

namespace tablo {

class cPartition;

struct LongueurNote {
    double Ticks = 0;                      // sounding length
    std::optional<PositionNote> Suivante;  // where the walk along the string stopped
    bool EffetsLies = false;               // the note bends, slides or vibrates
};

// How long the note at `pos` sounds, the one length that playback, export and the curve dialogs
// use: through the tied notes that follow it on its string and, with let ring, until the next
// struck note, a rest, a full measure or the second bar line. Suivante is the slot where the walk
// stopped (the string's next note when it holds one); none when the walk ran off the track. A
// position without a note slot sounds 0 ticks.
//
// The arithmetic is that of playback: each counted slot extends the length by its own length less
// the previous counted slot's, plus the beats walked in between; so the slot lengths, not only the
// beat lengths, count.
LongueurNote LongueurSonore(const cPartition& song, const PositionNote& pos);

}  // namespace tablo

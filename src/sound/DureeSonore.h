#pragma once

#include "model/edit/SoundingLength.h"

namespace tablo {

// The generator's name for a note's sounding length: the model's one rule.
using Sonorite = LongueurNote;
inline Sonorite DureeSonore(const cPartition& song, const PositionNote& pos) { return LongueurSonore(song, pos); }

}  // namespace tablo

#pragma once

#include "app/commands/Commands.h"

namespace tablo {

class SongDocument;

// The commands that edit the beat or note under the cursor: durations, ties, rests, effects,
// dynamics and fingerings. True when the song changed.
bool runEdit(SongDocument& doc, const Command& command);
// Their check marks: what the cursor's beat or note holds.
CommandState editState(const SongDocument& doc, const Command& command);

// The commands that move the cursor between bars, tracks and markers.
bool runMove(SongDocument& doc, const Command& command);
CommandState moveState(const SongDocument& doc, const Command& command);

// The number of the measure that holds the n-th marker (1-based, in song order), or 0.
int measureOfMarker(const cPartition& song, int n);

}  // namespace tablo

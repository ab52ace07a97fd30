#pragma once

#include <optional>
#include <vector>

#include "MidiMessage.h"
#include "model/Curseur.h"
#include "model/Partition.h"

namespace tablo {

// What "Play" in the bend and tremolo-bar dialogs sends to the track's port: the wheel range
// first, then the note (a bend) or the beat's notes (a tremolo bar) on the effects channel with
// the curve being edited rendered as playback renders it, and the wheel back to the centre.
// `pos` names the beat, and for a bend the note's string (a tremolo bar ignores the string).
// Nothing (no value) when `limitBend` holds and the curve rises above one tone before its last
// point: that port cannot play it, and the dialog warns instead.
std::optional<std::vector<TimedMidiMessage>> MessagesEcouteCourbe(const cPartition& song, const PositionNote& pos,
                                                                  const cEffet_Bend& courbe, bool tremolo,
                                                                  bool limitBend);

}  // namespace tablo

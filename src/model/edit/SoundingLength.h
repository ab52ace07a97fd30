#pragma once

#include "model/Curseur.h"

namespace tablo {

class cPartition;

struct LongueurNote {
    double Ticks = 0;
    PositionNote Arret;     // the beat where the walk along the string stopped
    bool EffetsLies = false;  // the note bends, slides or vibrates
};

// How long a note sounds: its own length, carried on by the tied notes after it and, for a note
// with let ring, by the beats that follow until the measure's length is reached. The walk along
// the string stops at the next struck note, at the end of the track, after two bar lines with no
// tie, and with let ring at a rest.
LongueurNote LongueurSonore(const cPartition& song, const PositionNote& note);

}  // namespace tablo

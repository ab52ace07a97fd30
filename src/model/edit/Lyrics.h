#pragma once

#include <string>

#include "model/Partition.h"

namespace tablo {

// Lyric lines are kept whole in the song information; their syllables are spread onto the beats
// of the lyrics track, one syllable a beat that plays a note.

// Spreads the syllables of `texte` (code-page bytes, lines broken by "\r\n") onto line `ligne`
// (1..5) of the beats of track `piste`, from measure `debut`. The measures before it lose their
// syllable of that line, and so do the beats after the last syllable. A start outside the song
// distributes from measure 1. Section labels in square brackets are left out.
void DistribuerParoles(cPartition& song, const std::string& texte, int piste, int debut, int ligne);

// Empties the five syllables of every beat of a track.
void EffacerParoles(cPartition& song, int piste);

// Spreads every lyric line of the song information onto its lyrics track, as after a file was
// opened; nothing when the song names no lyrics track, or one it does not have.
void DistribuerParolesChanson(cPartition& song);

}  // namespace tablo

#pragma once

#include "model/Partition.h"

namespace tablo::test {

// The example song with every effect mark and annotation the score draws, a few to a measure so
// that each one can be read: bends and their amounts, the tremolo bar, hammer-ons and pull-offs,
// slides of every kind, vibratos, trills, tremolo picking, harmonics, accents, palm mutes, let
// ring, tapping, slapping, popping, fade in, grace notes, staccato, strokes, rasgueado, pick
// strokes, fingering, chord names and diagrams, texts and lyrics. Saved as examples/effects.tx4.
cPartition ChansonEffets();

}  // namespace tablo::test

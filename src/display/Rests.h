#pragma once

// The rest shapes, drawn as filled blocks and polygons so that they look the same with any font.

#include "display/Canvas.h"

namespace tablo {

// A rest of duration code `duree` (-2 whole ... 4 sixty-fourth) anchored at (x, y), in `colour`.
// On the tablature the anchor is the one the beat computes; on the standard staff y is the middle
// line and the whole and half rests hang from and stand on it.
void DessinerSilence(Canvas& canvas, int duree, bool pointe, int x, int y, Colour colour, bool surPortee = false);

}  // namespace tablo

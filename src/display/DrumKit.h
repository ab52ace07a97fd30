#pragma once

// The percussion assistant's picture: a drum kit seen from above, the drummer's seat at the
// bottom, drawn as plain shapes on the canvas so it scales cleanly on any screen.

#include <array>

#include "display/Canvas.h"

namespace tablo {

inline constexpr int kLargeurBatterie = 400;
inline constexpr int kHauteurBatterie = 270;

// Where button `i` (index 0 for button 1) stands on the picture, by its centre: on the piece it
// plays (the pedals below their drums, the open hi-hat at its rim, the ride's bell at its middle).
std::array<Point, 18> PlacesBoutonsBatterie();

// Draws the kit into the picture's 400 x 270 pixels at the canvas's origin.
void DessinerBatterie(Canvas& canvas);

}  // namespace tablo

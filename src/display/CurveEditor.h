#pragma once

#include "display/Canvas.h"
#include "model/edit/BendCurve.h"

namespace tablo {

// The drawing area of the bend and tremolo-bar dialogs: its size, and the grid with the curve.
Size TailleEditeurCourbe(BendCurve::Type type);
void DessinerEditeurCourbe(Canvas& canvas, const BendCurve& courbe);

}  // namespace tablo

#pragma once

#include <vector>

#include "display/Affichage.h"
#include "display/Canvas.h"
#include "display/Tablature.h"

namespace tablo {

// Paints staves onto a target: each staff is drawn on `imagePortee` (as wide as the target, one
// staff high), then copied into place, so a staff is never seen half drawn.
void PeindrePortees(const cAffichage& layout, cDessinTablature& dessin, const std::vector<PorteeAPeindre>& portees,
                    Canvas& cible, Canvas& imagePortee);

}  // namespace tablo

#include "display/Peinture.h"

#include "config/Config.h"

namespace tablo {

void PeindrePortees(const cAffichage& layout, cDessinTablature& dessin, const std::vector<PorteeAPeindre>& portees,
                    Canvas& cible, Canvas& imagePortee) {
    const int hauteur = layout.HauteurPortee();
    // Everything a mark may point at is laid out before the first stroke is drawn.
    for (const PorteeAPeindre& p : portees)
        for (int m = p.PremiereMesure; m <= p.DerniereMesure; ++m) dessin.Disposer(imagePortee, m, p.Piste);
    for (const PorteeAPeindre& p : portees) {
        imagePortee.clear(static_cast<Colour>(layout.Parametres().ColBackG));
        // The lines cross the whole staff; drawn once, first, so that no measure's lines cover the
        // marks the measure before it drew across the bar line.
        dessin.DessinerLignes(imagePortee, p.PremiereMesure, p.Piste, 0);
        for (int m = p.PremiereMesure; m <= p.DerniereMesure; ++m) dessin.DessinerMesure(imagePortee, m, p.Piste, 0);
        cible.copyImage(imagePortee, Rect{0, 0, imagePortee.width(), hauteur}, Point{0, p.Y});
    }
}

}  // namespace tablo

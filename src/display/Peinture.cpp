#include "display/Peinture.h"

#include "config/Config.h"

namespace tablo {

void PeindrePortees(const cAffichage& layout, cDessinTablature& dessin, const std::vector<PorteeAPeindre>& portees,
                    Canvas& cible, Canvas& imagePortee) {
    const int hauteur = layout.HauteurPortee();
    for (const PorteeAPeindre& p : portees) {
        imagePortee.clear(static_cast<Colour>(layout.Parametres().ColBackG));
        for (int m = p.PremiereMesure; m <= p.DerniereMesure; ++m) {
            dessin.DessinerLignes(imagePortee, m, p.Piste, 0);
            dessin.DessinerMesure(imagePortee, m, p.Piste, 0);
        }
        cible.copyImage(imagePortee, Rect{0, 0, imagePortee.width(), hauteur}, Point{0, p.Y});
    }
}

}  // namespace tablo

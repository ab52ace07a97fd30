// Which staves a paint of the score area draws, and where. The drawing itself is done elsewhere;
// keeping the choice here lets it be checked without a canvas.

#include "display/Affichage.h"

namespace tablo {

std::vector<PorteeAPeindre> cAffichage::PorteesAPeindre(bool exporter) const {
    if (Muet() || mesures_.empty()) return {};
    return ScrollingVertical ? PorteesPage(exporter) : PorteesLigne();
}

std::vector<PorteeAPeindre> cAffichage::PorteesPage(bool exporter) const {
    std::vector<PorteeAPeindre> portees;
    const int h = HauteurPortee();
    const int pile = StavesParSysteme() * h;
    const std::vector<int> pistes = PistesMontrees();
    for (int debut = 1; debut <= NbMesures();) {
        int fin = debut;
        bool sale = Mesure(debut).ARedessiner;
        while (fin < NbMesures() && Mesure(fin + 1).Ligne == Mesure(debut).Ligne) {
            ++fin;
            sale = sale || Mesure(fin).ARedessiner;
        }
        const int d = Mesure(debut).PosY - BarreV.Position * h;
        // Systems out of sight, and unchanged ones unless everything is redrawn, are skipped.
        const bool saute = d >= hauteur_ || (!sale && !ToutRedessiner) || d + pile <= 0;
        for (size_t i = 0; i < pistes.size() && (exporter || !saute); ++i) {
            const int y = d + Piste(pistes[i]).DecalageY;
            if (!exporter && y + h < 0) continue;
            if (!exporter && y >= hauteur_) break;
            portees.push_back({pistes[i], debut, fin, y});
        }
        debut = fin + 1;
    }
    return portees;
}

std::vector<PorteeAPeindre> cAffichage::PorteesLigne() const {
    const int pos = BarreH.Position;
    int premiere = NbMesures();
    for (int m = 1; m <= NbMesures(); ++m) {
        const DispositionMesure& d = Mesure(m);
        if (d.PosX + d.LargeurNotes + d.LargeurFixeTotale() >= pos) {
            premiere = m;
            break;
        }
    }
    int derniere = premiere;
    while (derniere < NbMesures() && Mesure(derniere).PosX - pos < largeur_) ++derniere;
    std::vector<PorteeAPeindre> portees;
    const int h = HauteurPortee();
    for (int p : PistesMontrees()) {
        const int y = Piste(p).DecalageY - BarreV.Position * h;
        if (y + h > 0 && y < hauteur_) portees.push_back({p, premiere, derniere, y});
    }
    return portees;
}

}  // namespace tablo

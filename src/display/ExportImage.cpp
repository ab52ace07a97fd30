/*
 * Renders a whole score for export. The constructor sets up a vertically scrolling layout at the
 * requested width and computes the staves to paint once. TailleImage derives the image size from
 * the lowest staff. Dessiner clears the target, then paints every staff through an offscreen image
 * one staff high.
 */
#include "display/ExportImage.h"

#include <algorithm>

#include "config/Config.h"
#include "display/Affichage.h"
#include "display/Peinture.h"
#include "display/Portee.h"

namespace tablo {

// Holds the song by reference, so the song must outlive the RenduPartition.
struct RenduPartition::Etat {
    const cPartition& song;
    cAffichage layout;
    std::vector<PorteeAPeindre> portees;

    Etat(const cPartition& s, const TParamEcran& param) : song(s), layout(s, param) {}
};

RenduPartition::RenduPartition(const cPartition& song, const TParamEcran& param, const OptionsImage& options)
    : etat_(std::make_unique<Etat>(song, param)) {
    cAffichage& a = etat_->layout;
    a.ScrollingVertical = true;
    a.VueMultipiste = options.Multipiste;
    a.NotationStandard = options.Notation;
    // The height of the area only decides how much a screen shows; an export shows everything.
    a.TailleZone(std::max(1, options.Largeur), 1000);
    // The cursor's track is clamped to the song's tracks, and to 1 for a song without any.
    a.PisteModifiee(std::clamp(song.Curseur.Piste, 1, std::max(1, song.NbPistes())));
    etat_->portees = a.PorteesAPeindre(true);
}

RenduPartition::~RenduPartition() = default;

Size RenduPartition::TailleImage() const {
    int bas = 0;
    // The height reaches the lowest staff's bottom, and is at least 1 pixel.
    for (const PorteeAPeindre& p : etat_->portees) bas = std::max(bas, p.Y + etat_->layout.HauteurPortee());
    return {etat_->layout.LargeurZone(), std::max(1, bas)};
}

void RenduPartition::Dessiner(Canvas& cible) const {
    const cAffichage& a = etat_->layout;
    const Size taille = TailleImage();
    cible.clear(static_cast<Colour>(a.Parametres().ColBackG));
    ContexteDessin contexte;
    contexte.Exportation = true;
    cDessinPartition dessin(etat_->song, a, contexte);
    std::unique_ptr<Canvas> portee = cible.makeImage(taille.width, a.HauteurPortee());
    PeindrePortees(a, dessin, etat_->portees, cible, *portee);
}

}  // namespace tablo

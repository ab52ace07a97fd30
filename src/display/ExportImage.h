#pragma once

#include "display/Canvas.h"
#include "model/Partition.h"

namespace tablo {

struct TParamEcran;

// What an image of the score shows: page view in the screen style, the cursor's track or every
// visible track, with or without the standard staff.
struct OptionsImage {
    int Largeur = 1000;
    bool Multipiste = false;
    bool Notation = true;
    int Echelle = 1;  // image pixels per layout pixel
};

// Draws the whole score, every system one under the other, as the screen would show it when
// scrolled through. `TailleImage` gives the size the target canvas needs.
class RenduPartition {
public:
    RenduPartition(const cPartition& song, const TParamEcran& param, const OptionsImage& options);
    ~RenduPartition();
    RenduPartition(const RenduPartition&) = delete;
    RenduPartition& operator=(const RenduPartition&) = delete;

    Size TailleImage() const;
    void Dessiner(Canvas& cible) const;

private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

}  // namespace tablo

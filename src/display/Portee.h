#pragma once

// The standard staff under the tablature: clef and key signature, note heads with their ledger
// lines, dots, accidentals and grace notes, the staff cursor, stems, flags, beams, ties, rests and
// tuplets. It plugs into the tablature drawing at the points where that drawing leaves room.

#include <vector>

#include "display/Notation.h"
#include "display/Tablature.h"

namespace tablo {

// The key signature on a staff of its own, as the key dialog previews it: the five lines from
// `yPortee` (the top line) over `largeur` pixels, the treble or bass clef at `x` and the key's
// sharps or flats after it, at the places and sizes the score uses.
void DessinerArmureSeule(Canvas& canvas, int tonalite, bool cleFa, int x, int yPortee, int largeur, Colour couleur);

class cDessinPartition : public cDessinTablature {
public:
    using cDessinTablature::cDessinTablature;

    const NotationCellule& Notation() const { return *notation_; }

protected:
    void PreparerNotation(Canvas&, const CelluleDessinee& c) override;
    void DessinerCleEtArmure(Canvas& canvas, const CelluleDessinee& c) override;
    void DessinerNotesPortee(Canvas& canvas, const CelluleDessinee& c, int accord) override;
    void DessinerSilencePortee(Canvas& canvas, const CelluleDessinee& c, int accord, Colour couleur) override;
    void DessinerQueuesPortee(Canvas& canvas, const CelluleDessinee& c) override;
    void DessinerLiaisonPortee(Canvas& canvas, const CelluleDessinee& c, int accord, const PositionNote& avant) override;

private:
    // Height of clef-free position p on this cell's staff.
    int Y(const CelluleDessinee& c, int p) const { return YPosition(c.Metriques.YBaseNotation, p + cle_); }
    // The cursor stands on this beat and is shown: no playback, no image export.
    bool CurseurVisible(const CelluleDessinee& c, int accord) const;
    void DessinerCle(Canvas& canvas, const CelluleDessinee& c, int x, Colour couleur) const;
    void DessinerCurseurPortee(Canvas& canvas, const CelluleDessinee& c, int accord, int x) const;
    // Some note of the beat is drawn with a whole note's head.
    bool RondeDansLAccord(const CelluleDessinee& c, int accord) const;
    void DessinerLignesSupplementaires(Canvas& canvas, const CelluleDessinee& c, int accord, int x) const;
    void DessinerTete(Canvas& canvas, const CelluleDessinee& c, const cAccord& b, const EntreeNotation& e, int x,
                      Colour couleur) const;
    void DessinerGroupe(Canvas& canvas, const CelluleDessinee& c, const GroupeHampes& g, Colour couleur) const;
    void DessinerSecondeVoix(Canvas& canvas, const CelluleDessinee& c, int accord, bool hautPrincipal, Colour couleur) const;
    void DessinerTupletsPortee(Canvas& canvas, const CelluleDessinee& c) const;

    const NotationCellule* notation_ = nullptr;
    int cle_ = 0;  // clef offset of the cell's track
};

}  // namespace tablo

#include "model/edit/SoundingLength.h"

#include "model/Partition.h"

namespace tablo {

namespace {

// A walk along one string of one track, beat by beat across the cells, reading the cells' beats
// directly: every note of a played song walks, so the walk avoids looking its cell up again.
class Marche {
public:
    Marche(const cPartition& song, const PositionNote& pos) : song_(song), ici_(pos) {
        cell_ = song.Cellule(pos.Mesure, pos.Piste);
    }
    const cAccord* Accord() const {
        return cell_ && ici_.Accord >= 1 && ici_.Accord <= cell_->NbAccords()
                   ? &cell_->Accords[static_cast<size_t>(ici_.Accord - 1)]
                   : nullptr;
    }
    static const cNote* Slot(const cAccord* beat, int corde) {
        return beat && corde >= 1 && corde <= beat->NbNotes() ? &beat->Notes[static_cast<size_t>(corde - 1)] : nullptr;
    }
    // One beat on: the next beat of the cell, else the first beat of the track's next cell that has
    // one. Tells whether a bar line was crossed; false at the end of the track.
    bool Suivant(bool& barre) {
        barre = false;
        if (cell_ && ici_.Accord < cell_->NbAccords()) {
            ++ici_.Accord;
            return true;
        }
        for (int m = ici_.Mesure + 1; m <= song_.NbMesures(); ++m) {
            const cMesurePiste* cell = song_.Cellule(m, ici_.Piste);
            if (cell && cell->NbAccords() > 0) {
                cell_ = cell;
                ici_.Mesure = m;
                ici_.Accord = 1;
                barre = true;
                return true;
            }
        }
        return false;
    }
    const PositionNote& Ici() const { return ici_; }

private:
    const cPartition& song_;
    PositionNote ici_;
    const cMesurePiste* cell_ = nullptr;
};

}  // namespace

LongueurNote LongueurSonore(const cPartition& song, const PositionNote& pos) {
    LongueurNote r;
    Marche marche(song, pos);
    const cNote* note = Marche::Slot(marche.Accord(), pos.Corde);
    const cMesure* header = song.Mesure(pos.Mesure);
    if (!note || !header) return r;
    if (note->Effets) {
        const cEffets_Note& e = *note->Effets;
        r.EffetsLies = static_cast<bool>(e.Bend) || e.Slide != 0 || e.Vibrato;
    }
    const bool letRing = note->Effets && note->Effets->LetRing;
    const double mesure = header->DureeTicks;

    double longueur = note->DureeTicks, precedente = note->DureeTicks, ecart = 0;
    int traversees = 0;
    for (bool premier = true;; premier = false) {
        const cAccord* beat = marche.Accord();
        const cNote* slot = Marche::Slot(beat, pos.Corde);
        if (!slot || traversees >= 2) {
            if (slot) r.Suivante = marche.Ici();
            break;
        }
        if (!premier &&
            (slot->Genre == NoteNormale || slot->Genre == NoteMorte || (letRing && beat->Etat == AccordSilence))) {
            r.Suivante = marche.Ici();
            break;
        }
        const bool liee = slot->Genre == NoteLiee;
        if (liee || (letRing && longueur < mesure)) {
            longueur += slot->DureeTicks - precedente + ecart;
            ecart = 0;
            precedente = slot->DureeTicks;
        }
        ecart += beat->DureeTicks;
        bool barre = false;
        if (!marche.Suivant(barre)) break;
        if (barre) ++traversees;
        // Two bar lines are counted from the last tied note.
        if (liee) traversees = 0;
    }
    r.Ticks = longueur;
    return r;
}

}  // namespace tablo

#include "model/edit/SoundingLength.h"

#include "model/Partition.h"

namespace tablo {

namespace {

const cAccord* AccordA(const cPartition& song, const PositionNote& pos) {
    const cMesurePiste* cell = song.Cellule(pos.Mesure, pos.Piste);
    return cell ? cell->Accord(pos.Accord) : nullptr;
}

bool EffetsLies(const cNote& n) {
    return n.Effets && (n.Effets->Bend || n.Effets->Slide != 0 || n.Effets->Vibrato);
}

}  // namespace

LongueurNote LongueurSonore(const cPartition& song, const PositionNote& depart) {
    LongueurNote r;
    r.Arret = depart;
    const cNote* note = NoteA(song, depart);
    const cMesure* mesure = song.Mesure(depart.Mesure);
    if (!note || !mesure) return r;
    r.Ticks = note->DureeTicks;
    r.EffetsLies = EffetsLies(*note);
    const bool letRing = note->Effets && note->Effets->LetRing;
    const double longueurMesure = mesure->DureeTicks;

    PositionNote pos = depart;
    double parcouru = 0;  // from the start of the note to the start of the beat at `pos`
    int barres = 0;       // bar lines crossed since the last tied note
    while (true) {
        const double pas = AccordA(song, pos)->DureeTicks;
        PositionNote suivant = pos;
        if (!PasSuivant(song, suivant)) break;
        barres += suivant.Mesure - pos.Mesure;
        if (barres >= 2) break;
        parcouru += pas;
        pos = suivant;
        const cAccord* b = AccordA(song, pos);
        const cNote* n = b->Note(depart.Corde);
        const int genre = n ? int{n->Genre} : int{NoteAbsente};
        if (genre == NoteNormale || genre == NoteMorte) break;
        if (letRing && b->Etat == AccordSilence) break;
        if (genre == NoteLiee) {
            r.Ticks = parcouru + n->DureeTicks;
            barres = 0;
        } else if (letRing && r.Ticks < longueurMesure) {
            r.Ticks = parcouru + b->DureeTicks;
        }
    }
    r.Arret = pos;
    return r;
}

}  // namespace tablo

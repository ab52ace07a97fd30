/*
 * Measures how long a note sounds by walking forward along its string, beat by beat. Ties extend
 * the length, and so does let ring while the length is under one measure. The walk stops at the
 * next normal or dead note, or at a rest under let ring, and records that position as the
 * following note. It also ends at an empty slot or after two measure crossings with no tie.
 */
#include "DureeSonore.h"

#include "model/Partition.h"

namespace tablo {

Sonorite DureeSonore(const cPartition& song, const PositionNote& pos) {
    Sonorite r;
    const cNote* note = NoteA(song, pos);
    const cMesure* header = song.Mesure(pos.Mesure);
    if (!note || !header) return r;
    if (note->Effets) {
        const cEffets_Note& e = *note->Effets;
        // A bend, a slide or a vibrato needs the effects channel.
        r.CanalEffets = static_cast<bool>(e.Bend) || e.Slide != 0 || e.Vibrato;
    }
    const bool letRing = note->Effets && note->Effets->LetRing;
    const double mesure = header->DureeTicks;

    double longueur = note->DureeTicks, precedente = note->DureeTicks, ecart = 0;
    int traversees = 0;
    PositionNote ici = pos;
    const cMesurePiste* cell = song.Cellule(ici.Mesure, ici.Piste);
    for (bool premier = true;; premier = false) {
        const cAccord* beat = cell ? cell->Accord(ici.Accord) : nullptr;
        const cNote* slot = beat ? beat->Note(ici.Corde) : nullptr;
        // An empty slot ends the walk. After two crossings the slot reached is still recorded as
        // the next note.
        if (!slot || traversees >= 2) {
            if (slot) r.Suivante = ici;
            break;
        }
        if (!premier &&
            (slot->Genre == NoteNormale || slot->Genre == NoteMorte || (letRing && beat->Etat == AccordSilence))) {
            r.Suivante = ici;
            break;
        }
        const bool liee = slot->Genre == NoteLiee;
        if (liee || (letRing && longueur < mesure)) {
            // The gap since the last extension is added, and the previous slot's duration is
            // swapped for this one's. For example, a 480-tick note tied to a 240-tick note gives
            // ecart 480 after the first beat, then 480 + 240 - 480 + 480 = 720.
            longueur += slot->DureeTicks - precedente + ecart;
            ecart = 0;
            precedente = slot->DureeTicks;
        }
        ecart += beat->DureeTicks;
        const int avant = ici.Mesure;
        if (!PasSuivant(song, ici)) break;
        if (ici.Mesure != avant) {
            cell = song.Cellule(ici.Mesure, ici.Piste);
            ++traversees;
        }
        // A tie resets the crossing count, so a chain of ties can run over any number of measures.
        if (liee) traversees = 0;
    }
    r.Longueur = longueur;
    return r;
}

}  // namespace tablo

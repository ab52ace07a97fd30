#include "files/ReaderSupport.h"

#include <cmath>

namespace tablo::lecture {

void VerifierPiste(const cPiste& t) {
    for (int s = 1; s <= MaxCordes; ++s) {
        const std::int32_t note = t.Accordage[s];
        // Strings beyond the count are written -1 but may hold an old tuning: only a note matters.
        const bool valide = s <= t.NbCordes ? note >= 0 && note <= NoteMidiMax : note >= -1 && note <= NoteMidiMax;
        Exiger(valide, "tuning out of range");
    }
    Exiger(t.NbFrets >= 0 && t.NbFrets <= FrettesMax, "fret count out of range");
    Exiger(t.Capo >= 0 && t.Capo <= t.NbFrets, "capo beyond the track's frets");
}

void VerifierTempo(std::int32_t tempo) { Exiger(tempo >= TempoMin && tempo <= TempoMax, "tempo out of range"); }

std::int32_t ValeurCourbeDepuisTons(double tons) {
    Exiger(std::isfinite(tons), "curve amount is not a number");
    const double centiemes = std::nearbyint(tons * 100.0);
    const double borne = static_cast<double>(ValeurCourbeMax);
    return static_cast<std::int32_t>(std::fmax(-borne, std::fmin(borne, centiemes)));
}

cEffet_Bend Plongee(std::int32_t valeur) {
    cEffet_Bend c;
    c.Genre = GenreTremoloMin;
    c.Valeur = valeur;
    c.Points = {{0, 0, false}, {30, -valeur, false}, {60, 0, false}};
    return c;
}

bool PreparerCellule(cPartition& song, int m, int p, int n) {
    cMesurePiste* cell = song.EditerCellule(m, p);
    cell->SupprimerAccords();
    if (n == 0) {
        cell->InsererAccordAvant(0);
        song.InitialiserAccordVide(m, p, 1);
        song.CalculerDureeTotale(m, p);
        return false;
    }
    cell->Accords.reserve(static_cast<size_t>(n));
    return true;
}

cAccord& NouvelAccordLu(cMesurePiste& cell, int k, int nbCordes) {
    // Every beat read replaces a fresh empty beat, so the beats are built straight from the file.
    cAccord& b = cell.Accords.emplace_back();
    b.Numero = k;
    b.Notes.resize(static_cast<size_t>(nbCordes));
    b.RenumeroterNotes();
    return b;
}

void AjusterCordes(cPartition& song, int p, int nbCordes) {
    for (int m = 1; m <= song.NbMesures(); ++m) {
        cMesurePiste* cell = song.EditerCellule(m, p);
        for (cAccord& b : cell->Accords) {
            while (b.NbNotes() > nbCordes) b.SupprimerNote(b.NbNotes());
            while (b.NbNotes() < nbCordes) b.ReinitialiserNote(*b.InsererNoteApres(b.NbNotes()));
        }
    }
}

void DrapeauxAccordVersNote(const cAccord& b, cNote& n) {
    if (!b.Effets || !(b.Effets->HarmN || b.Effets->HarmA || b.Effets->VibratoBeat)) return;
    cEffets_Note& e = n.EffetsCrees();
    if (b.Effets->HarmN) e.Harmonic = 1;
    if (b.Effets->HarmA) e.Harmonic = 22;  // artificial, an octave up
    if (b.Effets->VibratoBeat) e.Vibrato = true;
}

}  // namespace tablo::lecture

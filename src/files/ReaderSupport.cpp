#include "files/ReaderSupport.h"

#include <cmath>
#include <cstdlib>

namespace tablo::lecture {

int PuissanceDeDeuxProche(std::int64_t v) {
    int meilleure = 1;
    for (int p = 2; p <= 32; p *= 2)
        if (std::llabs(v - p) <= std::llabs(v - meilleure)) meilleure = p;
    return meilleure;
}

void BornerSignature(cMesure& h, Corrections& corr) {
    h.SignNum = corr.Borner(h.SignNum, 1, 32);
    if (SignatureValide(h.SignNum, h.SignDen)) return;
    corr.Compter();
    h.SignDen = static_cast<std::int8_t>(PuissanceDeDeuxProche(h.SignDen));
}

void BornerPiste(cPiste& t, Corrections& corr) {
    for (int s = 1; s <= MaxCordes; ++s) {
        // Strings beyond the count are written -1 but may hold an old tuning: only a note matters.
        t.Accordage[s] = corr.Borner(t.Accordage[s], s <= t.NbCordes ? 0 : -1, NoteMidiMax);
    }
    t.NbFrets = corr.Borner(t.NbFrets, 0, FrettesMax);
    t.Capo = corr.Borner(t.Capo, 0, FrettesMax);
}

std::int32_t BornerTempo(std::int32_t tempo, Corrections& corr) { return corr.Borner(tempo, TempoMin, TempoMax); }

std::int32_t ValeurCourbeDepuisTons(double tons, Corrections& corr) {
    if (std::isnan(tons)) {
        corr.Compter();
        return 0;
    }
    const double centiemes = std::nearbyint(tons * 100.0);
    const double borne = static_cast<double>(ValeurCourbeMax);
    if (centiemes < -borne || centiemes > borne) corr.Compter();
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
        // Every cell was reset before any beat was read, so its empty beat is a fresh quarter:
        // it owes nothing to the beats read into the cell before it.
        cell->InsererAccordAvant(0);
        cell->InitialiserAccordVide(1, song.Piste(p)->NbCordes, nullptr);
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

/*
 * Free functions behind the measure and track commands, each acting only on the song passed in:
 * repeat numbering, measure deletion that keeps at least one measure, channels for a new track,
 * re-fretting after a tuning change, and the checks and placement of a paste. Reaccorder reads the
 * track's Ancien fields as the settings before the change, so they must still hold them when it
 * runs.
 */
#include "model/edit/MeasureEdits.h"

#include <algorithm>
#include <cstdint>

#include "model/edit/Placement.h"

namespace tablo {

// ---------------------------------------------------------------- headers

int NumeroRepetition(const cPartition& song, int mesure) {
    // Search starts at the measure before `mesure`, capped at the last one: a repeat start, or a
    // close not directly before `mesure`, gives 1; the nearest ending gives its number plus one.
    const int depart = std::min(mesure, song.NbMesures() + 1) - 1;
    for (int k = depart; k >= 1; --k) {
        const cMesure& h = *song.Mesure(k);
        if (h.RenvDeb || (h.RenvFin > 0 && k != depart)) return 1;
        if (h.Repet > 0) return h.Repet + 1;
    }
    return 1;
}

void SupprimerMesures(cPartition& song, int de, int a) {
    // Deleted from last to first so the numbers still to delete do not shift; a song left empty
    // gets one fresh measure.
    for (int m = a; m >= de; --m) song.SupprimerMesure(song.Mesure(m));
    if (song.NbMesures() > 0) return;
    song.InsererMesureAvant(nullptr);
    song.ReinitialiserMesures();
}

// ---------------------------------------------------------------- tracks

std::pair<int, int> CanauxNouvellePiste(const cPartition& song, int courante) {
    const cPiste& t = *song.Piste(courante);
    // No free channel (-1): share the current track's; no free effects channel: effects use the
    // main one.
    int ch = song.CanalLibre(t.Port);
    int che = 0;
    if (ch == -1) {
        ch = t.Canal;
        che = t.CanalE;
    } else {
        che = song.CanalLibreEffets(ch, t.Port);
        if (che == -1) che = ch;
    }
    if (ch == 10) {
        // Only a drum track lends channel 10: take an instrument track's channels instead.
        for (int p = song.NbPistes(); p >= 1; --p) {
            const cPiste& q = *song.Piste(p);
            // With no instrument track off 10, channel 10 is still returned.
            if (!q.Batterie && q.Canal != 10) return {q.Canal, q.CanalE};
        }
    }
    return {ch, che};
}

namespace {

// A notes beat left with every note absent becomes a silence without effects, as when a 7-string
// beat fretted only on string 7 goes to 6 strings.
void AjusterAccord(cAccord& b, int nbCordes) {
    while (b.NbNotes() > nbCordes) b.SupprimerNote(b.NbNotes());
    while (b.NbNotes() < nbCordes) b.ReinitialiserNote(*b.InsererNoteApres(b.NbNotes()));
    if (b.Etat != AccordNotes) return;
    const bool notes = std::any_of(b.Notes.begin(), b.Notes.end(), [](const cNote& n) { return n.Genre != NoteAbsente; });
    if (notes) return;
    b.Effets.reset();
    b.Etat = AccordSilence;
}

std::int8_t Frette(int f) { return static_cast<std::int8_t>(std::clamp(f, -128, 127)); }

// The pitch of a written fret as the track sounded before its change, and the fret the same
// pitch is written with on a string of the changed track. The short fifth string of a banjo
// starts at its fifth fret.
int AncienneHauteur(const cPiste& t, int corde, int frette) {
    // Old banjo, string 5 at fret 7: pitch is 7 + tuning + capo - 5.
    const bool court = t.AncienBanjo5Cordes && corde == 5 && frette > 0;
    return frette + t.AncienAccordage[corde] + t.AncienCapo - (court ? 5 : 0);
}
int NouvelleFrette(const cPiste& t, int corde, int hauteur) {
    const int frette = hauteur - t.Accordage[corde] - t.Capo;
    // Inverse on the new track: fret 2 on a banjo's fifth string is written 7.
    return t.Banjo5Cordes && corde == 5 && frette != 0 ? frette + 5 : frette;
}

void ReaccorderAccord(const cPiste& t, cAccord& b) {
    const int communes = std::min({t.NbCordes, t.AncienNbCordes, b.NbNotes()});
    for (int i = 1; i <= communes; ++i) {
        cNote& n = *b.Note(i);
        if (n.Genre == NoteNormale) n.Frette = Frette(NouvelleFrette(t, i, AncienneHauteur(t, i, n.Frette)));
    }
    if (b.Etat != AccordNotes) return;
    // A note on a string that goes away moves to the highest-numbered absent string that remains,
    // at the same pitch; with no free string it stays and AjusterCordes drops it.
    for (int i = t.NbCordes + 1; i <= std::min(t.AncienNbCordes, b.NbNotes()); ++i) {
        const cNote& n = *b.Note(i);
        if (n.Genre != NoteNormale) continue;
        for (int j = t.NbCordes; j >= 1; --j) {
            cNote& libre = *b.Note(j);
            if (libre.Genre != NoteAbsente) continue;
            CopierNote(n, libre);
            libre.Frette = Frette(NouvelleFrette(t, j, AncienneHauteur(t, i, n.Frette)));
            break;
        }
    }
}

}  // namespace

void AjusterCordes(cPartition& song, int piste) {
    const cPiste* t = song.Piste(piste);
    if (!t) return;
    for (int m = 1; m <= song.NbMesures(); ++m)
        for (cAccord& b : song.EditerCellule(m, piste)->Accords) AjusterAccord(b, t->NbCordes);
}

// Order matters: notes are re-fretted while the old strings still exist, then surplus strings are
// dropped, placement is optimised, and any negative fret left is set to 0.
void Reaccorder(cPartition& song, int piste) {
    const cPiste* t = song.Piste(piste);
    if (!t) return;
    for (int m = 1; m <= song.NbMesures(); ++m)
        for (cAccord& b : song.EditerCellule(m, piste)->Accords) ReaccorderAccord(*t, b);
    AjusterCordes(song, piste);
    OptimiserPlacement(song, piste, 1, song.NbMesures());
    // A pitch below every open string cannot be written: it keeps the nut.
    for (int m = 1; m <= song.NbMesures(); ++m)
        for (cAccord& b : song.EditerCellule(m, piste)->Accords)
            for (cNote& n : b.Notes)
                if (n.Genre == NoteNormale && n.Frette < 0) n.Frette = 0;
}

bool PisteAvecNotes(const cPartition& song, int piste) {
    for (int m = 1; m <= song.NbMesures(); ++m) {
        const cMesurePiste* cell = song.Cellule(m, piste);
        if (cell && std::any_of(cell->Accords.begin(), cell->Accords.end(),
                                [](const cAccord& b) { return b.Etat == AccordNotes; }))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- paste

bool ZonePressePapiersValide(const cPartition& clip) {
    const auto& z = clip.ZonePressePapiers;
    const bool mesures = z[1] >= 1 && z[1] <= z[2] && z[2] <= clip.NbMesures();
    const bool pistes = z[3] >= 1 && z[3] <= z[4] && z[4] <= clip.NbPistes();
    // Ordered measures and tracks inside the clip, and either one track or a run from track 1, the
    // two shapes Copier writes.
    return mesures && pistes && (z[3] == z[4] || z[3] == 1);
}

namespace {

bool MemeGenre(const cPiste& a, const cPiste& b) { return a.Batterie == b.Batterie && a.NbCordes == b.NbCordes; }

// Repeats, double bars and markers of the target stay.
void CopierEntete(const cMesure& source, cMesure& cible) {
    cible.SignNum = source.SignNum;
    cible.SignDen = source.SignDen;
    cible.Tonalite = source.Tonalite;
    cible.TonaliteMode = source.TonaliteMode;
    cible.DureeTicks = source.DureeTicks;
}

void CopierCellule(cPartition& song, int m, int p, const cPartition& clip, int mc, int pc) {
    song.EditerCellule(m, p)->CopierCellule(*clip.Cellule(mc, pc));
}

// Adds `n` reset headers before measure `avant`, or after the last one when `avant` is past it.
void AjouterEntetes(cPartition& song, int avant, int n) {
    const bool aLaFin = avant > song.NbMesures();
    for (int k = 0; k < n; ++k) {
        // Inserting before avant + k puts each new header after the previous one: avant 3, n 2
        // gives new measures 3 and 4 and the old 3 becomes 5.
        cMesure* h = aLaFin ? song.InsererMesureApres(song.DerniereMesure()) : song.InsererMesureAvant(song.Mesure(avant + k));
        song.ReinitialiserMesure(h);
    }
}

}  // namespace

const char* RefusCollage(const cPartition& song, int piste, const cPartition& clip) {
    const int t1 = clip.ZonePressePapiers[3], t2 = clip.ZonePressePapiers[4];
    // A single-track clip is checked against the cursor's track whatever its number; a multi-track
    // one against the song's tracks of the same numbers.
    if (t1 == t2) {
        const cPiste* t = song.Piste(piste);
        return t && MemeGenre(*t, *clip.Piste(t1)) ? "" : "Gene-ClipboardNotCompatible";
    }
    for (int i = t1; i <= t2; ++i) {
        const cPiste* t = song.Piste(i);
        if (!t || !MemeGenre(*t, *clip.Piste(i))) return "Gene-ClipboardNotCompatible";
    }
    return "";
}

LimitesCollage LimitesDeCollage(const cPartition& song, int nbMesures) {
    // Over the cursor, measures from the cursor on are reused; inserting or appending adds them
    // all: with room for 10 more and n = 3, both allow 3. n of at least 1 keeps the division
    // defined.
    const int n = std::max(nbMesures, 1);
    const int ajout = std::max(MaxMesures - song.NbMesures(), 0) / n;
    const int depuisCurseur = std::max(MaxMesures - song.Curseur.Mesure + 1, 0) / n;
    return LimitesCollage{depuisCurseur, ajout, ajout};
}

bool PlacerCollage(cPartition& song, const cPartition& clip, const ChoixCollage& choix, int& debut) {
    const auto& z = clip.ZonePressePapiers;
    // 64-bit so n times the repetition count cannot overflow. fin is the last measure afterwards:
    // 8 measures, cursor 6, n 3, twice: over the cursor gives max(8, 11) = 11, the others 14.
    const std::int64_t n = z[2] - z[1] + 1;
    const std::int64_t total = n * choix.Repetitions;
    const int m = song.Curseur.Mesure;
    const std::int64_t fin = choix.Placement == PlacementCollage::AuCurseur ? std::max<std::int64_t>(song.NbMesures(), m + total - 1)
                                                                            : song.NbMesures() + total;
    if (choix.Repetitions < 1 || fin > MaxMesures) return false;
    const int nb = static_cast<int>(total);
    switch (choix.Placement) {
    case PlacementCollage::AuCurseur:
        debut = m;
        AjouterEntetes(song, song.NbMesures() + 1, static_cast<int>(fin) - song.NbMesures());
        break;
    case PlacementCollage::Inserer:
        debut = m;
        AjouterEntetes(song, m, nb);
        break;
    case PlacementCollage::ALaFin:
        debut = song.NbMesures() + 1;
        AjouterEntetes(song, debut, nb);
        break;
    }
    const int piste = song.Curseur.Piste;
    for (int k = 0; k < nb; ++k) {
        // The source cycles through the clip's range: z[1] 2 and n 3 give 2,3,4,2,3,4.
        const int cible = debut + k, source = z[1] + static_cast<int>(k % n);
        CopierEntete(*clip.Mesure(source), *song.Mesure(cible));
        if (z[3] == z[4])
            CopierCellule(song, cible, piste, clip, source, z[3]);
        else
            for (int p = z[3]; p <= z[4]; ++p) CopierCellule(song, cible, p, clip, source, p);
        // The header's length may have changed under the cells that were not pasted over.
        for (int p = 1; p <= song.NbPistes(); ++p) song.CalculerDureeTotale(cible, p);
    }
    return true;
}

}  // namespace tablo

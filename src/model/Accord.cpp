/*
 * Edits a beat (cAccord) and its per-string notes (cNote). Durations are held both as value, dot
 * and tuplet and as ticks, and are converted each way through the Duree.h helpers. Notes are
 * inserted and removed with each note's Corde kept equal to its 1-based position, and optional
 * effect blocks are made on demand and dropped once empty. The copy helpers keep the destination's
 * own string or beat number.
 */
#include "Accord.h"

#include "Duree.h"

namespace tablo {

void cNote::CalculerDuree() { DureeTicks = TicksDuree(Duree, Pointe, Triolet); }

void cNote::DecomposerDuree() {
    // This is the inverse of CalculerDuree, so it is only exact for tick counts that
    // DecomposerTicks can express.
    const DureeNotee d = DecomposerTicks(DureeTicks);
    Duree = d.Duree;
    Pointe = d.Pointe;
    Triolet = static_cast<std::int8_t>(d.Triolet);
}

void cNote::EffacerAttributs() {
    Effets.reset();
    Sugeree = false;
    Accentued = false;
    DoigteMG = -1;
    DoigteMD = -1;
    Dynamic = DynamiqueDefaut;
}

void cNote::NettoyerEffetsNote() {
    if (Effets && Effets->EstVide()) Effets.reset();
}

cEffets_Note& cNote::EffetsCrees() {
    if (!Effets) Effets.emplace();
    return *Effets;
}

// Strings are 1-based, so string s is Notes[s-1]; an out-of-range string gives nullptr.
cNote* cAccord::Note(int corde) {
    return corde >= 1 && corde <= NbNotes() ? &Notes[static_cast<size_t>(corde - 1)] : nullptr;
}

const cNote* cAccord::Note(int corde) const {
    return corde >= 1 && corde <= NbNotes() ? &Notes[static_cast<size_t>(corde - 1)] : nullptr;
}

cNote* cAccord::InsererNoteAvant(int corde) {
    if (NbNotes() >= MaxCordes) return nullptr;
    // Any out-of-range string inserts at the front. For example, with 3 notes and corde 2 the new
    // note takes index 1 and becomes string 2, and the old strings 2 and 3 become 3 and 4.
    const int at = corde >= 1 && corde <= NbNotes() ? corde - 1 : 0;
    Notes.insert(Notes.begin() + at, cNote{});
    RenumeroterNotes();
    return &Notes[static_cast<size_t>(at)];
}

cNote* cAccord::InsererNoteApres(int corde) {
    if (NbNotes() >= MaxCordes) return nullptr;
    // An out-of-range string also inserts at the front, not the end. With 3 notes, corde 3 gives
    // at = 3, which appends.
    const int at = corde >= 1 && corde <= NbNotes() ? corde : 0;
    Notes.insert(Notes.begin() + at, cNote{});
    RenumeroterNotes();
    return &Notes[static_cast<size_t>(at)];
}

void cAccord::SupprimerNote(int corde) {
    if (corde < 1 || corde > NbNotes()) return;
    Notes.erase(Notes.begin() + (corde - 1));
    RenumeroterNotes();
}

void cAccord::SupprimerNotes() { Notes.clear(); }

void cAccord::RenumeroterNotes() {
    for (int i = 0; i < NbNotes(); ++i) Notes[static_cast<size_t>(i)].Corde = static_cast<std::int8_t>(i + 1);
}

void cAccord::CalculerDuree() { DureeTicks = TicksDuree(Duree, Pointe, Triolet); }

void cAccord::DecomposerDuree() {
    const DureeNotee d = DecomposerTicks(DureeTicks);
    Duree = d.Duree;
    Pointe = d.Pointe;
    Triolet = d.Triolet;
}

// Call this after CalculerDuree so DureeTicks is current; notes with their own duration are left
// alone.
void cAccord::AppliquerDureeAuxNotes() {
    for (cNote& n : Notes) {
        if (n.DureeIndependante) continue;
        n.Duree = Duree;
        n.Pointe = Pointe;
        n.Triolet = static_cast<std::int8_t>(Triolet);
        n.DureeTicks = DureeTicks;
    }
}

// Corde is not touched, so the note stays on its string.
void cAccord::ReinitialiserNote(cNote& n) const {
    n.EffacerAttributs();
    n.Genre = NoteAbsente;
    n.DureeIndependante = false;
    n.Duree = Duree;
    n.Pointe = Pointe;
    n.Triolet = static_cast<std::int8_t>(Triolet);
    n.DureeTicks = DureeTicks;
    n.VarianteBatterie = 0;
}

void cAccord::ReinitialiserNotes() {
    for (cNote& n : Notes) ReinitialiserNote(n);
}

void cAccord::NettoyerEffetsAccord() {
    // A pointer or reference taken from EffetsCrees dangles after this reset.
    if (Effets && Effets->EstVide()) Effets.reset();
}

cEffets_Accord& cAccord::EffetsCrees() {
    if (!Effets) Effets.emplace();
    return *Effets;
}

void cAccord::SupprimerAttachements() {
    Diagramme.reset();
    Texte.reset();
    Effets.reset();
    TableMix.reset();
}

std::string EtiquetteNote(const cNote& n) {
    if (n.Genre == NoteAbsente || n.Genre == NoteLiee) return {};
    // A suggested fret 5 shows as "(5)", and a suggested dead note as "(x)".
    const std::string texte = n.Genre == NoteMorte ? "x" : std::to_string(n.Frette);
    return n.Sugeree ? "(" + texte + ")" : texte;
}

void CopierNote(const cNote& source, cNote& destination) {
    const std::int8_t corde = destination.Corde;
    destination = source;
    destination.Corde = corde;
}

void CopierAccord(const cAccord& source, cAccord& destination) {
    const std::int32_t numero = destination.Numero;
    // Renumbering gives the copied notes this beat's string numbers.
    destination = source;
    destination.Numero = numero;
    destination.RenumeroterNotes();
}

}  // namespace tablo

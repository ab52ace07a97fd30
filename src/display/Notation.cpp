/*
 * Turns each beat of a cell into staff entries. Each sounding string's pitch comes from fret,
 * tuning and capo, and the key's spelling table maps it to a diatonic position and two signs.
 * Entries are sorted by position, and heads one step apart alternate sides of the stem. Percussion
 * tracks take their position from a key table and get no signs. Once every beat is built, the
 * signs to draw are chosen with one memory shared by the whole cell, so an earlier accidental
 * changes later notes at the same position.
 */
#include "display/Notation.h"

#include <algorithm>
#include <array>

#include "model/Curseur.h"

namespace tablo {

namespace {

constexpr int NbTonalites = 15;  // keys -7..7

// Diatonic step of each pitch class (C, C#, D ... B) in each key: -1 is B sharp of the octave
// below, 7 is C flat of the octave above.
constexpr std::array<std::array<int, NbTonalites>, 12> Etape{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1},
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2},
    {4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3},
    {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {6, 6, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5},
    {7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
}};

// The sign each pitch class needs against each key signature (SigneAccidentel).
constexpr std::array<std::array<int, NbTonalites>, 12> Signe{{
    {3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0},
    {0, 0, 0, 0, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0},
    {3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 2, 1, 1, 1, 1, 0, 0, 0, 0},
    {3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 3},
    {3, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3, 0, 0},
    {0, 0, 0, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0},
    {3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0},
    {3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0},
    {0, 0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 3},
}};

// Maps key -7..7 to table column 0..14, so key 3 gives column 10; keys outside that range are
// clamped.
int Colonne(int tonalite) { return std::clamp(tonalite, -7, 7) + 7; }
int HauteurValide(int hauteur) { return std::clamp(hauteur, 0, 127); }

// One memory slot per staff position of a cell, for the accidentals already drawn in it. Pitches
// 0..127 give positions -1..75; the slots cover that range and a margin, and a position outside it
// is simply not remembered.
class MemoireAccidentels {
public:
    static constexpr int Vide = -1;
    MemoireAccidentels() { slots_.fill(Vide); }
    // Returns null for positions outside -8..91, and the caller then treats the position as not
    // remembered.
    int* Slot(int position) {
        const int i = position - Premiere;
        return i >= 0 && i < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(i)] : nullptr;
    }

private:
    static constexpr int Premiere = -8;
    std::array<int, 100> slots_{};
};

// A slot first holds the note's sign against the key. A repeated sign is dropped. A change draws
// the note's sign in C, with a sharp read as a flat in flat keys and the reverse in sharp keys, or
// a natural when no sign follows another sign. For example, after a Diese at a position, a note
// there with r = SansSigne and a = SansSigne starts as signe = a, becomes Becarre, and Becarre is
// stored and returned.
int SigneADessiner(EntreeNotation& e, int tonalite, MemoireAccidentels& memoire) {
    const int r = e.AccRel;
    int a = e.AccC;
    if (a == Diese && tonalite < 0) a = Bemol;
    else if (a == Bemol && tonalite > 0) a = Diese;
    int* slot = memoire.Slot(e.PosNote);
    if (!slot) return r;
    const int b = *slot;
    *slot = r;
    if (b == MemoireAccidentels::Vide) return r;
    if (b == r) return 0;
    int signe = b == a ? 0 : a;
    if (a == SansSigne && b != Becarre) signe = Becarre;
    *slot = signe;
    return signe;
}

// The fret a note sounds: a dead note its open string, a tied note the fret of the note it holds.
int FretteJouee(const cPartition& song, const cNote& n, const PositionNote& ici) {
    if (n.Genre == NoteMorte) return 0;
    if (n.Genre == NoteLiee) {
        // When the held note cannot be found, the tied note's own fret is used.
        if (const auto tenue = NoteTenue(song, ici))
            if (const cNote* t = NoteA(song, *tenue)) return t->Genre == NoteMorte ? 0 : t->Frette;
    }
    return n.Frette;
}

using Entrees = PetitVecteur<EntreeNotation, MaxCordes>;

// A stable insertion by position: a beat holds seven entries at most.
void Inserer(Entrees& entrees, const EntreeNotation& e) {
    // Walks back from the end only past larger positions, so equal positions keep their arrival
    // order; 30, 34 and then 32 gives 30, 32, 34.
    auto place = entrees.end();
    while (place != entrees.begin() && (place - 1)->PosNote > e.PosNote) --place;
    entrees.insert(place, e);
}

void DecalerSecondes(Entrees& entrees) {
    for (size_t i = 1; i < entrees.size(); ++i) {
        const EntreeNotation& avant = entrees[i - 1];
        // A head within one step of the previous head moves unless that head moved, so 30, 31, 32
        // gives unshifted, shifted, unshifted; the first entry keeps its default.
        entrees[i].Decale = entrees[i].PosNote - avant.PosNote <= 1 && !avant.Decale;
    }
}

}  // namespace

const EntreeNotation* NotationAccord::DeLaCorde(int corde) const {
    for (const EntreeNotation& e : Entrees)
        if (e.CordeNote == corde) return &e;
    return nullptr;
}

int PositionPortee(int hauteur, int tonalite) {
    const int m = HauteurValide(hauteur);
    // Adds seven steps per octave to the table's step for the pitch class; pitch 64 is class 4 in
    // octave 5, so the result is the table step plus 35.
    return Etape[static_cast<size_t>(m % 12)][static_cast<size_t>(Colonne(tonalite))] + 7 * (m / 12);
}

int AccidentelRelatif(int hauteur, int tonalite) {
    return Signe[static_cast<size_t>(HauteurValide(hauteur) % 12)][static_cast<size_t>(Colonne(tonalite))];
}

// Each listed key has its own position and head, some depending on `variante`; any other key gets
// position 34 with '.'.
TeteBatterie NoteBatterie(int touche, int variante) {
    switch (touche) {
        case 35: case 36: return {variante == 4 ? 28 : 29, 'B'};
        case 44: return {29, '^'};
        case 37: return {34, '^'};
        case 38: case 40: return {34, 'B'};
        case 41: return {31, 'B'};
        case 56: return {31, '^'};
        case 43: case 45: return {32, 'B'};
        case 47: case 48: return {36, 'B'};
        case 50: return {37, 'B'};
        case 54: return {37, '^'};
        case 42: return {39, '^'};
        case 46: return {39, variante == 8 ? 'b' : 'a'};
        case 49: case 57: return {39, '_'};
        case 52: return {39, '`'};
        case 51: case 59: return {40, '^'};
        case 53: return {41, '^'};
        default: return {34, '.'};
    }
}

NotationCellule CalculerNotation(const cPartition& song, int m, int p) {
    NotationCellule notation;
    const cMesurePiste* cell = song.Cellule(m, p);
    const cMesure* h = song.Mesure(m);
    const cPiste* t = song.Piste(p);
    // A missing cell, measure or track yields an empty notation.
    if (!cell || !h || !t) return notation;
    const int k = h->Tonalite;
    notation.resize(static_cast<size_t>(cell->NbAccords()));
    MemoireAccidentels memoire;
    for (int a = 1; a <= cell->NbAccords(); ++a) {
        const cAccord& b = *cell->Accord(a);
        Entrees& entrees = notation[static_cast<size_t>(a - 1)].Entrees;
        // Beats and strings count from 1, and notes beyond the track's string count are ignored.
        for (int i = 1; i <= std::min(b.NbNotes(), t->NbCordes); ++i) {
            const cNote& n = *b.Note(i);
            if (n.Genre == NoteAbsente) continue;
            EntreeNotation e;
            e.CordeNote = i;
            const int accordage = t->Accordage[i];
            // A percussion pitch ignores the capo and takes its position from the key table, so
            // AccRel and AccC stay 0.
            if (t->Batterie) {
                e.Hauteur = HauteurValide(FretteJouee(song, n, {m, p, a, i}) + accordage);
                e.PosNote = NoteBatterie(e.Hauteur, n.VarianteBatterie).Position;
            } else {
                e.Hauteur = HauteurValide(FretteJouee(song, n, {m, p, a, i}) + accordage + t->Capo);
                e.PosNote = PositionPortee(e.Hauteur, k);
                e.AccRel = AccidentelRelatif(e.Hauteur, k);
                e.AccC = AccidentelRelatif(e.Hauteur, 0);
            }
            // The grace note sounds through the capo like its main note.
            if (n.Effets && n.Effets->Appogiature) {
                // A negative grace fret counts as 0, and the grace position is spelled in the
                // measure's key even on a percussion track.
                const int frette = std::max<int>(n.Effets->Appogiature->Frette, 0);
                e.PosGrace = PositionPortee(frette + accordage + (t->Batterie ? 0 : t->Capo), k);
            }
            Inserer(entrees, e);
        }
        DecalerSecondes(entrees);
    }
    // Signs are chosen only after every beat is sorted, so the shared memory sees the beats in
    // order and each beat lowest position first; percussion entries keep AccDessin 0.
    if (!t->Batterie)
        for (NotationAccord& accord : notation)
            for (EntreeNotation& e : accord.Entrees) e.AccDessin = SigneADessiner(e, k, memoire);
    return notation;
}

int NotationAccord::PositionNote(int corde) const {
    const EntreeNotation* e = DeLaCorde(corde);
    return e ? e->PosNote : 0;
}

}  // namespace tablo

#pragma once

// The standard staff's reading of a cell: where each note of each beat sits on the staff, which
// accidental it draws, and which heads move to the other side of the stem. Computed from frets,
// tuning, capo and key; never stored in the song.
//
// Staff positions count diatonic steps; the five lines are 30, 32, 34, 36 and 38 once the clef
// offset (DecalageCle) is added. Positions kept here are clef-free.

#include <vector>

#include "model/Limits.h"
#include "model/Partition.h"
#include "model/PetitVecteur.h"

namespace tablo {

enum SigneAccidentel { SansSigne = 0, Diese = 1, Bemol = 2, Becarre = 3 };

struct EntreeNotation {
    int PosNote = 0;
    int PosGrace = -1;   // the note's grace note, -1 without one
    int AccRel = 0;      // the sign the pitch needs against the key signature
    int AccC = 0;        // the sign it needs in C
    int AccDessin = 0;   // the sign drawn after the measure's earlier accidentals
    int Hauteur = 0;     // MIDI pitch
    int CordeNote = 0;
    bool Decale = false; // the head sits on the other side of the stem
    bool operator==(const EntreeNotation&) const = default;
};

// The entries of one beat, lowest position first.
struct NotationAccord {
    PetitVecteur<EntreeNotation, MaxCordes> Entrees;
    // The entry of a string's note, null when the string has none.
    const EntreeNotation* DeLaCorde(int corde) const;
    // `PositionNote`: the position of a string's note, 0 when the string has none.
    int PositionNote(int corde) const;
};

using NotationCellule = std::vector<NotationAccord>;  // one per beat

// The step of a pitch in a key (-7..7): pitch class through the spelling table, plus seven per
// octave. Pitches outside 0..127 are clamped.
int PositionPortee(int hauteur, int tonalite);
// The sign a pitch needs against key signature `tonalite` (SigneAccidentel).
int AccidentelRelatif(int hauteur, int tonalite);

// Where a percussion key is written and with which head character.
struct TeteBatterie {
    int Position = 34;
    char Tete = '.';
};
TeteBatterie NoteBatterie(int touche, int variante);

// `CalculerNotation`: every beat of cell (m, p).
NotationCellule CalculerNotation(const cPartition& song, int m, int p);

// The height of drawn position q (clef offset included) on a staff whose base is yBase.
inline int YPosition(int yBase, int q) {
    // ceil(3.5 q), for negative q as well
    const int demi = 7 * q;
    return yBase - (demi >= 0 ? (demi + 1) / 2 : -((-demi) / 2));
}

}  // namespace tablo

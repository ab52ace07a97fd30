#pragma once

namespace tablo {

class SongDocument;
struct cAccord;
struct cPiste;

// `SaisirChiffre`: writes fret digit `chiffre` into the note at the cursor. A first 1, 2 or 3 (any
// digit on a drum track) may be completed by the next digit into a two-digit fret; `sansSuite`
// never waits for a second digit.
void SaisirChiffre(SongDocument& doc, int chiffre, bool sansSuite = false);

// The percussion assistant's entry: drum key `touche` (0..127) as the note on the cursor's string
// of a drum track, with the kit piece it was chosen by (`VarianteBatterie`, 0 from the list), as
// one undo step. False on another track, on the staff, or while playing.
bool SaisirPercussion(SongDocument& doc, int touche, int piece);

// `SaisirNotePortee` on the staff position under the cursor.
enum class ModePortee { Entrer = 1, Enlever = 2 };
void SaisirNotePortee(SongDocument& doc, ModePortee mode);

// The string a pitch is entered on in a beat: of the strings without a played note, the one that
// gives the lowest fret within 0..30; string 0 when none can play it.
struct PlaceHauteur {
    int corde = 0;
    int frette = 0;
};
PlaceHauteur CordePourHauteur(const cPiste& t, const cAccord& beat, int hauteur);

// `BasculerTabPortee`: from a string to the staff position its note is drawn at, or back.
void BasculerTabPortee(SongDocument& doc);

// Raises (+1) or lowers (-1) the current note by a semitone; the cursor ends on its staff position.
void ChangerDemiTon(SongDocument& doc, int sens);

// The sounding pitch a staff position names in key `tonalite` (-7..7 sharps or flats).
int HauteurPosition(int position, int tonalite);

}  // namespace tablo

#pragma once

namespace tablo {

class SongDocument;

// What `DeplacerCurseur` moves, and where to.
enum class Groupe { Marqueurs, Pistes, Mesures, Accords, Cordes };
enum class Sens { Premier, Precedent, Suivant, Dernier, AllerA };

// Moves the edit cursor; `valeur` is the target number of AllerA. Moving right off the end of a
// measure or of the song creates a beat or a measure, each as one undo step. Every move drops a
// pending first digit and the selection, and refreshes the layout of the cursor's cell.
void DeplacerCurseur(SongDocument& doc, Groupe groupe, Sens sens, int valeur = 0);

// The track overview's click: the cursor goes to beat 1 of cell (mesure, piste), keeping its
// string; a hidden track of the multitrack view is shown. Playback stops for the move and starts
// again from the new place. Nothing happens outside the song.
void AllerCellule(SongDocument& doc, int mesure, int piste);

// `QuitterTempsVide` of the editor: an empty beat that is not its cell's first is removed as the
// cursor leaves it (no undo step). True when it was removed; the cursor then stands on the beat before.
bool QuitterTempsVide(SongDocument& doc);

// The highest and lowest staff positions the cursor may take on the current track.
int PositionPorteeHaute(const SongDocument& doc);
int PositionPorteeBasse(const SongDocument& doc);

}  // namespace tablo

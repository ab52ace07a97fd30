#pragma once

#include <utility>

#include "model/Partition.h"
#include "model/edit/MeasureDialogs.h"

namespace tablo {

// The song-level steps of the measure and track commands. None records an undo step; the
// commands of MeasureEditor wrap them in one.

// The alternate-ending number a measure proposes: one past the ending of the nearest earlier
// header that has one, walking back from the measure before `mesure` and stopping with 1 at a
// repeat open or at a repeat close other than the first header looked at. A `mesure` past the
// last one walks from the last header.
int NumeroRepetition(const cPartition& song, int mesure);

// Deletes measures `de`..`a`; a song left without measures gets one fresh 4/4 measure in C.
void SupprimerMesures(cPartition& song, int de, int a);

// The (channel, effects channel) of a new instrument track when `courante` is the current track:
// the first free pair on the current track's port, else the current track's own channels.
std::pair<int, int> CanauxNouvellePiste(const cPartition& song, int courante);

// Gives every beat of the track the track's string count, adding empty slots or dropping the
// last ones. A beat that held notes and has none left becomes a rest without effects; empty
// beats and rests stay as they are.
void AjusterCordes(cPartition& song, int piste);
// Moves the notes of a re-tuned track so that each keeps its pitch: its old tuning, capo and
// string count are in the Ancien* fields. Notes of removed strings go to the first free string
// from the new last string up, or are lost when none is free; then the notes are placed on
// strings again.
void Reaccorder(cPartition& song, int piste);
// Whether any cell of the track holds a beat with notes.
bool PisteAvecNotes(const cPartition& song, int piste);

// Whether the copied range of a clipboard song lies inside it: measures and tracks in order and
// within its grid, and a range of several tracks starting at track 1.
bool ZonePressePapiersValide(const cPartition& clip);
// The message key that refuses a paste of the clipboard range onto `piste` of `song`, or empty
// when the tracks match (kind and string count).
const char* RefusCollage(const cPartition& song, int piste, const cPartition& clip);
// Makes room for the pasted measures and copies the clipboard range into them `choix.Repetitions`
// times; the first target measure is returned. False, with the song unchanged, when the song
// would grow past its measure limit. The clipboard's range must be valid and compatible.
// How many times `nbMesures` measures can be pasted at the song's cursor in each placement:
// over the measures from the cursor on the song ends at the cursor + the pasted length at least;
// inserted or appended they add to the song's length.
LimitesCollage LimitesDeCollage(const cPartition& song, int nbMesures);
bool PlacerCollage(cPartition& song, const cPartition& clip, const ChoixCollage& choix, int& debut);

}  // namespace tablo

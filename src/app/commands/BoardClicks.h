#pragma once

namespace tablo {

class SongDocument;

// A click on the fretboard view: string `corde` at neck position `position` (0..30, the capo's
// frets included). The cursor goes to that string; a note already there at that fret is removed,
// otherwise the note is entered; either is one undo step. Refused while the song plays, on a
// drum track, or past the track's strings. True when the song changed.
bool ClicManche(SongDocument& doc, int corde, int position);

// A click on the keyboard view on MIDI note `note`: the beat's note of that pitch is removed, or
// the note is entered on the free string that plays it at the lowest fret. Refused as above, and
// when no free string can play it.
bool ClicClavier(SongDocument& doc, int note);

}  // namespace tablo

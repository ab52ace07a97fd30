#pragma once

// What the score writer knows about one note when it writes its notations: shared by the
// measure writer and the mapping of the effects.

#include "display/Notation.h"
#include "export/XmlWriter.h"
#include "model/Accord.h"
#include "model/Piste.h"

namespace tablo {

// The beat's place in a tuplet group: the group's bracket starts or stops on it.
struct TupletPlace {
    bool start = false;
    bool stop = false;
};

// Spans that run from one note to the next on the same string: opened by a note, closed by the
// next note of its string on the same staff.
struct OpenSpans {
    bool hopo = false;
    bool pullOff = false;
    bool slide = false;
    bool graceSlide = false;  // from the grace note to its main note
};

struct WrittenNote {
    const cPiste& track;
    const cAccord& beat;
    const cNote& note;
    const EntreeNotation& entry;
    const cNote* next;       // the next note of the string, null when a rest or the far future comes first
    bool onTab;              // on the TAB staff: string and fret are written
    bool firstOfBeat;        // beat-wide marks (tuplet brackets) go on the beat's first note only
    TupletPlace tuplet;
    int fret;                // the fret the TAB shows (a tied note: its held note's)
    OpenSpans& spans;        // of this note's staff and string, updated here
};

// <notations> of one note, when it has any: ties, slurs and slides, tuplet brackets, strokes,
// ornaments, technique marks (string and fret on the TAB staff) and articulations.
void WriteNotations(XmlWriter& xml, const WrittenNote& n);

// The notehead a note needs, or null for a plain one: x for dead notes, in parentheses for ghost notes.
void WriteNotehead(XmlWriter& xml, const cNote& note, const char* teteBatterie);

}  // namespace tablo

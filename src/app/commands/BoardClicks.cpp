#include "app/commands/BoardClicks.h"

#include <algorithm>

#include "app/commands/NoteEntry.h"
#include "app/document/SongDocument.h"
#include "tools/Scales.h"

namespace tablo {

namespace {

// The track and beat a click may change, or null when clicks are refused.
const cPiste* PisteCliquable(const SongDocument& doc) {
    if (doc.playing()) return nullptr;
    const cPiste* t = doc.song().Piste(doc.song().Curseur.Piste);
    if (!t || t->Batterie || !doc.song().AccordCourant()) return nullptr;
    return t;
}

// Puts the cursor on the string, then removes its note or writes the fret there.
bool EntrerOuEnlever(SongDocument& doc, int corde, int frette) {
    cPartition& song = doc.song();
    song.Curseur.Corde = corde;
    const cNote* n = song.AccordCourant()->Note(corde);
    if (n && n->Genre == NoteNormale && n->Frette == frette) return doc.editor().EffacerNote();
    const PositionCurseur& c = song.Curseur;
    return doc.editor().PoserNote({c.Mesure, c.Piste, c.Accord, corde}, frette, doc.defaultDynamic);
}

bool Fin(SongDocument& doc, bool change) {
    if (change) doc.editFinished();
    else doc.cursorMoved();
    return change;
}

}  // namespace

bool ClicManche(SongDocument& doc, int corde, int position) {
    const cPiste* t = PisteCliquable(doc);
    if (!t || corde < 1 || corde > t->NbCordes || position < 0 || position > FretteMaxManche) return false;
    // Frets count from the capo: a click on the capo or below it is the open string.
    const int frette = std::max(position - t->Capo, 0);
    return Fin(doc, EntrerOuEnlever(doc, corde, frette));
}

bool ClicClavier(SongDocument& doc, int note) {
    const cPiste* t = PisteCliquable(doc);
    if (!t) return false;
    const cAccord& beat = *doc.song().AccordCourant();
    for (int corde = 1; corde <= t->NbCordes; ++corde) {
        const cNote* n = beat.Note(corde);
        const int frette = note - t->Accordage[corde] - t->Capo;
        if (n && n->Genre == NoteNormale && frette >= 0 && frette <= FretteMaxManche && n->Frette == frette)
            return Fin(doc, EntrerOuEnlever(doc, corde, frette));
    }
    const PlaceHauteur place = CordePourHauteur(*t, beat, note);
    if (place.corde == 0) return false;
    return Fin(doc, EntrerOuEnlever(doc, place.corde, place.frette));
}

}  // namespace tablo

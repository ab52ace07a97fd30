/*
 * Turns typed input into notes: fret digits on tablature strings, drum keys from the percussion
 * assistant, and pitches at a staff position; it also moves the cursor between a string and its
 * staff position and shifts notes by a semitone. The cursor's Corde field carries both places: 1
 * and up is a string, 0 or below is the negated staff position. Digit entry has two stages.
 * SaisirChiffre stores each digit in doc.firstDigit and sets a pending flag, and Composer joins
 * the next digit to the pending one. Staff entry goes from position to pitch with HauteurPosition
 * and the bar's key, then to a string and fret with CordePourHauteur.
 */
#include "app/commands/NoteEntry.h"

#include <array>

#include "app/commands/CursorMoves.h"
#include "app/document/SongDocument.h"

namespace tablo {

namespace {

// Semitones above the octave's base for each of the seven scale steps.
constexpr std::array<int, 7> kPasGamme = {0, 2, 4, 5, 7, 9, 11};
// The order in which key signatures add their sharps and flats, as scale steps.
constexpr std::array<int, 7> kOrdreDieses = {3, 0, 4, 1, 5, 2, 6};
constexpr std::array<int, 7> kOrdreBemols = {6, 2, 5, 1, 4, 0, 3};
// Highest fret reachable from the staff entry and from a semitone raise.
constexpr int kFretteMaxPortee = 30;

bool SurPortee(const SongDocument& doc) { return doc.song().Curseur.Corde < 1; }

// May be null; every caller checks it.
const cPiste* PisteCourante(const SongDocument& doc) { return doc.song().Piste(doc.song().Curseur.Piste); }

// The fret a digit makes, given the digit that waits (if any), and whether it waits in turn.
struct Frappe {
    // The fret to write now.
    int frette = 0;
    // Whether this digit is held so the next digit can extend it.
    bool attente = false;
};

// Examples on a guitar string: 1 then 4 gives 14; 5 gives 5 and does not wait; 3 then 5 gives 5,
// while 3 then 0 gives 30. On a drum track every digit waits, and 3 then 5 gives 35.
Frappe Composer(const cPiste& t, int corde, bool enAttente, int premier, int d) {
    const bool banjo = t.Banjo5Cordes && corde == 5;
    if (enAttente) {
        if (banjo) {
            // Banjo fifth string: 2 then 4 gives 24; 3 then 2 gives 32, above 30, so it falls back
            // to 2 and then shifts to 7.
            int v = 10 * premier + d;
            if (v > 30) v = d;
            if (v >= 1 && v <= 5) v += 5;
            return {v, false};
        }
        if (premier == 3 && d > 0 && !t.Batterie) return {d, false};
        return {10 * premier + d, false};
    }
    // The short fifth string of a banjo starts at the fifth fret.
    if (banjo) return {d >= 1 && d <= 5 ? d + 5 : d, d >= 1 && d <= 3};
    // Drum tracks always wait; other strings wait after 1, 2 or 3.
    return {d, t.Batterie || (d >= 1 && d <= 3)};
}

}  // namespace

int HauteurPosition(int position, int tonalite) {
    // Floor division, so the step stays within 0..6 for negative positions: position -1 gives
    // octave -1 and step 6, pitch -12+11 = -1; position 9 gives octave 1, step 2, pitch 16.
    const int octave = position >= 0 ? position / 7 : -((-position + 6) / 7);
    const int pas = position - 7 * octave;
    int hauteur = 12 * octave + kPasGamme[static_cast<size_t>(pas)];
    // The first `tonalite` steps in sharp order are raised, at most seven: with 2 sharps, steps 3
    // and 0 go up a semitone.
    for (int k = 0; k < tonalite && k < 7; ++k)
        if (kOrdreDieses[static_cast<size_t>(k)] == pas) ++hauteur;
    // A negative key lowers the first -tonalite steps in flat order: with 1 flat, step 6 goes
    // down.
    for (int k = 0; k < -tonalite && k < 7; ++k)
        if (kOrdreBemols[static_cast<size_t>(k)] == pas) --hauteur;
    return hauteur;
}

void SaisirChiffre(SongDocument& doc, int chiffre, bool sansSuite) {
    cPartition& song = doc.song();
    const PositionCurseur c = song.Curseur;
    const cPiste* t = PisteCourante(doc);
    const cAccord* courant = song.AccordCourant();
    // Needs a track, a beat, a tablature string (not the staff) with a note slot, and a single
    // digit.
    if (!t || !courant || c.Corde < 1 || !courant->Note(c.Corde) || chiffre < 0 || chiffre > 9) return;
    // pendingDigit says whether the previous digit waits; firstDigit is that digit.
    const Frappe f = Composer(*t, c.Corde, doc.pendingDigit(), doc.firstDigit, chiffre);

    // Each digit is written at once, so a two-digit fret is written twice: 1 then 2 writes fret 1,
    // then fret 12 over it.
    doc.editor().PoserNote({c.Mesure, c.Piste, c.Accord, c.Corde}, f.frette, doc.defaultDynamic);
    // Closing the edit drops any waiting digit; this one may wait for its second.
    doc.setPendingDigit(f.attente && !sansSuite);
    // Stored every time, but only read while the pending flag is set.
    doc.firstDigit = chiffre;
}

bool SaisirPercussion(SongDocument& doc, int touche, int piece) {
    cPartition& song = doc.song();
    const PositionCurseur c = song.Curseur;
    const cPiste* t = PisteCourante(doc);
    const cAccord* courant = song.AccordCourant();
    // Only on a drum track, off the staff, with a note slot at the string, and when not playing.
    if (!t || !t->Batterie || doc.playing() || !courant || c.Corde < 1 || !courant->Note(c.Corde)) return false;
    if (touche < 0 || touche > 127 || piece < 0 || piece > 127) return false;
    // Ouvrir and Fermer bracket the direct changes to the cell as one undo step.
    doc.editor().Ouvrir();
    cAccord& b = *song.EditerCellule(c.Mesure, c.Piste)->Accord(c.Accord);
    cNote& n = *b.Note(c.Corde);
    b.Etat = AccordNotes;
    // The default dynamic is set only on an empty slot, so replacing a drum note keeps its
    // dynamic.
    if (n.Genre == NoteAbsente) n.Dynamic = static_cast<std::int8_t>(doc.defaultDynamic);
    n.Genre = NoteNormale;
    // The fret field holds the drum key; 0..127 was checked above so the int8 cast keeps it.
    n.Frette = static_cast<std::int8_t>(touche);
    n.VarianteBatterie = static_cast<std::int8_t>(piece);
    doc.editor().Fermer(c.Mesure, c.Piste);
    return true;
}

void SaisirNotePortee(SongDocument& doc, ModePortee mode) {
    cPartition& song = doc.song();
    const PositionCurseur c = song.Curseur;
    const cPiste* t = PisteCourante(doc);
    const cAccord* courant = song.AccordCourant();
    const cMesure* h = song.Mesure(c.Mesure);
    if (!t || !courant || !h || c.Corde >= 1 || t->Batterie) return;
    const int position = -c.Corde;

    if (mode == ModePortee::Enlever) {
        // Nothing drawn at this position: nothing to remove.
        if (doc.display().Notation().CordeALaPosition(song, position) == 0) return;
        doc.editor().EffacerNote();
        // The cursor is set back on the staff position once the note is gone.
        song.Curseur.Corde = -position;
        return;
    }
    // The pitch comes from the position and the bar's key signature; the string from the beat's
    // free strings.
    const PlaceHauteur place = CordePourHauteur(*t, *courant, HauteurPosition(position, h->Tonalite));
    // String 0: no free string can reach the pitch, so nothing is entered.
    if (place.corde == 0) return;
    doc.editor().PoserNote({c.Mesure, c.Piste, c.Accord, place.corde}, place.frette, doc.defaultDynamic);
}

PlaceHauteur CordePourHauteur(const cPiste& t, const cAccord& beat, int hauteur) {
    PlaceHauteur p;
    for (int i = 1; i <= t.NbCordes; ++i) {
        // Fret = pitch minus capo minus the open string's pitch: pitch 16, capo 0, open string 11
        // gives fret 5.
        const int f = hauteur - t.Capo - t.Accordage[i];
        const cNote* slot = beat.Note(i);
        // Strings that would need a fret outside 0..30, that have no slot, or that already hold a
        // normal note are skipped.
        if (f < 0 || f > kFretteMaxPortee || !slot || slot->Genre == NoteNormale) continue;
        // The lowest fret wins; on a tie the lower-numbered string found first stays.
        if (p.corde == 0 || f < p.frette) p = {i, f};
    }
    return p;
}

void BasculerTabPortee(SongDocument& doc) {
    cPartition& song = doc.song();
    const cPiste* t = PisteCourante(doc);
    const cAccord* b = song.AccordCourant();
    // Only with standard notation shown, on a non-drum track, when not playing.
    if (!t || !b || doc.playing() || !doc.display().NotationStandard || t->Batterie) return;
    PositionCurseur& c = song.Curseur;
    if (SurPortee(doc)) {
        const int corde = doc.display().Notation().CordeALaPosition(song, -c.Corde);
        // With no note at the position the cursor goes to the middle string: 6 strings give 3, a
        // single string gives 1.
        c.Corde = corde >= 1 ? corde : std::max(t->NbCordes / 2, 1);
    } else {
        int position = PositionPorteeBasse(doc) + 13;  // the middle line: 34, or 22 on bass tracks
        const cNote* n = b->Note(c.Corde);
        // A note on the string moves the target to the staff position it is drawn at, when the
        // notation has one.
        if (n && n->Genre != NoteAbsente) {
            const NotationCellule& cellule = doc.display().Notation().Cellule(song, c.Mesure, c.Piste);
            // Cells are indexed from 0 while beats count from 1, hence the bound check and the -1.
            if (c.Accord >= 1 && c.Accord <= static_cast<int>(cellule.size()))
                if (const int p = cellule[static_cast<size_t>(c.Accord - 1)].PositionNote(c.Corde); p != 0)
                    position = p;
        }
        c.Corde = -position;
    }
    // Either way a waiting digit is dropped and the selection cleared before cursorMoved is
    // signalled.
    doc.setPendingDigit(false);
    song.Selection.Effacer();
    doc.cursorMoved();
}

void ChangerDemiTon(SongDocument& doc, int sens) {
    cPartition& song = doc.song();
    const PositionCurseur c = song.Curseur;
    const cNote* n = song.NoteCourante();
    if (!n || n->Genre != NoteNormale) return;
    // Fret 0 cannot go lower and fret 30 cannot go higher.
    if ((sens < 0 && n->Frette <= 0) || (sens > 0 && n->Frette >= kFretteMaxPortee)) return;
    // On the staff, the string is the one whose note is drawn at the staff position.
    const int corde = c.Corde >= 1 ? c.Corde : doc.display().Notation().CordeALaPosition(song, -c.Corde);
    if (corde < 1) return;
    doc.editor().Ouvrir();
    cNote& note = *song.EditerCellule(c.Mesure, c.Piste)->Accord(c.Accord)->Note(corde);
    note.Frette = static_cast<std::int8_t>(note.Frette + sens);
    // The cursor goes on the string first, the bar's notation is marked stale, and
    // BasculerTabPortee then moves it to the note's new staff position.
    song.Curseur.Corde = corde;
    doc.display().Notation().MesureModifiee(c.Mesure);
    BasculerTabPortee(doc);
    doc.editor().Fermer(c.Mesure, c.Piste, true);
}

}  // namespace tablo

/*
 * Turns the edit and move commands into calls on the document's editor and cursor, and answers
 * whether each command is enabled and checked. runEdit hands each command family to one Editor
 * method, and runBeatEdit handles the beat operations. editState reads the beat and note under the
 * cursor to decide which choice shows a check, and effectOn covers the effects. runMove turns each
 * move into DeplacerCurseur calls, compares the cursor before and after to report whether it
 * moved, and plays the new beat after a single step; fast moves and marker jumps stop playback and
 * start it again.
 */
#include "app/commands/EditCommands.h"

#include "app/commands/CursorMoves.h"
#include "app/commands/NoteEntry.h"
#include "app/document/SongDocument.h"
#include "model/Effets.h"

namespace tablo {

namespace {

// Each beat operation is one editor call, and the result is that call's answer. The semitone
// shifts always report a change. Copy-to-end also steps the cursor one beat forward, and only when
// the copy succeeded.
bool runBeatEdit(SongDocument& doc, BeatOp op) {
    Editor& e = doc.editor();
    switch (op) {
    case BeatInsert: return e.InsererAccord();
    case BeatDelete: return e.EffacerAccord();
    case BeatCopyToEnd:
        if (!e.CopierAccordALaFin()) return false;
        DeplacerCurseur(doc, Groupe::Accords, Sens::Suivant);
        return true;
    case BeatLink: return e.LierAccord();
    case NoteLink: return e.LierNote();
    case BeatRest: return e.Silence();
    case NoteUp: return e.DeplacerNoteCorde(SensCorde::Haut);
    case NoteDown: return e.DeplacerNoteCorde(SensCorde::Bas);
    case SemitoneUp: ChangerDemiTon(doc, 1); return true;
    case SemitoneDown: ChangerDemiTon(doc, -1); return true;
    case BeatChord: return e.EditerDiagramme();
    case BeatText: return e.EditerTexte();
    case BeatMixTable: return e.EditerTableMix();
    }
    // Reached only when the param, cast to BeatOp, matches none of the cases above.
    return false;
}

// A note of kind NoteAbsente counts as no note, so every caller gets null for both.
const cNote* currentNote(const SongDocument& doc) {
    const cNote* n = doc.song().NoteCourante();
    return n && n->Genre != NoteAbsente ? n : nullptr;
}

// Whether the cursor's note or beat holds the effect the command switches.
bool effectOn(const SongDocument& doc, const Command& c) {
    const cAccord* b = doc.song().AccordCourant();
    if (!b) return false;
    // Beat effects live in the beat's optional effect block; a beat without one holds no effect.
    if (EffetDeBeat(c.param)) {
        if (!b->Effets) return false;
        const cEffets_Accord& e = *b->Effets;
        switch (c.param) {
        case EffetWideVibrato: return e.WideVibrato;
        case EffetHarmNAccord: return e.HarmN;
        case EffetHarmAAccord: return e.HarmA;
        case EffetFadeIn: return e.FadeIn;
        // TapSlapPop holds one of three exclusive techniques (1 tapping, 2 slapping, 3 popping),
        // and PickStroke holds 1 for up and 2 for down, so each command checks its own value.
        case EffetTapping: return e.TapSlapPop == 1;
        case EffetSlapping: return e.TapSlapPop == 2;
        case EffetPopping: return e.TapSlapPop == 3;
        case EffetPickStrokeUp: return e.PickStroke == 1;
        case EffetPickStrokeDown: return e.PickStroke == 2;
        default: return false;
        }
    }
    const cNote* n = currentNote(doc);
    if (!n) return false;
    // These two flags sit on the note itself, so they are read before the effect block, which may
    // be null.
    if (c.param == EffetSugeree) return n->Sugeree;
    if (c.param == EffetAccentued) return n->Accentued;
    if (!n->Effets) return false;
    const cEffets_Note& e = *n->Effets;
    switch (c.param) {
    case EffetHOPO: return e.HOPO;
    case EffetLetRing: return e.LetRing;
    case EffetStaccato: return e.Staccato;
    case EffetVibrato: return e.Vibrato;
    case EffetPalmMute: return e.PM;
    default: break;
    }
    // Each of these families takes a contiguous range of params. The command's tag is the value
    // the note's field takes for that kind, and the check shows only when the two are equal.
    if (c.param >= EffetSlideShift && c.param <= EffetSlideInHaut) return e.Slide == c.tag;
    if (c.param >= EffetHarmNaturelle && c.param <= EffetHarmSemi) return e.Harmonic == c.tag;
    if (c.param >= EffetTremoloP8 && c.param <= EffetTremoloP32) return e.TremoloP == c.tag;
    return false;
}

}  // namespace

// The plain duration commands pass the command's tag. Both dot commands pass 0. Beat tuplets pass
// their tag, but the note tuplet passes 0.
bool runEdit(SongDocument& doc, const Command& c) {
    Editor& e = doc.editor();
    switch (c.family) {
    case Family::BeatDuration: return e.ChangerDureeAccord(c.tag, TypeDuree::Duree);
    case Family::BeatDot: return e.ChangerDureeAccord(0, TypeDuree::Pointe);
    case Family::BeatTuplet: return e.ChangerDureeAccord(c.tag, TypeDuree::Triolet);
    case Family::NoteDuration: return e.ChangerDureeNote(c.tag, TypeDuree::Duree);
    case Family::NoteDot: return e.ChangerDureeNote(0, TypeDuree::Pointe);
    case Family::NoteTuplet: return e.ChangerDureeNote(0, TypeDuree::Triolet);
    case Family::BeatEdit: return runBeatEdit(doc, static_cast<BeatOp>(c.param));
    case Family::Effect: return e.BasculerEffet(c.param);
    case Family::DeadNote: return e.NoteMorte();
    case Family::Dynamic: return e.ChangerDynamique(c.tag);
    // Does not edit the song: it copies the cursor's note dynamic into the document's default, and
    // fails only when there is no note.
    case Family::DynamicDefault: {
        const cNote* n = currentNote(doc);
        if (!n) return false;
        doc.defaultDynamic = n->Dynamic;
        return true;
    }
    // A param of 0 selects the left hand and any other value the right; the tag is the fingering
    // value.
    case Family::Fingering: return e.ChangerDoigte(c.param == 0 ? Main::Gauche : Main::Droite, c.tag);
    default: return false;
    }
}

// Every listed family is enabled, and its second member is the check, false when the cursor has no
// beat or note. Unlisted families get a default-constructed state.
CommandState editState(const SongDocument& doc, const Command& c) {
    const cAccord* b = doc.song().AccordCourant();
    const cNote* n = currentNote(doc);
    switch (c.family) {
    case Family::BeatDuration: return {true, b && b->Duree == c.tag};
    case Family::BeatDot: return {true, b && b->Pointe};
    case Family::BeatTuplet: return {true, b && b->Triolet == c.tag};
    case Family::NoteDuration: return {true, n && n->Duree == c.tag};
    case Family::NoteDot: return {true, n && n->Pointe};
    // Any note tuplet other than 1 is checked, since there is a single note tuplet command.
    case Family::NoteTuplet: return {true, n && n->Triolet != 1};
    // Among the beat operations only the note link shows a check, when the note is of kind
    // NoteLiee.
    case Family::BeatEdit: return {true, c.param == NoteLink && n && n->Genre == NoteLiee};
    case Family::Effect: return {true, effectOn(doc, c)};
    case Family::Fingering:
        return {true, n && (c.param == 0 ? n->DoigteMG : n->DoigteMD) == c.tag};
    default: return {};
    }
}

// Counts the measures that carry a marker, from measure 1 on. With markers on measures 3 and 7, n
// = 2 gives 7. An n of 0 or less, or above the number of markers, gives 0.
int measureOfMarker(const cPartition& song, int n) {
    int seen = 0;
    for (int m = 1; m <= song.NbMesures(); ++m)
        if (song.Mesure(m)->Marker && ++seen == n) return m;
    return 0;
}

// The cursor is copied before the move so that its measure, beat and track can be compared
// afterwards.
bool runMove(SongDocument& doc, const Command& c) {
    const PositionCurseur before = doc.song().Curseur;
    switch (static_cast<MoveOp>(c.param)) {
    case BarFirst:
    case PlayHome: DeplacerCurseur(doc, Groupe::Mesures, Sens::Premier); break;
    case BarPrevious: DeplacerCurseur(doc, Groupe::Mesures, Sens::Precedent); break;
    case BarNext: DeplacerCurseur(doc, Groupe::Mesures, Sens::Suivant); break;
    case BarLast:
    case PlayEnd: DeplacerCurseur(doc, Groupe::Mesures, Sens::Dernier); break;
    case StepBack: DeplacerCurseur(doc, Groupe::Accords, Sens::Precedent); break;
    case StepForward: {
        // Walks the song as it stands: never adds a beat or a measure.
        const cMesurePiste* cell = doc.song().CelluleCourante();
        // Before the last beat of the cell it steps to the next beat; otherwise it jumps to the
        // next measure, so it never creates a beat or measure the way Suivant can. With 4 beats
        // and the cursor on beat 4 of measure 2, it goes to measure 3. On the last beat of the
        // last measure it does nothing.
        if (cell && before.Accord < cell->NbAccords()) DeplacerCurseur(doc, Groupe::Accords, Sens::Suivant);
        else if (before.Mesure < doc.song().NbMesures()) DeplacerCurseur(doc, Groupe::Mesures, Sens::AllerA, before.Mesure + 1);
        break;
    }
    case FastBack:
    case FastForward: {
        // The target is one measure away. Out of range, the cursor stays, but playback still
        // restarts and the command reports true.
        const int target = before.Mesure + (c.param == FastBack ? -1 : 1);
        if (target >= 1 && target <= doc.song().NbMesures()) DeplacerCurseur(doc, Groupe::Mesures, Sens::AllerA, target);
        doc.stopPlayback();
        doc.startPlayback();
        return true;
    }
    case TrackFirst: DeplacerCurseur(doc, Groupe::Pistes, Sens::Premier); break;
    case TrackPrevious: DeplacerCurseur(doc, Groupe::Pistes, Sens::Precedent); break;
    case TrackNext: DeplacerCurseur(doc, Groupe::Pistes, Sens::Suivant); break;
    case TrackLast: DeplacerCurseur(doc, Groupe::Pistes, Sens::Dernier); break;
    case TrackGoTo: DeplacerCurseur(doc, Groupe::Pistes, Sens::AllerA, c.tag); break;
    case MarkerPrevious:
    case MarkerNext:
    case MarkerGoTo: {
        // Playback stops only if it was running, and resumes from the new place.
        const bool wasPlaying = doc.playing();
        if (wasPlaying) doc.stopPlayback();
        if (c.param == MarkerGoTo) {
            const int m = measureOfMarker(doc.song(), c.tag);
            // A tag past the last marker gives 0 and leaves the cursor where it was.
            if (m > 0) DeplacerCurseur(doc, Groupe::Mesures, Sens::AllerA, m);
        } else {
            DeplacerCurseur(doc, Groupe::Marqueurs, c.param == MarkerPrevious ? Sens::Precedent : Sens::Suivant);
        }
        if (wasPlaying) doc.startPlayback();
        break;
    }
    }
    const PositionCurseur& after = doc.song().Curseur;
    // Only the measure, beat and track count; a move that changes only the string is not reported.
    const bool moved = after.Mesure != before.Mesure || after.Accord != before.Accord || after.Piste != before.Piste;
    // Only single steps play the beat reached.
    if (moved && (c.param == StepBack || c.param == StepForward)) doc.JouerAccordCourant();
    return moved;
}

// Go-to-track is enabled while its tag is within the track count, and checked on the cursor's
// track. Previous and next are disabled at the first and last track. Other moves get the default
// state.
CommandState moveState(const SongDocument& doc, const Command& c) {
    const cPartition& song = doc.song();
    switch (static_cast<MoveOp>(c.param)) {
    case TrackGoTo: return {c.tag <= song.NbPistes(), song.Curseur.Piste == c.tag};
    case TrackPrevious: return {song.Curseur.Piste > 1, false};
    case TrackNext: return {song.Curseur.Piste < song.NbPistes(), false};
    default: return {};
    }
}

}  // namespace tablo

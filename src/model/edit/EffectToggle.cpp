// Switching one effect (a CodeEffet) on the cursor's note or beat.
#include <algorithm>
#include <cmath>

#include "model/SongContext.h"
#include "model/edit/Editor.h"
#include "model/edit/SoundingLength.h"

namespace tablo {

namespace {

// Note effects are the codes up to EffetVibrato and those from EffetPalmMute to EffetTremoloP32.
// BasculerEffet refuses them on an absent or tied note.
bool EffetDeNote(int code) {
    return code <= EffetVibrato || (code >= EffetPalmMute && code <= EffetTremoloP32);
}

// Codes refused on an empty beat or a rest; popping and the pickstrokes are not among them.
bool ExigeNotes(int code) {
    return (code >= EffetVibrato && code <= EffetSlapping) ||
           (code >= EffetAppogiature && code <= EffetBrushUp) || code == EffetTremoloBar;
}

// Codes whose exclusions act on the note (the others act on the beat).
bool ExclusionsSurNote(int code) {
    return code <= EffetVibrato || code == EffetAppogiature || code >= EffetPalmMute;
}

template <class T>
void Basculer(T& champ, T valeur) {
    // Choosing the value already stored clears the field to zero, and any other value replaces it.
    // Example: with Slide at 2, toggling value 2 gives 0, and toggling value 3 gives 3. One field
    // can therefore hold only one of its kinds at a time.
    champ = champ == valeur ? T{} : valeur;
}

// Indexed by a code's offset from EffetHarmNaturelle; the Harmonic value each harmonic code
// stores.
constexpr std::int8_t Harmoniques[] = {1, 15, 17, 22, 3, 4, 5};  // codes 28..34

// TicksParNoire ticks make one quarter note, and the bend dialogs take lengths in quarter notes.
double EnNoires(double ticks) { return ticks / TicksParNoire; }

}  // namespace

bool Editor::BasculerEffetNote(int code, cNote& n) {
    const int defaut = songContext().defaultDynamic();
    switch (code) {
    case EffetBend: {
        const PositionNote pos{song_.Curseur.Mesure, song_.Curseur.Piste, song_.Curseur.Accord, n.Corde};
        // The bend dialog gets the note's sounding length, measured from the cursor's beat on this
        // note's string.
        const double longueur = EnNoires(LongueurSonore(song_, pos).Ticks);
        const cEffet_Bend* actuel = n.Effets && n.Effets->Bend ? n.Effets->Bend.get() : nullptr;
        std::optional<cEffet_Bend> bend = dialogs_.Bend(actuel, longueur);
        if (!bend) return false;
        cEffets_Note& e = n.EffetsCrees();
        if (bend->Genre == 0)
            e.Bend.reset();
        else
            e.Bend = std::move(*bend);
        break;
    }
    case EffetHOPO: n.EffetsCrees().HOPO = !n.EffetsCrees().HOPO; break;
    case EffetSlideShift: case EffetSlideLegato: case EffetSlideOutBas: case EffetSlideOutHaut:
        // The four outgoing slides store their offset from EffetSlideShift plus one, in code
        // order.
        Basculer<std::int8_t>(n.EffetsCrees().Slide, static_cast<std::int8_t>(code - EffetSlideShift + 1));
        break;
    case EffetSlideInBas: case EffetSlideInHaut:
        Basculer<std::int8_t>(n.EffetsCrees().Slide, static_cast<std::int8_t>(EffetSlideOutHaut - code));
        break;
    case EffetLetRing: n.EffetsCrees().LetRing = !n.EffetsCrees().LetRing; break;
    case EffetStaccato: n.EffetsCrees().Staccato = !n.EffetsCrees().Staccato; break;
    case EffetVibrato: n.EffetsCrees().Vibrato = !n.EffetsCrees().Vibrato; break;
    case EffetPalmMute: n.EffetsCrees().PM = !n.EffetsCrees().PM; break;
    case EffetSugeree:
        n.Sugeree = !n.Sugeree;
        n.Dynamic = static_cast<std::int8_t>(
            n.Sugeree ? std::max(1, static_cast<int>(std::nearbyint(defaut * 2.0 / 3.0))) : defaut);
        break;
    case EffetAccentued:
        n.Accentued = !n.Accentued;
        // An accent sets dynamic 8. Removing it goes back to the default.
        n.Dynamic = static_cast<std::int8_t>(n.Accentued ? 8 : defaut);
        break;
    case EffetAppogiature: {
        const cEffet_Appogiature depart =
            n.Effets && n.Effets->Appogiature
                ? *n.Effets->Appogiature
                : cEffet_Appogiature{n.Frette, n.Dynamic, 0, 2};  // the dialog's default duration
        std::optional<ChoixAppogiature> choix = dialogs_.Appogiature(depart);
        if (!choix) return false;
        // The optional is stored as answered, so the Clear button leaves no grace note.
        n.EffetsCrees().Appogiature = choix->Appogiature;
        break;
    }
    case EffetTrill: {
        cEffets_Note& e = n.EffetsCrees();
        // A trill already set is switched off without opening the dialog. A fret of -1 means no
        // trill.
        if (e.TrillFrette != -1) {
            e.TrillFrette = -1;
            break;
        }
        std::optional<ChoixTrille> choix = dialogs_.Trille({n.Frette, periodeTrille_});
        // Cancel, or a fret outside 0..99 or a period outside 1..3, answers false. The note is the
        // caller's copy, so the song keeps its old value.
        if (!choix || choix->Frette < 0 || choix->Frette > 99 || choix->Periode < 1 || choix->Periode > 3) {
            n.NettoyerEffetsNote();
            return false;
        }
        e.TrillFrette = static_cast<std::int8_t>(choix->Frette);
        e.TrillPeriode = static_cast<std::int8_t>(choix->Periode);
        // The accepted period is offered the next time a trill is added.
        periodeTrille_ = choix->Periode;
        break;
    }
    default:
        if (code >= EffetHarmNaturelle && code <= EffetHarmSemi)
            Basculer<std::int8_t>(n.EffetsCrees().Harmonic, Harmoniques[code - EffetHarmNaturelle]);
        else if (code >= EffetTremoloP8 && code <= EffetTremoloP32)
            Basculer<std::int8_t>(n.EffetsCrees().TremoloP, static_cast<std::int8_t>(code - EffetTremoloP8 + 1));
        else
            return false;
    }
    return true;
}

bool Editor::BasculerEffetAccord(int code, const cAccord& b, std::optional<cEffets_Accord>& effets) {
    if (!effets) effets.emplace();
    cEffets_Accord& e = *effets;
    switch (code) {
    case EffetWideVibrato: e.WideVibrato = !e.WideVibrato; break;
    case EffetHarmNAccord: e.HarmN = !e.HarmN; break;
    case EffetHarmAAccord: e.HarmA = !e.HarmA; break;
    case EffetFadeIn: e.FadeIn = !e.FadeIn; break;
    case EffetTapping: case EffetSlapping: case EffetPopping:
        // Tapping, slapping and popping share one field, valued by the code's offset from
        // EffetTapping plus one.
        Basculer<std::int8_t>(e.TapSlapPop, static_cast<std::int8_t>(code - EffetTapping + 1));
        break;
    case EffetPickStrokeUp: case EffetPickStrokeDown:
        Basculer<std::int8_t>(e.PickStroke, static_cast<std::int8_t>(code - EffetPickStrokeUp + 1));
        break;
    case EffetBrushDown: case EffetBrushUp: {
        // Down and up strokes have separate fields. A stroke already set is cleared without the
        // dialog.
        std::int8_t& champ = code == EffetBrushDown ? e.BrushDown : e.BrushUp;
        if (champ != 0) {
            champ = 0;
            break;
        }
        // The stored speed is clamped to the dialog's 1..6. An accepted speed and rasgueado become
        // the defaults for the next stroke.
        const int vitesse = std::clamp(songContext().brushSpeed(), 1, 6);
        std::optional<ChoixBrush> choix = dialogs_.Brush({vitesse, rasgueado_, code == EffetBrushUp});
        if (!choix || choix->Vitesse < 1 || choix->Vitesse > 6) return false;
        champ = static_cast<std::int8_t>(choix->Vitesse);
        e.Rasgueado = choix->Rasgueado;
        songContext().setBrushSpeed(choix->Vitesse);
        rasgueado_ = choix->Rasgueado;
        break;
    }
    case EffetTremoloBar: {
        double longueur = 0;
        // The bar's length is the longest sounding length of the beat's present notes. A beat with
        // none gives 0.
        for (const cNote& n : b.Notes) {
            if (n.Genre == NoteAbsente) continue;
            const PositionNote pos{song_.Curseur.Mesure, song_.Curseur.Piste, song_.Curseur.Accord, n.Corde};
            longueur = std::max(longueur, LongueurSonore(song_, pos).Ticks);
        }
        std::optional<cEffet_Bend> barre = dialogs_.TremoloBar(e.TremoloBar ? e.TremoloBar.get() : nullptr,
                                                               EnNoires(longueur));
        if (!barre) return false;
        if (barre->Genre == 0)
            e.TremoloBar.reset();
        else
            e.TremoloBar = std::move(*barre);
        break;
    }
    default:
        return false;
    }
    return true;
}

bool Editor::BasculerEffet(int code) {
    const cAccord* courant = song_.AccordCourant();
    if (!courant || code < 0 || code >= NbCodesEffet) return false;
    const int corde = CordeCourante();
    const cNote* n = courant->Note(corde);
    // An empty staff position counts as an absent note in the checks below.
    const int genre = n ? int{n->Genre} : int{NoteAbsente};
    if (EffetDeNote(code) && (genre == NoteAbsente || genre == NoteLiee)) return false;
    if (ExigeNotes(code) && courant->Etat != AccordNotes) return false;
    // The grace note belongs to a note: an empty staff position has none to carry it.
    if (code == EffetAppogiature && !n) return false;

    // The setters work on copies, so that a cancelled dialog leaves the song as it was.
    cAccord beat = *courant;
    cNote* note = beat.Note(corde);
    // Both setters write only into the copy. BasculerEffetAccord reads the song's own beat only to
    // measure its notes.
    const bool fait = EffetDeBeat(code) ? BasculerEffetAccord(code, *courant, beat.Effets)
                                        : BasculerEffetNote(code, *note);
    if (!fait) {
        // After a refusal only the cell is redrawn. No undo step is opened.
        view_.CelluleModifiee(song_.Curseur.Mesure, song_.Curseur.Piste);
        return false;
    }
    // ExclusionsSurNote picks whether the code's conflicts are cleared on the note or on the beat,
    // never both.
    if (note && note->Effets && ExclusionsSurNote(code)) ExclureEffetsNote(code, *note->Effets);
    if (beat.Effets && !ExclusionsSurNote(code)) ExclureEffetsAccord(code, *beat.Effets);
    if (note) note->NettoyerEffetsNote();
    beat.NettoyerEffetsAccord();

    // Ouvrir runs only after the dialog was accepted, so no step is opened for a cancel. Editer
    // then reaches the song's own cell, beat and note.
    Ouvrir();
    const Cible c = Editer();
    // The note is replaced whole, but only the beat's Effets are moved in. The beat's other fields
    // stay as they are.
    if (note) *c.Note = *note;
    c.Beat->Effets = std::move(beat.Effets);
    FermerCible(c, true);
    return true;
}

}  // namespace tablo

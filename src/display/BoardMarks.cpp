/*
 * Builds the fretboard and keyboard marks for the cursor's beat. NotesDuBeat reads a beat's notes,
 * giving a tied note its held note's fret. NotesSecondaires gathers the extra notes each display
 * mode adds. Both mark builders add the mode's outlined marks first, then the beat's own notes as
 * filled marks. An outlined mark is dropped where the beat already sounds the same place or pitch,
 * and a repeated mark is never added twice.
 */
#include "display/BoardMarks.h"

#include <algorithm>

#include "model/Curseur.h"
#include "tools/Chord.h"

namespace tablo {

namespace {

// A note slot as the views see it: the fret it sounds at (a tied note holds its first note's),
// or none for an empty slot.
struct NoteVue {
    // 1-based string number.
    int Corde = 1;
    int Frette = 0;
    bool Morte = false;
};

// Returns nothing for a missing cell or beat, or a beat that does not hold notes. Absent notes are
// skipped.
std::vector<NoteVue> NotesDuBeat(const cPartition& song, const PositionNote& place) {
    std::vector<NoteVue> notes;
    const cMesurePiste* cellule = song.Cellule(place.Mesure, place.Piste);
    const cAccord* beat = cellule ? cellule->Accord(place.Accord) : nullptr;
    if (!beat || beat->Etat != AccordNotes) return notes;
    for (int corde = 1; corde <= beat->NbNotes(); ++corde) {
        const cNote* n = beat->Note(corde);
        if (!n || n->Genre == NoteAbsente) continue;
        if (n->Genre == NoteLiee) {
            PositionNote ici = place;
            ici.Corde = corde;
            const std::optional<PositionNote> tenue = NoteTenue(song, ici);
            const cNote* source = tenue ? NoteA(song, *tenue) : nullptr;
            // A tie is shown only when its held note is a normal note, and then never as dead.
            if (source && source->Genre == NoteNormale) notes.push_back({corde, source->Frette, false});
            continue;
        }
        notes.push_back({corde, n->Frette, n->Genre == NoteMorte});
    }
    return notes;
}

PositionNote PlaceCurseur(const cPartition& song) {
    const PositionCurseur& c = song.Curseur;
    // The string field is fixed at 1; NotesDuBeat walks every string itself.
    return {c.Mesure, c.Piste, c.Accord, 1};
}

// The notes the mode adds to the beat's, as (string, fret).
std::vector<NoteVue> NotesSecondaires(const cPartition& song, int mode) {
    std::vector<NoteVue> notes;
    const PositionNote ici = PlaceCurseur(song);
    // Measure mode takes every other beat of the cursor's cell, leaving dead notes out. Diagram
    // mode takes each diagram fret of 0 or more. Next mode takes the beat PasSuivant reaches, and
    // nothing if it fails.
    if (mode == VueBeatMesure) {
        const cMesurePiste* cellule = song.Cellule(ici.Mesure, ici.Piste);
        for (int b = 1; cellule && b <= cellule->NbAccords(); ++b) {
            // The cursor's own beat is skipped because its notes get filled marks.
            if (b == ici.Accord) continue;
            for (const NoteVue& n : NotesDuBeat(song, {ici.Mesure, ici.Piste, b, 1}))
                if (!n.Morte) notes.push_back(n);
        }
    } else if (mode == VueBeatDiagramme) {
        const cAccord* beat = song.AccordCourant();
        if (beat && beat->Diagramme)
            for (int corde = 1; corde <= MaxCordes; ++corde)
                if (const int f = beat->Diagramme->Frette(corde); f >= 0) notes.push_back({corde, f, false});
    } else if (mode == VueBeatSuivant) {
        PositionNote suivant = ici;
        if (PasSuivant(song, suivant))
            for (const NoteVue& n : NotesDuBeat(song, suivant))
                if (!n.Morte) notes.push_back(n);
    }
    return notes;
}

std::string NomDe(const cPiste& t, int corde, int frette, bool bemols) {
    // Names the sounding pitch; the flag passed to NomNote is the inverse of bemols.
    return std::string(NomNote(HauteurManche(t, corde, frette), !bemols));
}

std::string TexteGamme(const MarqueGamme& m, const GammeAffichee& gamme, const cPiste& t, int etiquette, bool bemols) {
    switch (etiquette) {
    case EtiquetteIntervalle: return m.Intervalle;
    case EtiquetteDegre: return Degre(m.Numero);
    // The default label covers EtiquetteNom and any other value.
    default:
        // The scale's own spelling of its note, so that the names agree with the scale window.
        if (m.Numero >= 1 && m.Numero <= static_cast<int>(gamme.Notes.size()))
            return gamme.Notes[static_cast<size_t>(m.Numero - 1)].Nom;
        return NomDe(t, m.Corde, m.Frette, bemols);
    }
}

}  // namespace

bool NomsEnBemols(const cPartition& song) {
    const cMesure* m = song.Mesure(song.Curseur.Mesure);
    // A missing measure gives false.
    return m && m->Tonalite < 0;
}

int HauteurManche(const cPiste& piste, int corde, int frette) {
    // The string is clamped into 1..MaxCordes before indexing the tuning. Tuning 40, capo 2 and
    // fret 3 give 45.
    return piste.Accordage[std::clamp(corde, 1, MaxCordes)] + piste.Capo + frette;
}

std::vector<MarqueManche> MarquesPourManche(const cPartition& song, const OptionsManche& o, const GammeAffichee& gamme) {
    std::vector<MarqueManche> marques;
    const cPiste* t = song.Piste(song.Curseur.Piste);
    if (!t || t->Batterie) return marques;
    const bool bemols = NomsEnBemols(song);
    const std::vector<NoteVue> beat = NotesDuBeat(song, PlaceCurseur(song));
    const auto dansBeat = [&](int corde, int frette) {
        return std::any_of(beat.begin(), beat.end(), [&](const NoteVue& n) { return n.Corde == corde && n.Frette == frette; });
    };
    // Drops places off the track's strings or beyond NbFrettesManche. It also drops outlined marks
    // on a beat note, and marks equal in place and fill to one already added.
    const auto ajouter = [&](int corde, int frette, bool pleine, std::string texte) {
        if (corde < 1 || corde > t->NbCordes || frette < 0 || frette > NbFrettesManche) return;
        if (!pleine && dansBeat(corde, frette)) return;
        const bool deja = std::any_of(marques.begin(), marques.end(), [&](const MarqueManche& m) {
            return m.Corde == corde && m.Frette == frette && m.Pleine == pleine;
        });
        if (!deja) marques.push_back({corde, frette, pleine, std::move(texte)});
    };
    if (o.Mode == VueBeatGamme) {
        for (const MarqueGamme& m : MarquesGamme(*t, gamme.Notes))
            ajouter(m.Corde, m.Frette, false, o.Noms == SansNom ? "" : TexteGamme(m, gamme, *t, o.Etiquette, bemols));
    } else {
        for (const NoteVue& n : NotesSecondaires(song, o.Mode))
            ajouter(n.Corde, n.Frette, false, o.Noms == NomsTous ? NomDe(*t, n.Corde, n.Frette, bemols) : "");
    }
    // Filled marks come last, so dansBeat never removes them. A dead note's fret is clamped onto
    // the neck, so its "X" always shows.
    for (const NoteVue& n : beat) {
        if (n.Morte) ajouter(n.Corde, std::clamp(n.Frette, 0, NbFrettesManche), true, "X");
        else ajouter(n.Corde, n.Frette, true, o.Noms == SansNom ? "" : NomDe(*t, n.Corde, n.Frette, bemols));
    }
    return marques;
}

// Keys are pitches. Diagram mode and plain beat mode add no outlined keys; scale mode uses the
// scale's keys directly.
std::vector<MarqueTouche> MarquesPourClavier(const cPartition& song, int mode, const GammeAffichee& gamme) {
    std::vector<MarqueTouche> marques;
    const cPiste* t = song.Piste(song.Curseur.Piste);
    if (!t || t->Batterie) return marques;
    std::vector<int> courantes;
    for (const NoteVue& n : NotesDuBeat(song, PlaceCurseur(song)))
        if (!n.Morte) courantes.push_back(HauteurManche(*t, n.Corde, n.Frette));
    std::vector<int> autres;
    if (mode == VueBeatGamme) autres = gamme.Touches;
    else if (mode == VueBeatMesure || mode == VueBeatSuivant)
        for (const NoteVue& n : NotesSecondaires(song, mode)) autres.push_back(HauteurManche(*t, n.Corde, n.Frette));
    const auto ajouter = [&](int note, bool pleine) {
        // A pitch already sounding in the beat gets no outlined key.
        if (!pleine && std::find(courantes.begin(), courantes.end(), note) != courantes.end()) return;
        const bool deja = std::any_of(marques.begin(), marques.end(),
                                      [&](const MarqueTouche& m) { return m.Note == note && m.Pleine == pleine; });
        if (!deja) marques.push_back({note, pleine, {}});
    };
    for (const int note : autres) ajouter(note, false);
    // Filled keys are added after the outlined ones, so a pitch may carry both only when it is not
    // in the beat.
    for (const int note : courantes) ajouter(note, true);
    return marques;
}

}  // namespace tablo

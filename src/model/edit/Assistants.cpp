// The let-ring, palm-mute and dynamic assistants.
#include "model/edit/Assistants.h"

#include <algorithm>

namespace tablo {

namespace {

bool ATrille(const cEffets_Note& e) { return e.TrillFrette >= 0; }

// Effects a note keeps that let ring, or palm muting, cannot go with. Each of the two also
// excludes the other.
bool Exclu(const cEffets_Note& e, GenreAssistant genre) {
    const bool autre = genre == GenreAssistant::LetRing ? e.PM : e.LetRing;
    return e.Bend || e.HOPO || e.Slide != 0 || e.Staccato || autre || ATrille(e) || e.TremoloP != 0;
}

// Sets let ring or palm mute on one note slot; true when the note changed.
bool Marquer(cNote& n, GenreAssistant genre, bool oui) {
    if (n.Genre != NoteNormale) return false;
    if (n.Effets && Exclu(*n.Effets, genre)) return false;
    if (!oui && !n.Effets) return false;
    const cNote avant = n;
    cEffets_Note& e = n.EffetsCrees();
    (genre == GenreAssistant::LetRing ? e.LetRing : e.PM) = oui;
    n.NettoyerEffetsNote();
    return !(n == avant);
}

bool AppliquerNote(cNote& n, GenreAssistant genre, int valeur) {
    if (genre != GenreAssistant::Dynamique) return Marquer(n, genre, valeur != 0);
    const auto d = static_cast<std::int8_t>(std::clamp(valeur, 1, 8));
    if (n.Dynamic == d) return false;
    n.Dynamic = d;
    return true;
}

// Whether the cell holds a slot the choice would change: a shared cell is copied only then.
bool Concerne(const cMesurePiste& cellule, GenreAssistant genre, const ChoixAssistant& choix) {
    for (const cAccord& b : cellule.Accords)
        for (int s = 1; s <= MaxCordes; ++s) {
            const cNote* n = b.Note(s);
            if (!choix.Cordes[s] || !n) continue;
            cNote essai = *n;
            if (AppliquerNote(essai, genre, choix.Valeurs[s])) return true;
        }
    return false;
}

}  // namespace

FauteAssistant VerifierAssistant(const ChoixAssistant& choix, int nbMesures, int nbCordes) {
    if (choix.MesDeb < 1 || choix.MesDeb > nbMesures) return FauteAssistant::MesDeb;
    if (choix.MesFin < 1 || choix.MesFin > nbMesures || choix.MesFin < choix.MesDeb) return FauteAssistant::MesFin;
    const int cordes = std::clamp(nbCordes, 0, MaxCordes);
    for (int s = 1; s <= cordes; ++s)
        if (choix.Cordes[s]) return FauteAssistant::Aucune;
    return FauteAssistant::AucuneCorde;
}

ChoixAssistant ChoixAssistantInitial(GenreAssistant genre, int nbMesures, int dynamiqueDefaut) {
    ChoixAssistant c;
    c.MesDeb = 1;
    c.MesFin = std::max(1, nbMesures);
    c.Valeurs.fill(genre == GenreAssistant::Dynamique ? std::clamp(dynamiqueDefaut, 1, 8) : 1);
    return c;
}

bool AppliquerAssistant(cPartition& song, int piste, GenreAssistant genre, const ChoixAssistant& choix) {
    const cPiste* t = song.Piste(piste);
    if (!t || VerifierAssistant(choix, song.NbMesures(), t->NbCordes) != FauteAssistant::Aucune) return false;
    ChoixAssistant utile = choix;
    for (int s = t->NbCordes + 1; s <= MaxCordes; ++s) utile.Cordes[s] = false;
    bool change = false;
    for (int m = choix.MesDeb; m <= choix.MesFin; ++m) {
        const cMesurePiste* lu = song.Cellule(m, piste);
        if (!lu || !Concerne(*lu, genre, utile)) continue;
        for (cAccord& b : song.EditerCellule(m, piste)->Accords)
            for (int s = 1; s <= t->NbCordes; ++s)
                if (cNote* n = b.Note(s); n && utile.Cordes[s]) change |= AppliquerNote(*n, genre, utile.Valeurs[s]);
    }
    return change;
}

}  // namespace tablo

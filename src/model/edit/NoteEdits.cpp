// The operations on the cursor's note: its kind, length, dynamic, fingering and string.
#include <algorithm>
#include <optional>

#include "model/Duree.h"
#include "model/edit/Editor.h"

namespace tablo {

namespace {

bool EtatDepuisNotes(const cAccord& b) {
    for (const cNote& n : b.Notes)
        if (n.Genre != NoteAbsente) return true;
    return false;
}

}  // namespace

// Every operation on "the note" is refused on a staff position that holds none: the song's
// placeholder note would be edited instead, and an empty step recorded.

bool Editor::NoteMorte() {
    if (!CordeCourante()) return false;
    Ouvrir();
    const Cible c = Editer();
    c.Beat->ReinitialiserNote(*c.Note);
    c.Beat->Etat = AccordNotes;
    c.Note->Genre = tablo::NoteMorte;
    FermerCible(c, true);
    return true;
}

bool Editor::LierNote() {
    const cNote* n = song_.NoteCourante();
    if (!CordeCourante()) return false;
    if (n->Genre == NoteLiee) return EffacerNote();
    Ouvrir();
    const Cible c = Editer();
    c.Beat->Etat = AccordNotes;
    LierSlot(*c.Note);
    FermerCible(c, true);
    return true;
}

bool Editor::EffacerNote() {
    const cAccord* courant = song_.AccordCourant();
    if (!courant) return false;
    if (courant->Etat == AccordSilence) return EffacerAccord();
    if (!CordeCourante()) return false;
    Ouvrir();
    const Cible c = Editer();
    c.Beat->ReinitialiserNote(*c.Note);
    c.Beat->Etat = EtatDepuisNotes(*c.Beat) ? AccordNotes : AccordVide;
    // An emptied beat inside a cell would read as a hole in the measure: it becomes a rest.
    if (c.Beat->Etat == AccordVide && c.Accord < c.Cellule->NbAccords()) {
        c.Beat->ReinitialiserNotes();
        c.Beat->Effets.reset();
        c.Beat->Etat = AccordSilence;
    }
    FermerCible(c, true);
    return true;
}

bool Editor::PoserNote(const PositionNote& place, int frette, int dynamique, bool joue) {
    const cMesurePiste* lue = song_.Cellule(place.Mesure, place.Piste);
    const cAccord* beat = lue ? lue->Accord(place.Accord) : nullptr;
    if (!beat || !beat->Note(place.Corde)) return false;
    Ouvrir();
    cAccord& b = *song_.EditerCellule(place.Mesure, place.Piste)->Accord(place.Accord);
    cNote& n = *b.Note(place.Corde);
    b.Etat = AccordNotes;
    if (n.Genre == NoteAbsente) n.Dynamic = static_cast<std::int8_t>(dynamique);
    n.Genre = NoteNormale;
    n.Frette = static_cast<std::int8_t>(frette);
    Fermer(place.Mesure, place.Piste, joue);
    return true;
}

bool Editor::ChangerDureeNote(int valeur, TypeDuree type) {
    if (!CordeCourante()) return false;
    if (type == TypeDuree::Duree && (valeur < DureeRonde || valeur > DureeQuadruple)) return false;
    Ouvrir();
    const Cible c = Editer();
    cNote& n = *c.Note;
    AppliquerTypeDuree(n, type, valeur, n.Triolet == 1 ? c.Beat->Triolet : 1);
    n.DureeIndependante = n.DureeTicks != c.Beat->DureeTicks;
    FermerCible(c);
    return true;
}

bool Editor::ChangerDynamique(int dynamique) {
    if (dynamique < 1 || dynamique > 8 || !song_.AccordCourant()) return false;
    const bool accord = view_.DynamiqueSurAccord();
    if (!accord && !CordeCourante()) return false;
    Ouvrir();
    const Cible c = Editer();
    if (accord) {
        for (cNote& n : c.Beat->Notes) n.Dynamic = static_cast<std::int8_t>(dynamique);
    } else {
        c.Note->Dynamic = static_cast<std::int8_t>(dynamique);
    }
    FermerCible(c, true);
    return true;
}

bool Editor::ChangerDoigte(Main main, int doigt) {
    if (doigt < 0 || doigt > 4 || !CordeCourante()) return false;
    Ouvrir();
    const Cible c = Editer();
    std::int8_t& champ = main == Main::Gauche ? c.Note->DoigteMG : c.Note->DoigteMD;
    champ = static_cast<std::int8_t>(champ == doigt ? -1 : doigt);
    FermerCible(c);
    return true;
}

// ---------------------------------------------------------------- moving to another string

namespace {

constexpr int FretteMax = 30;
constexpr int CordeBanjo = 5;  // the short string of a five-string banjo, fretted from 5

// The fret a note at fret `f` of string `s` takes on string `i`, or nothing when `i` cannot hold it.
std::optional<int> FretteSur(const cPiste& t, int s, int f, int i) {
    const bool banjo = t.Banjo5Cordes;
    // An open short string sounds as its fifth fret of the full neck.
    if (banjo && s == CordeBanjo && f == 0) f = CordeBanjo;
    int d = t.Accordage[i] - t.Accordage[s];
    if (banjo && i == CordeBanjo) d -= CordeBanjo;
    if (banjo && s == CordeBanjo) d += CordeBanjo;
    const int nouvelle = f - d;
    if (!t.Batterie) {
        if (nouvelle < 0 || nouvelle > FretteMax) return std::nullopt;
        if (banjo && i == CordeBanjo && nouvelle < CordeBanjo) return std::nullopt;
    }
    return banjo && i == CordeBanjo && nouvelle == CordeBanjo ? 0 : nouvelle;
}

}  // namespace

bool Editor::DeplacerNoteCorde(SensCorde sens) {
    const cAccord* courant = song_.AccordCourant();
    const cPiste* t = song_.Piste(song_.Curseur.Piste);
    const int s = CordeCourante();
    if (!courant || !t || !s || courant->Etat != AccordNotes || courant->Note(s)->Genre != NoteNormale) return false;
    const int pas = sens == SensCorde::Haut ? -1 : 1;
    const int nbCordes = std::min(t->NbCordes, courant->NbNotes());
    const int f = courant->Note(s)->Frette;
    for (int i = s + pas; i >= 1 && i <= nbCordes; i += pas) {
        if (courant->Note(i)->Genre != NoteAbsente) continue;
        const std::optional<int> frette = FretteSur(*t, s, f, i);
        if (!frette) continue;
        Ouvrir();
        const Cible c = Editer();
        cNote& cible = *c.Beat->Note(i);
        c.Beat->ReinitialiserNote(cible);
        CopierNote(*c.Note, cible);
        cible.Frette = static_cast<std::int8_t>(*frette);
        c.Beat->ReinitialiserNote(*c.Note);
        if (song_.Curseur.Corde >= 1) song_.Curseur.Corde = i;
        FermerCible(c);
        return true;
    }
    return false;
}

}  // namespace tablo

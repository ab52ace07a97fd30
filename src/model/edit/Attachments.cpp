// What hangs on a beat besides its notes: text, chord diagram and mix-table change.
#include <algorithm>

#include "model/SongContext.h"
#include "model/Text.h"
#include "model/edit/Editor.h"

namespace tablo {

bool Editor::EditerTexte() {
    const cAccord* courant = song_.AccordCourant();
    if (!courant || courant->Etat == AccordVide) return false;
    std::optional<std::string> texte = dialogs_.Texte(courant->Texte ? courant->Texte->Texte : std::string());
    if (!texte) return false;
    Ouvrir();
    const Cible c = Editer();
    if (texte->empty())
        c.Beat->Texte.reset();
    else
        c.Beat->Texte = cTexte{TronquerTexte(*texte, CapaciteTexte)};
    FermerCible(c);
    return true;
}

bool Editor::EditerDiagramme() {
    const cAccord* courant = song_.AccordCourant();
    const cPiste* t = song_.Piste(song_.Curseur.Piste);
    if (!courant || !t) return false;
    std::optional<ChoixDiagramme> choix = dialogs_.Diagramme(courant->Diagramme ? courant->Diagramme.get() : nullptr);
    if (!choix) return false;
    Ouvrir();
    const Cible c = Editer();
    cAccord& b = *c.Beat;
    if (choix->Diagramme)
        b.Diagramme = *choix->Diagramme;
    else
        b.Diagramme.reset();
    if (choix->Diagrammes) {
        song_.Diagrammes = *choix->Diagrammes;
        if (song_.Diagrammes.size() > static_cast<size_t>(MaxDiagrammes)) song_.Diagrammes.resize(MaxDiagrammes);
    }
    // A chord written on an empty beat or a rest is also played: its frets become the notes. The
    // record always holds seven strings; the track may have fewer.
    if (b.Diagramme && b.Etat != AccordNotes) {
        const int cordes = std::min({t->NbCordes, b.NbNotes(), MaxCordes});
        const int defaut = songContext().defaultDynamic();
        bool joue = false;
        for (int i = 1; i <= cordes; ++i) {
            const std::int32_t frette = b.Diagramme->Frette(i);
            if (frette < 0 || frette > 99) continue;
            cNote& n = *b.Note(i);
            if (n.Genre == NoteAbsente) n.Dynamic = static_cast<std::int8_t>(defaut);
            n.Genre = NoteNormale;
            n.Frette = static_cast<std::int8_t>(frette);
            joue = true;
        }
        if (joue) b.Etat = AccordNotes;
    }
    FermerCible(c);
    return true;
}

bool Editor::EditerTableMix() {
    const cAccord* courant = song_.AccordCourant();
    if (!courant) return false;
    std::optional<cTableMixEvent> table = dialogs_.TableMix(courant->TableMix ? courant->TableMix.get() : nullptr);
    if (!table) return false;
    // A change that changes nothing is no change: the beat is left without one.
    const bool vide = *table == cTableMixEvent{};
    if (vide && !courant->TableMix) return false;
    Ouvrir();
    const Cible c = Editer();
    if (vide)
        c.Beat->TableMix.reset();
    else
        c.Beat->TableMix = *table;
    FermerCible(c);
    return true;
}

}  // namespace tablo

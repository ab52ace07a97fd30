/*
 * Moves the song cursor by track, measure, beat, string or marker. `DeplacerCurseur` is the entry
 * point: it picks a mover by `Groupe`, then refreshes the view. Each mover sets the position
 * through `Placer`, which clamps it with `BornerCurseur`, and ends with `Terminer`. Before leaving
 * a beat, most moves call `QuitterTempsVide`, which lets the editor leave an empty beat unless the
 * song plays. Moving right past the last beat or measure may add a beat or measure inside an
 * editor `Ouvrir`/`Fermer` pair, never while playing. A `Corde` below 1 marks the staff and holds
 * the negated staff position.
 */
#include "app/commands/CursorMoves.h"

#include <algorithm>

#include "app/document/SongDocument.h"
#include "display/LayoutRules.h"
#include "model/Limits.h"

namespace tablo {

namespace {

cPartition& Song(SongDocument& doc) { return doc.song(); }

// Every move ends the same way: no digit waits any more, the selection is gone.
void Terminer(SongDocument& doc) {
    doc.setPendingDigit(false);
    doc.song().Selection.Effacer();
}

// Puts the cursor on beat `accord` of cell (m, p), keeping the string (clamped to the track).
void Placer(SongDocument& doc, int m, int p, int accord) {
    PositionCurseur& c = Song(doc).Curseur;
    c.Mesure = m;
    c.Piste = p;
    c.Accord = accord;
    Song(doc).BornerCurseur();
}

int NbAccords(const SongDocument& doc, int m, int p) {
    const cMesurePiste* cell = doc.song().Cellule(m, p);
    // A missing or empty cell counts as one beat, so a move to "the last beat" lands on beat 1.
    return cell ? std::max(cell->NbAccords(), 1) : 1;
}

bool AccordCourantVide(const SongDocument& doc) {
    const cAccord* b = doc.song().AccordCourant();
    // True only when a current beat exists and its state is `AccordVide`.
    return b && b->Etat == AccordVide;
}

// ---------------------------------------------------------------- tracks

// `PisteVisibleProche`: from `depart`, the first visible track walking one way, else the other;
// with no visible track at all the current one is made visible.
int PisteVisibleProche(SongDocument& doc, int depart, bool versLeBas) {
    cPartition& song = Song(doc);
    const int n = song.NbPistes();
    const int pas = versLeBas ? 1 : -1;
    // The search starts at `depart` itself and walks one way, then walks back from `depart` the
    // other way. Example: with 4 tracks, `depart` 3 and downward, it tries 3, 4, then 3, 2, 1.
    for (int sens : {pas, -pas})
        for (int p = depart; p >= 1 && p <= n; p += sens)
            if (song.Piste(p)->Visible) return p;
    const int courante = song.Curseur.Piste;
    song.Piste(courante)->Visible = true;
    return courante;
}

// Moves to the first, previous, next, last or a given track. It returns early when the move would
// not change track, or when the go-to number is outside 1..n. Previous and Last look for a visible
// track toward lower numbers first.
void DeplacerPiste(SongDocument& doc, Sens sens, int valeur) {
    cPartition& song = Song(doc);
    const int courante = song.Curseur.Piste;
    const int n = song.NbPistes();
    int cible = courante;
    bool versLeBas = true;
    switch (sens) {
    case Sens::Premier: if (courante == 1) return; cible = 1; break;
    case Sens::Precedent: if (courante == 1) return; cible = courante - 1; versLeBas = false; break;
    case Sens::Suivant: if (courante == n) return; cible = courante + 1; break;
    case Sens::Dernier: if (courante == n) return; cible = n; versLeBas = false; break;
    case Sens::AllerA: if (valeur < 1 || valeur > n) return; cible = valeur; break;
    }
    QuitterTempsVide(doc);
    // Go-to may land on a hidden track; the stepping moves skip hidden tracks in multitrack view.
    if (sens != Sens::AllerA && doc.display().VueMultipiste && !song.Piste(cible)->Visible)
        cible = PisteVisibleProche(doc, cible, versLeBas);
    Placer(doc, song.Curseur.Mesure, cible, 1);
    // Drums are never entered on the staff.
    if (song.Piste(cible)->Batterie && song.Curseur.Corde < 1) song.AllerCorde(1);
    Terminer(doc);
    // In multitrack view the cursor only moves; in single-track view the shown track changes, so
    // the whole layout is redone.
    if (doc.display().VueMultipiste) doc.cursorMoved();
    else doc.relayoutAll();
}

// ---------------------------------------------------------------- measures

void AllerMesureSuivante(SongDocument& doc) {
    // On the last measure a new, reset measure is appended before moving, unless `MaxMesures` is
    // reached or the song plays. In those cases the cursor stays and `Terminer` is not called.
    cPartition& song = Song(doc);
    bool ouvert = false;
    if (song.Curseur.Mesure == song.NbMesures()) {
        // The player reads the song while it plays: nothing is added then.
        if (song.NbMesures() >= MaxMesures || doc.playing()) return;
        doc.editor().Ouvrir();
        ouvert = true;
        song.ReinitialiserMesure(song.InsererMesureApres(song.DerniereMesure()));
    }
    QuitterTempsVide(doc);
    Placer(doc, song.Curseur.Mesure + 1, song.Curseur.Piste, 1);
    Terminer(doc);
    // `Fermer` receives the new cursor cell, that is, the appended measure.
    if (ouvert) doc.editor().Fermer(song.Curseur.Mesure, song.Curseur.Piste);
}

// Previous lands on the last beat of the measure before, and stays on beat 1 of measure 1. Last
// lands on the last beat of the last measure. A go-to outside 1..`NbMesures` returns without
// `Terminer`.
void DeplacerMesure(SongDocument& doc, Sens sens, int valeur) {
    cPartition& song = Song(doc);
    const int m = song.Curseur.Mesure;
    const int p = song.Curseur.Piste;
    switch (sens) {
    case Sens::Premier:
        QuitterTempsVide(doc);
        Placer(doc, 1, p, 1);
        break;
    case Sens::Precedent:
        QuitterTempsVide(doc);
        if (m == 1) Placer(doc, 1, p, 1);
        else Placer(doc, m - 1, p, NbAccords(doc, m - 1, p));
        break;
    case Sens::Suivant: AllerMesureSuivante(doc); break;
    case Sens::Dernier:
        QuitterTempsVide(doc);
        Placer(doc, song.NbMesures(), p, NbAccords(doc, song.NbMesures(), p));
        break;
    case Sens::AllerA:
        if (valeur < 1 || valeur > song.NbMesures()) return;
        QuitterTempsVide(doc);
        Placer(doc, valeur, p, 1);
        break;
    }
    Terminer(doc);
}

// ---------------------------------------------------------------- beats

// Right: a next beat, else a new beat in an incomplete measure, else the next measure.
void AllerAccordSuivant(SongDocument& doc) {
    cPartition& song = Song(doc);
    // The position is copied first because `Placer` and the editor calls below change `Curseur`.
    const PositionCurseur c = song.Curseur;
    const cMesurePiste* cell = song.CelluleCourante();
    if (!cell) return;
    // Moving right from an empty beat goes to the next measure instead of adding another empty
    // beat after it.
    if (AccordCourantVide(doc)) return DeplacerMesure(doc, Sens::Suivant, 0);
    if (c.Accord < cell->NbAccords()) {
        Placer(doc, c.Mesure, c.Piste, c.Accord + 1);
        return Terminer(doc);
    }
    if (cell->Complete) return DeplacerMesure(doc, Sens::Suivant, 0);
    // A full cell takes no more beats, and none is added while playing: the cursor stays.
    if (cell->NbAccords() >= MaxAccords || doc.playing()) return Terminer(doc);
    doc.editor().Ouvrir();
    // Appends an empty beat after the current one and recomputes the cell's total duration,
    // between `Ouvrir` and `Fermer`.
    song.EditerCellule(c.Mesure, c.Piste)->InsererAccordApres(c.Accord);
    song.InitialiserAccordVide(c.Mesure, c.Piste, c.Accord + 1);
    song.CalculerDureeTotale(c.Mesure, c.Piste);
    Placer(doc, c.Mesure, c.Piste, c.Accord + 1);
    Terminer(doc);
    doc.editor().Fermer(c.Mesure, c.Piste);
}

void DeplacerAccord(SongDocument& doc, Sens sens) {
    cPartition& song = Song(doc);
    const PositionCurseur c = song.Curseur;
    switch (sens) {
    case Sens::Premier:
        QuitterTempsVide(doc);
        Placer(doc, c.Mesure, c.Piste, 1);
        break;
    case Sens::Precedent:
        // When `QuitterTempsVide` reports true, that alone is the step back, and the cursor is not
        // moved further.
        if (QuitterTempsVide(doc)) break;
        if (c.Accord > 1) Placer(doc, c.Mesure, c.Piste, c.Accord - 1);
        else return DeplacerMesure(doc, Sens::Precedent, 0);
        break;
    case Sens::Suivant: return AllerAccordSuivant(doc);
    case Sens::Dernier:
        // Last from an empty beat does nothing, not even `Terminer`.
        if (AccordCourantVide(doc)) return;
        Placer(doc, c.Mesure, c.Piste, NbAccords(doc, c.Mesure, c.Piste));
        break;
    case Sens::AllerA: return;  // beats have no go-to
    }
    Terminer(doc);
}

// ---------------------------------------------------------------- strings

void DeplacerCorde(SongDocument& doc, Sens sens) {
    cPartition& song = Song(doc);
    const cPiste* t = song.Piste(song.Curseur.Piste);
    if (!t) return;
    int& corde = song.Curseur.Corde;
    const int n = std::max(t->NbCordes, 1);
    if (sens == Sens::Premier) corde = 1;
    else if (sens == Sens::Dernier) corde = n;
    else if (corde >= 1) {
        if (sens == Sens::Precedent) corde = corde == 1 ? n : corde - 1;
        else if (sens == Sens::Suivant) corde = corde >= n ? 1 : corde + 1;
    } else {
        // On the staff the position rises with Up and wraps around at either end.
        const int haut = PositionPorteeHaute(doc), bas = PositionPorteeBasse(doc);
        int position = -corde;
        if (sens == Sens::Precedent) position = position >= haut ? bas : position + 1;
        else if (sens == Sens::Suivant) position = position <= bas ? haut : position - 1;
        corde = -position;
    }
    song.BornerCurseur();
    Terminer(doc);
}

}  // namespace

int PositionPorteeBasse(const SongDocument& doc) {
    const cPiste* t = doc.song().Piste(doc.song().Curseur.Piste);
    if (!t) return 21;
    // The bottom staff position is 21 less the clef offset, which comes from the drum flag and the
    // tuning at index `NbCordes` (clamped to 1..`MaxCordes`). With no track it is 21.
    return 21 - DecalageCle(t->Batterie, t->Accordage[std::clamp(t->NbCordes, 1, MaxCordes)]);
}

// The top of the staff is always 30 positions above its bottom.
int PositionPorteeHaute(const SongDocument& doc) { return PositionPorteeBasse(doc) + 30; }

// Jumps to beat 1 of a given cell and ignores a measure or track that does not exist. Playback is
// stopped around the move and started again afterwards.
void AllerCellule(SongDocument& doc, int mesure, int piste) {
    cPartition& song = Song(doc);
    if (!song.Mesure(mesure) || !song.Piste(piste)) return;
    const bool lecture = doc.playing();
    if (lecture) doc.stopPlayback();
    QuitterTempsVide(doc);
    const bool autrePiste = piste != song.Curseur.Piste;
    Placer(doc, mesure, piste, 1);
    if (song.Piste(piste)->Batterie && song.Curseur.Corde < 1) song.AllerCorde(1);
    Terminer(doc);
    cAffichage& vue = doc.display();
    // A hidden target track in multitrack view is shown, and the visible tracks are recounted
    // before the layout. A track change in single-track view also needs a full layout; anything
    // else only moves the cursor.
    if (autrePiste && vue.VueMultipiste && !song.Piste(piste)->Visible) {
        song.Piste(piste)->Visible = true;
        vue.CompterPistesVisibles();
        doc.relayoutAll();
    } else if (autrePiste && !vue.VueMultipiste) {
        doc.relayoutAll();
    } else {
        doc.cursorMoved();
    }
    if (lecture) doc.startPlayback();
}

// While the song plays the editor is not asked, and the result is false.
bool QuitterTempsVide(SongDocument& doc) { return !doc.playing() && doc.editor().QuitterTempsVide(); }

void DeplacerCurseur(SongDocument& doc, Groupe groupe, Sens sens, int valeur) {
    // A song without tracks or measures takes no move.
    if (doc.song().NbPistes() < 1 || doc.song().NbMesures() < 1) return;
    switch (groupe) {
    case Groupe::Pistes: return DeplacerPiste(doc, sens, valeur);  // lays itself out
    case Groupe::Mesures: DeplacerMesure(doc, sens, valeur); break;
    case Groupe::Accords: DeplacerAccord(doc, sens); break;
    case Groupe::Cordes: DeplacerCorde(doc, sens); break;
    case Groupe::Marqueurs: {
        cPartition& song = Song(doc);
        const int m = song.Curseur.Mesure;
        // Previous searches backward and every other `Sens` searches forward, starting one measure
        // away. The first measure with a `Marker` takes the cursor. With none, the cursor stays.
        const int pas = sens == Sens::Precedent ? -1 : 1;
        for (int k = m + pas; k >= 1 && k <= song.NbMesures(); k += pas) {
            if (!song.Mesure(k)->Marker) continue;
            QuitterTempsVide(doc);
            Placer(doc, k, song.Curseur.Piste, 1);
            Terminer(doc);
            break;
        }
        break;
    }
    }
    // Track moves return above because they lay themselves out; every other group ends here, even
    // when nothing moved.
    doc.cursorMoved();
}

}  // namespace tablo

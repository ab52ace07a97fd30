// The measure commands: insertion, clearing, cut, copy and paste, headers, markers and tempo.
#include "model/edit/MeasureEditor.h"

#include <algorithm>
#include <string>

#include "model/edit/MeasureEdits.h"
#include "model/edit/Placement.h"

namespace tablo {

namespace {

// Accepted tempo range of ChangerTempo.
constexpr int TempoMin = 1, TempoMax = 400;
// Upper bound for repeat counts and ending numbers, both stored as std::int8_t.
constexpr int RepetMax = 99;

}  // namespace

MeasureEditor::MeasureEditor(cPartition& song, cUndoRedo& undo, Editor& editor, MeasureDialogs& dialogs,
                             EditView& view, cPartition& clip)
    : song_(song), undo_(undo), editor_(editor), dialogs_(dialogs), view_(view), clip_(clip) {}

// Ends every song-changing command: the cursor is bounded to the changed song before the view is
// told, and the undo snapshot is taken last so it holds the finished state; header commands pass
// true to keep the cursor's beat.
void MeasureEditor::Fermer(bool garderAccord) {
    song_.Selection.Effacer();
    view_.EffacerSaisieEnAttente();
    if (!garderAccord) song_.Curseur.Accord = 1;
    song_.BornerCurseur();
    view_.PisteModifiee(T());
    song_.Modifier();
    undo_.Enregistrer(song_);
}

// ---------------------------------------------------------------- measures

bool MeasureEditor::InsererMesure() {
    // Checked before anything changes, so a full song records no undo step.
    if (song_.NbMesures() >= MaxMesures) {
        dialogs_.Erreur("Gene-MaxMesures", std::to_string(MaxMesures));
        return false;
    }
    editor_.Ouvrir();
    editor_.QuitterTempsVide();
    // Inserted before the cursor's measure and reset; the cursor keeps its number, so it stands on
    // the new measure.
    song_.ReinitialiserMesure(song_.InsererMesureAvant(song_.Mesure(M())));
    Fermer();
    return true;
}

bool MeasureEditor::ViderMesures() {
    // Starts on the cursor's measure alone, current track only.
    const auto plage = dialogs_.Vider({M(), M(), true});
    if (!plage) return false;
    if (!PlageMesuresValide(song_, plage->De, plage->A)) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    editor_.Ouvrir();
    editor_.QuitterTempsVide();
    for (int m = plage->De; m <= plage->A; ++m) {
        // All tracks: the whole measure is reset.
        if (!plage->PisteCourante) {
            song_.ReinitialiserMesure(song_.Mesure(m));
            continue;
        }
        // Every beat goes, then one empty beat is put back, so the cell is never left without one;
        // its total length is then recomputed.
        song_.EditerCellule(m, T())->SupprimerAccords();
        song_.EditerCellule(m, T())->InsererAccordAvant(0);
        song_.InitialiserAccordVide(m, T(), 1);
        song_.CalculerDureeTotale(m, T());
    }
    Fermer();
    return true;
}

// ---------------------------------------------------------------- clipboard

bool MeasureEditor::Copier(const ChoixPlage& plage, StockPressePapiers& stock) {
    // Measures go in [1] and [2], tracks in [3] and [4]: range 2..4 on track 3 gives 2,4,3,3; all
    // tracks of a five-track song give 2,4,1,5, the two shapes ZonePressePapiersValide accepts.
    cPartition::Copier(song_, clip_);
    clip_.ZonePressePapiers[1] = plage.De;
    clip_.ZonePressePapiers[2] = plage.A;
    clip_.ZonePressePapiers[3] = plage.PisteCourante ? T() : 1;
    clip_.ZonePressePapiers[4] = plage.PisteCourante ? T() : song_.NbPistes();
    return stock.Ecrire(clip_);
}

bool MeasureEditor::CopierMesures(StockPressePapiers& stock) { return CopierMesures(stock, {M(), M(), true}); }

bool MeasureEditor::CopierMesures(StockPressePapiers& stock, const ChoixPlage& depart) {
    const auto plage = dialogs_.Copier(depart);
    if (!plage) return false;
    if (!PlageMesuresValide(song_, plage->De, plage->A)) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    editor_.QuitterTempsVide();
    return Copier(*plage, stock);
}

bool MeasureEditor::CouperMesures(StockPressePapiers& stock) {
    auto plage = dialogs_.Couper({M(), M(), false});
    if (!plage) return false;
    // Forced to all tracks whatever the dialog answers.
    plage->PisteCourante = false;
    if (!PlageMesuresValide(song_, plage->De, plage->A)) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    editor_.Ouvrir();
    // Snapshot taken before QuitterTempsVide, so a failed store undoes that step too.
    cPartition avant;
    cPartition::Copier(song_, avant);
    editor_.QuitterTempsVide();
    // Deleting what could not be kept would lose it: the cut stops with the song as it was.
    if (!Copier(*plage, stock)) {
        cPartition::Copier(avant, song_);
        dialogs_.Erreur("Gene-PressePapiersNonEcrit");
        return false;
    }
    // With 10 measures, cursor on 9 and 5..10 cut, 4 remain and the cursor goes to 4.
    const int m = M();
    SupprimerMesures(song_, plage->De, plage->A);
    song_.Curseur.Mesure = std::min(m, song_.NbMesures());
    Fermer();
    return true;
}

bool MeasureEditor::CollerMesures(StockPressePapiers& stock) {
    if (!stock.Lire(clip_) || !ZonePressePapiersValide(clip_)) {
        dialogs_.Erreur("Gene-EmptyClipboard");
        return false;
    }
    // An empty key means the clip's tracks match the song's; otherwise it is the message key.
    if (const std::string refus = RefusCollage(song_, T(), clip_); !refus.empty()) {
        dialogs_.Erreur(refus);
        return false;
    }
    editor_.Ouvrir();
    const auto& z = clip_.ZonePressePapiers;
    // One copy of the clip: zone 2..4 gives 3.
    const int n = z[2] - z[1] + 1;
    const LimitesCollage limites = LimitesDeCollage(song_, n);
    const auto choix = dialogs_.Coller(n, z[3] != z[4], limites);
    if (!choix) return false;
    if (choix->Repetitions < 1) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    // Each placement has its own limit from LimitesDeCollage.
    if (choix->Repetitions > limites.Pour(choix->Placement)) {
        dialogs_.Erreur("Gene-MaxMesures", std::to_string(MaxMesures));
        return false;
    }
    // The cursor's empty beat goes first, so a refused paste leaves it; nothing else changed.
    cPartition avant;
    cPartition::Copier(song_, avant);
    editor_.QuitterTempsVide();
    int debut = 0;
    if (!PlacerCollage(song_, clip_, *choix, debut)) {
        cPartition::Copier(avant, song_);
        dialogs_.Erreur("Gene-MaxMesures", std::to_string(MaxMesures));
        return false;
    }
    // First pasted measure, reported by PlacerCollage through debut.
    song_.Curseur.Mesure = debut;
    Fermer();
    return true;
}

// ---------------------------------------------------------------- headers

template <class F>
void MeasureEditor::ChangerEntetes(bool jusquaLaFin, F&& changer) {
    const int fin = jusquaLaFin ? song_.NbMesures() : M();
    for (int m = M(); m <= fin; ++m) {
        changer(*song_.Mesure(m));
        // A new signature changes the measure's length, so its ticks and every track's total are
        // recomputed.
        song_.Mesure(m)->CalculerDureeTicks();
        for (int p = 1; p <= song_.NbPistes(); ++p) song_.CalculerDureeTotale(m, p);
    }
}

bool MeasureEditor::Signature() {
    const cMesure& h = *song_.Mesure(M());
    const auto choix = dialogs_.Signature({h.SignNum, h.SignDen, false});
    if (!choix) return false;
    if (!SignatureValide(choix->Num, choix->Den)) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    editor_.Ouvrir();
    editor_.QuitterTempsVide();
    ChangerEntetes(choix->JusquaLaFin, [&](cMesure& e) {
        e.SignNum = static_cast<std::int8_t>(choix->Num);
        e.SignDen = static_cast<std::int8_t>(choix->Den);
    });
    Fermer(true);
    return true;
}

bool MeasureEditor::ArmureTonalite() {
    const cMesure& h = *song_.Mesure(M());
    // A track tuned down to the low E of a bass or below reads in the bass clef, as the score draws it.
    const cPiste* t = song_.Piste(T());
    // The last string's tuning is read at NbCordes clamped to 1..MaxCordes, keeping the index in
    // the array; no track or a drum track gives the treble clef.
    const bool cleFa = t && !t->Batterie && t->Accordage[std::clamp(t->NbCordes, 1, MaxCordes)] <= 34;
    const auto choix = dialogs_.Tonalite({h.Tonalite, h.TonaliteMode, true, cleFa});
    if (!choix) return false;
    if (choix->Tonalite < -7 || choix->Tonalite > 7 || choix->Mode < 0 || choix->Mode > 1) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    editor_.Ouvrir();
    editor_.QuitterTempsVide();
    ChangerEntetes(choix->JusquaLaFin, [&](cMesure& e) {
        e.Tonalite = static_cast<std::int8_t>(choix->Tonalite);
        e.TonaliteMode = static_cast<std::int8_t>(choix->Mode);
    });
    Fermer(true);
    return true;
}

template <class F>
bool MeasureEditor::ChangerMesure(F&& changer) {
    // Only the cursor's header changes and no length is recomputed; the callers set flags, repeats
    // and markers, not the signature.
    editor_.Ouvrir();
    editor_.QuitterTempsVide();
    changer(*song_.Mesure(M()));
    Fermer(true);
    return true;
}

std::optional<int> MeasureEditor::NombreValide(std::optional<int> choix, int min, int max) {
    // Cancel passes through; an out-of-range number shows an error and also becomes nullopt, so
    // callers treat both alike.
    if (choix && (*choix < min || *choix > max)) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return std::nullopt;
    }
    return choix;
}

bool MeasureEditor::BasculerRenvDeb() {
    return ChangerMesure([](cMesure& h) { h.RenvDeb = !h.RenvDeb; });
}

bool MeasureEditor::BasculerDoubleBarre() {
    return ChangerMesure([](cMesure& h) { h.DoubleBarre = !h.DoubleBarre; });
}

bool MeasureEditor::FinRepetition() {
    std::optional<int> renvois = 0;
    // An existing repeat close is removed without a dialog. Else, cursor on 6 after an ending
    // numbered 1 on 5: NumeroRepetition(song, 7) gives 2, so one jump is set without asking;
    // failing both, the user picks 0..99 from 1.
    if (song_.Mesure(M())->RenvFin >= 1) renvois = 0;
    // A measure that closes an alternate ending jumps back once.
    else if (NumeroRepetition(song_, M() + 1) >= 2) renvois = 1;
    else renvois = NombreValide(dialogs_.RenvoiFin(1), 0, RepetMax);
    if (!renvois) return false;
    return ChangerMesure([&](cMesure& h) { h.RenvFin = static_cast<std::int8_t>(*renvois); });
}

bool MeasureEditor::FinAlternative() {
    std::optional<int> repet = 0;
    // An existing ending is removed; otherwise, with ending 1 on measure 3 and the cursor on 5,
    // the dialog proposes 2.
    if (song_.Mesure(M())->Repet <= 0) repet = NombreValide(dialogs_.Repetition(NumeroRepetition(song_, M())), 1, RepetMax);
    if (!repet) return false;
    return ChangerMesure([&](cMesure& h) { h.Repet = static_cast<std::int8_t>(*repet); });
}

// ---------------------------------------------------------------- markers and tempo

bool MeasureEditor::EditerMarker() {
    cMesure* h = song_.Mesure(M());
    const std::optional<ChoixMarker> actuel =
        h->Marker ? std::optional<ChoixMarker>(ChoixMarker{h->Marker->Nom, h->Marker->Couleur, M()}) : std::nullopt;
    // The number past the marker count feeds the default name; the bar is fixed, so the answer
    // stands on the cursor's measure.
    const auto choix = dialogs_.MarkerMesure(actuel ? &*actuel : nullptr, song_.NbMarkers() + 1, M(), false);
    if (!choix) return false;
    return ChangerMesure([&](cMesure& e) { song_.AjouterMarker(&e, cMarker{choix->Nom, choix->Couleur}); });
}

bool MeasureEditor::AllerMarker(int n) {
    // No marker: nothing moves.
    if (song_.NbMarkers() == 0) return false;
    // Playback is restarted only if it was running.
    const bool lecture = view_.LectureEnCours();
    if (lecture) view_.ArreterLecture();
    // n is clamped to 1..NbMarkers and used 0-based: with 3 markers, n = 7 picks the third.
    const cMesure* h = song_.Markers()[static_cast<size_t>(std::clamp(n, 1, song_.NbMarkers()) - 1)];
    song_.Curseur.Mesure = h->Numero;
    song_.Curseur.Accord = 1;
    song_.BornerCurseur();
    // Only the view is told: no modified flag, no undo step.
    view_.CelluleModifiee(M(), T());
    if (lecture) view_.DemarrerLecture();
    return true;
}

bool MeasureEditor::ChangerTempo() {
    const auto tempo = NombreValide(dialogs_.Tempo(song_.Tempo), TempoMin, TempoMax);
    if (!tempo) return false;
    // A step of its own, so that undoing the next edit does not take the tempo back with it.
    editor_.Ouvrir();
    song_.Tempo = *tempo;
    view_.TempoModifie();
    song_.Modifier();
    undo_.Enregistrer(song_);
    return true;
}

}  // namespace tablo

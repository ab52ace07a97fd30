// The marker list: adding, editing, moving, deleting and going to markers while it is open.
#include "model/edit/MeasureEditor.h"

namespace tablo {

namespace {

// The list as its dialog sees it, over the editor's operations.
class ListeDeLEditeur : public ListeMarkers {
public:
    ListeDeLEditeur(MeasureEditor& editeur, const cPartition& song) : editeur_(editeur), song_(song) {}

    // One row per marker, in the order of song_.Markers(), giving its measure number and name.
    std::vector<LigneMarker> Lignes() const override {
        std::vector<LigneMarker> lignes;
        for (const cMesure* h : song_.Markers()) lignes.push_back({h->Numero, h->Marker->Nom});
        return lignes;
    }
    bool Ajouter() override { return Noter(editeur_.AjouterMarkerListe()); }
    bool Modifier(int rang) override { return Noter(editeur_.ModifierMarkerListe(rang)); }
    bool Supprimer(int rang) override { return Noter(editeur_.SupprimerMarkerListe(rang)); }
    // Aller checks the rank itself. The other operations leave the rank check to the editor's
    // methods.
    bool Aller(int rang) override { return rang >= 1 && rang <= song_.NbMarkers() && editeur_.AllerMarker(rang); }

    bool Change() const { return change_; }

private:
    // change_ stays true once any operation succeeds, so a later refusal does not hide an earlier
    // change.
    bool Noter(bool fait) {
        change_ = change_ || fait;
        return fait;
    }

    MeasureEditor& editeur_;
    const cPartition& song_;
    bool change_ = false;
};

}  // namespace

bool MeasureEditor::ListerMarkers() {
    ListeDeLEditeur liste(*this, song_);
    // The dialog drives the adapter while it is open. The answer says whether any of its
    // operations changed the song.
    dialogs_.Markers(liste);
    return liste.Change();
}

// Shared by the marker dialogs. A cancelled answer does nothing, and a measure outside the song
// shows an error and records nothing. The old marker is removed before the new one is added, so
// moving a marker leaves only one.
bool MeasureEditor::PlacerMarker(const std::optional<ChoixMarker>& choix, cMesure* ancien) {
    if (!choix) return false;
    cMesure* cible = song_.Mesure(choix->Mesure);
    if (!cible) {
        dialogs_.Erreur("Dlg-SaisieIncorrecte");
        return false;
    }
    editor_.Ouvrir();
    if (ancien) song_.SupprimerMarker(ancien);
    song_.AjouterMarker(cible, cMarker{choix->Nom, choix->Couleur});
    Fermer(true);
    return true;
}

bool MeasureEditor::EditerMarkerMesure(int mesure) {
    cMesure* h = song_.Mesure(mesure);
    if (!h) return false;
    std::optional<ChoixMarker> actuel;
    if (h->Marker) actuel = ChoixMarker{h->Marker->Nom, h->Marker->Couleur, mesure};
    // When the measure has no marker, the dialog starts with no values and nothing is removed.
    return PlacerMarker(dialogs_.MarkerMesure(actuel ? &*actuel : nullptr, song_.NbMarkers() + 1, mesure, false),
                        h->Marker ? h : nullptr);
}

bool MeasureEditor::AjouterMarkerListe() {
    return PlacerMarker(dialogs_.MarkerMesure(nullptr, song_.NbMarkers() + 1, M(), true), nullptr);
}

bool MeasureEditor::ModifierMarkerListe(int rang) {
    if (rang < 1 || rang > song_.NbMarkers()) return false;
    // Ranks are 1-based positions in song_.Markers().
    cMesure* h = song_.Markers()[static_cast<size_t>(rang - 1)];
    const ChoixMarker actuel{h->Marker->Nom, h->Marker->Couleur, h->Numero};
    return PlacerMarker(dialogs_.MarkerMesure(&actuel, song_.NbMarkers() + 1, h->Numero, true), h);
}

bool MeasureEditor::SupprimerMarkerListe(int rang) {
    if (rang < 1 || rang > song_.NbMarkers()) return false;
    editor_.Ouvrir();
    song_.SupprimerMarker(song_.Markers()[static_cast<size_t>(rang - 1)]);
    Fermer(true);
    return true;
}

}  // namespace tablo

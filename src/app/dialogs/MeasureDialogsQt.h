#pragma once

#include <functional>

#include "app/dialogs/TrackDialog.h"
#include "model/edit/MeasureDialogs.h"

class QWidget;

namespace tablo {

// The measure and track dialogs on screen: range (copy, cut, clear), paste, time and key
// signatures, repeat close, alternate endings, marker and marker list, go to bar, score
// information, new track and the track properties of an instrument or a drum track, and the
// questions of those commands.
class QtMeasureDialogs : public MeasureDialogs {
public:
    // `measureCount` gives the song's number of measures, the range the dialogs accept.
    QtMeasureDialogs(QWidget* parent, std::function<int()> measureCount);

    // What the track dialogs are given when they open: the tuning library, the key signature,
    // the colour preview and the string previews (see TrackDialogContext).
    void setTrackContext(std::function<TrackDialogContext()> context) { trackContext_ = std::move(context); }

    std::optional<ChoixPlage> Vider(const ChoixPlage& depart) override;
    std::optional<ChoixPlage> Copier(const ChoixPlage& depart) override;
    std::optional<ChoixPlage> Couper(const ChoixPlage& depart) override;
    std::optional<ChoixCollage> Coller(int nbMesures, bool plusieursPistes, const LimitesCollage& limites) override;
    std::optional<ChoixSignature> Signature(const ChoixSignature& depart) override;
    std::optional<ChoixTonalite> Tonalite(const ChoixTonalite& depart) override;
    std::optional<int> RenvoiFin(int depart) override;
    std::optional<int> Repetition(int propose) override;
    std::optional<ChoixMarker> Marker(const ChoixMarker* actuel, int numero) override;
    std::optional<ChoixMarker> MarkerMesure(const ChoixMarker* actuel, int numero, int mesure, bool mesureEditable) override;
    void Markers(ListeMarkers& liste) override;
    std::optional<int> AllerA(int actuelle) override;
    std::optional<cInformations> Informations(const cInformations& actuelle, ParolesEnDirect& paroles) override;
    std::optional<int> Tempo(int actuel) override;
    std::optional<ChoixNouvellePiste> NouvellePiste() override;
    ChoixPiste ProprietesNouvellePiste(const ChoixPiste& depart, TypePiste type) override;
    std::optional<ChoixPiste> ProprietesPiste(const ChoixPiste& depart, TypePiste type) override;
    Reponse GarderHauteurs() override;
    void Erreur(std::string_view cle, const std::string& valeur) override;
    bool Confirmer(std::string_view cle, const std::string& valeur) override;

private:
    enum class RangeMode { Copy, Clear, Cut };
    std::optional<ChoixPlage> range(const ChoixPlage& depart, RangeMode mode);
    std::optional<ChoixPiste> trackProperties(const ChoixPiste& depart, TypePiste type, bool added);

    QWidget* parent_;
    std::function<int()> measureCount_;
    std::function<TrackDialogContext()> trackContext_;
};

}  // namespace tablo

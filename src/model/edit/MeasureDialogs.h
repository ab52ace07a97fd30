#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Array1.h"
#include "model/Informations.h"
#include "model/Limits.h"

namespace tablo {

// A range of measures, 1-based and inclusive, and whether only the cursor's track is concerned.
struct ChoixPlage {
    int De = 1;
    int A = 1;
    bool PisteCourante = true;
};

// Where pasted measures go: over the measures from the cursor on, inserted before the cursor's
// measure, or appended after the last one.
enum class PlacementCollage { AuCurseur, Inserer, ALaFin };

struct ChoixCollage {
    int Repetitions = 1;
    PlacementCollage Placement = PlacementCollage::AuCurseur;
};

// The largest paste count each placement allows before the song would pass its measure limit;
// 0 when not even one paste fits.
struct LimitesCollage {
    int AuCurseur = MaxMesures;
    int Inserer = MaxMesures;
    int ALaFin = MaxMesures;
    int Pour(PlacementCollage p) const {
        return p == PlacementCollage::AuCurseur ? AuCurseur : p == PlacementCollage::Inserer ? Inserer : ALaFin;
    }
};

struct ChoixSignature {
    int Num = 4;
    int Den = 4;
    bool JusquaLaFin = false;
};

struct ChoixTonalite {
    int Tonalite = 0;  // -7 (seven flats) .. 7 (seven sharps)
    int Mode = 0;      // 0 major, 1 minor
    bool JusquaLaFin = true;
    bool CleFa = false;  // the preview's clef: the current track reads in the bass clef
};

struct ChoixMarker {
    std::string Nom;  // code-page bytes
    std::int32_t Couleur = 255;
    int Mesure = 0;   // the measure it stands on; 0 where the dialog shows none
};

// A row of the marker list: a marker and the measure it stands on.
struct LigneMarker {
    int Mesure = 0;
    std::string Nom;  // code-page bytes
};

// The marker list while its dialog is open. Each change is an undo step of its own and asks its
// dialogs itself; a row is numbered from 1 in measure order.
class ListeMarkers {
public:
    virtual ~ListeMarkers() = default;
    virtual std::vector<LigneMarker> Lignes() const = 0;
    // The marker dialog for a new marker on the cursor's measure; a measure that has a marker
    // already gives it the new name and colour.
    virtual bool Ajouter() = 0;
    // The marker dialog for row `rang`: the marker may move to another measure.
    virtual bool Modifier(int rang) = 0;
    virtual bool Supprimer(int rang) = 0;
    // The cursor goes to the marker of row `rang`, as the marker menu does.
    virtual bool Aller(int rang) = 0;
};

class ParolesEnDirect;

enum class TypePiste { Instrument, Batterie };
enum class PositionPiste { Premiere, Derniere, Avant, Apres };

struct ChoixNouvellePiste {
    TypePiste Type = TypePiste::Instrument;
    PositionPiste Position = PositionPiste::Derniere;
};

// What the track-properties dialog shows and answers. A drum track's dialog edits only the name
// and the colour.
struct ChoixPiste {
    std::string Nom;  // code-page bytes
    std::int32_t Couleur = 255;
    int NbCordes = 6;
    Array1<std::int32_t, MaxCordes> Accordage;
    int NbFrets = 24;
    int Capo = 0;
    bool DouzeStrings = false;
    bool Banjo5Cordes = false;
    // The tuning is a bass tuning of the library: a track still on the new-track instrument then
    // gets the bass sound.
    bool AccordageBasse = false;
};

enum class Reponse { Oui, Non, Annuler };

// The modal dialogs and questions of the measure and track commands, and the player they stop.
// Each dialog is given the values to start from and answers the user's choice, or nothing on
// Cancel. The main window answers with the real dialogs; tests with a scripted fake.
class MeasureDialogs {
public:
    virtual ~MeasureDialogs() = default;

    // Range dialogs. For a cut the track option is shown disabled on all tracks.
    virtual std::optional<ChoixPlage> Vider(const ChoixPlage& depart) = 0;
    virtual std::optional<ChoixPlage> Copier(const ChoixPlage& depart) = 0;
    virtual std::optional<ChoixPlage> Couper(const ChoixPlage& depart) = 0;
    // The paste confirmation: `nbMesures` measures of one track or of several; the count may
    // not pass `limites` for the placement chosen.
    virtual std::optional<ChoixCollage> Coller(int nbMesures, bool plusieursPistes, const LimitesCollage& limites) = 0;

    virtual std::optional<ChoixSignature> Signature(const ChoixSignature& depart) = 0;
    virtual std::optional<ChoixTonalite> Tonalite(const ChoixTonalite& depart) = 0;
    // The repeat count of a repeat close (0 leaves none).
    virtual std::optional<int> RenvoiFin(int depart) = 0;
    // The alternate-ending number, starting from the proposed one.
    virtual std::optional<int> Repetition(int propose) = 0;
    // The marker of the cursor's measure, or null for a new one: the dialog then proposes its
    // default name followed by a blank and `numero`, in colour 255.
    virtual std::optional<ChoixMarker> Marker(const ChoixMarker* actuel, int numero) = 0;
    // The same dialog showing the bar `mesure`, which the user may change when `mesureEditable`
    // (the marker list). The answer holds the bar chosen.
    virtual std::optional<ChoixMarker> MarkerMesure(const ChoixMarker* actuel, int numero, int mesure, bool mesureEditable) {
        auto choix = Marker(actuel, numero);
        if (choix && (!mesureEditable || choix->Mesure == 0)) choix->Mesure = mesure;
        return choix;
    }
    // The marker list, open until the user closes it.
    virtual void Markers(ListeMarkers& /*liste*/) {}
    // The measure to go to, starting from the cursor's.
    virtual std::optional<int> AllerA(int /*actuelle*/) { return std::nullopt; }
    // The score-information dialog over the song information `actuelle`; it applies the lyrics
    // through `paroles` while the user types. The answer holds the information texts.
    virtual std::optional<cInformations> Informations(const cInformations& /*actuelle*/, ParolesEnDirect& /*paroles*/) {
        return std::nullopt;
    }
    virtual std::optional<int> Tempo(int actuel) = 0;

    virtual std::optional<ChoixNouvellePiste> NouvellePiste() = 0;
    // The properties of a track being added: the dialog cannot be cancelled. For an instrument
    // the dialog puts the first tuning of its library for the string count in place of the
    // standard tuning given here.
    virtual ChoixPiste ProprietesNouvellePiste(const ChoixPiste& depart, TypePiste type) = 0;
    virtual std::optional<ChoixPiste> ProprietesPiste(const ChoixPiste& depart, TypePiste type) = 0;
    // Whether the track's notes keep their pitch (Yes) or their frets (No, Cancel) after its
    // tuning, capo or string count changed.
    virtual Reponse GarderHauteurs() = 0;

    // The text of `cle` (with "%s" or "#1" replaced by `valeur`) under "Dlg-Erreur".
    virtual void Erreur(std::string_view cle, const std::string& valeur = {}) = 0;
    // A Yes/No question, the text of `cle` with `valeur` put in, under "Dlg-Confirmation".
    virtual bool Confirmer(std::string_view cle, const std::string& valeur) = 0;
};

}  // namespace tablo

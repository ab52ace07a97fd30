#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Array1.h"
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

struct ChoixSignature {
    int Num = 4;
    int Den = 4;
    bool JusquaLaFin = false;
};

struct ChoixTonalite {
    int Tonalite = 0;  // -7 (seven flats) .. 7 (seven sharps)
    int Mode = 0;      // 0 major, 1 minor
    bool JusquaLaFin = true;
};

struct ChoixMarker {
    std::string Nom;  // code-page bytes
    std::int32_t Couleur = 255;
};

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
    // The paste confirmation: `nbMesures` measures of one track or of several.
    virtual std::optional<ChoixCollage> Coller(int nbMesures, bool plusieursPistes) = 0;

    virtual std::optional<ChoixSignature> Signature(const ChoixSignature& depart) = 0;
    virtual std::optional<ChoixTonalite> Tonalite(const ChoixTonalite& depart) = 0;
    // The repeat count of a repeat close (0 leaves none).
    virtual std::optional<int> RenvoiFin(int depart) = 0;
    // The alternate-ending number, starting from the proposed one.
    virtual std::optional<int> Repetition(int propose) = 0;
    // The marker of the cursor's measure, or null for a new one: the dialog then proposes its
    // default name followed by a blank and `numero`, in colour 255.
    virtual std::optional<ChoixMarker> Marker(const ChoixMarker* actuel, int numero) = 0;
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

#pragma once

// The chord dialog without its widgets: the selectors, the chord's tones, the found fingerings,
// the diagram being edited, the names it can be read under, the three lists of chords, and what
// OK writes back. The window maps each control to one member here and redraws from the state.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Diagramme.h"
#include "model/Limits.h"
#include "model/edit/EditDialogs.h"
#include "tools/Chord.h"
#include "tools/ChordNaming.h"
#include "tools/Fingering.h"

namespace tablo {

class cPartition;
struct cAccord;
struct cConfig;

// The settings the dialog reads and, for the last two, writes back on closing.
struct ReglagesDialogueAccord {
    bool ToujoursBasse = false;       // "AlwaysAddBass"
    bool UtiliserDiagramme = true;    // "AddDiag"
    bool MontrerDoigtes = true;       // "ShowDiagFingering"
    bool Ecouter = true;              // "EcouterDiagramme"
    FiltreDoigtes Filtre = FiltreDoigtes::Moyen;  // "DiagSimpleMoyenTout"

    static ReglagesDialogueAccord Depuis(const cConfig& config);
    // Closing the dialog keeps the state of "Listen" and the filter.
    void Garder(cConfig& config) const;
};

// Whether two records are the same chord for the lists: same name, spelling and root; for a named
// root also the same type, extension, bass, alterations, "add" and omitted degrees; and the same
// base fret and frets.
bool MemeAccord(const cDiagramme& a, const cDiagramme& b);
// Whether two records have the same base fret and frets.
bool MemesFrettes(const cDiagramme& a, const cDiagramme& b);

// One of the dialog's lists of chords, with its capacity. The operations that need a selection
// answer the language key of the message to show when there is none, or nullptr when done.
class ListeAccords {
public:
    explicit ListeAccords(size_t capacite) : capacite_(capacite) {}

    const std::vector<cDiagramme>& Accords() const { return accords_; }
    void Remplir(std::vector<cDiagramme> accords);
    // False when the list is full.
    bool Ajouter(const cDiagramme& d);
    // Adds the chord unless the same chord is there; false when full.
    bool AjouterSiAbsent(const cDiagramme& d);
    const char* Supprimer(int selection);
    const char* Remplacer(int selection, const cDiagramme& d);
    // Moves the selected chord one place up (-1) or down (+1); the new selection is written back.
    const char* Deplacer(int& selection, int sens);

private:
    bool Valide(int selection) const { return selection >= 0 && static_cast<size_t>(selection) < accords_.size(); }
    size_t capacite_;
    std::vector<cDiagramme> accords_;
};

// The chords found on the song's beats, each once, in song order (track by track).
std::vector<cDiagramme> AccordsUtilises(const cPartition& song);
// The frets of a beat's normal notes; every other string is not played.
std::array<int, MaxCordes> FrettesDuBeat(const cAccord& beat, int nbCordes);

class ModeleDiagramme {
public:
    ModeleDiagramme(const Manche& manche, const ReglagesDialogueAccord& reglages);

    // --- opening ---
    // On a beat with a chord: every selector from the record, the search run, the record kept as
    // the diagram.
    void OuvrirDiagramme(const cDiagramme& d);
    // On a beat without one: the user root and the beat's frets. A chord high on the neck starts
    // its window at its lowest fret, dropping frets beyond the window. The first name found, if
    // any, is applied.
    void OuvrirFrettes(const std::array<int, MaxCordes>& frettes);

    // --- selectors ---
    const ChoixAccord& Choix() const { return choix_; }
    const TonsAccord& Tons() const { return tons_; }
    // Any selector changed: the selectors are made consistent, the tones and the name rebuilt and
    // the search run; the first fingering found becomes the diagram. The user root clears it.
    void ChangerChoix(const ChoixAccord& choix);
    void ChoisirBasse(int basse);        // selects the inversion whose tone it is
    void ChoisirInversion(int inversion);
    int Inversion() const;               // -1 when the bass is no inversion's tone
    void ChangerFiltre(FiltreDoigtes filtre);
    FiltreDoigtes Filtre() const { return reglages_.Filtre; }
    // Text beside each degree box: the tone's name, or empty.
    std::string NomDegre(int degre) const;
    // The labels of the third and seventh boxes: "3'" or "2'"/"4'" for suspended types, "7'" or
    // "6'" for sixth types.
    static const char* EtiquetteTierce(int type);
    static const char* EtiquetteSeptieme(int type);

    // --- found fingerings ---
    const std::vector<cDiagramme>& Trouves() const { return recherche_.Doigtes; }
    bool DemanderOmissions() const { return recherche_.DemanderOmissions; }
    int Courant() const { return courant_; }  // -1 when the diagram is none of them
    void ChoisirDoigte(int index);
    std::string Compteur() const;             // "3/17", empty without fingerings

    // --- the diagram being edited ---
    const cDiagramme& Diagramme() const { return diagramme_; }
    void ChangerFrette(int corde, int frette);  // -1 not played, 0 open, otherwise absolute
    void ChangerFretteBase(int base);           // 1..20
    void ChangerDoigt(int corde, int doigt);    // 0 thumb, 1..4, 255 none, 254 not set
    // A barre box of the editor's fret row `rang` (1..5): ticked asks for a barre there, unticked
    // refuses one, whatever the frets would give.
    void DemanderBarre(int rang, bool barre);
    bool BarreSurRang(int rang) const;
    void Effacer();
    // The MIDI notes "Listen" plays: tuning + fret + capo of each sounding string, lowest first.
    std::vector<int> NotesAEcouter(int capo) const;

    // --- names ---
    const std::vector<NomCandidat>& Noms() const { return noms_; }
    void ChoisirNom(int index);
    const std::string& Nom() const { return nom_; }
    void ChangerNom(const std::string& nom);  // the name field, at most 20 characters
    // A name typed and confirmed in the name field: when it reads as a chord ("Am", "G7", "D/F#")
    // the selectors follow it and its fingerings are searched; the diagram stays when it already
    // sounds that chord, otherwise the first fingering replaces it. The typed text stays the name.
    // False, and nothing but the name changed, when it is no chord name.
    bool AppliquerNomTape(const std::string& nom);

    // --- the dialog's check boxes ---
    bool UtiliserDiagramme() const { return reglages_.UtiliserDiagramme; }
    void SetUtiliserDiagramme(bool v) { reglages_.UtiliserDiagramme = v; }
    bool MontrerDoigtes() const { return reglages_.MontrerDoigtes; }
    void SetMontrerDoigtes(bool v) { reglages_.MontrerDoigtes = v; }
    bool Ecouter() const { return reglages_.Ecouter; }
    void SetEcouter(bool v) { reglages_.Ecouter = v; }
    const ReglagesDialogueAccord& Reglages() const { return reglages_; }

    // --- OK ---
    // The chord record OK gives the beat, or nothing when the beat's chord is to be removed.
    std::optional<cDiagramme> Resultat() const;
    // The current chord as a list entry (what "add" puts in a list).
    cDiagramme AccordCourant() const;
    // What OK answers the editor: the beat's chord, and the list of chords on top with the chord
    // added unless the same chord is there (the song's one list of chords).
    ChoixDiagramme Valider() const;

    // The three lists: the song's used chords, the library (at most 200) and the chords on top of
    // the score (the song's list, at most 50).
    ListeAccords Utilises{SIZE_MAX};
    ListeAccords Librairie{200};
    ListeAccords AuDessus{static_cast<size_t>(MaxDiagrammes)};
    // Loads a list entry as the current chord.
    void Charger(const cDiagramme& d) { OuvrirDiagramme(d); }

private:
    void Chercher(bool garderDiagramme);
    void Renommer();            // the name field from the selectors
    void RelireDiagramme();     // barres and names after the frets changed
    void Nommer();              // the names the diagram can be read under
    bool DiagrammeSonne(const ChoixAccord& choix) const;  // one of the diagram's names is that chord
    void AppliquerBarres();

    Manche manche_;
    ReglagesDialogueAccord reglages_;
    ChoixAccord choix_;
    TonsAccord tons_;
    RechercheDoigtes recherche_;
    int courant_ = -1;
    cDiagramme diagramme_;
    std::array<std::optional<bool>, cDiagramme::MaxBarres> barresDemandees_{};
    std::vector<NomCandidat> noms_;
    std::string nom_;
};

}  // namespace tablo

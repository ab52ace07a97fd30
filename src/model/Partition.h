#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Accord.h"
#include "Array1.h"
#include "Diagramme.h"
#include "Informations.h"
#include "Limits.h"
#include "Mesure.h"
#include "MesurePiste.h"
#include "Piste.h"

namespace tablo {

// One entry of the song's MIDI channel table. Sound values use the 0..16 scale.
struct CanalMidi {
    std::int32_t Instrument = 24;
    std::uint8_t Volume = 13;
    std::uint8_t Balance = 8;
    std::uint8_t Chorus = 0;
    std::uint8_t Reverb = 0;
    std::uint8_t Phaser = 0;
    std::uint8_t Tremolo = 0;

    bool operator==(const CanalMidi&) const = default;
};
using TableCanaux = Array1<Array1<CanalMidi, NbCanaux>, NbPorts>;

// The edit position, kept as numbers: the cell, beat and note are found from them, so the cursor
// stays valid across undo snapshots that share cells. Corde <= 0 is a staff position of the
// standard notation, negated.
struct PositionCurseur {
    int Mesure = 1;
    int Piste = 1;
    int Accord = 1;
    int Corde = 1;

    bool operator==(const PositionCurseur&) const = default;
};

struct PositionAccord {
    int Mesure = 0;  // 0: none
    int Accord = 0;
    bool operator==(const PositionAccord&) const = default;
};

// The beat selection of the main window.
struct PlageSelection {
    PositionAccord Debut;
    PositionAccord Fin;
    bool Active() const { return Debut.Mesure > 0; }
    void Effacer() { *this = {}; }
};

// The song: a grid of measure headers by tracks, with one cell in each place.
//
// Cells are held through shared pointers so that a copy of the song (an undo snapshot, the
// clipboard) shares every cell with its source. A cell is read through Cellule() and changed only
// through EditerCellule(), which first gives this song its own copy when the cell is shared.
class cPartition {
public:
    cPartition();  // in the new-song state
    cPartition(const cPartition&) = delete;
    cPartition& operator=(const cPartition&) = delete;
    cPartition(cPartition&&) noexcept = default;
    cPartition& operator=(cPartition&&) noexcept = default;

    std::string CheminFichier;
    std::string NomFichier;
    cInformations Informations;
    std::int32_t Tempo = 120;
    std::int32_t Tonalite = 0;
    std::int8_t OctetReserve = 0;
    TableCanaux Canaux;
    Array1<std::int32_t, 4> ZonePressePapiers;
    bool Modifiee = false;
    bool Vierge = false;
    std::int32_t NbModifs = 0;
    PositionCurseur Curseur;
    PlageSelection Selection;
    cNote NoteVide;                        // stands for an absent note at a staff position
    bool ChargementEnCours = false;        // while set, header and track insertions do not renumber
    bool SansAffichage = false;
    std::vector<cDiagramme> Diagrammes;    // the chord diagrams printed at the head of the score

    // --- the grid ---
    int NbMesures() const { return static_cast<int>(mesures_.size()); }
    int NbPistes() const { return static_cast<int>(pistes_.size()); }
    cMesure* Mesure(int n);
    const cMesure* Mesure(int n) const;
    cMesure* DerniereMesure() { return Mesure(NbMesures()); }
    cPiste* Piste(int n);
    const cPiste* Piste(int n) const;
    cPiste* DernierePiste() { return Piste(NbPistes()); }
    // The cell of measure m and track p, or null outside the grid.
    const cMesurePiste* Cellule(int m, int p) const;
    // The same cell, for changing it: this song's own copy of it from now on.
    cMesurePiste* EditerCellule(int m, int p);
    // Whether the cell is shared with another song (an undo snapshot or the clipboard).
    bool CellulePartagee(int m, int p) const;

    // --- structural operations; each keeps the grid whole and refuses past the song's limits ---
    cMesure* InsererMesureAvant(cMesure* h);   // null: a new first header
    cMesure* InsererMesureApres(cMesure* h);
    cPiste* InsererPisteAvant(cPiste* t);      // null: a new first track
    cPiste* InsererPisteApres(cPiste* t);
    void SupprimerMesure(cMesure* h);
    void SupprimerPiste(cPiste* t);
    void ViderMesure(cMesure* h);
    void ViderPiste(cPiste* t);
    void ReinitialiserMesure(cMesure* h);
    void ReinitialiserMesures();
    void ReinitialiserPiste(cPiste* t, bool garderReglages);
    void ReinitialiserPistes();
    // The settings part of a track reset (name, strings, tuning, routing, colour); the mixer state
    // and the cells are left to ReinitialiserPiste.
    void ReglagesPisteParDefaut(cPiste* t);
    // Renumbers headers and tracks; bulk builders call it after clearing ChargementEnCours.
    void ReconstruireIndex();

    // --- markers (owned by their headers; this list only orders them) ---
    void AjouterMarker(cMesure* h, cMarker marker);
    void SupprimerMarker(cMesure* h);
    void ReconstruireMarkers();
    int NbMarkers() const { return static_cast<int>(markers_.size()); }
    const std::vector<cMesure*>& Markers() const { return markers_; }

    // --- beats seen from the song ---
    // Turns a beat into a fresh empty beat with the track's string count.
    void InitialiserAccordVide(int m, int p, int position);
    void CalculerDureeTotale(int m, int p);

    // --- song-wide operations ---
    static void Copier(const cPartition& source, cPartition& destination);
    int CanalLibre(int port) const;
    int CanalLibreEffets(int choisi, int port) const;
    void NouvellePartition();
    // Records one change; `sauvegarde` marks the call made by the backup itself.
    void Modifier(bool sauvegarde = false);

    // --- cursor ---
    void AllerMesure(int n);
    void AllerPiste(int n);
    void AllerAccord(int position);
    void AllerCorde(int corde);
    // Brings the cursor back inside the song after the song has changed under it.
    void BornerCurseur();
    const cMesurePiste* CelluleCourante() const { return Cellule(Curseur.Mesure, Curseur.Piste); }
    const cAccord* AccordCourant() const;
    // The note at the cursor; NoteVide on a staff position that holds no note.
    const cNote* NoteCourante() const;

private:
    using CellPtr = std::shared_ptr<cMesurePiste>;

    static CellPtr NouvelleCellule();
    int IndexMesure(const cMesure* h) const;  // 0-based, -1 when absent
    int IndexPiste(const cPiste* t) const;
    cMesure* InsererMesure(int at);
    cPiste* InsererPiste(int at);
    const cAccord* DernierAccordAvant(int m, int p) const;

    std::vector<std::unique_ptr<cMesure>> mesures_;
    std::vector<std::unique_ptr<cPiste>> pistes_;
    std::vector<std::vector<CellPtr>> cellules_;  // [measure - 1][track - 1]
    std::vector<cMesure*> markers_;               // headers holding a marker, in measure order
};

}  // namespace tablo

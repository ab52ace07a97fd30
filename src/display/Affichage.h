#pragma once

// The score layout: where every measure, beat and staff of the song stands in the score area.
//
// The song holds no layout data; `cAffichage` keeps its own tables (per measure, per beat, per
// track) and recomputes them from the song: everything after `PisteModifiee`, and after an edit
// of one cell only the systems that can have moved (`MesureModifiee`).

#include <string>
#include <vector>

#include "config/Config.h"
#include "display/LayoutCache.h"
#include "display/LayoutRules.h"
#include "display/NotationCache.h"
#include "model/Partition.h"

namespace tablo {

// Layout of one measure (all tracks share it).
struct DispositionMesure {
    double PosX = 0;          // left edge within its system, from the left margin
    int PosY = 0;             // top of its system in the page of systems (0 in line view)
    double LargeurNotes = 0;  // natural width of the beats, the widest track laid out
    int LargeurFixe = 0;      // bar line, repeat signs, signatures
    // The room the clef and key signature take at the start of a system beyond what LargeurFixe
    // already holds: 0 for every measure that does not start a system, and in line view.
    int LargeurDebutSysteme = 0;
    double Echelle = 1;       // stretch applied to LargeurNotes in its system
    int Ligne = 0;            // 1-based system number (page view)
    bool ARedessiner = false; // moved or changed since it was last painted
    // Beat x within the beat area before stretching, [track - 1][beat - 1]; empty for the tracks
    // this measure was not laid out for (only the shown tracks are).
    std::vector<std::vector<int>> PosAccords;

    int LargeurDessinee() const { return Arrondi(LargeurNotes * Echelle + LargeurFixe + LargeurDebutSysteme); }
    int LargeurFixeTotale() const { return LargeurFixe + LargeurDebutSysteme; }

    // Equal layout; the paint flag is not part of it.
    bool MemePlace(const DispositionMesure& o) const {
        return PosX == o.PosX && PosY == o.PosY && LargeurNotes == o.LargeurNotes && LargeurFixe == o.LargeurFixe &&
               LargeurDebutSysteme == o.LargeurDebutSysteme &&
               Echelle == o.Echelle && Ligne == o.Ligne && PosAccords == o.PosAccords;
    }
};

// Vertical place of one track's staff within a system.
struct DispositionPiste {
    int RangVisible = 0;  // 1-based rank among the visible tracks, 0 when hidden
    int DecalageY = 0;
    bool operator==(const DispositionPiste&) const = default;
};

// What the layout needs of a scroll bar.
struct BarreDefilement {
    int Position = 0;
    int Maximum = 0;
    int GrandPas = 1;
    bool Active = false;
    bool operator==(const BarreDefilement&) const = default;
};

// A cell named by its numbers; Mesure 0 means none.
struct RefCellule {
    int Mesure = 0;
    int Piste = 0;
    bool Existe() const { return Mesure > 0; }
    bool operator==(const RefCellule&) const = default;
};

// Where a click on the score puts the cursor.
struct CibleClic {
    int Piste = 0;
    int Mesure = 0;
    int Accord = 0;
    bool SurPortee = false;         // a staff position of the standard staff, else a string
    int Corde = 1;                  // the string, 1..NbCordes, when not SurPortee
    int PositionPortee = 0;         // drawn staff position q (21..51) when SurPortee
    int CordeCurseur = 1;           // the cursor's Corde: the string, or (clef offset - q)
    bool ApresFin = false;          // no measure held the point: the track's last beat
    bool AuDessusTablature = false; // above the first string, not playing
    bool Valide = false;            // false when there is nothing to click on
};

// One staff image the painting draws: the measures of one system for one track, copied to the
// score area at y.
struct PorteeAPeindre {
    int Piste = 0;
    int PremiereMesure = 0;
    int DerniereMesure = 0;
    int Y = 0;
    bool operator==(const PorteeAPeindre&) const = default;
};

// The status-bar texts of the cursor's measure; the third is a language key.
struct TextesEtat {
    std::string Mesures;
    std::string Durees;
    std::string Cle;
};

class cAffichage {
public:
    cAffichage(const cPartition& song, const TParamEcran& param);

    // --- modes and switches; change them, then call PisteModifiee ---
    bool ScrollingVertical = true;
    bool VueMultipiste = false;
    bool NotationStandard = true;
    bool EspRegulier = false;
    bool ProportionsStrictes = false;  // stored for its command; no rule reads it
    bool ToutRedessiner = true;
    int NbPistesVisibles = 0;
    double LargeurLigne = 0;
    RefCellule CelluleAffichee;        // the cursor's cell at the last refresh
    int PosHAffichee = 0;

    // --- what the main window tells the layout ---
    bool LectureEnCours = false;  // playback running
    int TypeScrolling = 1;        // 1 screen by screen, 2 staff by staff
    bool GarderVisible = false;   // "keep the current bar viewable when playing"
    BarreDefilement BarreH;
    BarreDefilement BarreV;

    void ChangerPartition(const cPartition& song) { song_ = &song; }
    void ChangerParametres(const TParamEcran& param) { param_ = param; }
    const TParamEcran& Parametres() const { return param_; }
    // Size of the score area; call PisteModifiee afterwards.
    void TailleZone(int largeur, int hauteur);
    int LargeurZone() const { return largeur_; }
    int HauteurZone() const { return hauteur_; }

    // --- operations ---
    void CompterPistesVisibles();
    const MetriquesPortee& MetriquesVerticales(int piste);
    void CalculerMesure(int mesure);
    void CouperEnLignes(int premiereLigne, int mesureArret = 0);  // 0: no stop header
    void PlacerEnLigne();
    // Places measures debut..fin as system `ligne` at y 0, as a page laid out elsewhere decided:
    // stretched to the available width when `remplir`, else at their natural width unless that
    // overflows. Returns the factor given to the note widths.
    double ImposerSysteme(int debut, int fin, int ligne, bool remplir);
    void MesureModifiee(RefCellule cellule);
    void PisteModifiee(int piste);
    void RegleBarresPage();
    void RegleBarresLigne();
    void SuivreCurseurPage();
    void SuivreCurseurLigne();
    // The refresh after a paint: the cursor's cell becomes the displayed one.
    void Affiche();

    // The click at (x, y) in the score area, without moving anything.
    CibleClic CliquerPartition(int x, int y) const;
    // Moves the cursor of `song` (the song shown) to the target and lays out its cell again.
    void AllerA(cPartition& song, const CibleClic& cible);
    TextesEtat MajBarreEtat() const;
    // The staves a paint draws, top to bottom: in page view the systems in sight that changed (all
    // of them with ToutRedessiner; every system of the song when exporting), in line view the
    // measures in sight for every staff in sight.
    std::vector<PorteeAPeindre> PorteesAPeindre(bool exporter = false) const;

    // --- the tables ---
    const MetriquesPortee& Metriques() const { return metriques_; }
    int HauteurPortee() const { return metriques_.HauteurPortee; }
    const DispositionMesure& Mesure(int m) const { return mesures_[static_cast<size_t>(m - 1)]; }
    const DispositionPiste& Piste(int p) const { return pistes_[static_cast<size_t>(p - 1)]; }
    int NbMesures() const { return static_cast<int>(mesures_.size()); }
    int NbPistes() const { return static_cast<int>(pistes_.size()); }
    int NbLignes() const;
    // Staves stacked per system: the visible tracks in multitrack view, else 1.
    int StavesParSysteme() const;
    // The tracks drawn in every system, in order.
    std::vector<int> PistesMontrees() const;
    // x of a measure's beat area in the staff image (page view; add the offset in line view).
    int DebutAccords(int m) const;
    // The measure starts a system: the clef and key signature are drawn at its head.
    bool DebutDeSysteme(int m) const;
    // x of a beat's centre in the score area: the drawing's PosEcran.
    int XAccord(int m, int p, int accord) const;
    // The beat positions of one track in a measure; empty when it was not laid out.
    const std::vector<int>& PositionsAccords(int m, int p) const;
    // Painting clears the flag of the measures it has drawn.
    void MesureDessinee(int m) { mesures_[static_cast<size_t>(m - 1)].ARedessiner = false; }

    // The standard staff's notation of the cells, for the drawing and for the staff cursor.
    CacheNotation& Notation() const { return notation_; }

    // What the drawing of cell (m, p) reads: beat positions, beams, tuplets, stems; laid out when
    // missing or when the measure has moved since.
    const DispositionCellule& Disposition(int m, int p) const;
    // The measuring pass stores the marks' vertical reach of a laid-out cell.
    void MarquesMesurees(int m, int p, int haut, int bas) const;
    // Cells laid out and kept.
    size_t CellulesDisposees() const { return dispositions_.Taille(); }

    // Display of let-ring marks and of dynamics as grey levels, switched by their commands; the
    // whole score is painted again.
    void MontrerLetRing(bool oui);
    void MontrerDynamique(bool oui);
    bool LetRingMontre() const { return montrerLetRing_; }
    bool DynamiqueMontree() const { return montrerDynamique_; }

private:
    bool Muet() const { return song_->SansAffichage; }
    void Dimensionner();
    void PlacerPistes();
    bool EspacementRegulier(int m) const;
    double ExposantMesure() const;
    double PlusCourte(int m, const std::vector<int>& pistes) const;
    double PlacerAccords(int m, int p, int base, double plusCourte, double exposant);
    int PremiereMesureDeLigne(int ligne) const;
    int CollecterSysteme(int debut, double& c, double& f) const;
    int SupplementDebutSysteme(int m) const;
    bool PoserSysteme(int debut, int fin, int ligne, int y, double facteur);
    int PositionSuivie(int a, int pos, bool page) const;
    int YCurseur() const;
    int DecalageHorizontal() const;
    std::vector<PorteeAPeindre> PorteesPage(bool exporter) const;
    std::vector<PorteeAPeindre> PorteesLigne() const;
    const cMesure* Precedente(int m) const { return m > 1 ? song_->Mesure(m - 1) : nullptr; }

    const cPartition* song_;
    TParamEcran param_;
    int largeur_ = 0;
    int hauteur_ = 0;
    MetriquesPortee metriques_;
    std::vector<DispositionMesure> mesures_;
    mutable CacheNotation notation_;
    mutable CacheDisposition dispositions_;
    bool montrerLetRing_ = false;
    bool montrerDynamique_ = false;
    std::vector<DispositionPiste> pistes_;
};

}  // namespace tablo

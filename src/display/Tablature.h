#pragma once

// Draws one staff of the score: the tablature lines of a track and, measure by measure, the bar
// lines, repeats, endings, time signature, measure number, fret numbers with the edit cursor,
// ties, rests, the rhythm under the tablature and the tuplet brackets. Everything goes through the
// canvas at the positions the layout (cAffichage) computed.
//
// The standard staff and the effect and annotation marks are drawn by other code at fixed points
// of this drawing; they plug in by overriding the protected hooks, which draw nothing here.

#include <string>
#include <vector>

#include "display/Affichage.h"
#include "display/Beams.h"
#include "display/Canvas.h"
#include "display/Tuplets.h"
#include "model/Curseur.h"
#include "model/Partition.h"

namespace tablo {

inline constexpr Colour Noir = 0;
inline constexpr Colour Rouge = Rgb(255, 0, 0);
inline constexpr Colour Jaune = Rgb(255, 255, 0);
inline constexpr Colour Argent = Rgb(192, 192, 192);
inline Colour CouleurReglage(std::int32_t v) { return static_cast<Colour>(v); }

// What the drawing needs to know beyond the song, the layout and the screen style.
struct ContexteDessin {
    bool LectureEnCours = false;  // playback running
    bool Exportation = false;     // drawing for an image export: no cursor, triangle or rectangle
    int MesureJouee = 0;          // the beat being played, while playback runs
    int AccordJoue = 0;
    bool ChiffreEnAttente = false;  // one fret digit typed, a second one may follow
    bool ShowLetRingNotes = false;
    bool ShowDynamic = false;
    bool NoteFollowingRectangle = true;
    bool NoteFollowingTriangle = true;
    bool NoteFollowingColor = true;
    std::string TexteRepetA = "-";  // the language's word between an ending's first and last pass
};

// The working values of one beat, rewritten at every drawing of its cell.
struct TravailAccord {
    int PosEcran = 0;
    int Poutres = 0;
    int CotePoutre = 0;
    PlaceTuplet Tuplet;
};

// The cell being drawn and what every step of its drawing shares.
struct CelluleDessinee {
    int Mesure = 0;
    int Piste = 0;
    int Decalage = 0;  // 0 in page view, minus the horizontal scroll position in line view
    const cMesure* Entete = nullptr;
    const cMesurePiste* Cellule = nullptr;
    const cPiste* PisteModele = nullptr;
    MetriquesPortee Metriques;
    bool Mauvaise = false;  // drawn in "ColBadBar"
    int GaucheMesure = 0;   // x of the measure's left edge
};

class cDessinTablature {
public:
    cDessinTablature(const cPartition& song, const cAffichage& layout, ContexteDessin contexte = {});
    virtual ~cDessinTablature() = default;
    cDessinTablature(const cDessinTablature&) = delete;
    cDessinTablature& operator=(const cDessinTablature&) = delete;

    ContexteDessin& Contexte() { return contexte_; }
    const ContexteDessin& Contexte() const { return contexte_; }

    // `DessinerLignes`: the tablature lines of the cell's track (and the five staff lines when
    // the standard staff is shown).
    void DessinerLignes(Canvas& canvas, int mesure, int piste, int decalage) const;
    // `DessinerMesure`: everything of one cell.
    void DessinerMesure(Canvas& canvas, int mesure, int piste, int decalage);

    // The working values of the beats of the cell drawn last, and its beam grouping.
    const std::vector<TravailAccord>& Travail() const { return travail_; }
    const GroupementPoutres& Groupement() const { return groupement_; }

    // The ending number a measure proposes (`NumeroRepetition`): one past the nearest earlier
    // ending of the same repeat.
    static int NumeroRepetition(const cPartition& song, int mesure);

protected:
    // Hooks for the standard staff and the marks; each draws nothing here.
    virtual void PreparerNotation(Canvas&, const CelluleDessinee&) {}
    virtual void DessinerCleEtArmure(Canvas&, const CelluleDessinee&) {}
    virtual void DessinerEffetsNote(Canvas&, const CelluleDessinee&, int /*accord*/, const cNote&, int /*y*/,
                                    const Rect& /*texte*/) {}
    virtual void DessinerMarquesAccord(Canvas&, const CelluleDessinee&, int /*accord*/) {}
    virtual void DessinerNotesPortee(Canvas&, const CelluleDessinee&, int /*accord*/) {}
    virtual void DessinerSilencePortee(Canvas&, const CelluleDessinee&, int /*accord*/, Colour) {}
    virtual void DessinerQueuesPortee(Canvas&, const CelluleDessinee&) {}
    virtual void DessinerLiaisonPortee(Canvas&, const CelluleDessinee&, int /*accord*/, const PositionNote& /*avant*/) {}

    const cPartition& Song() const { return *song_; }
    const cAffichage& Layout() const { return *layout_; }
    const TParamEcran& Param() const { return layout_->Parametres(); }
    // The colour of an element of the cell: its own, or "ColBadBar" for a bad measure.
    Colour CouleurCellule(const CelluleDessinee& c, std::int32_t propre) const;
    // x of a beat's centre, for any measure of the track.
    int PosEcran(int mesure, int piste, int accord, int decalage) const;
    // x where a tie to beat `accord` of the cell starts when it holds a note of the beat at `avant`
    // (another measure), `largeur` the width of what is drawn there.
    int DebutLiaison(const CelluleDessinee& c, int accord, const PositionNote& avant, int largeur) const;
    // The beat being played (playback running), and the cursor's place.
    bool EstCourant(const CelluleDessinee& c, int accord) const;
    bool EstCurseur(const CelluleDessinee& c, int accord, int corde) const;

private:
    CelluleDessinee Preparer(int mesure, int piste, int decalage) const;

    void DessinerSignature(Canvas& canvas, const CelluleDessinee& c) const;
    void DessinerBarres(Canvas& canvas, const CelluleDessinee& c) const;
    void DessinerFinMesure(Canvas& canvas, const CelluleDessinee& c) const;
    void DessinerRepetition(Canvas& canvas, const CelluleDessinee& c) const;
    void DessinerNumero(Canvas& canvas, const CelluleDessinee& c) const;
    void DessinerAccord(Canvas& canvas, const CelluleDessinee& c, int accord);
    void DessinerNote(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, Colour couleur);
    void DessinerLiaison(Canvas& canvas, const CelluleDessinee& c, int accord, const PositionNote& avant, int y);
    void DessinerRythme(Canvas& canvas, const CelluleDessinee& c, int accord, Colour couleur) const;
    void DessinerSilenceAccord(Canvas& canvas, const CelluleDessinee& c, int accord, Colour couleur);
    void DessinerTuplets(Canvas& canvas, const CelluleDessinee& c) const;
    void DessinerRectangleLecture(Canvas& canvas, const CelluleDessinee& c) const;

    const cPartition* song_;
    const cAffichage* layout_;
    ContexteDessin contexte_;
    std::vector<TravailAccord> travail_;
    GroupementPoutres groupement_;
};

// Draws one column of the tie under a string from column s to x - 1 at string height y: the ends
// at y + 5, the middle at y + 8. A tie too short to bend (one column) stays flat. Over a note
// head of the standard staff (`dessus`) the tie runs from y - 3 at its ends to y - 6.
void DessinerArcLiaison(Canvas& canvas, int s, int x, int y, Colour colour, bool dessus = false);

// The settings' font as a canvas font.
Font PoliceCanvas(const TMyFont& f);

}  // namespace tablo

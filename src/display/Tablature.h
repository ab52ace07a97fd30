#pragma once

// Draws one staff of the score: the tablature lines of a track and, measure by measure, the bar
// lines, repeats, endings, time signature, measure number, fret numbers with the edit cursor,
// ties, rests, the rhythm under the tablature and the tuplet brackets, and the effect marks and
// annotations of every beat (Marques.cpp). Everything goes through the canvas at the positions the
// layout (cAffichage) computed, and the cell's beat positions, beams, tuplets and stems come from
// the layout cache, filled by `Disposer` before painting.
//
// The standard staff is drawn by other code at fixed points of this drawing; it plugs in by
// overriding the protected hooks, which draw nothing here.

#include <string>
#include <vector>

#include "display/Affichage.h"
#include "display/Canvas.h"
#include "display/LayoutCache.h"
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
    // Also shown when the display's own switches are on (cAffichage::MontrerLetRing, MontrerDynamique).
    bool ShowLetRingNotes = false;
    bool ShowDynamic = false;
    bool NoteFollowingRectangle = true;
    bool NoteFollowingTriangle = true;
    bool NoteFollowingColor = true;
    std::string TexteRepetA = "-";  // the language's word between an ending's first and last pass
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
    const DispositionCellule* Disposition = nullptr;
    // PosEcran of a beat of the cell.
    int X(int accord) const { return Disposition->X[static_cast<size_t>(accord - 1)] + Decalage; }
};

// A note that a mark of another note points at: a slide's or an arc's target.
struct CibleMarque {
    int Mesure = 0;       // 0: none
    int Accord = 0;
    const cNote* Note = nullptr;  // the target beat's note on the same string, null when none
    bool Visible = false; // on the same system, so that a mark can reach it
    int X = 0;            // its PosEcran when visible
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
    // The lines end at `fin` when given (a system on paper ends with its last measure), else at the
    // right margin of the canvas.
    void DessinerLignes(Canvas& canvas, int mesure, int piste, int decalage, int fin = 0) const;
    // `DessinerMesure`: everything of one cell.
    void DessinerMesure(Canvas& canvas, int mesure, int piste, int decalage);
    // The layout pass of one cell before painting: its layout cache entry, and the reach of its
    // marks measured with the text sizes of `reference` (nothing is drawn on it).
    void Disposer(Canvas& reference, int mesure, int piste);

    // The ending number a measure proposes (`NumeroRepetition`): one past the nearest earlier
    // ending of the same repeat.
    static int NumeroRepetition(const cPartition& song, int mesure);

protected:
    // Hooks for the standard staff and the marks; each draws nothing here.
    virtual void PreparerNotation(Canvas&, const CelluleDessinee&) {}
    virtual void DessinerCleEtArmure(Canvas&, const CelluleDessinee&) {}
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
    bool LetRingMontre() const { return contexte_.ShowLetRingNotes || layout_->LetRingMontre(); }
    bool DynamiqueMontree() const { return contexte_.ShowDynamic || layout_->DynamiqueMontree(); }

    // Marks (Marques.cpp). `texte` is the size of the note's fret text as drawn.
    void DessinerEffetsNote(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, const cNote& n, int y,
                            Size texte, Colour couleur) const;
    void DessinerBend(Canvas& canvas, const CelluleDessinee& c, const cEffet_Bend& bend, int x, int y, Size texte) const;
    void DessinerHOPO(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, const cNote& n, int y, Size texte,
                      bool avecTexte) const;
    void DessinerSlide(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, const cNote& n, int y,
                       Size texte) const;
    void DessinerAppogiature(Canvas& canvas, const CelluleDessinee& c, const cEffet_Appogiature& g, int x, int y,
                             Size texte) const;
    // Under the rhythm: lyrics, pick stroke, fingering. Returns the y below the block.
    int DessinerSousRythme(Canvas& canvas, const CelluleDessinee& c, int accord) const;
    void DessinerTexteAccord(Canvas& canvas, const CelluleDessinee& c, int accord) const;
    void DessinerDiagrammeAccord(Canvas& canvas, const CelluleDessinee& c, int accord) const;
    int HautDiagramme(const CelluleDessinee& c) const;
    void DessinerEffetsAccord(Canvas& canvas, const CelluleDessinee& c, int accord) const;
    void DessinerTremoloBar(Canvas& canvas, const cEffet_Bend& barre, int x, int y1, Colour couleur) const;
    void DessinerCoups(Canvas& canvas, const CelluleDessinee& c, const cEffets_Accord& e, int x) const;
    void DessinerTexteEffet(Canvas& canvas, const CelluleDessinee& c, int accord, int y) const;
    // The next note on string `corde` after beat `accord` (normal or dead when `jouee`, else any
    // beat), in the cell or at the start of the next measure.
    CibleMarque Cible(const CelluleDessinee& c, int accord, int corde, bool jouee) const;
    // The gap from a beat to the next beat of its cell, 0 for the last one.
    int Ecart(const CelluleDessinee& c, int accord) const;
    // Width of the fret text of a note as the beat routine draws it.
    int LargeurNote(Canvas& canvas, const cNote* n) const;
    // Lyric lines in use in the cell, so that every beat puts line k at the same height.
    int LignesParoles(const CelluleDessinee& c) const;

    const cPartition* song_;
    const cAffichage* layout_;
    ContexteDessin contexte_;
};

// Draws one column of the tie under a string from column s to x - 1 at string height y: the ends
// at y + 5, the middle at y + 8. A tie too short to bend (one column) stays flat. Over a note
// head of the standard staff (`dessus`) the tie runs from y - 3 at its ends to y - 6.
void DessinerArcLiaison(Canvas& canvas, int s, int x, int y, Colour colour, bool dessus = false);

// The settings' font as a canvas font.
Font PoliceCanvas(const TMyFont& f);

// The text of a note slot as the beat routine writes it; a tied note's text is decided by its tie.
std::string TexteNote(const cNote& n);

// The amount of a bend or tremolo bar, `valeur` in hundredths of a whole tone: the whole part
// ("" for none) and the fraction glyph ("" unless a quarter, half or three quarters).
struct TexteQuantite {
    std::string Entier;
    std::string Fraction;
    bool operator==(const TexteQuantite&) const = default;
};
TexteQuantite QuantiteBend(int valeur);

}  // namespace tablo

#pragma once

// The track overview of the lower panel: the whole song as a grid of tracks by measures, under a
// header of measure numbers and markers. It draws into two off-screen images of its own (the
// header's and the grid's) through the canvas layer; the window copies them to the screen and
// asks for the least it can after each change: one cell, one row, or everything when the view
// scrolled.

#include <memory>
#include <vector>

#include "display/Affichage.h"
#include "display/Canvas.h"
#include "model/Partition.h"

namespace tablo {

// The platform's three-dimensional colours the overview paints with.
struct OverviewColours {
    Colour face = Rgb(239, 239, 239);       // button face: `CouleurCadre`
    Colour shadow = Rgb(160, 160, 160);
    Colour highlight = Rgb(255, 255, 255);
    Colour text = Rgb(0, 0, 0);             // window text: the measure numbers
};

// A cell's colour is its track's when it plays something: its first beat is not empty and one of
// its beats holds notes.
bool CelluleRemplie(const cMesurePiste* cellule);
// The share of a cell's beats that hold notes, 0..1.
double DensiteCellule(const cMesurePiste* cellule);
// Each of red, green and blue multiplied by `facteur`, rounded, limited to 255.
Colour Ombrer(Colour couleur, double facteur);
// The factor of pixel line `ligne` (0..19) of the cursor's row.
double FacteurLigne(int ligne);

// What one grid redraw touched, in the grid image's pixels; the header must follow when the
// view scrolled sideways to keep the cursor in sight.
struct ZoneRedessinee {
    Rect grille;
    bool entete = false;
};

class TrackOverview {
public:
    static constexpr int kPas = 20;            // every row and column
    static constexpr int kHauteurEntete = 24;  // the header strip above the grid
    static constexpr int kHautRangees = 2;     // the grid's first row starts below its top edge

    // The images are made of the same kind as `modele` (a screen image, or a recording one in tests).
    explicit TrackOverview(const Canvas& modele);

    BarreDefilement BarreH;  // measures
    BarreDefilement BarreV;  // tracks
    Point PosClicEntete;
    // The overview's own "Keep the Current Bar Viewable when Playing" button.
    bool GarderVisible = true;
    // Filled cells shaded by how many of their beats hold notes, so busy passages stand out.
    bool MontrerDensite = false;
    OverviewColours Couleurs;

    Canvas& ImageEntete() { return *entete_; }
    Canvas& ImageGrille() { return *grille_; }

    // Gives the images the size of their paint boxes; true when either changed (the caller then
    // redraws everything).
    bool Dimensionner(int largeur, int hauteurGrille);

    // Visible whole columns and rows.
    int Colonnes() const { return entete_->width() / kPas; }
    int Rangees() const { return grille_->height() / kPas; }

    // `DessinerEntete`: measure numbers and markers; sets the horizontal scroll bar.
    void DessinerEntete(const cPartition& song);
    // `DessinerGrille`: every row (piste 0) or one track's row; with `suivre` the view first
    // scrolls sideways to keep the cursor's measure in sight.
    ZoneRedessinee DessinerGrille(const cPartition& song, int piste, bool suivre);
    // With the keep-in-sight button down, scrolls sideways so the cursor's measure shows; true
    // when the view moved (everything must then be drawn again).
    bool SuivreCurseur(const cPartition& song);
    // One cell only, after an edit of it; empty when it is scrolled out of sight.
    Rect DessinerCellule(const cPartition& song, int mesure, int piste);
    // Where the cell of (mesure, piste) stands in the grid image; empty when out of sight.
    Rect RectCellule(int mesure, int piste) const;

    // `CliquerGrille`'s target: the track and measure under (x, y), or none.
    RefCellule CelluleEn(const cPartition& song, int x, int y) const;
    // The cells of a dragged rectangle between two points, corners included; none when either
    // point lies outside the song.
    struct Plage {
        int premiereMesure = 0, derniereMesure = 0, premierePiste = 0, dernierePiste = 0;
        bool Valide() const { return premiereMesure > 0; }
    };
    Plage PlageEntre(const cPartition& song, Point a, Point b) const;
    // `CliquerEntete`.
    void CliquerEntete(int x, int y) { PosClicEntete = {x, y}; }
    // `DoubleCliquerEntete`'s measure: the marker drawn under the remembered click, else the
    // measure of its column; 0 below the marker band or past the song.
    int MesureMarqueur(const cPartition& song) const;
    // `HauteurPanneau`: the lower panel's height for `nbPistes` tracks, at most 12 unless forced.
    static int HauteurPanneau(int nbPistes, bool sansLimite);

    // Cells grouped while dragging; drawn with a frame in the highlight colour.
    Plage Selection;

private:
    struct MarqueurDessine {
        int gauche = 0, droite = 0, mesure = 0;
    };

    void RegleBarreH(const cPartition& song);
    void RegleBarreV(const cPartition& song);
    // The background of row `rang` between x0 and x1: button face, shaded for the cursor's track,
    // with its shadow and highlight lines.
    void FondRangee(const cPartition& song, int rang, int x0, int x1);
    void Case(const cPartition& song, int rang, int colonne);
    Colour CouleurCase(const cPartition& song, int mesure, int piste) const;

    std::unique_ptr<Canvas> entete_;
    std::unique_ptr<Canvas> grille_;
    std::vector<MarqueurDessine> marqueurs_;
};

}  // namespace tablo

/*
 * Draws the track overview into its own header and grid canvases and maps clicks back to measures
 * and tracks. Each scroll bar's position is the first visible measure or track minus one, so
 * column i shows measure BarreH.Position + i + 1 and row i shows track BarreV.Position + i + 1;
 * drawing and hit tests all use that mapping. DessinerEntete records where it drew each marker in
 * marqueurs_, and MesureMarqueur reads that list, so a header double click depends on the last
 * header redraw. DessinerGrille recomputes both bars from the song before drawing, while
 * DessinerCellule and the hit tests use the positions as last set.
 */
#include "display/Overview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Text.h"

namespace tablo {

namespace {

constexpr int kPas = TrackOverview::kPas;
constexpr int kBandeMarqueurs = 13;  // the marker band: y 0..13 of the header

// Measure numbers use a plain small face; marker names use the same face one size up and bold, in
// the marker's colour.
Font PoliceNumeros(Colour couleur) { return Font{"Small Fonts", 6, false, false, couleur}; }
Font PoliceMarqueur(Colour couleur) { return Font{"Small Fonts", 7, true, false, couleur}; }

// Bottom of row `rang` in the grid image (its shadow line); the row's band runs from 18 pixels
// above it to the highlight line just below.
int BasRangee(int rang) { return kPas * (rang + 1); }

// Linear blend per channel: part 0 gives `fond`, part 1 gives `couleur`; for example, channels 239
// and 39 at part 0.5 give 139.
Colour Melange(Colour fond, Colour couleur, double part) {
    const auto canal = [&](int a, int b) { return static_cast<int>(std::nearbyint(a + (b - a) * part)); };
    return Rgb(canal(RedOf(fond), RedOf(couleur)), canal(GreenOf(fond), GreenOf(couleur)),
               canal(BlueOf(fond), BlueOf(couleur)));
}

}  // namespace

bool CelluleRemplie(const cMesurePiste* cellule) {
    if (!cellule || cellule->CommenceVide()) return false;
    return std::any_of(cellule->Accords.begin(), cellule->Accords.end(),
                       [](const cAccord& a) { return a.Etat == AccordNotes; });
}

// A null cell or a cell with no beats counts as 0, so there is no division by zero; for example, 3
// note beats out of 4 give 0.75.
double DensiteCellule(const cMesurePiste* cellule) {
    if (!cellule || cellule->Accords.empty()) return 0;
    const auto pleins = std::count_if(cellule->Accords.begin(), cellule->Accords.end(),
                                      [](const cAccord& a) { return a.Etat == AccordNotes; });
    return static_cast<double>(pleins) / static_cast<double>(cellule->Accords.size());
}

// Only the upper bound is clamped, because the factors used here are positive.
Colour Ombrer(Colour couleur, double facteur) {
    const auto canal = [facteur](int v) { return std::min(255, static_cast<int>(std::nearbyint(v * facteur))); };
    return Rgb(canal(RedOf(couleur)), canal(GreenOf(couleur)), canal(BlueOf(couleur)));
}

double FacteurLigne(int ligne) { return 1.2 - (ligne - 2) / 30.0; }

TrackOverview::TrackOverview(const Canvas& modele)
    : entete_(modele.makeImage(kPas, kHauteurEntete)), grille_(modele.makeImage(kPas, kPas)) {}

// Sizes below 1 become 1; the header keeps its fixed height, so only its width is compared.
bool TrackOverview::Dimensionner(int largeur, int hauteurGrille) {
    largeur = std::max(largeur, 1);
    hauteurGrille = std::max(hauteurGrille, 1);
    if (entete_->width() == largeur && grille_->height() == hauteurGrille && grille_->width() == largeur) return false;
    entete_->resize(largeur, kHauteurEntete);
    grille_->resize(largeur, hauteurGrille);
    return true;
}

// 54 pixels go to the header and the panel's frame; for example, 3 tracks give 114, and 20 tracks
// give 294 unless `sansLimite` is set.
int TrackOverview::HauteurPanneau(int nbPistes, bool sansLimite) {
    return kPas * (sansLimite ? nbPistes : std::min(nbPistes, 12)) + 54;
}

// ---------------------------------------------------------------- scroll bars

void TrackOverview::RegleBarreH(const cPartition& song) {
    const int v = Colonnes();
    // With 50 measures and 10 whole columns the bar runs from 0 to 40, so measures 41..50 fill the
    // last view.
    BarreH.Maximum = std::max(0, song.NbMesures() - v);
    BarreH.GrandPas = std::max(v, 1);
    BarreH.Active = BarreH.Maximum > 0;
    BarreH.Position = std::clamp(BarreH.Position, 0, BarreH.Maximum);
}

void TrackOverview::RegleBarreV(const cPartition& song) {
    const int r = Rangees();
    const int reste = song.NbPistes() - r;
    // The maximum never drops to 0, but when every track fits the bar is inactive and the position
    // is clamped to 0.
    BarreV.Maximum = reste > 0 ? reste : 1;
    BarreV.Active = reste > 0;
    BarreV.GrandPas = std::max(r, 1);
    // When every track fits the first one shows at the top.
    BarreV.Position = std::clamp(BarreV.Position, 0, std::max(reste, 0));
}

bool TrackOverview::SuivreCurseur(const cPartition& song) {
    if (!GarderVisible) return false;
    RegleBarreH(song);
    const int avant = BarreH.Position;
    const int m = song.Curseur.Mesure;
    const int v = Colonnes();
    // Visible whole columns are Position+1 .. Position+v. A cursor left of them becomes the first
    // column, and a cursor right of them becomes the last whole column: with v = 10, Position 0
    // and cursor 11, Position becomes 1 and measures 2..11 show.
    if (BarreH.Position >= m) BarreH.Position = m - 1;
    if (m >= BarreH.Position + v + 1) BarreH.Position = std::min(m - v, BarreH.Maximum);
    BarreH.Position = std::clamp(BarreH.Position, 0, BarreH.Maximum);
    return BarreH.Position != avant;
}

// ---------------------------------------------------------------- header

void TrackOverview::DessinerEntete(const cPartition& song) {
    Canvas& c = *entete_;
    CanvasStateSaver garde(c);
    RegleBarreH(song);
    c.clear(Couleurs.face);
    marqueurs_.clear();
    const int v = Colonnes();
    const int premiere = BarreH.Position + 1;
    // The loop runs to v inclusive so the partly visible column on the right is drawn too; it
    // stops at the first measure past the song's end.
    for (int i = 0; i <= v; ++i) {
        const int m = premiere + i;
        const cMesure* h = song.Mesure(m);
        if (!h) break;
        const int x = kPas * i;
        if (h->Marker) {
            const auto couleur = static_cast<Colour>(h->Marker->Couleur);
            c.setBrush(Brush{Couleurs.face});
            // Clears the marker band from this column to the right edge, which erases any earlier
            // marker name that runs into it.
            c.fillRect({x - 1, 3, c.width(), kBandeMarqueurs + 1});
            c.setPen(Pen{couleur});
            // Four shrinking vertical strokes form a small right-pointing flag before the name.
            for (int k = 0; k < 4; ++k) c.line({x + k, 5 + k}, {x + k, 13 - k});
            c.setFont(PoliceMarqueur(couleur));
            const std::string nom = Cp1252VersUtf8(h->Marker->Nom);
            c.drawText({x + 6, 3}, nom);
            // The hit span runs from the flag to the end of the name, so it can reach into later
            // columns.
            marqueurs_.push_back({x, x + 6 + c.textSize(nom).width, m});
        }
        c.setFont(PoliceNumeros(Couleurs.text));
        const std::string numero = std::to_string(m);
        // Centres the number a little left of the column's middle, below the marker band.
        c.drawText({x + kPas / 2 - 2 - c.textSize(numero).width / 2, 14}, numero);
    }
}

int TrackOverview::MesureMarqueur(const cPartition& song) const {
    const Point p = PosClicEntete;
    if (p.y > kBandeMarqueurs || p.x < 0) return 0;
    // A later marker clears the band over an earlier one's name: the last drawn is the one seen.
    for (auto it = marqueurs_.rbegin(); it != marqueurs_.rend(); ++it)
        if (p.x >= it->gauche && p.x < it->droite) return it->mesure;
    // Outside any marker, the click's column is used: x 45 with Position 3 gives measure 6.
    const int m = p.x / kPas + BarreH.Position + 1;
    return song.Mesure(m) ? m : 0;
}

// ---------------------------------------------------------------- grid

Colour TrackOverview::CouleurCase(const cPartition& song, int mesure, int piste) const {
    const cMesurePiste* cellule = song.Cellule(mesure, piste);
    if (!CelluleRemplie(cellule)) return Couleurs.face;
    const auto couleur = static_cast<Colour>(song.Piste(piste)->Couleur);
    if (!MontrerDensite) return couleur;
    // A filled cell has at least one note beat, so the blend share is always above 0.35 and
    // reaches 1 when every beat holds notes.
    return Melange(Couleurs.face, couleur, 0.35 + 0.65 * DensiteCellule(cellule));
}

void TrackOverview::FondRangee(const cPartition& song, int rang, int x0, int x1) {
    Canvas& c = *grille_;
    const int t = BarreV.Position + rang + 1;
    const int y2 = BasRangee(rang);
    // Row rang covers y 20·rang+2 to 20·rang+21, with its shadow at y2 and its highlight one line
    // below.
    const int y1 = y2 - kPas + kHautRangees;
    // The cursor's track gets the 20-line gradient instead of a flat fill, and the separator lines
    // then overwrite its last two lines.
    if (t == song.Curseur.Piste) {
        for (int j = 0; j < kPas; ++j) {
            c.setPen(Pen{Ombrer(Couleurs.face, FacteurLigne(j))});
            c.line({x0, y1 + j}, {x1, y1 + j});
        }
    } else {
        c.setBrush(Brush{Couleurs.face});
        c.fillRect({x0, y1, x1, y1 + kPas});
    }
    // Rows past the last track get no shadow line, only the highlight.
    if (song.Piste(t)) {
        c.setPen(Pen{Couleurs.shadow});
        c.line({x0, y2}, {x1, y2});
    }
    c.setPen(Pen{Couleurs.highlight});
    c.line({x0, y1 + kPas - 1}, {x1, y1 + kPas - 1});
}

void TrackOverview::Case(const cPartition& song, int rang, int colonne) {
    const int t = BarreV.Position + rang + 1;
    const int m = BarreH.Position + colonne + 1;
    // Cells past the song's last track or measure are skipped, leaving only the row background.
    if (!song.Piste(t) || !song.Mesure(m)) return;
    Canvas& c = *grille_;
    const int y2 = BasRangee(rang);
    const int y1 = y2 - kPas + kHautRangees;
    const int x = kPas * colonne;
    const int x2 = x + kPas;
    const Colour couleur = CouleurCase(song, m, t);
    const bool rangeeCurseur = t == song.Curseur.Piste;
    if (rangeeCurseur) {
        // Only 19 gradient lines are drawn, so the row's highlight line below stays visible.
        for (int j = 0; j < kPas - 1; ++j) {
            c.setPen(Pen{Ombrer(couleur, FacteurLigne(j))});
            c.line({x, y1 + j}, {x2 - 2, y1 + j});
        }
    } else {
        c.setBrush(Brush{couleur});
        c.fillRect({x, y1, x2 - 2, y2});
    }
    if (rangeeCurseur && m == song.Curseur.Mesure) {
        // The cursor cell gets a sunken 10-pixel black square: a shadow edge on its top left and a
        // highlight edge on its bottom right.
        const Point ombre[] = {{x2 - 17, y2 - 5}, {x2 - 17, y2 - 15}, {x2 - 6, y2 - 15}};
        const Point lumiere[] = {{x2 - 16, y2 - 4}, {x2 - 6, y2 - 4}, {x2 - 6, y2 - 15}};
        c.setPen(Pen{Couleurs.shadow});
        c.polyline(ombre);
        c.setPen(Pen{Couleurs.highlight});
        c.polyline(lumiere);
        c.setBrush(Brush{Rgb(0, 0, 0)});
        c.fillRect({x2 - 16, y2 - 14, x2 - 6, y2 - 4});
    }
    // Selected cells get a dotted frame over their fill.
    if (Selection.Valide() && m >= Selection.premiereMesure && m <= Selection.derniereMesure &&
        t >= Selection.premierePiste && t <= Selection.dernierePiste) {
        c.setPen(Pen{Couleurs.text, 1, PenStyle::Dot});
        c.setBrush(Brush{0, BrushStyle::None});
        c.rectangle({x, y1, x2 - 2, y2});
    }
    c.setPen(Pen{Couleurs.shadow});
    // The two right-hand pixel columns left by the fill become the cell's separator: shadow, then
    // highlight.
    c.line({x2 - 2, y2 - 18}, {x2 - 2, y2 - 1});
    c.setPen(Pen{Couleurs.highlight});
    c.line({x2 - 1, y2 - 18}, {x2 - 1, y2 - 1});
}

ZoneRedessinee TrackOverview::DessinerGrille(const cPartition& song, int piste, bool suivre) {
    Canvas& c = *grille_;
    CanvasStateSaver garde(c);
    RegleBarreH(song);
    RegleBarreV(song);
    ZoneRedessinee zone;
    // The scroll bars are set first so that following the cursor starts from clamped positions.
    zone.entete = suivre && SuivreCurseur(song);
    // A scrolled view changes every row.
    if (zone.entete) piste = 0;
    const int r = Rangees();
    const int v = Colonnes();
    const int largeur = c.width();
    // The two lines at the top edge are the reason rows start kHautRangees pixels down.
    if (piste == 0) {
        c.clear(Couleurs.face);
        c.setPen(Pen{Couleurs.shadow});
        c.line({0, 0}, {largeur, 0});
        c.setPen(Pen{Couleurs.highlight});
        c.line({0, 1}, {largeur, 1});
    }
    // Row r is included so the partial row at the bottom is drawn; with piste ≠ 0 only that
    // track's row is redrawn, and the zone stays empty if the row is out of view.
    for (int i = 0; i <= r; ++i) {
        const int t = BarreV.Position + i + 1;
        if (piste != 0 && t != piste) continue;
        FondRangee(song, i, 0, largeur);
        for (int j = 0; j <= v; ++j) Case(song, i, j);
        // The zone spans 20·i+1 to 20·i+22, which covers the highlight line below the row.
        if (piste != 0) zone.grille = {0, BasRangee(i) - kPas + 1, largeur, BasRangee(i) + 2};
    }
    if (piste == 0) zone.grille = {0, 0, largeur, c.height()};
    return zone;
}

Rect TrackOverview::RectCellule(int mesure, int piste) const {
    const int rang = piste - BarreV.Position - 1;
    const int colonne = mesure - BarreH.Position - 1;
    // The partial last row and column still count as in sight, to match DessinerGrille.
    if (rang < 0 || rang > Rangees() || colonne < 0 || colonne > Colonnes()) return {};
    const int y2 = BasRangee(rang);
    // For example, measure 7 of track 3 with positions 4 and 0 gives colonne 2, rang 2 and the
    // rectangle {40, 42, 60, 62}.
    return {kPas * colonne, y2 - kPas + kHautRangees, kPas * (colonne + 1), y2 + 2};
}

Rect TrackOverview::DessinerCellule(const cPartition& song, int mesure, int piste) {
    const Rect r = RectCellule(mesure, piste);
    if (r.empty()) return r;
    CanvasStateSaver garde(*grille_);
    const int rang = piste - BarreV.Position - 1;
    // Only the cell's own stretch of the row background is repainted before the cell.
    FondRangee(song, rang, r.left, r.right);
    Case(song, rang, mesure - BarreH.Position - 1);
    return r;
}

// ---------------------------------------------------------------- clicks

RefCellule TrackOverview::CelluleEn(const cPartition& song, int x, int y) const {
    // Rows are counted from where they are drawn, below the grid's top edge.
    if (x < 0 || y < kHautRangees) return {};
    // For example, y 45 with a vertical position of 1 gives 43 / 20 = 2, so track 4.
    const int piste = BarreV.Position + (y - kHautRangees) / kPas + 1;
    const int mesure = BarreH.Position + x / kPas + 1;
    if (!song.Piste(piste) || !song.Mesure(mesure)) return {};
    return {mesure, piste};
}

TrackOverview::Plage TrackOverview::PlageEntre(const cPartition& song, Point a, Point b) const {
    const RefCellule da = CelluleEn(song, a.x, a.y);
    const RefCellule db = CelluleEn(song, b.x, b.y);
    // The default Plage has premiereMesure 0, so Valide() is false for it.
    if (!da.Existe() || !db.Existe()) return {};
    return {std::min(da.Mesure, db.Mesure), std::max(da.Mesure, db.Mesure), std::min(da.Piste, db.Piste),
            std::max(da.Piste, db.Piste)};
}

}  // namespace tablo

// The marks of the playing effects and the annotations of a beat, drawn by the beat routine of
// the tablature: texts and waves above the tablature, bend and tremolo-bar figures with their
// amounts, hammer-on and pull-off arcs, slides, grace notes, strokes, chord names and diagrams,
// and under the rhythm the lyrics, pick strokes and fingering.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "display/ChordDiagram.h"
#include "display/MeasuringCanvas.h"
#include "display/Tablature.h"
#include "model/Text.h"

namespace tablo {

namespace {

// The small font of effect texts and fingering; its colour is 0, so every caller copies it and
// sets the colour before use.
const Font PetitePolice{"Small Fonts", 6, false, false, 0};

// Takes the colour before the bold and italic flags, which default to off, so a call names only
// what differs from a plain font.
Font Police(const char* nom, int taille, Colour couleur, bool gras = false, bool italique = false) {
    return Font{nom, taille, gras, italique, couleur};
}

// Centres on x with the width measured in the canvas's current font, so the font must be set
// before the call; haut goes to drawText unchanged.
void TexteCentre(Canvas& canvas, const std::string& texte, int x, int haut) {
    canvas.drawText({x - canvas.textSize(texte).width / 2, haut}, texte);
}

// A run of pixels of a figure, from (x1, y1) to (x2, y2) inclusive, straight across or down.
struct Trait {
    // Offsets from the anchor (a, b) that Points adds; the two ends may come in either order,
    // since Points takes their minimum and maximum.
    int x1, y1, x2, y2;
};

// Each run is one fill: a figure of single pixels costs a fill per run, not per pixel.
void Points(Canvas& canvas, std::span<const Trait> traits, int a, int b, Colour couleur) {
    // The brush set below is undone when the saver goes out of scope, so the caller's brush
    // survives.
    CanvasStateSaver garde(canvas);
    canvas.setBrush({couleur, BrushStyle::Solid});
    for (const Trait& t : traits) {
        if (t.x1 == t.x2 && t.y1 == t.y2) {
            canvas.setPixel(a + t.x1, b + t.y1, couleur);
            continue;
        }
        // The right and bottom edges are passed one past the last pixel, which keeps a run
        // inclusive: {0, 9, 1, 9} at anchor (10, 20) fills {10, 29, 12, 30}, the two pixels (10,
        // 29) and (11, 29).
        canvas.fillRect({a + std::min(t.x1, t.x2), b + std::min(t.y1, t.y2), a + std::max(t.x1, t.x2) + 1,
                         b + std::max(t.y1, t.y2) + 1});
    }
}

// Lets a figure be written inline as a brace list; the span only views the list's array for the
// duration of the call.
void Points(Canvas& canvas, std::initializer_list<Trait> traits, int a, int b, Colour couleur) {
    Points(canvas, std::span<const Trait>(traits.begin(), traits.size()), a, b, couleur);
}

// The dashed rise of a pre-bend.
constexpr std::array<Trait, 3> MonteePointillee{{{0, 11, 0, 10}, {0, 8, 0, 7}, {0, 5, 0, 4}}};

// A wave of `periodes` periods of `periode` pixels from x, between the heights haut and bas. Each
// run of columns at one height is one fill, and a step of more than a pixel is joined in its column.
void Vague(Canvas& canvas, int x, int periode, int haut, int bas, int periodes, Colour couleur) {
    // The wave starts at the middle height and rises first (smaller y), since the sine is
    // subtracted. With haut 10, bas 14 and periode 6: milieu 12, amplitude 2; column x + 1 gives
    // 12 - 1.73, rounded to 10; x + 3 gives 12; x + 4 gives 13.73, rounded to 14.
    const double milieu = (haut + bas) / 2.0;
    const double amplitude = (bas - haut) / 2.0;
    const auto hauteur = [&](int col) { return Arrondi(milieu - amplitude * std::sin(2 * M_PI * (col - x) / periode)); };
    CanvasStateSaver garde(canvas);
    canvas.setBrush({couleur, BrushStyle::Solid});
    // The last column is fin itself, drawn by the closing fill after the loop.
    const int fin = x + periode * periodes;
    int debut = x;
    int y = hauteur(x);
    for (int col = x + 1; col <= fin; ++col) {
        const int h = hauteur(col);
        // Columns at the same height extend the current run; nothing is drawn until the height
        // changes.
        if (h == y) continue;
        // Closes the run from debut up to the column before col, one pixel high at the old height.
        canvas.fillRect({debut, y, col, y + 1});
        // On a jump of more than one pixel, the rows strictly between the two heights are filled
        // in column col so that the wave stays connected.
        if (std::abs(h - y) > 1) canvas.fillRect({col, std::min(h, y) + 1, col + 1, std::max(h, y)});
        debut = col;
        y = h;
    }
    // The final run is drawn through fin inclusive, whether or not its height changed at the end.
    canvas.fillRect({debut, y, fin + 1, y + 1});
}

// Periods of a vibrato wave from the gap to the next beat: r + 1 with r = Trunc(gap / periode) - 2.
int PeriodesVibrato(int ecart, int periode, int sansSuivant) {
    // A gap of 0 or less is what Ecart returns for the last beat, which then gets sansSuivant + 1
    // periods. Otherwise, with a gap of 50 and periode 9: t = 5, r = 3, so 4 periods; any t below
    // 3 gives r = 1 and so 2 periods.
    if (ecart <= 0) return sansSuivant + 1;
    const int t = ecart / periode;
    const int r = t < 3 ? 1 : t - 2;
    return r + 1;
}

// A null note, a tied note or any other kind is not struck; arcs and slides skip such notes when
// looking for their target.
bool Jouee(const cNote* n) { return n && (n->Genre == NoteNormale || n->Genre == NoteMorte); }

// The fret a slide starts from or arrives at: a dead note counts as 0.
int FretteDeGlissement(const cPartition& song, const PositionNote& pos, const cNote& n) {
    // A tied note takes the fret of the note just before it when that note is a normal one, and 0
    // otherwise; only one step back is looked at.
    if (n.Genre == NoteMorte) return 0;
    if (n.Genre == NoteLiee) {
        const auto avant = NotePrecedente(song, pos);
        const cNote* tenue = avant ? NoteA(song, *avant) : nullptr;
        return tenue && tenue->Genre == NoteNormale ? tenue->Frette : 0;
    }
    return n.Frette;
}

// Any other code gives an empty string, and the caller then keeps whatever text it had already
// chosen.
std::string TexteHarmonique(int genre) {
    switch (genre) {
    case 1: return "N.H.";
    case 3: return "T.H.";
    case 4: return "P.H.";
    case 5: return "S.H.";
    case 15: return "A.H.5";
    case 17: return "A.H.7";
    case 22: return "A.H.12";
    default: return "";
    }
}

// A chord record with nothing to draw: a user chord with no fretted string.
bool DiagrammeVide(const cDiagramme& d, int nbCordes) {
    // A chord whose root byte is not the user root is never treated as empty; a string counts as
    // fretted when Frette returns 0 or more.
    if (d.Octet(cDiagramme::ORacine) != cDiagramme::RacineUtilisateur) return false;
    for (int corde = 1; corde <= nbCordes; ++corde)
        if (d.Frette(corde) >= 0) return false;
    return true;
}

// Indexed by a note's right-hand finger; the drawing skips values outside 0 to 4.
constexpr std::array<const char*, 5> DoigtsMainDroite{"T", "I", "M", "A", "O"};

}  // namespace

TexteQuantite QuantiteBend(int valeur) {
    // The value is in hundredths of a step and its sign is dropped. 150 gives "1" and "½", -75
    // gives no whole part and "¾", and 130 gives "1" alone, since only remainders of 25, 50 and 75
    // have a fraction sign.
    const int v = std::abs(valeur);
    TexteQuantite t;
    if (v / 100 != 0) t.Entier = std::to_string(v / 100);
    switch (v % 100) {
    case 25: t.Fraction = "\u00BC"; break;
    case 50: t.Fraction = "\u00BD"; break;
    case 75: t.Fraction = "\u00BE"; break;
    default: break;
    }
    return t;
}

namespace {

// The amount beside a bend or tremolo-bar figure, anchored at (a, b), lifted by c, shifted left by d.
void DessinerQuantite(Canvas& canvas, int valeur, int a, int b, int c, int d, Colour couleur) {
    const TexteQuantite q = QuantiteBend(valeur);
    // Only a whole step with no shift left prints "Full": bends pass d = 0, and the tremolo bar
    // passes 6, so it always prints the number instead.
    if (q.Entier == "1" && q.Fraction.empty() && d == 0) {
        canvas.setFont(Police("Small Fonts", 6, couleur));
        canvas.drawText({a, b - 9}, "Full");
        return;
    }
    const bool fraction = !q.Fraction.empty();
    if (!q.Entier.empty()) {
        canvas.setFont(Police("Small Fonts", 7, couleur));
        // A whole number on its own moves 3 pixels right; with a fraction after it, it stays at a
        // - d to leave room.
        canvas.drawText({fraction ? a - d : a - d + 3, b - c - 10}, q.Entier);
    }
    if (fraction) {
        canvas.setFont(Police("MS Sans Serif", 6, couleur));
        // The fraction sits one pixel higher than the whole part, in another font, and 2 pixels
        // further right when it follows one.
        canvas.drawText({q.Entier.empty() ? a - d + 3 : a - d + 5, b - c - 11}, q.Fraction);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Looking around a beat

int cDessinTablature::Ecart(const CelluleDessinee& c, int accord) const {
    // The last beat has no neighbour and gets 0, which the wave routines read as "no next beat".
    if (accord >= c.Disposition->NbAccords()) return 0;
    return c.X(accord + 1) - c.X(accord);
}

// Finds the next note on the same string: first in this cell after the beat, then on the next
// measure's first matching beat. The code treats Mesure 0 as nothing found, and callers fall back
// to a fixed length when Visible is false.
CibleMarque cDessinTablature::Cible(const CelluleDessinee& c, int accord, int corde, bool jouee) const {
    const auto chercher = [&](int mesure, int depuis, const cMesurePiste& cell) -> CibleMarque {
        // With jouee false, the first beat looked at always matches, even when its note on this
        // string is null.
        for (int a = depuis; a <= cell.NbAccords(); ++a) {
            const cNote* n = cell.Accord(a)->Note(corde);
            if (jouee && !Jouee(n)) continue;
            return {mesure, a, n, false, 0};
        }
        return {};
    };
    CibleMarque r = chercher(c.Mesure, accord + 1, *c.Cellule);
    // A target in the same cell is always reachable, and its x comes from this cell's own
    // positions.
    if (r.Mesure > 0) {
        r.Visible = true;
        r.X = c.X(r.Accord);
        return r;
    }
    // A slide or an arc on the last note of a measure goes to the next measure's first note.
    const int suivante = c.Mesure + 1;
    // The song's last measure has nothing after it, so the mark gets no target.
    if (suivante > song_->NbMesures()) return {};
    const cMesurePiste* cell = song_->Cellule(suivante, c.Piste);
    if (!cell || cell->NbAccords() == 0) return {};
    r = chercher(suivante, 1, *cell);
    // With jouee false the target is simply the next measure's first beat, whatever its note is.
    if (jouee && r.Mesure == 0) return {};
    if (!jouee) r = {suivante, 1, cell->Accord(1)->Note(corde), false, 0};
    // On the next system it cannot be reached; the mark then ends as if it had no target.
    r.Visible = suivante <= layout_->NbMesures() &&
                (!layout_->ScrollingVertical || layout_->Mesure(suivante).Ligne == layout_->Mesure(c.Mesure).Ligne);
    // The same scroll offset as this cell is passed, so the target's x is comparable with c.X.
    if (r.Visible) r.X = PosEcran(suivante, c.Piste, r.Accord, c.Decalage);
    return r;
}

int cDessinTablature::LargeurNote(Canvas& canvas, const cNote* n) const {
    // Measures with the same boldness rule as the note text is drawn with, so marks line up with
    // the visible digits; a null note is measured as two spaces, which keeps a gap before an empty
    // target.
    CanvasStateSaver garde(canvas);
    Font police = PoliceCanvas(Param().FontNotes);
    police.bold = !(n && (n->Sugeree || n->Genre == NoteLiee));
    canvas.setFont(police);
    return canvas.textSize(n ? TexteNote(*n) : "  ").width;
}

int cDessinTablature::LignesParoles(const CelluleDessinee& c) const {
    int lignes = 0;
    for (const cAccord& b : c.Cellule->Accords)
        for (int k = lignes + 1; k <= NbLignesParoles; ++k)
            if (!b.Paroles[k].empty()) lignes = k;
    return lignes;
}

// ---------------------------------------------------------------------------------------------
// Marks of one note

void cDessinTablature::DessinerEffetsNote(Canvas& canvas, const CelluleDessinee& c, int accord, int corde,
                                          const cNote& n, int y, Size t, Colour couleur) const {
    // couleur is the colour of the note's own text, used for the trill fret in parentheses; the
    // layout pass passes 0 since it only measures.
    CanvasStateSaver garde(canvas);
    const cEffets_Note& e = *n.Effets;
    const TParamEcran& p = Param();
    const int x = c.X(accord);
    const int y1 = c.Metriques.YPremiereCorde;
    const Colour eff = CouleurCellule(c, p.ColEff);
    if (e.TrillFrette >= 0) {
        Font police = PoliceCanvas(p.FontNotes);
        police.bold = false;
        police.colour = couleur;
        canvas.setFont(police);
        canvas.drawText({x + t.width / 2, y - t.height / 2 + 1}, "(" + std::to_string(e.TrillFrette) + ")");
    }
    if (e.Harmonic != 0) {
        const char signe = e.Harmonic == 1 ? 'V' : 'U';
        canvas.drawSymbol(signe, x - t.width / 2 - 8, y + 1, 19, couleur);
    }
    if (e.TrillFrette >= 0) {
        canvas.setFont(Police("Arial", 8, eff, true, true));
        TexteCentre(canvas, "tr", x, y1 - 19);
        // The trill's wave grows with the gap to the next beat: a gap of 60 gives g = 10 and 8
        // periods of 6 pixels; the last beat, with a gap of 0, gets 2.
        const int g = Ecart(c, accord) / 6;
        Vague(canvas, x + 5, 6, y1 - 14, y1 - 12, (g < 4 ? 1 : g - 3) + 1, eff);
    }
    // Bends, arcs and slides depend on the setting that shows effects; trills, harmonics, grace
    // notes and staccato are drawn whatever it says.
    if (p.AffEff) {
        if (e.Bend && e.Bend->Genre >= GenreBendMin && e.Bend->Genre <= GenreBendMax)
            DessinerBend(canvas, c, *e.Bend, x, y, t);
        if (e.HOPO) DessinerHOPO(canvas, c, accord, corde, n, y, t, true);
        if (e.Slide != 0) DessinerSlide(canvas, c, accord, corde, n, y, t);
    }
    if (e.Appogiature) DessinerAppogiature(canvas, c, *e.Appogiature, x, y, t);
    if (e.Staccato) {
        const int cx = x - 1;
        // Two pixels above the place the fret text's cell suggests, clear of the digits' tops.
        const int cy = y - Arrondi(t.height / 2.0) - 1;
        // The anchor is (0, 0), so these runs are absolute coordinates: a plus sign three pixels
        // across centred on (cx, cy).
        Points(canvas, {{cx - 1, cy, cx + 1, cy}, {cx, cy - 1, cx, cy + 1}}, 0, 0, eff);
    }
}

void cDessinTablature::DessinerBend(Canvas& canvas, const CelluleDessinee& c, const cEffet_Bend& bend, int x, int y,
                                    Size t) const {
    const Colour eff = CouleurCellule(c, Param().ColEff);
    const int a = x + t.width / 2 + 1;
    const int b = y - 11;
    switch (bend.Genre) {
    case 1:
        Points(canvas, {{0, 9, 1, 9}, {2, 8, 3, 8}, {4, 7, 4, 7}, {5, 6, 5, 5}, {6, 4, 6, 0},
                        {4, 2, 4, 2}, {5, 1, 5, 1}, {7, 1, 7, 1}, {8, 2, 8, 2}}, a, b, eff);
        break;
    case 2:
        Points(canvas, {{0, 9, 1, 9}, {2, 8, 2, 7}, {3, 6, 3, 0}, {4, 0, 5, 0}, {6, 1, 6, 2}, {7, 3, 7, 10},
                        {5, 8, 5, 8}, {6, 9, 6, 9}, {8, 9, 8, 9}, {9, 8, 9, 8}}, a, b, eff);
        break;
    case 3:
        Points(canvas, {{0, 9, 1, 9}, {2, 8, 2, 7}, {3, 6, 3, 0}, {4, 0, 4, 0}, {5, 1, 5, 2}, {6, 3, 6, 9},
                        {7, 9, 8, 9}, {9, 8, 9, 7}, {10, 6, 10, 0},
                        {8, 2, 8, 2}, {9, 1, 9, 1}, {11, 1, 11, 1}, {12, 2, 12, 2}}, a, b, eff);
        break;
    case 4:
        Points(canvas, MonteePointillee, a, b, eff);
        Points(canvas, {{0, 2, 12, 2}, {10, 0, 10, 0}, {11, 1, 11, 1}, {11, 3, 11, 3}, {10, 4, 10, 4}}, a, b, eff);
        break;
    case 5:
        Points(canvas, MonteePointillee, a, b, eff);
        Points(canvas, {{0, 2, 6, 2}, {7, 3, 8, 3}, {9, 4, 9, 5}, {10, 6, 10, 11},
                        {8, 9, 8, 9}, {9, 10, 9, 10}, {12, 9, 12, 9}, {11, 10, 11, 10}}, a, b, eff);
        break;
    default:
        return;
    }
    // Type 1's figure begins further left than its top, so its amount stands one pixel further
    // right than the others'.
    DessinerQuantite(canvas, bend.Valeur, bend.Genre == 1 ? a : a - 1, b, 0, 0, eff);
}

void cDessinTablature::DessinerHOPO(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, const cNote& n,
                                    int y, Size t, bool avecTexte) const {
    const Colour eff = CouleurCellule(c, Param().ColEff);
    // The arc runs from inside the note's right half to just inside the target's text, or 20
    // pixels past x when the target cannot be reached.
    const int x = c.X(accord);
    const CibleMarque cible = Cible(c, accord, corde, true);
    const int debut = x + t.width / 2 - 3;
    const int fin = cible.Visible ? cible.X - LargeurNote(canvas, cible.Note) / 2 + 1 : x + 20;
    // The minimum of 1 avoids a division by zero for an arc narrower than two columns.
    const int demi = std::max(1, (fin - debut) / 2);
    const double milieu = (debut + fin - 1) / 2.0;
    // Columns at one height are filled as one run; the middle (8 above the string) is doubled.
    canvas.setBrush({eff, BrushStyle::Solid});
    // Heights follow the distance from the middle as a percentage of the half-width. With debut
    // 100 and fin 120: demi 10 and milieu 109.5; column 100 is at 95% and 5 above the string,
    // column 104 at 55% and 7 above, column 109 at 5% and 8 above.
    const auto hauteur = [&](int col) {
        const double q = std::abs(col - milieu) / demi * 100;
        return q >= 90 ? 5 : q >= 70 ? 6 : q >= 40 ? 7 : 8;
    };
    for (int col = debut; col < fin;) {
        const int dy = hauteur(col);
        int bout = col + 1;
        while (bout < fin && hauteur(bout) == dy) ++bout;
        canvas.fillRect({col, y - dy, bout, dy == 8 ? y - 6 : y - dy + 1});
        col = bout;
    }
    // Only both notes normal, with the text asked for, get a label; a slide's own arc passes false
    // and stays unlabelled.
    if (!avecTexte || !cible.Note || n.Genre != NoteNormale || cible.Note->Genre != NoteNormale) return;
    if (cible.Note->Frette == n.Frette) return;
    // A higher fret on the target is a hammer-on, a lower one a pull-off; the same fret gets no
    // text at all.
    const std::string texte = cible.Note->Frette > n.Frette ? "H.O." : "P.O.";
    Font police = PetitePolice;
    police.colour = eff;
    canvas.setFont(police);
    const Size s = canvas.textSize(texte);
    // Centred on the arc's middle with its bottom 3 pixels above the arc's top row, which is 8
    // above the string.
    canvas.drawText({Arrondi(milieu) - s.width / 2, y - 8 - 3 - s.height}, texte);
}

void cDessinTablature::DessinerSlide(Canvas& canvas, const CelluleDessinee& c, int accord, int corde, const cNote& n,
                                     int y, Size t) const {
    const Colour eff = CouleurCellule(c, Param().ColEff);
    canvas.setPen({eff, 1, PenStyle::Solid});
    const int x = c.X(accord);
    const int genre = n.Effets->Slide;
    // Slides into the note: a short line ending 17 pixels left of x, sloping one way for -1 and
    // the other for -2; no target is looked for.
    if (genre == -1 || genre == -2) {
        const int sens = genre == -1 ? 1 : -1;
        canvas.line({x - t.width / 2 - 3, y - 2 * sens}, {x - 17, y + 2 * sens});
        return;
    }
    // Slides out of the note (3 and 4) only use the next beat for their length, so any note there
    // will do; other slides need a struck target.
    const bool sortie = genre == 3 || genre == 4;
    const CibleMarque cible = Cible(c, accord, corde, !sortie);
    const int debut = x + t.width / 2 + 1;
    int fin = sortie ? x + 15 : x + 17;
    // The line stops 2 pixels before the target's text, and a slide out stops 2 more.
    if (cible.Visible) fin = cible.X - LargeurNote(canvas, cible.Note) / 2 - 2 - (sortie ? 2 : 0);
    if (sortie) {
        const int sens = genre == 3 ? 1 : -1;
        canvas.line({debut, y - 2 * sens}, {fin, y + 2 * sens});
        return;
    }
    // Type 2 also gets an arc, drawn without its hammer-on or pull-off text.
    if (genre == 2) DessinerHOPO(canvas, c, accord, corde, n, y, t, false);
    if (!Jouee(cible.Note)) {
        canvas.line({debut, y - 3}, {fin, y - 3});
        return;
    }
    const int propre = FretteDeGlissement(*song_, {c.Mesure, c.Piste, accord, corde}, n);
    const int visee = FretteDeGlissement(*song_, {cible.Mesure, c.Piste, cible.Accord, corde}, *cible.Note);
    // From fret 5 to fret 7 the slope is rising, so the line goes from y + 2 at the left to y - 2
    // at the right; a tied note uses the fret of the note before it.
    const int sens = visee >= propre ? 1 : -1;
    canvas.line({debut, y + 2 * sens}, {fin, y - 2 * sens});
}

void cDessinTablature::DessinerAppogiature(Canvas& canvas, const CelluleDessinee& c, const cEffet_Appogiature& g,
                                           int x, int y, Size t) const {
    // A fret of -1 is shown as "x"; a Dynamic of 4 or less puts the text in parentheses.
    std::string texte = g.Frette == -1 ? "x" : std::to_string(g.Frette);
    if (g.Dynamic <= 4) texte = "(" + texte + ")";
    Font police = PetitePolice;
    police.colour = CouleurCellule(c, Param().FontNotes.Col);
    canvas.setFont(police);
    const int w = canvas.textSize(texte).width;
    // The text ends 3 pixels left of the note's text, moved a further g.Duree pixels left.
    const int gauche = x - t.width / 2 - w - g.Duree - 3;
    // A line in the background colour over the string at y clears the string behind the grace
    // note's text.
    canvas.setPen({CouleurReglage(Param().ColBackG), 1, PenStyle::Solid});
    canvas.line({gauche - 1, y}, {gauche + w + 1, y});
    canvas.drawText({gauche, y - 5}, texte);
}

// ---------------------------------------------------------------------------------------------
// Under the rhythm

int cDessinTablature::DessinerSousRythme(Canvas& canvas, const CelluleDessinee& c, int accord) const {
    // Stacks, from YRythme2 down, the lyrics, the pick stroke, the left-hand fingers and the
    // right-hand fingers, and returns the y under the last one; the layout pass measures what this
    // draws to find the cell's bottom.
    CanvasStateSaver garde(canvas);
    const TParamEcran& p = Param();
    const cAccord& b = *c.Cellule->Accord(accord);
    const int x = c.X(accord);
    const Colour couleur = CouleurCellule(c, p.ColRythm);
    int y = c.Metriques.YRythme2;

    Font paroles = PoliceCanvas(p.FontLyrics);
    paroles.colour = CouleurCellule(c, p.FontLyrics.Col);
    canvas.setFont(paroles);
    // Lyric lines are one pixel closer than the height of "A" in the lyrics font.
    const int pas = canvas.textSize("A").height - 1;
    const int lignes = LignesParoles(c);
    bool syllabe = false;
    // Lines this beat leaves empty still move y down, so each line stands at the same height on
    // every beat of the cell.
    for (int k = 1; k <= lignes; ++k) {
        std::string s = b.Paroles[k];
        if (!s.empty()) {
            // A '+' in a syllable is shown as a space; the text is stored in Windows-1252 and
            // converted before drawing.
            std::replace(s.begin(), s.end(), '+', ' ');
            canvas.drawText({x - 4, y + 2}, Cp1252VersUtf8(s));
            syllabe = true;
        }
        y += pas;
    }
    // The 5-pixel gap after the lyrics is added only on a beat that shows a syllable.
    if (syllabe) y += 5;

    canvas.setPen({couleur, 1, PenStyle::Solid});
    const int coup = b.Effets ? b.Effets->PickStroke : 0;
    // Stroke types 1 and 2 are the same three-point shape, mirrored top to bottom; any other value
    // draws nothing and takes no room.
    if (coup == 1 || coup == 2) {
        const std::array<Point, 3> haut{{{x - 5, y + 1}, {x - 1, y + 5}, {x + 4, y}}};
        const std::array<Point, 3> bas{{{x - 5, y + 4}, {x - 1, y}, {x + 4, y + 5}}};
        canvas.polyline(coup == 1 ? haut : bas);
        y += 8;
    }
    Font doigts = PetitePolice;
    doigts.colour = couleur;
    canvas.setFont(doigts);
    canvas.setBrush({0, BrushStyle::None});
    // One circled finger per string that has one, 12 pixels apart; finger 0 is shown as "T".
    for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
        const cNote* n = b.Note(corde);
        if (!n || n->Genre == NoteAbsente || n->DoigteMG < 0) continue;
        canvas.ellipse({x - 6, y, x + 5, y + 11});
        TexteCentre(canvas, n->DoigteMG == 0 ? "T" : std::to_string(n->DoigteMG), x - 1, y + 1);
        y += 12;
    }
    // Right-hand fingers follow the left-hand ones, 8 pixels apart, uncircled.
    for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
        const cNote* n = b.Note(corde);
        // A finger read from a file may lie outside the table; it is not shown.
        if (!n || n->Genre == NoteAbsente || n->DoigteMD < 0 || n->DoigteMD >= static_cast<int>(DoigtsMainDroite.size()))
            continue;
        TexteCentre(canvas, DoigtsMainDroite[static_cast<size_t>(n->DoigteMD)], x - 1, y);
        y += 8;
    }
    return y;
}

// ---------------------------------------------------------------------------------------------
// Above the tablature: chord, beat effects, effect texts

void cDessinTablature::DessinerTexteAccord(Canvas& canvas, const CelluleDessinee& c, int accord) const {
    const cAccord& b = *c.Cellule->Accord(accord);
    const TParamEcran& p = Param();
    if (!b.Texte || !p.AffTxt) return;
    CanvasStateSaver garde(canvas);
    canvas.setFont(PoliceCanvas(p.FontTxt));
    const std::string texte = Cp1252VersUtf8(b.Texte->Texte);
    // Without a diagram on the beat, the text's top is EspTexte + 6 pixels above the first string.
    int haut = c.Metriques.YPremiereCorde - p.EspTexte - 6;
    // A chord diagram drawn on the same beat would cover the text: it goes above the diagram,
    // marks over the strings included.
    if (b.Diagramme && p.AffDiag && !DiagrammeVide(*b.Diagramme, c.PisteModele->NbCordes)) {
        // The diagram is drawn onto a measuring canvas only to learn its extent; nothing of it
        // reaches the real canvas here.
        MeasuringCanvas diagramme(canvas);
        DessinerDiagrammeAccord(diagramme, c, accord);
        if (!diagramme.Vide()) haut = std::min(haut, diagramme.Boite().top - canvas.textSize(texte).height - 1);
    }
    canvas.drawText({c.X(accord) - 3, haut}, texte);
}

// The style is clamped to 1..3, and style 3 stands 2 pixels higher. With the first string at 40,
// EspDiagAc 10 and style 1, the top is 40 - 10 - 27 = 3.
int cDessinTablature::HautDiagramme(const CelluleDessinee& c) const {
    const TParamEcran& p = Param();
    return c.Metriques.YPremiereCorde - p.EspDiagAc - (std::clamp(p.TypeDiag, 1, 3) == 3 ? 29 : 27);
}

void cDessinTablature::DessinerDiagrammeAccord(Canvas& canvas, const CelluleDessinee& c, int accord) const {
    const cAccord& b = *c.Cellule->Accord(accord);
    if (!b.Diagramme) return;
    CanvasStateSaver garde(canvas);
    const TParamEcran& p = Param();
    const cDiagramme& d = *b.Diagramme;
    const int x = c.X(accord);
    const int y1 = c.Metriques.YPremiereCorde;
    const bool vide = DiagrammeVide(d, c.PisteModele->NbCordes);
    // The name is drawn as plain text only when diagrams are hidden or the diagram is empty;
    // otherwise it goes to the diagram through its options.
    if (p.AffChordsName && (!p.AffDiag || vide)) {
        Font police = PoliceCanvas(p.FontAcc);
        police.colour = CouleurCellule(c, p.FontAcc.Col);
        canvas.setFont(police);
        canvas.drawText({x - 3, y1 - p.EspNomAc - 7}, Cp1252VersUtf8(d.Nom()));
    }
    if (!p.AffDiag || vide) return;
    OptionsDiagramme o;
    o.Style = std::clamp(p.TypeDiag, 1, 3);
    o.NbCordes = c.PisteModele->NbCordes;
    o.Couleur = CouleurCellule(c, p.ColDiag);
    o.Nom = p.AffChordsName;
    o.AffChordsName = p.AffChordsName;
    // Each style's grid has its own width, hence a different left edge around the beat's x.
    const int gauche = o.Style == 1 ? x - 17 : o.Style == 2 ? x - 15 : x - 13;
    DessinerDiagramme(d, canvas, gauche, HautDiagramme(c), o);
}

void cDessinTablature::DessinerEffetsAccord(Canvas& canvas, const CelluleDessinee& c, int accord) const {
    // Beat-level effects need the setting that shows effects and the beat's effect record; the
    // palm-mute, tremolo and vibrato flags are read from the notes, and the effect text is drawn
    // in every case.
    CanvasStateSaver garde(canvas);
    const TParamEcran& p = Param();
    const cAccord& b = *c.Cellule->Accord(accord);
    const int x = c.X(accord);
    const int y1 = c.Metriques.YPremiereCorde;
    const Colour eff = CouleurCellule(c, p.ColEff);
    Font petite = PetitePolice;
    petite.colour = eff;
    if (p.AffEff && b.Effets) {
        const cEffets_Accord& e = *b.Effets;
        if (e.WideVibrato) Vague(canvas, x, 9, y1 - 12, y1 - 8, PeriodesVibrato(Ecart(c, accord), 9, 1), eff);
        if (e.TapSlapPop >= 1 && e.TapSlapPop <= 3) {
            canvas.setFont(petite);
            // Values 1, 2 and 3 pick the letters T, S and P in turn.
            canvas.drawText({x - 3, y1 - 15}, std::string(1, "TSP"[e.TapSlapPop - 1]));
        }
        if (e.TremoloBar) DessinerTremoloBar(canvas, *e.TremoloBar, x, y1, eff);
        DessinerCoups(canvas, c, e, x);
    }
    bool pm = false;
    bool vibrato = false;
    int tremolo = 0;
    // Palm mute and vibrato show when any non-absent note with effects has them; the tremolo count
    // is the largest among normal notes only.
    for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
        const cNote* n = b.Note(corde);
        if (!n || n->Genre == NoteAbsente || !n->Effets) continue;
        pm = pm || n->Effets->PM;
        vibrato = vibrato || n->Effets->Vibrato;
        if (n->Genre == NoteNormale) tremolo = std::max<int>(tremolo, n->Effets->TremoloP);
    }
    if (p.AffEff && pm) {
        canvas.setFont(petite);
        TexteCentre(canvas, "P.M.", x, y1 - 15);
    }
    if (p.AffEff && tremolo > 0) {
        canvas.setPen({eff, 1, PenStyle::Solid});
        for (int k = 0; k < std::min(tremolo, 3); ++k) {
            // At most three slashes, each three lines thick, 4 pixels apart and rising to the
            // right. With a count of 2, the slashes start 2 and 6 pixels above YRythme1; with 3,
            // at 0, 4 and 8.
            const int h = c.Metriques.YRythme1 + 2 * tremolo - 6 - 4 * k;
            for (int i = 0; i <= 2; ++i) canvas.line({x - 4, h - i}, {x + 3, h - i - 7});
        }
    }
    // The accent, harmonic or fade-in text shares the palm mute's place; with both, it stands
    // one line higher so that neither hides the other.
    DessinerTexteEffet(canvas, c, accord, p.AffEff && pm ? y1 - 23 : y1 - 15);
    // Drawn last, one pixel below the wide vibrato's band, so both can be seen on the same beat.
    if (p.AffEff && vibrato) Vague(canvas, x, 6, y1 - 11, y1 - 9, PeriodesVibrato(Ecart(c, accord), 6, 2), eff);
}

void cDessinTablature::DessinerTexteEffet(Canvas& canvas, const CelluleDessinee& c, int accord, int haut) const {
    // Later choices override earlier ones: an accent on any non-absent note gives ">", a known
    // harmonic replaces it, and a fade-in replaces both.
    const cAccord& b = *c.Cellule->Accord(accord);
    std::string texte;
    for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
        const cNote* n = b.Note(corde);
        if (n && n->Genre != NoteAbsente && n->Accentued) texte = ">";
    }
    for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
        const cNote* n = b.Note(corde);
        // Only the first normal note carrying a harmonic is read; the loop stops there even when
        // its code has no text, leaving the accent if any.
        if (n && n->Genre == NoteNormale && n->Effets && n->Effets->Harmonic != 0) {
            if (const std::string h = TexteHarmonique(n->Effets->Harmonic); !h.empty()) texte = h;
            break;
        }
    }
    if (b.Effets && b.Effets->FadeIn) texte = "<";
    if (texte.empty()) return;
    Font petite = PetitePolice;
    petite.colour = CouleurCellule(c, Param().ColEff);
    canvas.setFont(petite);
    TexteCentre(canvas, texte, c.X(accord), haut);
}

void cDessinTablature::DessinerTremoloBar(Canvas& canvas, const cEffet_Bend& barre, int a, int b,
                                          Colour couleur) const {
    // (a, b) is the beat's x and the first string's y; types 6 to 11 each have a figure, and c
    // lifts the amount by type. Any other type draws nothing.
    canvas.setPen({couleur, 1, PenStyle::Solid});
    // Four dashes of 5 pixels each, from a - 9 to a + 11, at height y.
    const auto tirets = [&](int y) {
        for (int i = 0; i <= 3; ++i) canvas.line({a - 9 + 5 * i, y}, {a - 5 + 5 * i, y});
    };
    int c = 0;
    switch (barre.Genre) {
    case 6: {
        const std::array<Point, 3> l{{{a - 11, b - 14}, {a, b - 9}, {a + 11, b - 15}}};
        canvas.polyline(l);
        break;
    }
    case 7: canvas.line({a - 10, b - 13}, {a + 10, b - 9}); break;
    case 8:
        tirets(b - 9);
        canvas.line({a + 9, b - 9}, {a + 9, b - 13});
        canvas.line({a + 9, b - 14}, {a + 9, b - 17});
        break;
    case 9: {
        const std::array<Point, 3> l{{{a - 10, b - 8}, {a, b - 14}, {a + 11, b - 7}}};
        canvas.polyline(l);
        c = 2;
        break;
    }
    case 10: canvas.line({a - 10, b - 9}, {a + 10, b - 13}); break;
    case 11:
        tirets(b - 18);
        canvas.line({a + 9, b - 18}, {a + 9, b - 14});
        canvas.line({a + 9, b - 13}, {a + 9, b - 9});
        c = -5;
        break;
    default: return;
    }
    // The amount is shifted 6 pixels left, so DessinerQuantite never prints "Full" for the bar.
    DessinerQuantite(canvas, barre.Valeur, a, b - 13, c, 6, couleur);
}

void cDessinTablature::DessinerCoups(Canvas& canvas, const CelluleDessinee& c, const cEffets_Accord& e, int x) const {
    if (e.BrushDown == 0 && e.BrushUp == 0) return;
    const Colour eff = CouleurCellule(c, Param().ColEff);
    const int y1 = c.Metriques.YPremiereCorde;
    const int yn = c.Metriques.YDerniereCorde;
    canvas.setPen({eff, 1, PenStyle::Solid});
    canvas.line({x + 10, y1 + 2}, {x + 10, yn - 1});
    // The anchor is (x, 0), so the runs' y values are absolute: the head's two sides stand just
    // inside the line's top end.
    if (e.BrushDown != 0)
        Points(canvas, {{9, y1 + 3, 9, y1 + 3}, {8, y1 + 4, 8, y1 + 4}, {11, y1 + 3, 11, y1 + 3}, {12, y1 + 4, 12, y1 + 4}},
               x, 0, eff);
    else
        Points(canvas, {{9, yn - 3, 9, yn - 3}, {8, yn - 4, 8, yn - 4}, {11, yn - 3, 11, yn - 3}, {12, yn - 4, 12, yn - 4}},
               x, 0, eff);
    if (e.Rasgueado) {
        canvas.setFont(Police("Small Fonts", 7, eff));
        // The "R" stands just under the last string, beside the stroke's line.
        canvas.drawText({x + 10, yn + 1}, "R");
    }
}

// ---------------------------------------------------------------------------------------------
// The layout pass

void cDessinTablature::Disposer(Canvas& reference, int mesure, int piste) {
    // Measures instead of painting: every drawing routine of the beats runs on two measuring
    // canvases, one for what stands above the strings and one for what stands under the rhythm,
    // and their boxes give the cell's vertical reach. A cell already measured is left alone.
    const CelluleDessinee c = Preparer(mesure, piste, 0);
    if (c.Disposition->MarquesMesurees) return;
    CanvasStateSaver garde(reference);
    MeasuringCanvas dessus(reference);
    MeasuringCanvas dessous(reference);
    const TParamEcran& p = Param();
    Font notes = PoliceCanvas(p.FontNotes);
    for (int a = 1; a <= c.Cellule->NbAccords(); ++a) {
        const cAccord& b = *c.Cellule->Accord(a);
        for (int corde = 1; corde <= c.PisteModele->NbCordes; ++corde) {
            const cNote* n = b.Note(corde);
            if (!n || !n->Effets || n->Genre == NoteAbsente) continue;
            // The same boldness rule as LargeurNote, so the sizes match the painted fret texts
            // that the marks are placed around.
            notes.bold = !(n->Sugeree || n->Genre == NoteLiee);
            reference.setFont(notes);
            const Size t = reference.textSize(TexteNote(*n));
            // The string's y is computed from the first string and the line spacing; colour 0 is
            // enough since nothing is shown.
            DessinerEffetsNote(dessus, c, a, corde, *n, c.Metriques.YPremiereCorde + (corde - 1) * p.EspLignes, t, 0);
        }
        DessinerSousRythme(dessous, c, a);
        DessinerTexteAccord(dessus, c, a);
        DessinerDiagrammeAccord(dessus, c, a);
        DessinerEffetsAccord(dessus, c, a);
    }
    // The top never lies below the first string and the bottom never above YRythme2, even when
    // nothing was measured.
    const int haut = dessus.Vide() ? c.Metriques.YPremiereCorde : std::min(dessus.Boite().top, c.Metriques.YPremiereCorde);
    const int bas = dessous.Vide() ? c.Metriques.YRythme2 : std::max(dessous.Boite().bottom, c.Metriques.YRythme2);
    // Stored in the layout, which marks the cell as measured so that the next call returns at
    // once.
    layout_->MarquesMesurees(mesure, piste, haut, bas);
}

}  // namespace tablo

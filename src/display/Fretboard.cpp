/*
 * Draws a guitar neck seen from the front in four styles, and maps between strings, frets and
 * pixels. Geometrie computes the fret wires' x and each fret's middle once. It also gives the
 * strings' y at the nut plus a per-fret slope, so the strings fan out; every drawing and hit-test
 * then reads that GeometrieManche. DessinerFondManche paints the background in layers: wood,
 * binding, capo shade, inlays, wires and nut, strings, capo, numbers. DessinerMarquesManche adds
 * note marks on top. Every x goes through Sens, so a left-handed neck is the same picture
 * mirrored.
 */
#include "display/Fretboard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tablo {

namespace {

// What sets one style apart: the fret spacing (the first fret's width and how fast frets narrow
// towards the body), the string spacing at the nut, how much the strings fan out, and the colours.
struct Style {
    double PremiereFrette;
    double Raison;   // a fret's width over the previous one's
    int Ecart;
    int Evasement;   // tenths of a pixel per fret between neighbouring strings
    int DemiLargeur;
    Colour Fond, Bois, BoisOmbre, Fil, Sillet, Incrustation, Filet;
    Colour CordeFiletee, CordeLisse;
    bool Incrustations;
    bool Nylon;      // classical trebles: plain gut-coloured strings, thicker than steel
};

// Each style is a function-local static built on first use; an unlisted style gets the electric
// one.
const Style& StyleDe(StyleManche s) {
    static const Style kElectrique{38, 0.963, 13, 1, 7,
                                   Rgb(232, 232, 232), Rgb(78, 46, 30), Rgb(140, 132, 126), Rgb(196, 198, 204),
                                   Rgb(236, 230, 208), Rgb(236, 232, 220), Rgb(78, 46, 30),
                                   Rgb(178, 178, 184), Rgb(214, 214, 220), true, false};
    static const Style kAcoustique{40, 0.962, 14, 1, 7,
                                   Rgb(232, 232, 232), Rgb(40, 32, 30), Rgb(120, 116, 112), Rgb(206, 200, 180),
                                   Rgb(240, 236, 220), Rgb(232, 228, 214), Rgb(240, 236, 222),
                                   Rgb(200, 160, 92), Rgb(214, 214, 220), true, false};
    static const Style kClassique{44, 0.958, 16, 1, 8,
                                  Rgb(232, 232, 232), Rgb(104, 62, 36), Rgb(150, 138, 128), Rgb(214, 192, 132),
                                  Rgb(242, 238, 224), Rgb(0, 0, 0), Rgb(104, 62, 36),
                                  Rgb(206, 196, 176), Rgb(246, 242, 228), false, true};
    static const Style kBasique{26, 1.0, 14, 0, 7,
                                Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(214, 214, 214), Rgb(96, 96, 96),
                                Rgb(40, 40, 40), Rgb(190, 190, 190), Rgb(96, 96, 96),
                                Rgb(30, 30, 30), Rgb(30, 30, 30), true, false};
    switch (s) {
    case StyleManche::Acoustique: return kAcoustique;
    case StyleManche::Classique: return kClassique;
    case StyleManche::Basique: return kBasique;
    default: return kElectrique;
    }
}

constexpr int kXSillet = 30;       // the nut's x: room for the open strings' marks at its left
constexpr int kMarge = 9;          // from the outer strings to the edges of the picture
constexpr int kBord = 7;           // from the outer strings to the edges of the neck
constexpr int kNumeros = 12;       // the row of fret numbers under the neck
constexpr int kCapo = 6;           // the capo's width

int Arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

// Mirrors an x of the picture when the neck is drawn for a left-handed player.
struct Sens {
    int largeur;
    bool miroir;
    // With largeur 500, x 0 maps to 499 and 499 maps to 0.
    int operator()(int x) const { return miroir ? largeur - x - 1 : x; }
    Point operator()(Point p) const { return {(*this)(p.x), p.y}; }
};

// True for frets 3, 5, 7, 9, 12, 15, 17, 19, 21, 24 and so on; never for the nut.
bool Incrustee(int frette) {
    const int f = frette % 12;
    return frette > 0 && (f == 3 || f == 5 || f == 7 || f == 9 || f == 0);
}

// The neck's outline between two frets, on the strings' side `bas` (false: above string 1).
int YBord(const GeometrieManche& g, int frette, bool bas) {
    // The edge stays kBord pixels outside the outer string at that fret, so it fans with the
    // strings.
    return bas ? g.YCorde(g.NbCordes, frette) + kBord : g.YCorde(1, frette) - kBord;
}

void Planche(Canvas& c, const GeometrieManche& g, const Sens& sens, int de, int a, Colour couleur) {
    std::vector<Point> contour;
    // The outline runs along the top edge from fret de to a and back along the bottom edge, giving
    // one polygon that follows the fan.
    for (int f = de; f <= a; ++f) contour.push_back(sens(Point{g.XFils[f], YBord(g, f, false)}));
    for (int f = a; f >= de; --f) contour.push_back(sens(Point{g.XFils[f], YBord(g, f, true)}));
    c.setBrush({couleur});
    c.setPen({couleur, 1});
    c.polygon(contour);
}

void Pastille(Canvas& c, Point centre, int rayon) {
    c.ellipse({centre.x - rayon, centre.y - rayon, centre.x + rayon + 1, centre.y + rayon + 1});
}

void Incrustations(Canvas& c, const GeometrieManche& g, const Style& s, const Sens& sens, int capo) {
    c.setBrush({s.Incrustation});
    c.setPen({s.Incrustation, 1});
    for (int f = std::max(capo, 0) + 1; f <= NbFrettesManche; ++f) {
        if (!Incrustee(f)) continue;
        // The dot's radius is a sixth of the fret's width, held to 2..4 pixels; frets up to the
        // capo get none.
        const int rayon = std::clamp((g.XFils[f] - g.XFils[f - 1]) / 6, 2, 4);
        const int x = g.XFrettes[f];
        const int haut = g.YCorde(1, f), bas = g.YCorde(g.NbCordes, f);
        if (f % 12 == 0) {  // the octaves: two dots, one string in from the outer ones on a guitar
            // On more than four strings the octave dots sit between strings 2 and 3 and between n
            // - 2 and n - 1; on four strings, between 1 and 2 and between 3 and 4.
            const int dedans = g.NbCordes > 4 ? 1 : 0;
            const int y1 = (g.YCorde(1 + dedans, f) + g.YCorde(2 + dedans, f)) / 2;
            const int y2 = (g.YCorde(g.NbCordes - 1 - dedans, f) + g.YCorde(g.NbCordes - dedans, f)) / 2;
            Pastille(c, sens(Point{x, y1}), rayon);
            Pastille(c, sens(Point{x, y2}), rayon);
        } else {
            Pastille(c, sens(Point{x, (haut + bas) / 2}), rayon);
        }
    }
}

void Frettes(Canvas& c, const GeometrieManche& g, const Style& s, const Sens& sens) {
    for (int f = 1; f <= NbFrettesManche; ++f) {
        const int x = g.XFils[f];
        c.setPen({s.Fil, 2});
        c.line(sens(Point{x, YBord(g, f, false)}), sens(Point{x, YBord(g, f, true) + 1}));
    }
    // The nut: a bar of bone across the strings.
    c.setBrush({s.Sillet});
    c.setPen({s.Sillet, 1});
    const int x = g.XFils[0];
    // The bar is five pixels wide and ends at the nut's wire; taking the smaller mirrored end
    // keeps fillRect's left edge the smaller x in both orientations.
    const int gauche = std::min(sens(x - 4), sens(x));
    c.fillRect({gauche, YBord(g, 0, false) - 1, gauche + 5, YBord(g, 0, true) + 2});
}

void Cordes(Canvas& c, const GeometrieManche& g, const Style& s, const Sens& sens) {
    const int n = g.NbCordes;
    // On more than four strings the upper half by number is wound, strings 4 to 6 on six strings;
    // on four or fewer every string is wound.
    const int filetees = n <= 4 ? 0 : n / 2;  // string numbers above this one are wound
    for (int corde = 1; corde <= n; ++corde) {
        const bool filetee = corde > filetees;
        // Thickness grows from 1 to 3 with the string number: on six strings it is 1, 1, 1, 2, 2,
        // 3. Plain nylon strings are at least 2.
        int epaisseur = 1 + ((corde - 1) * 2) / std::max(n - 1, 1);
        if (s.Nylon && !filetee) epaisseur = std::max(epaisseur, 2);
        c.setPen({filetee ? s.CordeFiletee : s.CordeLisse, epaisseur});
        std::vector<Point> trace;
        // Each string runs from x 4 to four pixels short of the picture's width, bending at each
        // wire to follow its slope.
        trace.push_back(sens(Point{4, g.YCorde(corde, 0)}));
        for (int f = 0; f <= NbFrettesManche; ++f) trace.push_back(sens(Point{g.XFils[f], g.YCorde(corde, f)}));
        trace.push_back(sens(Point{g.Largeur - 4, g.YCorde(corde, NbFrettesManche)}));
        c.polyline(trace);
    }
}

void Numeros(Canvas& c, const GeometrieManche& g, const Sens& sens) {
    c.setFont({"DejaVu Sans", 6, false, false, Rgb(110, 110, 110)});
    for (int f = 1; f <= NbFrettesManche; ++f) {
        if (!Incrustee(f)) continue;
        const std::string texte = std::to_string(f);
        const Size t = c.textSize(texte);
        c.drawText({sens(g.XFrettes[f]) - t.width / 2, g.Hauteur - kNumeros}, texte);
    }
}

void Capo(Canvas& c, const GeometrieManche& g, const Style& s, const Sens& sens, int capo) {
    // A capo of 0 or past the last fret draws nothing. Otherwise the shade is painted again after
    // the strings, covering the nut, wires and strings from the nut to wire capo - 1.
    if (capo <= 0 || capo > NbFrettesManche) return;
    // The frets the capo closes off, in the shade.
    Planche(c, g, sens, 0, capo - 1, s.BoisOmbre);
    // The capo bar is kCapo pixels wide and ends 3 pixels left of its fret's wire. It overhangs
    // the neck's edges by 3 pixels above and 4 below.
    const int x = g.XFils[capo] - 3 - kCapo;
    const int gauche = std::min(sens(x), sens(x + kCapo));
    c.setBrush({Rgb(34, 34, 38)});
    c.setPen({Rgb(10, 10, 10), 1});
    c.rectangle({gauche, YBord(g, capo, false) - 3, gauche + kCapo + 1, YBord(g, capo, true) + 4});
}

// A rounded box: an octagon with its corners cut.
std::vector<Point> Boite(Point centre, int demiLargeur, int demiHauteur) {
    const int l = centre.x - demiLargeur, r = centre.x + demiLargeur, t = centre.y - demiHauteur, b = centre.y + demiHauteur;
    // Corners are cut by at most 3 pixels, and by half the half-height on shorter boxes.
    const int k = std::min(3, demiHauteur / 2);
    return {{l + k, t}, {r - k, t}, {r, t + k}, {r, b - k}, {r - k, b}, {l + k, b}, {l, b - k}, {l, t + k}};
}

// Each channel is scaled by 3/5 with integer division: (200, 100, 50) becomes (120, 60, 30).
Colour Assombrie(Colour c) { return Rgb(RedOf(c) * 3 / 5, GreenOf(c) * 3 / 5, BlueOf(c) * 3 / 5); }

}  // namespace

int GeometrieManche::YCorde(int corde, int frette) const {
    const int c = std::clamp(corde, 1, 7);
    // Each string's y starts Ecart below the previous one at the nut and moves Pente tenths of a
    // pixel per fret, rounded; strings are clamped to 1..7.
    return YCorde1 + (c - 1) * Ecart + Arrondi(frette * Pente[static_cast<size_t>(c)] / 10.0);
}

GeometrieManche Geometrie(StyleManche style, int nbCordes) {
    const Style& s = StyleDe(style);
    GeometrieManche g;
    g.NbCordes = std::clamp(nbCordes, 1, 7);
    g.Ecart = s.Ecart;
    g.DemiLargeur = s.DemiLargeur;
    // Each fret is Raison times as wide as the previous one. The electric style puts wires at 68
    // (30 + 38) and 105 (68 + 36.594, rounded); the plain style's 1.0 keeps them 26 apart.
    double x = kXSillet, largeur = s.PremiereFrette;
    g.XFils[0] = kXSillet;
    for (int f = 1; f <= NbFrettesManche; ++f) {
        x += largeur;
        largeur *= s.Raison;
        g.XFils[static_cast<size_t>(f)] = Arrondi(x);
    }
    // Fret 0's middle is 14 pixels left of the nut, where open strings are marked; each other
    // fret's middle is halfway between its two wires.
    g.XFrettes[0] = kXSillet - 14;
    for (int f = 1; f <= NbFrettesManche; ++f)
        g.XFrettes[static_cast<size_t>(f)] = (g.XFils[static_cast<size_t>(f - 1)] + g.XFils[static_cast<size_t>(f)]) / 2;
    g.Largeur = g.XFils[NbFrettesManche] + 14;
    // Strings fan out evenly about the neck's middle line.
    for (int c = 1; c <= 7; ++c) g.Pente[static_cast<size_t>(c)] = c <= g.NbCordes ? s.Evasement * (2 * c - g.NbCordes - 1) : 0;
    // String 1 rises towards the body, so the whole neck is moved down by that rise at the last
    // fret, leaving string 1 kMarge below the top there.
    const int monte = -Arrondi(NbFrettesManche * g.Pente[1] / 10.0);
    g.YCorde1 = kMarge + monte;
    // The lowest string's slope is never negative, so it is lowest at the last fret; the height
    // adds the margin and the numbers row below it.
    g.Hauteur = g.YCorde(g.NbCordes, NbFrettesManche) + kMarge + kNumeros;
    return g;
}

Point CentreNote(const GeometrieManche& g, bool miroir, int corde, int frette) {
    // A fret past the neck is placed at the last fret.
    const int f = std::clamp(frette, 0, NbFrettesManche);
    return Sens{g.Largeur, miroir}(Point{g.XFrettes[static_cast<size_t>(f)], g.YCorde(corde, f)});
}

PlaceManche PlaceEn(const GeometrieManche& g, bool miroir, int x, int y) {
    const int xs = Sens{g.Largeur, miroir}(x);
    PlaceManche p;
    // The nearest fret middle wins, and ties keep the lower fret. x is mirrored first, so a
    // left-handed click maps to the same fret.
    for (int f = 1; f <= NbFrettesManche; ++f)
        if (std::abs(g.XFrettes[static_cast<size_t>(f)] - xs) < std::abs(g.XFrettes[static_cast<size_t>(p.Frette)] - xs))
            p.Frette = f;
    // Then comes the string nearest in y at that fret, measured along the fanned strings; y needs
    // no mirroring.
    for (int c = 2; c <= g.NbCordes; ++c)
        if (std::abs(g.YCorde(c, p.Frette) - y) < std::abs(g.YCorde(p.Corde, p.Frette) - y)) p.Corde = c;
    return p;
}

void DessinerFondManche(Canvas& c, const GeometrieManche& g, StyleManche style, bool miroir, int capo) {
    const CanvasStateSaver garde(c);
    const Style& s = StyleDe(style);
    const Sens sens{g.Largeur, miroir};
    c.clear(s.Fond);
    Planche(c, g, sens, 0, NbFrettesManche, s.Bois);
    // Only the acoustic and plain styles get the binding, one pixel wide on the plain one.
    if (style == StyleManche::Acoustique || style == StyleManche::Basique) {  // the binding along both edges
        c.setPen({s.Filet, style == StyleManche::Basique ? 1 : 2});
        for (const bool bas : {false, true}) {
            std::vector<Point> bord;
            for (int f = 0; f <= NbFrettesManche; ++f) bord.push_back(sens(Point{g.XFils[f], YBord(g, f, bas)}));
            c.polyline(bord);
        }
    }
    // The frets the capo closes off are shaded before the inlays and wires go on.
    if (capo > 0) Planche(c, g, sens, 0, std::min(capo, NbFrettesManche) - 1, s.BoisOmbre);
    if (s.Incrustations) Incrustations(c, g, s, sens, capo);
    Frettes(c, g, s, sens);
    Cordes(c, g, s, sens);
    Capo(c, g, s, sens, capo);
    Numeros(c, g, sens);
}

void DessinerMarquesManche(Canvas& c, const GeometrieManche& g, bool miroir, int capo,
                           const std::vector<MarqueManche>& marques) {
    const CanvasStateSaver garde(c);
    const Font police{"DejaVu Sans", 7, true, false, 0};
    c.setFont(police);
    // Hollow marks go first, so filled ones are drawn over them where they meet.
    for (const bool pleines : {false, true})
        for (const MarqueManche& m : marques) {
            // A mark on a string the neck lacks is skipped.
            if (m.Pleine != pleines || m.Corde < 1 || m.Corde > g.NbCordes) continue;
            // Frets count from the capo: an open string sounds where the capo clamps it.
            const Point centre = CentreNote(g, miroir, m.Corde, m.Frette + std::max(capo, 0));
            const Size t = m.Texte.empty() ? Size{} : c.textSize(m.Texte);
            // The box grows to fit its text: with DemiLargeur 7 and text 11 pixels wide, the
            // half-width is max(7, 8) = 8.
            const int demiHauteur = std::max(g.DemiLargeur - 1, (t.height + 1) / 2);
            const int demiLargeur = std::max(g.DemiLargeur, (t.width + 5) / 2);
            // Filled marks get a darker outline and white text; hollow ones get a two-pixel
            // outline, a pale fill and text in the mark's colour.
            c.setPen({pleines ? Assombrie(CouleurMarque) : CouleurMarque, pleines ? 1 : 2});
            c.setBrush({pleines ? CouleurMarque : Rgb(255, 246, 240)});
            c.polygon(Boite(centre, demiLargeur, demiHauteur));
            if (t.width == 0) continue;
            Font f = police;
            f.colour = pleines ? Rgb(255, 255, 255) : CouleurMarque;
            c.setFont(f);
            c.drawText({centre.x - t.width / 2, centre.y - t.height / 2}, m.Texte);
        }
}

}  // namespace tablo

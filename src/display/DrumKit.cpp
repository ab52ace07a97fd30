#include "display/DrumKit.h"

#include <cmath>

namespace tablo {

namespace {

constexpr Colour kSol = Rgb(58, 62, 70);          // the stage floor
constexpr Colour kTapis = Rgb(92, 52, 48);        // the rug under the kit
constexpr Colour kPeau = Rgb(238, 234, 222);      // a coated drum head
constexpr Colour kCercle = Rgb(40, 40, 44);       // hoops
constexpr Colour kFut = Rgb(150, 28, 36);         // the shells' lacquer
constexpr Colour kCuivre = Rgb(214, 170, 70);     // cymbal bronze
constexpr Colour kCuivreSombre = Rgb(160, 118, 40);
constexpr Colour kChrome = Rgb(190, 194, 200);
constexpr Colour kSiege = Rgb(30, 30, 30);

Rect Autour(Point c, int rayonX, int rayonY) { return {c.x - rayonX, c.y - rayonY, c.x + rayonX + 1, c.y + rayonY + 1}; }

// A drum seen from above: its shell's lacquer showing around a coated head inside a dark hoop.
void Tambour(Canvas& c, Point centre, int rayon) {
    c.setPen(Pen{kCercle, 2});
    c.setBrush(Brush{kFut});
    c.ellipse(Autour(centre, rayon, rayon));
    c.setPen(Pen{kCercle, 1});
    c.setBrush(Brush{kPeau});
    c.ellipse(Autour(centre, rayon - 4, rayon - 4));
    // The tension rods around the hoop.
    c.setBrush(Brush{kChrome});
    c.setPen(Pen{kCercle, 1});
    const int n = rayon > 28 ? 8 : 6;
    for (int k = 0; k < n; ++k) {
        const double a = 6.283185307179586 * k / n;
        const Point p{centre.x + static_cast<int>(std::lround((rayon - 1) * std::cos(a))),
                      centre.y + static_cast<int>(std::lround((rayon - 1) * std::sin(a)))};
        c.ellipse(Autour(p, 2, 2));
    }
}

// A cymbal: bronze with its lathe rings and the raised bell.
void Cymbale(Canvas& c, Point centre, int rayon) {
    c.setPen(Pen{kCuivreSombre, 1});
    c.setBrush(Brush{kCuivre});
    c.ellipse(Autour(centre, rayon, rayon));
    c.setPen(Pen{kCuivreSombre, 1});
    for (int r = rayon - 6; r > rayon / 3; r -= 6) c.arc(Autour(centre, r, r), 0, 360);
    c.setBrush(Brush{kCuivreSombre});
    c.ellipse(Autour(centre, rayon / 4, rayon / 4));
    c.setBrush(Brush{kChrome});
    c.ellipse(Autour(centre, 2, 2));
}

void Pedale(Canvas& c, Point talon, int largeur, int longueur) {
    c.setPen(Pen{kCercle, 1});
    c.setBrush(Brush{kChrome});
    c.rectangle({talon.x - largeur / 2, talon.y - longueur, talon.x + largeur / 2, talon.y});
}

}  // namespace

std::array<Point, 18> PlacesBoutonsBatterie() {
    return {{
        {128, 178},  // 1 snare
        {104, 156},  // 2 side stick, on the snare's rim
        {183, 232},  // 3 bass drum, left pedal
        {217, 232},  // 4 bass drum, right pedal
        {52, 232},   // 5 hi-hat pedal
        {58, 128},   // 6 closed hi-hat
        {32, 110},   // 7 open hi-hat, at the rim
        {84, 110},   // 8 open hi-hat, at the rim
        {344, 92},   // 9 ride
        {330, 70},   // 10 ride bell
        {92, 52},    // 11 crash
        {242, 30},   // 12 Chinese cymbal
        {166, 92},   // 13 high tom
        {236, 92},   // 14 low-mid tom
        {298, 150},  // 15 low tom
        {306, 214},  // 16 low floor tom
        {200, 50},   // 17 cowbell
        {28, 186},   // 18 tambourine
    }};
}

void DessinerBatterie(Canvas& c) {
    CanvasStateSaver garde(c);
    c.setBrush(Brush{kSol});
    c.fillRect({0, 0, kLargeurBatterie, kHauteurBatterie});
    c.setPen(Pen{kTapis, 1});
    c.setBrush(Brush{kTapis});
    c.rectangle({14, 14, kLargeurBatterie - 14, kHauteurBatterie - 6});

    // The bass drum lies on its side: from above, its shell between the two hoops.
    c.setPen(Pen{kCercle, 2});
    c.setBrush(Brush{kFut});
    c.rectangle({146, 120, 254, 196});
    c.setBrush(Brush{kCercle});
    c.fillRect({142, 118, 258, 124});
    c.fillRect({142, 192, 258, 198});
    c.setPen(Pen{kChrome, 1});
    for (int x = 156; x <= 244; x += 22) c.line({x, 124}, {x, 192});
    Pedale(c, {183, 246}, 14, 44);
    Pedale(c, {217, 246}, 14, 44);

    // The drummer's throne, behind the pedals.
    c.setPen(Pen{kSiege, 1});
    c.setBrush(Brush{Rgb(70, 70, 74)});
    c.ellipse(Autour({200, 268}, 30, 18));

    // The toms on the bass drum, the low tom and the floor tom at the right.
    Tambour(c, {166, 92}, 25);
    Tambour(c, {236, 92}, 27);
    Tambour(c, {298, 150}, 29);
    Tambour(c, {306, 214}, 35);
    // The snare between the drummer's knees, the hi-hat at the left on its pedal.
    Tambour(c, {128, 178}, 31);
    Pedale(c, {52, 246}, 16, 40);
    c.setPen(Pen{kChrome, 2});
    c.line({58, 150}, {52, 206});

    // The cowbell on the bass drum's mount: a trapezoid of dull metal.
    const Point cloche[] = {{191, 42}, {209, 42}, {213, 60}, {187, 60}};
    c.setPen(Pen{kCercle, 1});
    c.setBrush(Brush{Rgb(120, 120, 118)});
    c.polygon(cloche);

    // Cymbals above the drums.
    Cymbale(c, {58, 120}, 32);
    Cymbale(c, {92, 52}, 42);
    Cymbale(c, {242, 30}, 26);
    Cymbale(c, {338, 80}, 46);

    // The tambourine at the far left: a wooden ring with its jingles.
    c.setPen(Pen{Rgb(120, 80, 40), 4});
    c.setBrush(Brush{0, BrushStyle::None});
    c.ellipse(Autour({28, 186}, 17, 17));
    c.setPen(Pen{kCercle, 1});
    c.setBrush(Brush{kChrome});
    for (const Point j : {Point{28, 169}, Point{45, 186}, Point{28, 203}, Point{11, 186}}) c.ellipse(Autour(j, 3, 3));
}

}  // namespace tablo

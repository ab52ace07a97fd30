#include "display/Keyboard.h"

#include <array>

#include "display/Fretboard.h"

namespace tablo {

namespace {

// Within an octave: the marks' x of C, C#, D ... B, and where the black keys stand.
constexpr std::array<int, 12> kXMarque = {7, 13, 19, 25, 31, 43, 49, 55, 61, 67, 73, 79};
constexpr std::array<bool, 12> kNoire = {false, true, false, true, false, false, true, false, true, false, true, false};
constexpr int kLargeurBlanche = 12;
constexpr int kLargeurNoire = 8;

int Octave(int note) { return (note - PremiereTouche) / 12; }

}  // namespace

bool ToucheNoire(int note) { return kNoire[static_cast<size_t>(((note % 12) + 12) % 12)]; }

Point PositionTouche(int note) {
    const int classe = ((note % 12) + 12) % 12;
    return {LargeurOctave * Octave(note) + kXMarque[static_cast<size_t>(classe)], ToucheNoire(note) ? 20 : 45};
}

int ToucheEn(int x, int y) {
    if (x < 0 || y < 0 || x >= 7 * LargeurOctave || y >= HauteurClavier) return 0;
    const int octave = x / LargeurOctave;
    const int dx = x % LargeurOctave;
    int classe = 0;
    bool noire = false;
    if (y < HauteurToucheNoire)
        for (int c = 0; c < 12; ++c)
            if (kNoire[static_cast<size_t>(c)] && dx >= kXMarque[static_cast<size_t>(c)] - kLargeurNoire / 2 &&
                dx < kXMarque[static_cast<size_t>(c)] + kLargeurNoire / 2 + 1)
                classe = c, noire = true;
    if (!noire) {
        static constexpr std::array<int, 7> kBlanches = {0, 2, 4, 5, 7, 9, 11};
        classe = kBlanches[static_cast<size_t>(std::min(dx / kLargeurBlanche, 6))];
    }
    return PremiereTouche + 12 * octave + classe;
}

void DessinerFondClavier(Canvas& c) {
    const CanvasStateSaver garde(c);
    c.clear(Rgb(232, 232, 232));
    const int blanches = 7 * 7;
    c.setPen({Rgb(90, 90, 90), 1});
    c.setBrush({Rgb(255, 255, 255)});
    for (int k = 0; k < blanches; ++k)
        c.rectangle({k * kLargeurBlanche, 0, (k + 1) * kLargeurBlanche + 1, HauteurClavier});
    // A shade at the top of the white keys, where the key bed hides them.
    c.setBrush({Rgb(214, 214, 214)});
    c.fillRect({1, 1, 7 * LargeurOctave, 3});
    for (int note = PremiereTouche; note <= DerniereTouche; ++note) {
        if (!ToucheNoire(note)) continue;
        const int x = PositionTouche(note).x - kLargeurNoire / 2;
        c.setPen({Rgb(0, 0, 0), 1});
        c.setBrush({Rgb(28, 28, 30)});
        c.rectangle({x, 0, x + kLargeurNoire + 1, HauteurToucheNoire});
        c.setBrush({Rgb(70, 70, 74)});  // the light on the key's front edge
        c.fillRect({x + 2, HauteurToucheNoire - 5, x + kLargeurNoire - 1, HauteurToucheNoire - 2});
    }
    // Middle C (MIDI 60) has a small dot, as on a teacher's keyboard.
    c.setPen({Rgb(160, 160, 160), 1});
    c.setBrush({Rgb(160, 160, 160)});
    const Point doCentral = PositionTouche(60);
    c.ellipse({doCentral.x - 2, HauteurClavier - 7, doCentral.x + 2, HauteurClavier - 3});
}

void DessinerMarquesClavier(Canvas& c, const std::vector<MarqueTouche>& marques) {
    const CanvasStateSaver garde(c);
    const Font police{"DejaVu Sans", 6, true, false, 0};
    for (const bool pleines : {false, true})
        for (const MarqueTouche& m : marques) {
            if (m.Pleine != pleines || m.Note < PremiereTouche || m.Note > DerniereTouche) continue;
            const Point p = PositionTouche(m.Note);
            c.setPen({CouleurMarque, pleines ? 1 : 2});
            c.setBrush({pleines ? CouleurMarque : Rgb(255, 246, 240)});
            c.ellipse({p.x - 5, p.y - 5, p.x + 6, p.y + 6});
            if (m.Texte.empty()) continue;
            // The name stands below a white key's mark, clear of the black keys, and above a black key's.
            Font f = police;
            f.colour = ToucheNoire(m.Note) ? Rgb(255, 255, 255) : CouleurMarque;
            c.setFont(f);
            const Size t = c.textSize(m.Texte);
            const int y = ToucheNoire(m.Note) ? p.y - 7 - t.height : p.y + 6;
            c.drawText({p.x - t.width / 2, y}, m.Texte);
        }
}

}  // namespace tablo

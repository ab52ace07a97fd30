/*
 * Draws the scale window's picture: a white ground, twelve grey semitone ticks, a black line, then
 * for each note a dot with its name above and its interval below. Chevrons point in at each dot,
 * and the step to the next note is written over a white gap in the line.
 */
#include "display/ScalePicture.h"

namespace tablo {

// For the default width of 337 the first tick falls at (337 - 297) / 2 = 20 and each semitone adds
// 27, so position 12 lands at 20 + 297 = 317, the line's far end.
int XNoteGamme(int largeur, int decalage) {
    return (largeur - LongueurLigneGamme) / 2 + EcartDemiTon * (decalage - 1);
}

void DessinerImageGamme(Canvas& c, const std::vector<NoteGamme>& notes) {
    const CanvasStateSaver garde(c);
    // A width of zero or less falls back to the default. The height is always the constant, so y
    // is 48 whatever the canvas.
    const int largeur = c.width() > 0 ? c.width() : LargeurImageGamme;
    const int y = HauteurImageGamme / 2;
    const int gauche = XNoteGamme(largeur, 1);
    c.clear(Rgb(255, 255, 255));
    c.setPen({Rgb(192, 192, 192), 1});
    for (int k = 1; k <= 12; ++k) c.line({XNoteGamme(largeur, k), y - 35}, {XNoteGamme(largeur, k), y + 36});
    c.setPen({Rgb(0, 0, 0), 1});
    c.line({gauche, y}, {gauche + LongueurLigneGamme + 1, y});

    const Font nom{"DejaVu Sans", 8, true, false, Rgb(0, 0, 0)};
    const Font etiquette{"DejaVu Sans", 8, false, false, Rgb(0, 0, 0)};
    const Font pas{"DejaVu Sans", 8, false, false, Rgb(0, 0, 255)};
    for (size_t k = 0; k < notes.size(); ++k) {
        const NoteGamme& n = notes[k];
        const int x = XNoteGamme(largeur, n.Decalage);
        if (k + 1 < notes.size()) {  // the step to the next note, over a gap in the line
            const int xs = XNoteGamme(largeur, notes[k + 1].Decalage);
            const std::string texte = Pas(notes[k + 1].Decalage - n.Decalage);
            c.setFont(pas);
            const Size t = c.textSize(texte);
            const int milieu = (x + xs) / 2;
            c.setBrush({Rgb(255, 255, 255)});
            // The white strip, 3 pixels tall, hides the line under the step label, a little wider
            // than the text.
            c.fillRect({milieu - t.width / 2 - 2, y - 1, milieu + t.width / 2 + 3, y + 2});
            c.drawText({milieu - t.width / 2, y - t.height / 2}, texte);
        }
        c.setPen({Rgb(0, 0, 0), 1});
        // The first note has no left chevron and the last no right one.
        if (k > 0) {  // a chevron on each side of the point, none outside the first and last notes
            c.line({x - 5, y - 4}, {x - 1, y});
            c.line({x - 5, y + 4}, {x - 1, y});
        }
        if (k + 1 < notes.size()) {
            c.line({x + 5, y - 4}, {x + 1, y});
            c.line({x + 5, y + 4}, {x + 1, y});
        }
        c.setBrush({Rgb(0, 0, 0)});
        c.fillRect({x - 1, y - 1, x + 2, y + 2});
        c.setFont(nom);
        const Size tn = c.textSize(n.Nom);
        c.drawText({x - tn.width / 2, y - 6 - tn.height}, n.Nom);
        c.setFont(etiquette);
        const Size te = c.textSize(n.Intervalle);
        c.drawText({x - te.width / 2, y + 7}, n.Intervalle);
    }
}

}  // namespace tablo

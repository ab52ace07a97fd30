#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/commands/CursorMoves.h"
#include "app/commands/KeyMap.h"
#include "app/document/SongDocument.h"

namespace tablo::test {

// A document on a new song, laid out in a score area as a window would, driven through the
// key map as the score widget drives it.
class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() {
        doc.display().TailleZone(1200, 800);
        doc.relayoutAll();
    }

    cPartition& song() { return doc.song(); }
    void Touche(tablo::Touche t, bool ctrl = false, bool shift = false) {
        EvenementTouche e;
        e.touche = t;
        e.ctrl = ctrl;
        e.shift = shift;
        FormKeyDown(doc, e);
    }
    // Types each character: digits, 'R' Right, 'L' Left, 'U' Up, 'D' Down.
    void Taper(const std::string& touches) {
        for (char c : touches) {
            if (c >= '0' && c <= '9') {
                EvenementTouche e;
                e.touche = tablo::Touche::Chiffre;
                e.chiffre = c - '0';
                FormKeyDown(doc, e);
            } else if (c == 'R') Touche(tablo::Touche::Droite);
            else if (c == 'L') Touche(tablo::Touche::Gauche);
            else if (c == 'U') Touche(tablo::Touche::Haut);
            else if (c == 'D') Touche(tablo::Touche::Bas);
        }
    }
    const cNote& Note(int m, int a, int corde, int p = 1) { return *song().Cellule(m, p)->Accord(a)->Note(corde); }
    int Frette(int m, int a, int corde, int p = 1) { return Note(m, a, corde, p).Frette; }

    SongDocument doc;
};

}  // namespace tablo::test

#pragma once

namespace tablo {

class SongDocument;

// The keys of the score area, free of any toolkit.
enum class Touche {
    Haut, Bas, Gauche, Droite, Debut, Fin, PageHaut, PageBas, Entree, Suppr, RetourArriere,
    Chiffre, Espace, Echap, Plus, Moins, Etoile, Point, Barre, Tab, Autre
};

struct EvenementTouche {
    Touche touche = Touche::Autre;
    int chiffre = 0;      // with Touche::Chiffre
    bool pave = false;    // the key is on the number pad
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// `FormKeyDown`: what a key does in the score area. False when the key means nothing here.
bool FormKeyDown(SongDocument& doc, const EvenementTouche& e);

}  // namespace tablo

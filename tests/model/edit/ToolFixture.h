#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "EditFixture.h"
#include "model/edit/ToolMessages.h"

namespace tablo::test {

// The tools' messages answered from a script; every message shown is kept as "key|values".
class MessagesScriptes : public MessagesOutils {
public:
    std::deque<bool> reponses;  // answers to the questions, in order; none left is No
    std::vector<std::string> vus;
    std::vector<GenreAvis> genres;

    void Avertir(std::string_view cle, GenreAvis genre, const std::vector<std::string>& valeurs) override {
        vus.push_back(Texte(cle, valeurs));
        genres.push_back(genre);
    }
    bool ConfirmerBloc(std::string_view bloc, int slot) override {
        vus.push_back(std::string(bloc) + "#" + std::to_string(slot));
        return Repondre();
    }
    bool ConfirmerPerte(std::string_view cle, const std::vector<std::string>& valeurs) override {
        vus.push_back(Texte(cle, valeurs));
        return Repondre();
    }

private:
    static std::string Texte(std::string_view cle, const std::vector<std::string>& valeurs) {
        std::string t(cle);
        for (const auto& v : valeurs) t += "|" + v;
        return t;
    }
    bool Repondre() {
        if (reponses.empty()) return false;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
};

// One beat written into a test cell: a length, and notes as (string, fret) or a rest.
struct Temps {
    int Duree = 0;
    bool Pointe = false;
    int Triolet = 1;
    std::vector<std::pair<int, int>> Notes = {};
    bool Silence = false;
};
inline Temps N(int duree, std::vector<std::pair<int, int>> notes = {{1, 0}}, bool pointe = false, int triolet = 1) {
    return {duree, pointe, triolet, std::move(notes), false};
}
inline Temps R(int duree, bool pointe = false, int triolet = 1) { return {duree, pointe, triolet, {}, true}; }
inline Temps V(int duree = 0) { return {duree, false, 1, {}, false}; }  // an empty beat

// Song builders for the whole-track tools.
class OutilsTest : public EditionTest {
protected:
    MessagesScriptes messages;

    // Replaces the cell's beats with `temps`; no undo step, as a file read would.
    void Remplir(int m, const std::vector<Temps>& temps, int p = 1) {
        cMesurePiste& c = *song.EditerCellule(m, p);
        c.SupprimerAccords();
        for (size_t i = 0; i < temps.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            c.InsererAccordApres(k - 1);
            song.InitialiserAccordVide(m, p, k);
            cAccord& b = *c.Accord(k);
            b.Duree = static_cast<std::int8_t>(temps[i].Duree);
            b.Pointe = temps[i].Pointe;
            b.Triolet = temps[i].Triolet;
            b.CalculerDuree();
            b.ReinitialiserNotes();
            b.Etat = temps[i].Silence ? AccordSilence : temps[i].Notes.empty() ? AccordVide : AccordNotes;
            for (auto [corde, frette] : temps[i].Notes) {
                b.Note(corde)->Genre = NoteNormale;
                b.Note(corde)->Frette = static_cast<std::int8_t>(frette);
            }
        }
        song.CalculerDureeTotale(m, p);
    }
    void Signature(int m, int num, int den) {
        cMesure& h = *song.Mesure(m);
        h.SignNum = static_cast<std::int8_t>(num);
        h.SignDen = static_cast<std::int8_t>(den);
        h.CalculerDureeTicks();
        for (int p = 1; p <= song.NbPistes(); ++p) song.CalculerDureeTotale(m, p);
    }
    const cAccord& BeatP(int m, int b, int p) const { return *song.Cellule(m, p)->Accord(b); }
    // The beats of a cell as "code" strings: duration code, "." when dotted, "/t" for a tuplet,
    // then "r" for a rest, "e" for an empty beat, or the notes as "string:fret" ("~" when tied).
    std::vector<std::string> Decrire(int m, int p = 1) const {
        std::vector<std::string> d;
        for (const cAccord& b : song.Cellule(m, p)->Accords) {
            std::string s = std::to_string(b.Duree) + (b.Pointe ? "." : "") +
                            (b.Triolet != 1 ? "/" + std::to_string(b.Triolet) : "");
            if (b.Etat == AccordSilence) s += " r";
            if (b.Etat == AccordVide) s += " e";
            for (const cNote& n : b.Notes) {
                if (n.Genre == NoteNormale) s += " " + std::to_string(n.Corde) + ":" + std::to_string(n.Frette);
                if (n.Genre == NoteLiee) s += " " + std::to_string(n.Corde) + ":~";
            }
            d.push_back(s);
        }
        return d;
    }
};

}  // namespace tablo::test

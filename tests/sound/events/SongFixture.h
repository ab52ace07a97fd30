#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "model/Partition.h"
#include "sound/Generateur.h"
#include "sound/Pile.h"

namespace tablo::test {

// An event as the tests compare it.
struct Ev {
    double t;
    int s, d1, d2;
    bool operator==(const Ev&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Ev& e) {
    return o << "{" << e.t << ", 0x" << std::hex << e.s << std::dec << ", " << e.d1 << ", " << e.d2 << "}";
}

// A song of one six-string guitar track (channel 1, effects channel 2) built beat by beat, and the
// player's side of the generation: the state, the tempo stack and port 1.
struct Banc {
    Banc() {
        song.NouvellePartition();
        etat.EnLecture = true;
        metronome.Canal = 10;
        metronome.Port = 1;
    }

    void Mesures(int n) {
        while (song.NbMesures() < n) song.InsererMesureApres(song.DerniereMesure());
    }

    // Beat `a` of measure m on track p, created with the cells' beats before it; `duree` is the
    // duration code (0 quarter, 1 eighth ...). A new beat stays empty until a note is put in it.
    cAccord& Beat(int m, int a, int duree = 0, int p = 1) {
        Mesures(m);
        cMesurePiste& cell = *song.EditerCellule(m, p);
        while (cell.NbAccords() < a) {
            cell.InsererAccordApres(cell.NbAccords());
            cell.InitialiserAccordVide(cell.NbAccords(), song.Piste(p)->NbCordes, nullptr);
        }
        cAccord& b = *cell.Accord(a);
        b.Duree = static_cast<std::int8_t>(duree);
        b.CalculerDuree();
        b.AppliquerDureeAuxNotes();
        song.CalculerDureeTotale(m, p);
        return b;
    }

    cNote& Note(int m, int a, int corde, int frette, int duree = 0, int p = 1) {
        cAccord& b = Beat(m, a, duree, p);
        b.Etat = AccordNotes;
        cNote& n = *b.Note(corde);
        n.Genre = NoteNormale;
        n.Frette = static_cast<std::int8_t>(frette);
        return n;
    }

    // A second track on port 1 with its own channels.
    cPiste& DeuxiemePiste(int canal, int canalE) {
        cPiste* t = song.InsererPisteApres(song.DernierePiste());
        t->Port = 1;
        t->Canal = canal;
        t->CanalE = canalE;
        return *t;
    }

    // Generates measures 1..n one after the other on port 1 and takes every event out, merged.
    std::vector<Ev> Jouer(int derniere = 0, bool avecMetronome = false) {
        if (derniere == 0) derniere = song.NbMesures();
        port.Preparer(song, 1, avecMetronome ? &metronome : nullptr);
        cGenerateur g(song, etat, tempo);
        for (int m = 1; m <= derniere; ++m) g.GenererMesure(port, 1, m, 0, song.Mesure(m)->DureeTicks);
        return Vider();
    }

    std::vector<Ev> Vider() {
        std::vector<Ev> r;
        port.Fusionner([&](const cBasePile&, const cEvtPile& e) { r.push_back({e.Temps, e.Statut, e.Donnee1, e.Donnee2}); });
        return r;
    }

    // The events whose status lies in [de, a].
    static std::vector<Ev> Filtre(const std::vector<Ev>& v, int de, int a) {
        std::vector<Ev> r;
        for (const Ev& e : v)
            if (e.s >= de && e.s <= a) r.push_back(e);
        return r;
    }
    static std::vector<Ev> Notes(const std::vector<Ev>& v) { return Filtre(v, 0x80, 0x9F); }
    static std::vector<Ev> Roue(const std::vector<Ev>& v) { return Filtre(v, 0xE0, 0xEF); }
    static std::vector<Ev> Controles(const std::vector<Ev>& v) { return Filtre(v, 0xB0, 0xCF); }

    cPartition song;
    EtatLecteur etat;
    cBasePile tempo;
    cPile port;
    cPiste metronome;
};

class SongFixture : public ::testing::Test, public Banc {};

}  // namespace tablo::test

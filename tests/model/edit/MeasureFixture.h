#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ToolFixture.h"
#include "model/edit/MeasureDialogs.h"
#include "model/edit/MeasureEditor.h"

namespace tablo::test {

// The measure and track dialogs answered from a script: each answer is taken once, in order;
// with none left the dialog is cancelled (a question answers No). Messages are kept as
// "key|value".
class DialoguesMesures : public MeasureDialogs {
public:
    std::deque<std::optional<ChoixPlage>> plages;
    std::deque<std::optional<ChoixCollage>> collages;
    std::deque<std::optional<ChoixSignature>> signatures;
    std::deque<std::optional<ChoixTonalite>> tonalites;
    std::deque<std::optional<int>> nombres;  // repeat close, ending, tempo
    std::deque<std::optional<ChoixMarker>> markers;
    std::deque<std::optional<ChoixNouvellePiste>> nouvelles;
    std::deque<std::optional<ChoixPiste>> proprietes;
    std::deque<Reponse> hauteurs;
    std::deque<bool> confirmations;

    std::vector<std::string> erreurs;
    std::vector<std::string> questions;
    std::vector<int> proposes;        // what the number dialogs started from
    std::vector<ChoixPlage> departsPlage;
    std::vector<ChoixPiste> departsPiste;
    std::vector<ChoixMarker> departsMarker;
    std::vector<LimitesCollage> limites;  // what each paste dialog allowed
    int ouverts = 0;

    std::optional<ChoixPlage> Vider(const ChoixPlage& d) override { return Plage(d); }
    std::optional<ChoixPlage> Copier(const ChoixPlage& d) override { return Plage(d); }
    std::optional<ChoixPlage> Couper(const ChoixPlage& d) override { return Plage(d); }
    std::optional<ChoixCollage> Coller(int n, bool, const LimitesCollage& l) override {
        proposes.push_back(n);
        limites.push_back(l);
        return Prendre(collages);
    }
    std::optional<ChoixSignature> Signature(const ChoixSignature&) override { return Prendre(signatures); }
    std::optional<ChoixTonalite> Tonalite(const ChoixTonalite&) override { return Prendre(tonalites); }
    std::optional<int> RenvoiFin(int d) override { return Nombre(d); }
    std::optional<int> Repetition(int d) override { return Nombre(d); }
    std::optional<ChoixMarker> Marker(const ChoixMarker* actuel, int numero) override {
        proposes.push_back(numero);
        if (actuel) departsMarker.push_back(*actuel);
        return Prendre(markers);
    }
    // The marker list and the score information act through these scripts; without one they
    // close at once (Cancel).
    std::function<void(ListeMarkers&)> liste;
    std::function<std::optional<cInformations>(const cInformations&, ParolesEnDirect&)> informations;
    void Markers(ListeMarkers& l) override {
        if (liste) liste(l);
    }
    std::optional<cInformations> Informations(const cInformations& actuelle, ParolesEnDirect& paroles) override {
        return informations ? informations(actuelle, paroles) : std::nullopt;
    }
    std::optional<int> AllerA(int d) override { return Nombre(d); }
    std::optional<int> Tempo(int d) override { return Nombre(d); }
    std::optional<ChoixNouvellePiste> NouvellePiste() override { return Prendre(nouvelles); }
    ChoixPiste ProprietesNouvellePiste(const ChoixPiste& d, TypePiste) override {
        departsPiste.push_back(d);
        const auto r = Prendre(proprietes);
        return r ? *r : d;
    }
    std::optional<ChoixPiste> ProprietesPiste(const ChoixPiste& d, TypePiste) override {
        departsPiste.push_back(d);
        return Prendre(proprietes);
    }
    Reponse GarderHauteurs() override {
        questions.push_back("GarderHauteurs");
        if (hauteurs.empty()) return Reponse::Annuler;
        const Reponse r = hauteurs.front();
        hauteurs.pop_front();
        return r;
    }
    void Erreur(std::string_view cle, const std::string& valeur) override {
        erreurs.push_back(std::string(cle) + (valeur.empty() ? "" : "|" + valeur));
    }
    bool Confirmer(std::string_view cle, const std::string& valeur) override {
        questions.push_back(std::string(cle) + "|" + valeur);
        if (confirmations.empty()) return false;
        const bool r = confirmations.front();
        confirmations.pop_front();
        return r;
    }

private:
    std::optional<ChoixPlage> Plage(const ChoixPlage& d) {
        departsPlage.push_back(d);
        return Prendre(plages);
    }
    std::optional<int> Nombre(int d) {
        proposes.push_back(d);
        return Prendre(nombres);
    }
    template <class T>
    std::optional<T> Prendre(std::deque<std::optional<T>>& file) {
        ++ouverts;
        return PrendreReponse(file);
    }
};

// The clipboard kept in memory as a copy of the clipboard song; `refuser` makes storing fail.
class StockMemoire : public StockPressePapiers {
public:
    bool refuser = false;
    std::optional<cPartition> stocke;

    bool Ecrire(const cPartition& clip) override {
        if (refuser) return false;
        stocke.emplace();
        cPartition::Copier(clip, *stocke);
        stocke->ZonePressePapiers = clip.ZonePressePapiers;
        return true;
    }
    bool Lire(cPartition& clip) override {
        if (!stocke) return false;
        cPartition::Copier(*stocke, clip);
        clip.ZonePressePapiers = stocke->ZonePressePapiers;
        return true;
    }
};

class MesuresTest : public OutilsTest {
protected:
    DialoguesMesures dm;
    cPartition presse;
    MeasureEditor mesures{song, undo, editeur, dm, vue, presse};

    // A song of `n` measures whose measure k holds one quarter note at fret k on string 1 of
    // every track, so that measures are told apart after they move.
    void Numeroter(int n, int pistes = 1) {
        Construire(n, 1);
        for (int p = 2; p <= pistes; ++p) {
            cPiste* t = song.InsererPisteApres(song.DernierePiste());
            song.ReinitialiserPiste(t, false);
            t->Canal = 1;  // a file holds channels 1..16 only
            t->CanalE = 2;
        }
        for (int m = 1; m <= n; ++m)
            for (int p = 1; p <= pistes; ++p) Remplir(m, {N(0, {{1, m}})}, p);
        Base();
    }
    // The fret on string 1 of the first beat of each measure of a track (-1: no note).
    std::vector<int> Frettes(int p = 1) const {
        std::vector<int> f;
        for (int m = 1; m <= song.NbMesures(); ++m) {
            const cAccord& b = *song.Cellule(m, p)->Accord(1);
            f.push_back(b.Etat == AccordNotes ? b.Note(1)->Frette : -1);
        }
        return f;
    }
};

}  // namespace tablo::test

#include <algorithm>
#include <set>
#include <string>

#include "MeasureFixture.h"
#include "model/edit/MeasureEdits.h"

namespace tablo::test {
namespace {

class PistesTest : public MesuresTest {
protected:
    // Adds a track on `port` with the given channels.
    void Piste(int port, int canal, int canalE) {
        cPiste* t = song.InsererPisteApres(song.DernierePiste());
        song.ReinitialiserPiste(t, false);
        t->Port = port;
        t->Canal = canal;
        t->CanalE = canalE;
    }
    // The sounding pitches of the normal notes of a beat of track 1.
    std::multiset<int> Hauteurs(int m, int b) const {
        std::multiset<int> h;
        const cPiste& t = *song.Piste(1);
        for (const cNote& n : Beat(m, b).Notes)
            if (n.Genre == NoteNormale) h.insert(t.Hauteur(n.Corde, n.Frette));
        return h;
    }
    // Changes track 1 through its properties dialog.
    bool Proprietes(const std::function<void(ChoixPiste&)>& changer) {
        ChoixPiste c{song.Piste(1)->Nom, song.Piste(1)->Couleur, song.Piste(1)->NbCordes, song.Piste(1)->Accordage,
                     song.Piste(1)->NbFrets, song.Piste(1)->Capo, false, false};
        changer(c);
        dm.proprietes.push_back(c);
        return mesures.ProprietesPiste();
    }
};

// ---------------------------------------------------------------- adding and deleting

TEST_F(PistesTest, ANewTracksChannelsAreSearchedOnTheCurrentTracksPort) {
    for (int port = 1; port <= NbPorts; ++port) {
        for (bool plein : {false, true}) {
            SCOPED_TRACE(std::to_string(port) + (plein ? " full" : ""));
            Construire(2, 1);
            song.Piste(1)->Port = port;
            song.Piste(1)->Canal = 1;
            song.Piste(1)->CanalE = 2;
            // Another port uses the first channels, so a search on the wrong port finds a
            // channel that is taken on this one.
            Piste(port == 1 ? 2 : 1, 3, 4);
            const std::vector<std::pair<int, int>> pris =
                plein ? std::vector<std::pair<int, int>>{{3, 4}, {5, 6}, {7, 8}, {9, 11}, {12, 13}, {14, 15}, {16, 16}}
                      : std::vector<std::pair<int, int>>{{3, 4}, {5, 6}, {7, 8}};
            for (auto [c, e] : pris) Piste(port, c, e);
            Base();
            Aller(1, 1, 1);
            dm.nouvelles.push_back(ChoixNouvellePiste{TypePiste::Instrument, PositionPiste::Derniere});
            Verifier(true, [&] { return mesures.AjouterPiste(); });
            const cPiste& t = *song.DernierePiste();
            EXPECT_EQ(t.Port, port);
            EXPECT_EQ(std::make_pair(int{t.Canal}, int{t.CanalE}), plein ? std::make_pair(1, 2) : std::make_pair(9, 11));
            EXPECT_EQ(song.Curseur, (PositionCurseur{1, song.NbPistes(), 1, 1}));
        }
    }
}

// A bass tuning chosen for a new track gives it the bass sound while its channel still has the
// new-track instrument; a sound the user chose, a shared channel or a guitar tuning stay.
TEST_F(PistesTest, ABassTuningGivesANewTrackTheBassSound) {
    struct Cas {
        const char* quoi;
        bool basse;
        int instrumentAvant;  // -1: the channel is shared with track 1
        int attendu;
    };
    for (const Cas& c : {Cas{"bass tuning", true, 24, 33}, Cas{"guitar tuning", false, 24, 24},
                         Cas{"sound chosen before", true, 40, 40}, Cas{"shared channel", true, -1, 24}}) {
        SCOPED_TRACE(c.quoi);
        Construire(1, 1);
        song.Piste(1)->Canal = 1;
        song.Piste(1)->CanalE = 2;
        if (c.instrumentAvant < 0) {
            for (int canal = 3; canal <= NbCanaux; ++canal)
                if (canal != 10) Piste(1, canal, canal);  // no channel left: the new track shares track 1's
        } else {
            for (int canal = 1; canal <= NbCanaux; ++canal) song.Canaux[1][canal].Instrument = c.instrumentAvant;
        }
        Base();
        Aller(1, 1, 1);
        dm.nouvelles.push_back(ChoixNouvellePiste{TypePiste::Instrument, PositionPiste::Derniere});
        ChoixPiste choix;
        choix.Nom = "Bass";
        choix.NbCordes = 4;
        choix.Accordage = cPiste::AccordageStandard();
        for (int corde = 1; corde <= 4; ++corde) choix.Accordage[corde] = 43 - 5 * (corde - 1);
        choix.AccordageBasse = c.basse;
        dm.proprietes.push_back(choix);
        ASSERT_TRUE(mesures.AjouterPiste());
        const cPiste& t = *song.DernierePiste();
        EXPECT_EQ(song.Canaux[t.Port][t.Canal].Instrument, c.attendu);
        EXPECT_EQ(song.Canaux[1][1].Instrument, c.instrumentAvant < 0 ? 24 : c.instrumentAvant) << "track 1 keeps its sound";
    }
}

TEST_F(PistesTest, ANewTrackGoesWhereItsPositionSays) {
    struct Cas {
        PositionPiste position;
        TypePiste type;
        int numero;
    };
    const Cas cas[] = {{PositionPiste::Premiere, TypePiste::Batterie, 1},
                       {PositionPiste::Derniere, TypePiste::Instrument, 4},
                       {PositionPiste::Avant, TypePiste::Batterie, 2},
                       {PositionPiste::Apres, TypePiste::Instrument, 3}};
    for (const Cas& c : cas) {
        Numeroter(2, 3);
        Aller(2, 1, 4);
        song.Curseur.Piste = 2;
        dm.nouvelles.push_back(ChoixNouvellePiste{c.type, c.position});
        Verifier(true, [&] { return mesures.AjouterPiste(); });
        ASSERT_EQ(song.NbPistes(), 4);
        const cPiste& t = *song.Piste(c.numero);
        EXPECT_EQ(song.Curseur, (PositionCurseur{2, c.numero, 1, 1}));
        EXPECT_EQ(Frettes(c.numero), (std::vector<int>{-1, -1}));
        const ChoixPiste& depart = dm.departsPiste.back();
        if (c.type == TypePiste::Batterie) {
            EXPECT_TRUE(t.Batterie);
            EXPECT_EQ(t.Canal, 10);
            EXPECT_EQ(t.NbFrets, 87);
            EXPECT_EQ(t.Accordage[6], 0);
            EXPECT_EQ(depart.Nom, "Drums");
            EXPECT_EQ(depart.Couleur, 0xFF0000);
        } else {
            EXPECT_FALSE(t.Batterie);
            EXPECT_EQ(depart.Nom, "Track 4");
            EXPECT_EQ(t.Nom, "Track 4");
        }
    }
}

TEST_F(PistesTest, TheTrackLimitIsShownAndAddsNothing) {
    Construire(1, 1);
    while (song.NbPistes() < MaxPistes) song.InsererPisteApres(song.DernierePiste());
    Base();
    Verifier(false, [&] { return mesures.AjouterPiste(); });
    EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Gene-MaxPistes|256"});
    EXPECT_EQ(dm.ouverts, 0);
}

TEST_F(PistesTest, DeletingATrackMovesTheCursorAndKeepsTheLyricsOnTheirTrack) {
    struct Cas {
        int pistes, courante;
        bool oui;
        int curseur, nbPistes;
        int paroles, parolesApres;  // the lyrics track before and after
    };
    const Cas cas[] = {
        {3, 3, true, 2, 2, 2, 2},   // the last track: the one before
        {3, 2, true, 2, 2, 3, 2},   // another: the next one takes its number
        {3, 2, true, 2, 2, 2, 0},   // the lyrics' own track
        {3, 2, false, 2, 3, 3, 3},  // answered No
        {1, 1, true, 1, 1, 1, 1},   // the only track
    };
    for (const Cas& c : cas) {
        Numeroter(2, c.pistes);
        song.Informations.LyricsTrack = c.paroles;
        Base();
        song.Curseur = {2, c.courante, 1, 4};
        dm.confirmations.push_back(c.oui);
        const bool fait = c.nbPistes < c.pistes;
        Verifier(fait, [&] { return mesures.SupprimerPisteCourante(); });
        EXPECT_EQ(song.NbPistes(), c.nbPistes);
        EXPECT_EQ(song.Curseur.Piste, c.curseur);
        EXPECT_EQ(song.Informations.LyricsTrack, c.parolesApres);
        EXPECT_EQ(dm.questions.empty(), c.pistes == 1);
        if (!dm.questions.empty()) EXPECT_EQ(dm.questions.back(), "Gene-ConfSupPiste|" + std::to_string(c.courante));
        dm.questions.clear();
        dm.confirmations.clear();
    }
}

// ---------------------------------------------------------------- re-tuning

TEST_F(PistesTest, DropDKeepsThePitchesOnYesAndTheFretsOnNo) {
    for (Reponse r : {Reponse::Oui, Reponse::Non, Reponse::Annuler}) {
        Construire(2, 2);
        Poser(1, 1, 6, 1);   // F: only string 6 reaches it once tuned to D
        Poser(1, 2, 6, 5);
        Poser(1, 2, 4, 2);
        Poser(2, 1, 6, 0);
        Base();
        const std::multiset<int> avant[] = {Hauteurs(1, 1), Hauteurs(1, 2), Hauteurs(2, 1)};
        dm.hauteurs.push_back(r);
        Verifier(true, [&] { return Proprietes([](ChoixPiste& c) { c.Accordage[6] = 38; }); });
        EXPECT_EQ(dm.questions, std::vector<std::string>{"GarderHauteurs"});
        dm.questions.clear();
        if (r == Reponse::Oui) {
            EXPECT_EQ(Hauteurs(1, 1), avant[0]);
            EXPECT_EQ(Hauteurs(1, 2), avant[1]);
            EXPECT_EQ(Hauteurs(2, 1), avant[2]);
            EXPECT_EQ(Note(1, 1, 6).Frette, 3);
            EXPECT_EQ(Note(2, 1, 6).Frette, 2);
        } else {
            EXPECT_EQ(Note(1, 1, 6).Frette, 1);
            EXPECT_EQ(Note(1, 2, 6).Frette, 5);
            EXPECT_EQ(*Hauteurs(1, 1).begin(), *avant[0].begin() - 2);
        }
    }
}

TEST_F(PistesTest, SevenToSixStringsWithYesKeepsEveryPitchCapoIncluded) {
    Construire(1, 3);
    cPiste& t = *song.Piste(1);
    t.NbCordes = 7;
    t.Accordage[7] = 35;
    t.Capo = 2;
    AjusterCordes(song, 1);
    Poser(1, 1, 7, 5);                       // B + capo: moves to string 6
    Poser(1, 1, 1, 0);
    Poser(1, 2, 7, 7);                       // its free string is too high: placement swaps
    Poser(1, 2, 6, 3);
    for (int corde = 1; corde <= 7; ++corde) Poser(1, 3, corde, corde == 7 ? 9 : 0);  // no free string
    Base();
    const std::multiset<int> avant[] = {Hauteurs(1, 1), Hauteurs(1, 2)};
    dm.hauteurs.push_back(Reponse::Oui);
    Verifier(true, [&] {
        return Proprietes([](ChoixPiste& c) {
            c.NbCordes = 6;
            c.Accordage = cPiste::AccordageStandard();
            c.Capo = 0;
        });
    });
    EXPECT_EQ(Hauteurs(1, 1), avant[0]);
    EXPECT_EQ(Hauteurs(1, 2), avant[1]);
    EXPECT_EQ(Beat(1, 1).NbNotes(), 6);
    EXPECT_EQ(Hauteurs(1, 3).size(), 6u);     // the seventh note had nowhere to go
    for (const cAccord& b : song.Cellule(1, 1)->Accords)
        for (const cNote& n : b.Notes) EXPECT_GE(n.Frette, 0);
}

TEST_F(PistesTest, ABanjosShortStringKeepsItsPitchWhenItBecomesAFullString) {
    Construire(1, 1);
    cPiste& t = *song.Piste(1);
    t.NbCordes = 5;
    t.Accordage.v = {62, 59, 55, 50, 67, -1, -1};
    t.Banjo5Cordes = true;
    AjusterCordes(song, 1);
    Poser(1, 1, 5, 7);  // two frets up the short string: A
    Poser(1, 1, 1, 0);
    Base();
    const std::multiset<int> avant = Hauteurs(1, 1);
    dm.hauteurs.push_back(Reponse::Oui);
    Verifier(true, [&] {
        return Proprietes([](ChoixPiste& c) {
            c.Capo = 2;
            c.Banjo5Cordes = false;
        });
    });
    EXPECT_EQ(Hauteurs(1, 1), avant);
    EXPECT_EQ(Note(1, 1, 5).Frette, 0);
}

TEST_F(PistesTest, AdjustingStringsLeavesEmptyBeatsAndRestsAlone) {
    Construire(2, 2);
    // A track without notes is re-tuned without a question and keeps its empty beats.
    Verifier(true, [&] { return Proprietes([](ChoixPiste& c) { c.Capo = 3; }); });
    EXPECT_TRUE(dm.questions.empty());
    for (int m = 1; m <= 2; ++m)
        for (const cAccord& b : song.Cellule(m, 1)->Accords) EXPECT_EQ(b.Etat, AccordVide);
    // With frets kept, a beat whose notes were all on a removed string becomes a rest; a rest
    // and an empty beat stay what they were.
    Poser(1, 1, 6, 3);
    Poser(2, 1, 1, 3);
    song.EditerCellule(2, 1)->Accord(2)->Etat = AccordSilence;
    Base();
    dm.hauteurs.push_back(Reponse::Non);
    Verifier(true, [&] { return Proprietes([](ChoixPiste& c) { c.NbCordes = 5; }); });
    EXPECT_EQ(Beat(1, 1).Etat, AccordSilence);
    EXPECT_EQ(Beat(1, 2).Etat, AccordVide);
    EXPECT_EQ(Beat(2, 1).Etat, AccordNotes);
    EXPECT_EQ(Beat(2, 2).Etat, AccordSilence);
    EXPECT_EQ(Beat(1, 2).NbNotes(), 5);
}

}  // namespace
}  // namespace tablo::test

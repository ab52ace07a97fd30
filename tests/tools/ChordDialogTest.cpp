#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Config.h"
#include "model/Partition.h"
#include "tools/ChordDialog.h"
#include "tools/Shapes.h"

namespace tablo {
namespace {

using test::EnCordes;
using test::Texte;
using test::X;

ChoixAccord Accord(int racine, int type) {
    ChoixAccord c;
    c.Racine = racine;
    c.Type = type;
    return c;
}

class ModeleDiagrammeTest : public ::testing::Test {
protected:
    ReglagesDialogueAccord reglages;
    ModeleDiagramme Modele() { return ModeleDiagramme(Manche{}, reglages); }
};

TEST_F(ModeleDiagrammeTest, ABeatWithoutChordIsNamedFromItsNotes) {
    ModeleDiagramme m = Modele();
    m.OuvrirFrettes(EnCordes({X, 3, 2, 0, 1, 0}));
    EXPECT_EQ(m.Choix().Racine, 0);
    EXPECT_EQ(m.Choix().Type, TypeM);
    EXPECT_EQ(m.Nom(), "C");
    EXPECT_EQ(m.Diagramme().FretteBase(), 1);
    EXPECT_EQ(Texte(m.Diagramme()), "x-3-2-0-1-0");
    EXPECT_EQ(m.Courant(), 0);  // the drawn shape is the first fingering of C

    // High on the neck the window starts at the lowest fret; a fret beyond it is dropped.
    m.OuvrirFrettes(EnCordes({X, 7, 9, 9, 9, 12}));
    EXPECT_EQ(m.Diagramme().FretteBase(), 7);
    EXPECT_EQ(Texte(m.Diagramme()), "x-7-9-9-9-x");

    // Nothing nameable: the user root stays.
    m.OuvrirFrettes(EnCordes({X, X, X, X, X, 5}));
    EXPECT_EQ(m.Choix().Racine, cDiagramme::RacineUtilisateur);
    EXPECT_TRUE(m.Nom().empty());
}

TEST_F(ModeleDiagrammeTest, ChoosingAChordSearchesAndShowsItsFirstFingering) {
    ModeleDiagramme m = Modele();
    m.ChangerChoix(Accord(0, TypeM));
    ASSERT_FALSE(m.Trouves().empty());
    EXPECT_EQ(Texte(m.Diagramme()), "x-3-2-0-1-0");
    EXPECT_EQ(m.Nom(), "C");
    EXPECT_EQ(m.Trouves().front().Nom(), "C");
    EXPECT_EQ(m.Compteur(), "1/" + std::to_string(m.Trouves().size()));
    ASSERT_FALSE(m.Noms().empty());
    EXPECT_EQ(m.Noms().front().Nom, "C");
    m.ChoisirDoigte(2);
    EXPECT_EQ(m.Compteur(), "3/" + std::to_string(m.Trouves().size()));
    EXPECT_EQ(m.Diagramme().Frette(1), m.Trouves()[2].Frette(1));

    // Thirteen tones are too many: the user is asked to leave some out.
    ChoixAccord c = Accord(0, Type7);
    c.Extension = Extension13;
    m.ChangerChoix(c);
    EXPECT_TRUE(m.DemanderOmissions());
    EXPECT_TRUE(m.Compteur().empty());
    EXPECT_EQ(m.NomDegre(Degre13), "A");

    // The user root clears the diagram and searches nothing.
    m.ChangerChoix(Accord(cDiagramme::RacineUtilisateur, TypeM));
    EXPECT_TRUE(m.Trouves().empty());
    EXPECT_EQ(Texte(m.Diagramme()), "x-x-x-x-x-x");
}

TEST_F(ModeleDiagrammeTest, BassAndInversionSelectEachOther) {
    reglages.ToujoursBasse = true;
    ModeleDiagramme m = Modele();
    m.ChangerChoix(Accord(0, TypeM));
    EXPECT_EQ(m.Inversion(), 0);
    m.ChoisirInversion(1);
    EXPECT_EQ(m.Choix().Basse, 4);
    EXPECT_EQ(m.Nom(), "C/E");
    m.ChoisirBasse(2);
    EXPECT_EQ(m.Inversion(), -1);
    EXPECT_EQ(m.Nom(), "C/D");
}

TEST_F(ModeleDiagrammeTest, ChoosingANameKeepsTheDrawnDiagram) {
    ModeleDiagramme m = Modele();
    m.OuvrirFrettes(EnCordes({X, 0, 2, 2, 1, 0}));  // Am
    m.ChangerFrette(1, 3);                          // x-0-2-2-1-3: C over A
    const std::string forme = Texte(m.Diagramme());
    ASSERT_FALSE(m.Noms().empty());
    const std::string premier = m.Noms().front().Nom;
    m.ChoisirNom(0);
    EXPECT_EQ(Texte(m.Diagramme()), forme);
    EXPECT_EQ(m.Nom(), premier);
    EXPECT_NE(m.Choix().Racine, cDiagramme::RacineUtilisateur);
}

// The dialog hands over its degree boxes as they stand: a box greyed under the user root is
// unticked. A named root then ticks every tone it brings; only the user's unticking leaves one out.
TEST_F(ModeleDiagrammeTest, ANamedRootTicksTheTonesItBrings) {
    ModeleDiagramme m = Modele();
    m.OuvrirFrettes(EnCordes({3, X, X, X, X, X}));  // a single G: nothing to name
    ASSERT_EQ(m.Choix().Racine, cDiagramme::RacineUtilisateur);
    ChoixAccord boites = m.Choix();
    boites.Degres.fill(false);
    boites.Racine = 7;
    m.ChangerChoix(boites);
    EXPECT_EQ(m.Nom(), "G");
    boites = m.Choix();
    boites.Degres[Degre7] = false;  // the seventh's box was greyed under "M"
    boites.Type = Type7;
    m.ChangerChoix(boites);
    EXPECT_EQ(m.Nom(), "G7");
    for (int d : {Degre1, Degre3, Degre5, Degre7}) EXPECT_TRUE(m.Choix().Degres[static_cast<size_t>(d)]) << d;
    ASSERT_FALSE(m.Trouves().empty());
    EXPECT_EQ(m.Trouves().front().Nom(), "G7");
    EXPECT_EQ(m.Courant(), 0);

    // The user's own unticking stays through a change of type that keeps the degree.
    boites = m.Choix();
    boites.Degres[Degre5] = false;
    m.ChangerChoix(boites);
    EXPECT_EQ(m.Nom(), "G7 (no5)");
    boites = m.Choix();
    boites.Type = TypeMin7;
    m.ChangerChoix(boites);
    EXPECT_EQ(m.Nom(), "Gm7 (no5)");
}

TEST_F(ModeleDiagrammeTest, ATypedChordNameSetsTheSelectorsAndSearches) {
    ModeleDiagramme m = Modele();
    m.OuvrirFrettes(EnCordes({3, X, X, X, X, X}));
    ASSERT_TRUE(m.AppliquerNomTape("Am"));
    EXPECT_EQ(m.Choix().Racine, 9);
    EXPECT_EQ(m.Choix().Type, TypeMin);
    EXPECT_EQ(m.Nom(), "Am");
    ASSERT_FALSE(m.Trouves().empty());
    EXPECT_EQ(Texte(m.Diagramme()), "x-0-2-2-1-0");  // the lone G was no A minor: the first shape replaces it

    // A shape that already sounds the typed chord stays as drawn; the name is the user's text.
    m.OuvrirFrettes(EnCordes({2, X, 4, 2, 3, 2}));  // D with F# in the bass
    const std::string forme = Texte(m.Diagramme());
    ASSERT_TRUE(m.AppliquerNomTape("D/F#"));
    EXPECT_EQ(m.Choix().Racine, 2);
    EXPECT_EQ(m.Choix().Basse, 6);
    EXPECT_EQ(Texte(m.Diagramme()), forme);
    EXPECT_EQ(m.Nom(), "D/F#");

    ASSERT_TRUE(m.AppliquerNomTape("Cmaj7"));
    EXPECT_EQ(m.Choix().Type, Type7M);
    EXPECT_FALSE(m.Trouves().empty());

    // Any other text is only a name.
    const ChoixAccord avant = m.Choix();
    const std::string diagramme = Texte(m.Diagramme());
    EXPECT_FALSE(m.AppliquerNomTape("Bridge"));
    EXPECT_EQ(m.Nom(), "Bridge");
    EXPECT_EQ(m.Choix(), avant);
    EXPECT_EQ(Texte(m.Diagramme()), diagramme);
}

TEST_F(ModeleDiagrammeTest, BarreBoxesAskForOrRefuseABarre) {
    ModeleDiagramme m = Modele();
    m.OuvrirFrettes(EnCordes({1, 3, 3, 2, 1, 1}));  // F
    ASSERT_TRUE(m.BarreSurRang(1));
    m.DemanderBarre(1, false);
    EXPECT_EQ(m.Diagramme().NbBarres(), 0);
    m.DemanderBarre(3, true);
    ASSERT_EQ(m.Diagramme().NbBarres(), 1);
    EXPECT_EQ(m.Diagramme().BarreNo(0), (cDiagramme::Barre{3, 1, 5}));
    // A new window drops the requests.
    m.ChangerFretteBase(1);
    EXPECT_TRUE(m.BarreSurRang(1));
}

TEST_F(ModeleDiagrammeTest, OkGivesTheFullRecordTheNameOnlyOrNothing) {
    ModeleDiagramme m = Modele();
    m.ChangerChoix(Accord(9, TypeMin7));
    m.ChangerDoigt(2, 1);
    std::optional<cDiagramme> r = m.Resultat();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nom(), "Am7");
    EXPECT_EQ(LireChoix(*r), m.Choix());
    EXPECT_EQ(r->Frette(5), m.Diagramme().Frette(5));
    EXPECT_EQ(r->Octet(cDiagramme::OMontrerDoigtes), 1);
    m.SetMontrerDoigtes(false);
    EXPECT_EQ(m.Resultat()->Octet(cDiagramme::OMontrerDoigtes), 0);

    m.SetUtiliserDiagramme(false);
    r = m.Resultat();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nom(), "Am7");
    EXPECT_EQ(r->Octet(cDiagramme::ORacine), cDiagramme::RacineUtilisateur);
    EXPECT_EQ(r->Frette(5), -1);
    m.ChangerNom("");
    EXPECT_FALSE(m.Resultat());

    m.SetUtiliserDiagramme(true);
    EXPECT_TRUE(m.Resultat());  // frets without a name still make a diagram
    m.Effacer();
    EXPECT_FALSE(m.Resultat());
}

TEST_F(ModeleDiagrammeTest, OkAddsTheChordOnTopOnce) {
    ModeleDiagramme m = Modele();
    m.ChangerChoix(Accord(7, TypeM));
    ChoixDiagramme ok = m.Valider();
    ASSERT_TRUE(ok.Diagrammes);
    ASSERT_EQ(ok.Diagrammes->size(), 1u);
    m.AuDessus.Remplir(*ok.Diagrammes);
    ok = m.Valider();
    EXPECT_EQ(ok.Diagrammes->size(), 1u);
    m.ChoisirDoigte(1);  // another fingering is another chord for the list
    EXPECT_EQ(m.Valider().Diagrammes->size(), 2u);
}

TEST_F(ModeleDiagrammeTest, OpeningAChordKeepsItsRecordAndFindsItAmongTheFingerings) {
    ModeleDiagramme m = Modele();
    m.ChangerChoix(Accord(2, TypeMin));
    m.ChoisirDoigte(1);
    m.ChangerNom("mon Dm");
    const cDiagramme enregistre = *m.Resultat();

    ModeleDiagramme autre = Modele();
    autre.OuvrirDiagramme(enregistre);
    EXPECT_EQ(autre.Choix(), m.Choix());
    EXPECT_EQ(autre.Nom(), "mon Dm");
    EXPECT_EQ(autre.Diagramme(), enregistre);
    EXPECT_EQ(autre.Courant(), 1);
}

TEST(ReglagesDialogueAccordTest, ReadFromTheSettingsAndListenAndFilterKept) {
    cConfig config;
    config.AlwaysAddBass = true;
    config.AddDiag = false;
    config.DiagSimpleMoyenTout = 7;  // out of range: the default filter
    ReglagesDialogueAccord r = ReglagesDialogueAccord::Depuis(config);
    EXPECT_TRUE(r.ToujoursBasse);
    EXPECT_FALSE(r.UtiliserDiagramme);
    EXPECT_EQ(r.Filtre, FiltreDoigtes::Moyen);
    r.Filtre = FiltreDoigtes::Tout;
    r.Ecouter = false;
    r.UtiliserDiagramme = true;
    r.Garder(config);
    EXPECT_EQ(config.DiagSimpleMoyenTout, 2);
    EXPECT_FALSE(config.EcouterDiagramme);
    EXPECT_FALSE(config.AddDiag);
}

TEST(ListeAccordsTest, OperationsWithoutSelectionSayWhatIsMissing) {
    ListeAccords l(2);
    cDiagramme a, b, c;
    a.SetNom("A");
    b.SetNom("B");
    c.SetNom("C");
    EXPECT_STREQ(l.Supprimer(0), "Accord-SelectionnerSuppr");
    EXPECT_STREQ(l.Remplacer(-1, a), "Accord-SelectionnerRempl");
    int sel = 0;
    EXPECT_STREQ(l.Deplacer(sel, 1), "Accord-SelectionnerDepl");
    EXPECT_TRUE(l.Ajouter(a));
    EXPECT_TRUE(l.Ajouter(b));
    EXPECT_FALSE(l.Ajouter(c));  // full
    EXPECT_TRUE(l.AjouterSiAbsent(a));
    EXPECT_EQ(l.Deplacer(sel, 1), nullptr);
    EXPECT_EQ(sel, 1);
    EXPECT_EQ(l.Accords()[0].Nom(), "B");
    EXPECT_EQ(l.Remplacer(0, c), nullptr);
    EXPECT_EQ(l.Supprimer(1), nullptr);
    ASSERT_EQ(l.Accords().size(), 1u);
    EXPECT_EQ(l.Accords()[0].Nom(), "C");
}

TEST(AccordsUtilisesTest, EachChordOfTheSongOnce) {
    cPartition s;
    s.ChargementEnCours = true;
    s.InsererPisteApres(s.DernierePiste());
    s.InsererMesureApres(s.DerniereMesure());
    s.ChargementEnCours = false;
    s.ReconstruireIndex();
    cDiagramme g, d;
    g.SetNom("G");
    d.SetNom("D");
    auto poser = [&](int mesure, int piste, const cDiagramme& x) {
        cMesurePiste& cell = *s.EditerCellule(mesure, piste);
        cAccord& b = *cell.InsererAccordApres(cell.NbAccords());
        b.Diagramme = x;
    };
    poser(1, 1, g);
    poser(2, 1, d);
    poser(1, 2, g);
    const std::vector<cDiagramme> v = AccordsUtilises(s);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Nom(), "G");
    EXPECT_EQ(v[1].Nom(), "D");
}

}  // namespace
}  // namespace tablo

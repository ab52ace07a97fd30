// The marker list: each change made through it is one undo step; a marker can move onto another
// measure, overwriting the one there.
#include "model/edit/MeasureFixture.h"

namespace tablo::test {
namespace {

class ListeMarkersTest : public MesuresTest {
protected:
    std::vector<std::pair<int, std::string>> Lignes() {
        std::vector<std::pair<int, std::string>> l;
        dm.liste = [&](ListeMarkers& liste) {
            for (const LigneMarker& r : liste.Lignes()) l.emplace_back(r.Mesure, r.Nom);
        };
        mesures.ListerMarkers();
        return l;
    }
    using Lignes_ = std::vector<std::pair<int, std::string>>;
};

TEST_F(ListeMarkersTest, AddEditMoveAndDeleteAreOneUndoStepEach) {
    Construire(6, 1);
    song.AjouterMarker(song.Mesure(2), {"Intro", 1});
    Base();
    Aller(4, 1, 1);

    // Add proposes the cursor's bar; an answer without a bar keeps it.
    dm.markers.push_back(ChoixMarker{"Verse", 0x00FF00});
    Verifier(true, [&] { return mesures.AjouterMarkerListe(); });
    EXPECT_EQ(Lignes(), (Lignes_{{2, "Intro"}, {4, "Verse"}}));
    EXPECT_EQ(dm.proposes.back(), 2) << "the default name counts the markers";
    // Adding on a bar that has a marker renames it.
    dm.markers.push_back(ChoixMarker{"Start", 5, 2});
    Verifier(true, [&] { return mesures.AjouterMarkerListe(); });
    EXPECT_EQ(Lignes(), (Lignes_{{2, "Start"}, {4, "Verse"}}));
    EXPECT_EQ(song.Mesure(2)->Marker->Couleur, 5);

    // Edit starts from the row's marker and moves it.
    dm.markers.push_back(ChoixMarker{"Verse 1", 7, 6});
    Verifier(true, [&] { return mesures.ModifierMarkerListe(2); });
    EXPECT_EQ(dm.departsMarker.back().Nom, "Verse");
    EXPECT_EQ(dm.departsMarker.back().Mesure, 4);
    EXPECT_EQ(Lignes(), (Lignes_{{2, "Start"}, {6, "Verse 1"}}));
    EXPECT_FALSE(song.Mesure(4)->Marker);
    // Moved onto a bar that has a marker, it takes its place.
    dm.markers.push_back(ChoixMarker{"End", 9, 6});
    Verifier(true, [&] { return mesures.ModifierMarkerListe(1); });
    EXPECT_EQ(Lignes(), (Lignes_{{6, "End"}}));

    // A bar outside the song is refused and changes nothing; so are rows that do not exist.
    for (int bar : {7, -1}) {
        dm.erreurs.clear();
        dm.markers.push_back(ChoixMarker{"X", 1, bar});
        Verifier(false, [&] { return mesures.ModifierMarkerListe(1); });
        EXPECT_EQ(dm.erreurs, std::vector<std::string>{"Dlg-SaisieIncorrecte"});
    }
    Verifier(false, [&] { return mesures.ModifierMarkerListe(2); });
    Verifier(false, [&] { return mesures.SupprimerMarkerListe(0); });
    EXPECT_EQ(Lignes(), (Lignes_{{6, "End"}}));

    Verifier(true, [&] { return mesures.SupprimerMarkerListe(1); });
    EXPECT_EQ(song.NbMarkers(), 0);
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_EQ(Lignes(), (Lignes_{{6, "End"}}));
    ASSERT_TRUE(editeur.Annuler());
    EXPECT_EQ(Lignes(), (Lignes_{{2, "Start"}, {6, "Verse 1"}}));
}

TEST_F(ListeMarkersTest, TheListSaysWhetherItChangedTheSongAndGoMovesTheCursor) {
    Construire(6, 1);
    song.AjouterMarker(song.Mesure(3), {"A", 1});
    song.AjouterMarker(song.Mesure(5), {"B", 1});
    Base();
    Aller(1, 1, 2);
    dm.liste = [](ListeMarkers& l) { EXPECT_TRUE(l.Aller(2)); };
    EXPECT_FALSE(mesures.ListerMarkers()) << "going to a marker changes nothing";
    EXPECT_EQ(song.Curseur, (PositionCurseur{5, 1, 1, 2}));
    dm.liste = [](ListeMarkers& l) { EXPECT_FALSE(l.Aller(3)); };
    EXPECT_FALSE(mesures.ListerMarkers());
    dm.markers.push_back(std::nullopt);  // the marker dialog cancelled
    dm.liste = [](ListeMarkers& l) { EXPECT_FALSE(l.Ajouter()); };
    EXPECT_FALSE(mesures.ListerMarkers());
    EXPECT_EQ(undo.NbEtats(), 1);
    dm.liste = [](ListeMarkers& l) { EXPECT_TRUE(l.Supprimer(1)); };
    EXPECT_TRUE(mesures.ListerMarkers());
    EXPECT_EQ(song.NbMarkers(), 1);
}

}  // namespace
}  // namespace tablo::test

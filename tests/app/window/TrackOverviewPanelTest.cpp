// The track overview in the real window: clicks move the cursor, a double click on a marker opens
// its dialog, an edit repaints its cell, and its rows stand level with the mixer's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <filesystem>

#include "app/document/Session.h"
#include "app/window/CommandActions.h"
#include "app/window/MainWindow.h"
#include "app/window/MixerPanel.h"
#include "app/window/ScoreArea.h"
#include "app/window/ScoreView.h"
#include "app/window/TrackOverviewPanel.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "display/QtCanvas.h"
#include "model/SongContext.h"
#include "support/GuiApplication.h"
#include "support/ModalDialog.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// A song of `mesures` x `pistes` empty cells, each track in its own colour.
std::unique_ptr<cPartition> Chanson(int mesures, int pistes) {
    auto s = std::make_unique<cPartition>();
    s->ChargementEnCours = true;
    for (int p = 1; p < pistes; ++p) s->InsererPisteApres(s->DernierePiste());
    for (int m = 1; m < mesures; ++m) s->InsererMesureApres(s->DerniereMesure());
    s->ChargementEnCours = false;
    s->ReconstruireIndex();
    // Every cell as a new track's: one empty beat with a slot per string.
    for (int p = 1; p <= pistes; ++p) s->ReinitialiserPiste(s->Piste(p), false);
    for (int p = 1; p <= pistes; ++p) s->Piste(p)->Couleur = static_cast<std::int32_t>(Rgb(40 * p % 256, 90, 200));
    return s;
}

class Apercu : public ::testing::Test {
protected:
    Apercu() {
        Application();
        reglages().Config.JouerPendantSaisie = false;
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        std::filesystem::create_directories(base_.Dossier() / "tmp");
        session_ = std::make_unique<Session>(base_.Chemin());
        fenetre_ = std::make_unique<MainWindow>(*session_);
        fenetre_->resize(1200, 800);
        fenetre_->show();
        QApplication::setActiveWindow(fenetre_.get());
        QApplication::processEvents();
    }
    ~Apercu() override {
        fenetre_.reset();
        setSongContext(nullptr);
    }

    SongDocument& doc() { return fenetre_->document(); }
    cPartition& song() { return doc().song(); }
    TrackOverviewPanel& apercu() { return fenetre_->trackOverview(); }
    void Charger(int mesures, int pistes) {
        doc().replaceWithImported(Chanson(mesures, pistes));
        QApplication::processEvents();
    }
    // The colour the grid image holds near a cell's top-left corner, away from the cursor's mark.
    QColor Pixel(int mesure, int piste) {
        const QPoint coin = apercu().cellCentre(mesure, piste) - QPoint(9, 9);
        const QImage* image = static_cast<QtCanvas&>(apercu().overview().ImageGrille()).image();
        const double r = image->devicePixelRatio();
        return image->pixelColor(static_cast<int>(coin.x() * r), static_cast<int>(coin.y() * r));
    }

    DossierTemporaire base_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> fenetre_;
};

TEST_F(Apercu, AClickOnACellMovesTheCursorThere) {
    Charger(64, 5);
    // Measure 40 is scrolled into sight as a user would, with the measures' bar.
    apercu().horizontalBar()->setValue(30);
    const QPoint centre = apercu().cellCentre(40, 3);
    ASSERT_NE(centre, QPoint(-1, -1)) << "cell (40, 3) in sight";
    QTest::mouseClick(apercu().grid(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(song().Curseur.Mesure, 40);
    EXPECT_EQ(song().Curseur.Piste, 3);
    EXPECT_EQ(song().Curseur.Accord, 1);
    // Below the last track nothing moves.
    QTest::mouseClick(apercu().grid(), Qt::LeftButton, {}, QPoint(centre.x(), apercu().grid()->height() - 3));
    EXPECT_EQ(song().Curseur.Piste, 3);
}

TEST_F(Apercu, ADoubleClickOnAMarkerOpensItsDialog) {
    Charger(16, 2);
    song().AjouterMarker(song().Mesure(3), cMarker{"Chorus", 255});
    apercu().redrawAll();
    QString nom;
    const bool ouvert = SurDialogueModal(
        [&](QDialog& d) {
            auto* edit = Controle<QLineEdit>(d, "NameMarker");
            nom = edit->text();
            edit->setText("Bridge");
            d.accept();
        },
        [&] { QTest::mouseDClick(apercu().header(), Qt::LeftButton, {}, QPoint(2 * 20 + 12, 6)); });
    ASSERT_TRUE(ouvert);
    EXPECT_EQ(nom, "Chorus") << "the marker under the click, not the next measure's";
    ASSERT_TRUE(song().Mesure(3)->Marker);
    EXPECT_EQ(song().Mesure(3)->Marker->Nom, "Bridge");
    EXPECT_EQ(song().NbMarkers(), 1);
    EXPECT_TRUE(doc().undoPossible()) << "one undo step";
    // Below the band nothing opens.
    EXPECT_FALSE(SurDialogueModal([](QDialog&) {}, [&] {
        QTest::mouseDClick(apercu().header(), Qt::LeftButton, {}, QPoint(2 * 20 + 12, 18));
    }));
}

TEST_F(Apercu, AnEditRepaintsItsCell) {
    Charger(8, 3);
    const QColor vide = Pixel(1, 1);
    // A fret typed in the empty first measure fills its cell with the track's colour.
    QTest::keyClick(fenetre_->scoreArea().view(), Qt::Key_5);
    QApplication::processEvents();
    EXPECT_NE(Pixel(1, 1), vide);
    EXPECT_EQ(Pixel(2, 1), vide) << "the next measure stays empty";
    // Undo empties it again.
    fenetre_->commands().action("Edition_Annuler")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Pixel(1, 1), vide);
}

TEST_F(Apercu, RowsStandLevelWithTheMixersAndScrollTogether) {
    Charger(8, 32);
    MixerPanel& mixer = fenetre_->mixer();
    const int hautApercu = apercu().mapTo(fenetre_.get(), QPoint(0, apercu().gridTop())).y();
    const int hautMixer = mixer.mapTo(fenetre_.get(), QPoint(0, 0)).y();
    // Row r of the overview starts kHautRangees below its grid's top plus 20 r, as the mixer's row.
    for (int piste : {1, 2, 3}) {
        const QRect ligne = mixer.cellRect(piste, TMixList::mNomPiste);
        ASSERT_FALSE(ligne.isEmpty()) << piste;
        const int yApercu = hautApercu + TrackOverview::kHautRangees + (piste - 1) * TrackOverview::kPas;
        EXPECT_EQ(hautMixer + ligne.top(), yApercu) << piste;
    }
    ASSERT_TRUE(apercu().verticalBar()->isEnabled()) << "32 tracks do not fit";
    apercu().verticalBar()->setValue(5);
    EXPECT_EQ(mixer.firstTrack(), 6);
    mixer.verticalBar()->setValue(2);
    EXPECT_EQ(apercu().verticalBar()->value(), 2);
    EXPECT_EQ(apercu().overview().BarreV.Position, 2);
}

TEST_F(Apercu, TheCursorsCellFollowsThePlayer) {
    Charger(64, 2);
    doc().setPlaying(true);
    doc().followPlayer(50, 1);
    QApplication::processEvents();
    const TrackOverview& vue = apercu().overview();
    EXPECT_GE(50, vue.BarreH.Position + 1);
    EXPECT_LE(50, vue.BarreH.Position + vue.Colonnes()) << "the played measure is in sight";
    EXPECT_EQ(apercu().horizontalBar()->value(), vue.BarreH.Position);
    doc().setPlaying(false);
}

TEST_F(Apercu, ADragProposesItsMeasuresToTheNextCopy) {
    Charger(12, 4);
    QWidget* grille = apercu().grid();
    const auto envoyer = [&](QEvent::Type type, QPoint at, Qt::MouseButtons boutons) {
        QMouseEvent e(type, QPointF(at), grille->mapToGlobal(QPointF(at)), Qt::LeftButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(grille, &e);
    };
    envoyer(QEvent::MouseButtonPress, apercu().cellCentre(3, 2), Qt::LeftButton);
    envoyer(QEvent::MouseMove, apercu().cellCentre(5, 2), Qt::LeftButton);
    envoyer(QEvent::MouseButtonRelease, apercu().cellCentre(5, 2), Qt::NoButton);
    ASSERT_TRUE(doc().proposedRange);
    EXPECT_EQ(doc().proposedRange->De, 3);
    EXPECT_EQ(doc().proposedRange->A, 5);
    EXPECT_TRUE(doc().proposedRange->PisteCourante) << "one track dragged over";
    EXPECT_EQ(song().Curseur.Piste, 2) << "the press put the cursor on that track";
    // Across tracks the copy takes them all.
    envoyer(QEvent::MouseButtonPress, apercu().cellCentre(6, 1), Qt::LeftButton);
    envoyer(QEvent::MouseMove, apercu().cellCentre(4, 3), Qt::LeftButton);
    ASSERT_TRUE(doc().proposedRange);
    EXPECT_EQ(doc().proposedRange->De, 4);
    EXPECT_EQ(doc().proposedRange->A, 6);
    EXPECT_FALSE(doc().proposedRange->PisteCourante);
    // A plain click forgets it.
    QTest::mouseClick(grille, Qt::LeftButton, {}, apercu().cellCentre(2, 2));
    EXPECT_FALSE(doc().proposedRange);
}

}  // namespace
}  // namespace tablo::test

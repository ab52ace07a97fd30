// The mixer panel in the real window: rows, boxes, gauges and the instrument step, by mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "app/dialogs/TrackDialog.h"
#include "app/document/Session.h"
#include "app/window/MainWindow.h"
#include "app/window/MixerPanel.h"
#include "config/Config.h"
#include "config/Language.h"
#include "config/Settings.h"
#include "model/SongContext.h"
#include "support/GuiApplication.h"
#include "support/TempFolder.h"

namespace tablo::test {
namespace {

// The window at the size it takes on a common screen, on a song of four tracks.
class Mixage : public ::testing::Test {
protected:
    // Every test starts from four tracks: the default one renamed "Lead Guitar" on channels 1 and
    // 2, then three added after the last track.
    Mixage() {
        Application();
        // Turned off so that edits made by clicks do not try to play notes during the test.
        reglages().Config.JouerPendantSaisie = false;
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
        std::filesystem::create_directories(base_.Dossier() / "tmp");
        session_ = std::make_unique<Session>(base_.Chemin());
        fenetre_ = std::make_unique<MainWindow>(*session_);
        cPartition& s = song();
        s.Piste(1)->Nom = "Lead Guitar";
        s.Piste(1)->Canal = 1;
        s.Piste(1)->CanalE = 2;
        const std::vector<std::tuple<const char*, int, int, bool>> pistes = {
            {"Rhythm Guitar", 3, 4, false}, {"Bass", 5, 5, false}, {"Drums", 10, 10, true}};
        for (const auto& [nom, canal, canalE, batterie] : pistes) {
            cPiste* t = s.InsererPisteApres(s.DernierePiste());
            t->Nom = nom;
            t->Canal = canal;
            t->CanalE = canalE;
            t->Batterie = batterie;
        }
        // Canaux is indexed by 1 and then by channel number, so these set the programs of Rhythm
        // Guitar (channel 3), Bass (5) and Drums (10), plus Bass's volume.
        s.Canaux[1][3].Instrument = 29;
        s.Canaux[1][5].Instrument = 33;
        s.Canaux[1][5].Volume = 16;
        s.Canaux[1][10].Instrument = 0;
        // The layout is rebuilt and the window told the song changed before it is shown, so the
        // panel's rows reflect the tracks added above.
        fenetre_->document().relayoutAll();
        fenetre_->songReplaced();
        fenetre_->resize(1280, 860);
        fenetre_->show();
        // Lets the show and resize settle, so that cellRect and the scroll bars hold real geometry
        // when the tests ask for them.
        QApplication::processEvents();
        mixer_ = fenetre_->findChild<MixerPanel*>("TableMixage");
    }
    // The window goes first, while the song context it uses still exists; the language is then
    // reset so the next test starts blank.
    ~Mixage() override {
        fenetre_.reset();
        setSongContext(nullptr);
        langue() = cLangue();
    }
    cPartition& song() { return fenetre_->document().song(); }
    // Presses and releases at the centre of a track's cell, or at offset dans from its top-left
    // corner when dans.x() is not negative; for example, {4, 3} hits the upper edge of the cell.
    void Clic(int piste, TMixList champ, QPoint dans = {-1, -1}, Qt::MouseButton bouton = Qt::LeftButton) {
        const QRect r = mixer_->cellRect(piste, champ);
        // ASSERT inside a void helper only returns from the helper, so the calling test goes on
        // after a hidden field.
        ASSERT_FALSE(r.isEmpty()) << "field " << static_cast<int>(champ) << " of track " << piste << " is shown";
        const QPoint p = dans.x() < 0 ? r.center() : r.topLeft() + dans;
        QTest::mousePress(mixer_, bouton, Qt::NoModifier, p);
        QTest::mouseRelease(mixer_, bouton, Qt::NoModifier, p);
    }

    DossierTemporaire base_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<MainWindow> fenetre_;
    MixerPanel* mixer_ = nullptr;
};

// Every track has a row of the shared height under the heading, in track order, inside the panel.
TEST_F(Mixage, OneRowPerTrackAlignedToTheRowHeight) {
    ASSERT_NE(mixer_, nullptr);
    // Row t's top is the heading height plus (t - 1) row heights; for example, track 3 starts two
    // rows below the heading.
    ASSERT_GE(mixer_->height(), kMixerHeaderHeight + 4 * kMixerRowHeight) << "four rows fit at the default size";
    for (int t = 1; t <= 4; ++t) {
        const QRect r = mixer_->cellRect(t, TMixList::mNomPiste);
        EXPECT_EQ(r.top(), kMixerHeaderHeight + (t - 1) * kMixerRowHeight) << t;
        EXPECT_EQ(r.height(), kMixerRowHeight);
        EXPECT_GE(r.width(), mixer_->fontMetrics().horizontalAdvance("Rhythm Guitar")) << "names are readable";
    }
    // Only four tracks exist, so a fifth row has no rectangle.
    EXPECT_TRUE(mixer_->cellRect(5, TMixList::mNomPiste).isEmpty());
    // With TABLO_SCREENSHOTS set: the window as it opens, and the panel scrolled to its gauges.
    if (const char* dossier = std::getenv("TABLO_SCREENSHOTS")) {
        fenetre_->grab().save(QString::fromStdString(std::string(dossier) + "/mixer.png"));
        song().Piste(2)->Solo = true;
        song().Piste(3)->Mute = true;
        // Whole channel entries are overwritten with filled-in values so that the second picture
        // shows the gauges in use.
        song().Canaux[1][1] = {25, 16, 4, 6, 10, 0, 0};
        song().Canaux[1][3] = {29, 9, 12, 3, 5, 2, 1};
        mixer_->refresh();
        mixer_->horizontalBar()->setValue(4);
        mixer_->grab().save(QString::fromStdString(std::string(dossier) + "/mixer-gauges.png"));
    }
}

TEST_F(Mixage, BoxesSetMuteSoloAndView) {
    Clic(2, TMixList::mMute);
    EXPECT_TRUE(song().Piste(2)->Mute);
    Clic(2, TMixList::mSolo);
    EXPECT_TRUE(song().Piste(2)->Solo);
    // Mute and solo are exclusive on a track: setting solo clears the mute set just before.
    EXPECT_FALSE(song().Piste(2)->Mute) << "solo clears mute";
    Clic(3, TMixList::mView);
    EXPECT_FALSE(song().Piste(3)->Visible);
}

TEST_F(Mixage, ClickingANumberSelectsTheTrack) {
    Clic(3, TMixList::mNumPiste);
    EXPECT_EQ(song().Curseur.Piste, 3);
    int proprietes = 0;
    // Records which track the panel asks properties for, separately from checking that a dialog
    // opened.
    QObject::connect(mixer_, &MixerPanel::trackPropertiesRequested, [&](int piste) { proprietes = piste; });
    bool ouvert = false;
    // Fires while the dialog opened by the click runs modally, then rejects it so that Clic
    // returns; without it the test would block in the dialog.
    QTimer::singleShot(200, [&] {
        if (auto* d = qobject_cast<TrackDialogBase*>(QApplication::activeModalWidget())) {
            ouvert = true;
            d->reject();
        }
    });
    // Track 3 is already current after the number click, so a click on its name asks for its
    // properties instead of only selecting it.
    Clic(3, TMixList::mNomPiste);
    EXPECT_EQ(proprietes, 3) << "the current track's row asks for its properties";
    EXPECT_TRUE(ouvert) << "and the window opens them";
}

// A wide gauge takes the mouse's position: at its far end it stores 16 in both channel entries.
TEST_F(Mixage, DraggingAGaugeToItsEndStoresSixteen) {
    const QRect r = mixer_->cellRect(1, TMixList::mVolume);
    ASSERT_FALSE(r.isEmpty());
    // The gauge must lie inside the panel, or the move to its right edge would fall outside the
    // widget.
    ASSERT_LE(r.right(), mixer_->width());
    // The press starts 12 pixels inside the gauge and the move ends at its right edge; that end
    // maps to 16, which is written to both channels 1 and 2 of Lead Guitar.
    QTest::mousePress(mixer_, Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 12, r.center().y()));
    QTest::mouseMove(mixer_, QPoint(r.right(), r.center().y()));
    QTest::mouseRelease(mixer_, Qt::LeftButton, Qt::NoModifier, QPoint(r.right(), r.center().y()));
    EXPECT_EQ(song().Canaux[1][1].Volume, 16);
    EXPECT_EQ(song().Canaux[1][2].Volume, 16);
    EXPECT_TRUE(song().Modifiee);
}

// Clicking a gauge's label makes it compact; its upper half then raises by one song step.
TEST_F(Mixage, CompactGaugeStepsByThree) {
    // Scrolls four columns past the port so that the Volume heading is in sight at this window
    // size.
    mixer_->horizontalBar()->setValue(4);
    // A click on the heading switches only that gauge to compact; Pan stays wide.
    QTest::mouseClick(mixer_, Qt::LeftButton, Qt::NoModifier, mixer_->headerRect(TMixList::mVolume).center());
    EXPECT_FALSE(mixer_->wide(TJaugeList::jVolume));
    EXPECT_TRUE(mixer_->wide(TJaugeList::jPan));
    song().Canaux[1][1].Volume = song().Canaux[1][2].Volume = 10;
    mixer_->refresh();
    // A click 3 pixels below the cell's top is in the upper half and raises 10 to 11; the two
    // clicks near the bottom then lower it twice, to 9.
    Clic(1, TMixList::mVolume, {4, 3});
    EXPECT_EQ(song().Canaux[1][1].Volume, 11);
    Clic(1, TMixList::mVolume, {4, kMixerRowHeight - 3});
    Clic(1, TMixList::mVolume, {4, kMixerRowHeight - 3});
    EXPECT_EQ(song().Canaux[1][1].Volume, 9);
}

// Right-clicking the instrument steps it, never past 127 nor below 0.
TEST_F(Mixage, InstrumentRightClickStaysWithinThePrograms) {
    // Right-clicking the upper part of Rhythm Guitar's instrument raises program 29 to 30.
    Clic(2, TMixList::mInstrument, {10, 3}, Qt::RightButton);
    EXPECT_EQ(song().Canaux[1][3].Instrument, 30);
    // Both of the track's channels (3 and 4) are set to the top program, so the step has no room
    // in either.
    song().Canaux[1][3].Instrument = song().Canaux[1][4].Instrument = 127;
    mixer_->refresh();
    Clic(2, TMixList::mInstrument, {10, 3}, Qt::RightButton);
    EXPECT_EQ(song().Canaux[1][3].Instrument, 127);
    song().Canaux[1][10].Instrument = 0;
    mixer_->refresh();
    // A right click near the bottom of the Drums row lowers the program, and at 0 it stays there.
    Clic(4, TMixList::mInstrument, {10, kMixerRowHeight - 3}, Qt::RightButton);
    EXPECT_EQ(song().Canaux[1][10].Instrument, 0);
}

// The horizontal bar hides the columns from the port on, one per step; the name stays.
TEST_F(Mixage, ScrollingSidewaysHidesColumnsFromThePort) {
    mixer_->horizontalBar()->setValue(1);
    EXPECT_TRUE(mixer_->cellRect(1, TMixList::mPort).isEmpty());
    EXPECT_FALSE(mixer_->cellRect(1, TMixList::mChannel).isEmpty());
    // With the port hidden, the channel column moves left to start just after the name column.
    EXPECT_EQ(mixer_->cellRect(1, TMixList::mChannel).left(), mixer_->cellRect(1, TMixList::mNomPiste).right() + 1);
}

}  // namespace
}  // namespace tablo::test

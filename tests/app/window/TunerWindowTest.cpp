// The tuner window: its string buttons, the judgement fed with generated sound, the face drawn
// at a dense screen's pixel ratio, and the window without any sound input.
#include <gtest/gtest.h>

#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/window/TunerWindow.h"
#include "config/Language.h"
#include "display/QtCanvas.h"
#include "display/TunerDrawing.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

const std::vector<int> kGuitar = {64, 59, 55, 50, 45, 40};

class TunerWindowTest : public ::testing::Test {
protected:
    TunerWindowTest() {
        Application();
        langue().ChargerFichier(std::string(TABLO_SHARE) + "/txl/English.txl");
    }
    ~TunerWindowTest() override { langue() = cLangue(); }

    // A window the test owns, listening to nothing but what the test feeds it.
    static std::unique_ptr<TFTuner> Window(const std::vector<int>& tuning, bool listen = false) {
        auto w = std::make_unique<TFTuner>(tuning, nullptr, listen);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
    static QPushButton* Button(TFTuner& w, int s) { return w.findChild<QPushButton*>(QString("C%1").arg(s)); }

    // `seconds` of a string sounding at `hz`, fed tick by tick as the sound card would.
    static void Play(TFTuner& w, double hz, double seconds) {
        constexpr int kBlock = 800;
        std::vector<std::int16_t> block(kBlock);
        for (int t = 0; t < static_cast<int>(seconds * 10); ++t) {
            for (int i = 0; i < kBlock; ++i) {
                const double w0 = 2 * std::numbers::pi * hz * (t * kBlock + i) / 8000.0;
                block[static_cast<size_t>(i)] =
                    static_cast<std::int16_t>(9000 * std::sin(w0) + 4000 * std::sin(2 * w0) + 2000 * std::sin(3 * w0));
            }
            w.hear(block);
            w.tick();
        }
    }
};

TEST_F(TunerWindowTest, AFourStringTrackShowsFourButtonsNamedByTheirNotesAndStartsOnTheLowest) {
    auto w = Window({43, 38, 33, 28});
    const char* names[] = {"G", "D", "A", "E"};
    for (int s = 1; s <= 7; ++s) {
        SCOPED_TRACE(s);
        QPushButton* b = Button(*w, s);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isVisibleTo(w.get()), s <= 4);
        if (s <= 4) {
            EXPECT_EQ(b->text(), names[s - 1]);
        }
    }
    EXPECT_EQ(w->analysis().SelectedString(), 4);
    EXPECT_EQ(w->analysis().TargetNote(), 40) << "E1 is heard an octave up";
    QTest::mouseClick(Button(*w, 2), Qt::LeftButton);
    EXPECT_EQ(w->analysis().SelectedString(), 2);
    EXPECT_EQ(w->analysis().TargetNote(), 38);
}

TEST_F(TunerWindowTest, AGeneratedAStringSettlesAtTheCentreWithItsFrequencyUnderTheNeedle) {
    auto w = Window(kGuitar);
    QTest::mouseClick(Button(*w, 5), Qt::LeftButton);
    EXPECT_TRUE(w->readout().isEmpty()) << "nothing heard yet";
    Play(*w, 110.0, 3.0);
    EXPECT_EQ(w->analysis().DetectedNote(), 45);
    EXPECT_EQ(w->analysis().ShownPosition(), 0);
    EXPECT_EQ(w->readout(), "110.0 Hz, 0 cents");
    // Twenty cents flat: two lamps left.
    Play(*w, 110.0 * std::pow(2.0, -20.0 / 1200), 3.0);
    EXPECT_EQ(w->analysis().ShownPosition(), -2);
    EXPECT_TRUE(w->readout().endsWith("-20 cents")) << w->readout().toStdString();
}

TEST_F(TunerWindowTest, TheFaceIsDrawnAtTwiceThePixelsOnADenseScreen) {
    auto w = Window(kGuitar);
    QtCanvas image(TunerFace::Width, TunerFace::Height, 2.0);
    DrawTuner(image, w->analysis(), "");
    const QImage& pixels = *image.image();
    EXPECT_EQ(pixels.size(), QSize(2 * TunerFace::Width, 2 * TunerFace::Height));
    // The needle is black down its middle, two device pixels per canvas pixel either side.
    EXPECT_EQ(pixels.pixelColor(2 * 150, 2 * 120), QColor(0, 0, 0));
    EXPECT_EQ(pixels.pixelColor(2 * 150 + 4, 2 * 120), QColor(141, 193, 82));
    // The centre lamp is lit green.
    const QColor lamp = pixels.pixelColor(2 * 150 + 6, 2 * 10 + 6);
    EXPECT_GT(lamp.green(), 200);
    EXPECT_LT(lamp.red(), 120);
}

TEST_F(TunerWindowTest, WithoutASoundInputTheWindowSaysSoAndStaysOpen) {
    if (!QMediaDevices::audioInputs().isEmpty()) GTEST_SKIP() << "this machine has a sound input";
    auto w = Window(kGuitar, true);
    w->show();
    EXPECT_FALSE(w->listening());
    auto* message = w->findChild<QLabel*>("NoInput");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().startsWith("No sound input was found."));
    QTest::qWait(250);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QApplication::activeModalWidget()) << "no error box";
    w->reject();
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace tablo::test

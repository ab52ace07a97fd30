// The tuner through a real sound path: a private PulseAudio server whose null sink's monitor is
// the default input (remapped as a source, since Qt offers no monitor as an input), and an A string played into the sink. Skips, saying why, where no sound
// server can run. Everything it starts has a deadline and is stopped at the end.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "app/window/TunerWindow.h"
#include "support/GuiApplication.h"

namespace tablo::test {
namespace {

// A started process, stopped however the test ends.
class Child {
public:
    QProcess process;
    ~Child() { Stop(); }
    void Stop() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(2000)) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
};

// A mono 16-bit WAV file at 8000 Hz: `seconds` of a plucked-string tone at `hz`.
bool WriteTone(const QString& path, double hz, double seconds) {
    const int n = static_cast<int>(seconds * 8000);
    std::vector<std::int16_t> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double w = 2 * std::numbers::pi * hz * i / 8000.0;
        s[static_cast<size_t>(i)] = static_cast<std::int16_t>(9000 * std::sin(w) + 4000 * std::sin(2 * w) + 2000 * std::sin(3 * w));
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(n * 2);
    f.write("RIFF");
    u32(36 + bytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    f.write(reinterpret_cast<const char*>(s.data()), bytes);
    return true;
}

class TunerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application();
        pulseaudio_ = QStandardPaths::findExecutable("pulseaudio");
        paplay_ = QStandardPaths::findExecutable("paplay");
        pactl_ = QStandardPaths::findExecutable("pactl");
        if (pulseaudio_.isEmpty() || paplay_.isEmpty() || pactl_.isEmpty())
            GTEST_SKIP() << "pulseaudio, paplay or pactl is not installed (packages pulseaudio, pulseaudio-utils)";
        ASSERT_TRUE(folder_.isValid());
        socket_ = folder_.filePath("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", folder_.path());
        env.insert("XDG_RUNTIME_DIR", folder_.path());
        env.insert("XDG_CONFIG_HOME", folder_.path());
        env.insert("PULSE_SERVER", "unix:" + socket_);
        server_.process.setProcessEnvironment(env);
        server_.process.start(pulseaudio_, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                            "--log-target=stderr", "-L",
                                            "module-null-sink sink_name=tuner_sink rate=8000 channels=1", "-L",
                                            "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1",
                                            // Qt lists no monitor source as an input: the monitor is
                                            // offered again as a source of its own.
                                            "-L", "module-remap-source master=tuner_sink.monitor source_name=tuner_mic"});
        if (!server_.process.waitForStarted(3000)) GTEST_SKIP() << "the sound server could not start";
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && !Answers()) QTest::qWait(100);
        if (Answers()) Pactl({"set-default-source", "tuner_mic"});
        if (!Answers()) {
            server_.Stop();
            GTEST_SKIP() << "no sound server can run here: " << server_.process.readAllStandardError().toStdString();
        }
        // The tuner's process talks to this server only.
        qputenv("PULSE_SERVER", ("unix:" + socket_).toUtf8());
        qputenv("PULSE_SINK", "tuner_sink");
        qputenv("PULSE_SOURCE", "tuner_mic");
    }

    // pactl's answer about the server, within two seconds.
    QString Pactl(const QStringList& args) {
        Child pactl;
        pactl.process.setProcessEnvironment(server_.process.processEnvironment());
        pactl.process.start(pactl_, args);
        if (!pactl.process.waitForFinished(2000) || pactl.process.exitCode() != 0) return {};
        return QString::fromUtf8(pactl.process.readAllStandardOutput());
    }
    bool Answers() { return QFile::exists(socket_) && Pactl({"info"}).contains("tuner_sink"); }
    // Whether a client (not the remapping module) records from the server.
    bool Recording() { return Pactl({"list", "short", "source-outputs"}).contains("protocol-native"); }

    QString pulseaudio_, paplay_, pactl_, socket_;
    QTemporaryDir folder_;
    Child server_;
};

TEST_F(TunerAudioTest, AnAStringPlayedIntoTheNullSinkSettlesAtTheCentreLamp) {
    const QString wav = folder_.filePath("a110.wav");
    ASSERT_TRUE(WriteTone(wav, 110.0, 8.0));

    auto* tuner = new TFTuner({64, 59, 55, 50, 45, 40});
    tuner->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<TFTuner> owner(tuner);
    tuner->show();
    ASSERT_TRUE(tuner->listening()) << "the remapped monitor of the null sink is the default input";
    QTest::mouseClick(tuner->findChild<QPushButton*>("C5"), Qt::LeftButton);
    ASSERT_EQ(tuner->analysis().SelectedString(), 5);

    Child player;
    player.process.setProcessEnvironment(server_.process.processEnvironment());
    player.process.start(paplay_, {"--device=tuner_sink", wav});
    ASSERT_TRUE(player.process.waitForStarted(3000));

    // Settled: the centre lamp shown for ten ticks in a row while A2 is heard.
    int settled = 0;
    const QDeadlineTimer deadline(12000);
    while (!deadline.hasExpired() && settled < 10) {
        QTest::qWait(100);
        const TunerAnalysis& a = tuner->analysis();
        const bool heard = a.DetectedNote() == 45 && std::abs(a.HeardFrequency() - 110.0) < 0.5;
        settled = heard && a.JudgedPosition() == 0 && a.ShownPosition() == 0 ? settled + 1 : 0;
    }
    EXPECT_EQ(settled, 10) << "heard " << tuner->analysis().HeardFrequency() << " Hz, needle at "
                           << tuner->analysis().ShownPosition();

    // Closing the window gives the input back to the server.
    EXPECT_TRUE(Recording());
    tuner->reject();
    EXPECT_FALSE(tuner->listening());
    const QDeadlineTimer released(3000);
    while (!released.hasExpired() && Recording()) QTest::qWait(100);
    EXPECT_FALSE(Recording());
}

}  // namespace
}  // namespace tablo::test

#pragma once

#include <QDialog>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tools/Spectrum.h"
#include "tools/TunerAnalysis.h"

class QAudioSource;
class QIODevice;
class QLabel;
class QPushButton;

namespace tablo {

class TunerDial;

// The digital tuner: listens to the default sound input at 8000 Hz and shows how far the sound
// is from one string of the current track. Without an input it says so and stays open. Closing it
// (the exit button, Escape, the window's close box) stops the timer and releases the input.
class TFTuner : public QDialog {
    Q_OBJECT
public:
    // `tuning`: the open-string notes of the track, string 1 (the highest) first. `listen` false
    // leaves the sound card alone (tests feed the window themselves).
    TFTuner(const std::vector<int>& tuning, QWidget* parent = nullptr, bool listen = true);
    ~TFTuner() override;

    const TunerAnalysis& analysis() const { return analysis_; }
    // Whether an input device is open and delivering.
    bool listening() const { return input_ != nullptr; }
    // Samples heard, as the input delivers them.
    void hear(std::span<const std::int16_t> samples);
    // One tick of the 100 ms timer: the spectrum, the judgement, the picture.
    void tick();
    void selectString(int string);
    // The text under the needle: the frequency heard and its distance in cents, or why nothing
    // is heard.
    QString readout() const;

protected:
    void done(int result) override;

private:
    void buildButtons(QWidget* row);
    void startInput();
    void stopInput();
    void readInput();

    AnalyseurSpectre spectrum_;
    TunerAnalysis analysis_;
    std::array<QPushButton*, 7> strings_{};
    TunerDial* dial_ = nullptr;
    QLabel* message_ = nullptr;
    QTimer timer_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* input_ = nullptr;
    std::vector<std::int16_t> buffer_;
};

}  // namespace tablo

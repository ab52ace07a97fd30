// How the tuner judges the pitch of one string from the spectrum, tick by tick.
#include "tools/TunerAnalysis.h"

#include <algorithm>
#include <cmath>

namespace tablo {

namespace {

// Strings below this are heard an octave up: their fundamental is weak in small microphones.
constexpr double LowestTargetHz = 60.0;

}  // namespace

// MIDI note to hertz with 69 at 440 Hz; fractional notes are allowed, and 57 gives 220.
double TunerAnalysis::NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::string TunerAnalysis::NoteName(int note) {
    static constexpr const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The double modulo keeps negative notes in 0..11.
    return kNames[((note % 12) + 12) % 12];
}

void TunerAnalysis::Activate(const std::vector<int>& tuning, const NiveauxSpectre& spectrum) {
    tuning_ = tuning;
    // Spectrum positions of the bar notes are computed once here, so Tick only reads levels at
    // them.
    for (int i = 0; i < NoteCount; ++i) noteIndex_[i] = spectrum.Indice(NoteFrequency(FirstNote + i));
    // With an empty tuning, SelectString returns early, selected_ stays 0 and Tick does nothing.
    selected_ = 0;
    SelectString(StringCount());
}

void TunerAnalysis::SelectString(int string) {
    if (string < 1 || string > StringCount()) return;
    selected_ = string;
    targetNote_ = StringNote(string);
    targetFreq_ = NoteFrequency(targetNote_);
    // MIDI 35 (about 61.7 Hz) stays as it is; MIDI 33 (55 Hz) is judged at 110 Hz as note 45.
    if (targetFreq_ < LowestTargetHz) {
        targetFreq_ *= 2;
        targetNote_ += 12;
    }
    judged_ = shown_ = 0;
    bestSeen_ = -100;
    detectedNote_ = previousDetected_ = -1;
    // The history is cleared so the previous string's levels do not weigh on the sums.
    for (auto& tick : history_) tick.fill(0);
    heardFrequency_ = heardCents_ = 0;
}

double TunerAnalysis::NoteLevel(int note, const NiveauxSpectre& spectrum) const {
    // levels_ holds this tick's values only after Tick has filled it.
    if (note >= FirstNote && note <= LastNote) return levels_[note - FirstNote];
    // A string tuned outside the bars' range is still heard.
    return spectrum.Niveau(spectrum.Indice(NoteFrequency(note)));
}

void TunerAnalysis::DetectOctave(const NiveauxSpectre& spectrum) {
    detectedNote_ = targetNote_;
    double toBeat = NoteLevel(targetNote_, spectrum);
    // An octave up wins only if it is strictly louder; on a tie the lower note stays.
    if (targetNote_ + 12 <= LastNote && NoteLevel(targetNote_ + 12, spectrum) > toBeat) {
        detectedNote_ = targetNote_ + 12;
        toBeat = NoteLevel(targetNote_ + 12, spectrum);
    }
    if (targetNote_ + 24 <= LastNote && NoteLevel(targetNote_ + 24, spectrum) > toBeat) detectedNote_ = targetNote_ + 24;
}

void TunerAnalysis::BuildGrid(const NiveauxSpectre& spectrum) {
    // Tick calls this only when the detected note changes, so the grid spans ±100 cents in tens
    // and then to ±300 cents in twenties.
    const double f = NoteFrequency(detectedNote_);
    // Ten-cent steps within a semitone either side, then twenty-cent steps beyond.
    for (int k = -10; k <= 10; ++k) analysisFreq_[k + GridHalf] = f * std::pow(2.0, k / 120.0);
    for (int j = 1; j <= 10; ++j) {
        analysisFreq_[GridHalf - 10 - j] = analysisFreq_[GridHalf - 10] * std::pow(2.0, -2.0 * j / 120.0);
        analysisFreq_[GridHalf + 10 + j] = analysisFreq_[GridHalf + 10] * std::pow(2.0, 2.0 * j / 120.0);
    }
    for (int i = 0; i < GridSize; ++i) analysisIndex_[i] = spectrum.Indice(analysisFreq_[i]);
}

void TunerAnalysis::Judge(const NiveauxSpectre& spectrum) {
    // Every tick moves one place older; the oldest is overwritten by the new tick at index 0.
    std::rotate(history_.rbegin(), history_.rbegin() + 1, history_.rend());
    for (int i = 0; i < GridSize; ++i) history_[0][i] = spectrum.Niveau(analysisIndex_[i]);
    int best = 0;
    double bestSum = -1;
    for (int i = 0; i < GridSize; ++i) {
        double sum = 0;
        for (const auto& tick : history_) sum += tick[i];
        if (sum > bestSum) bestSum = sum, best = i;  // the lowest offset wins a tie
    }
    const int position = std::clamp(best - GridHalf, -MaxPosition, MaxPosition);
    // A sum below a fifth of the best seen since the string was chosen, or below SilentSum, leaves
    // the previous judgement and heard values in place.
    const bool weak = bestSeen_ / 5 > bestSum || bestSum < SilentSum;
    if (!weak) {
        judged_ = position;
        // The refined peak is searched over the whole span of the grid.
        const double peak = spectrum.Crete(analysisIndex_.front(), analysisIndex_.back());
        heardFrequency_ = spectrum.Frequence(peak);
        heardCents_ = heardFrequency_ > 0 ? 1200.0 * std::log2(heardFrequency_ / NoteFrequency(detectedNote_)) : 0;
    }
    bestSeen_ = std::max(bestSeen_, bestSum);
}

void TunerAnalysis::Tick(const NiveauxSpectre& spectrum) {
    if (selected_ == 0) return;
    for (int i = 0; i < NoteCount; ++i) levels_[i] = spectrum.Niveau(noteIndex_[i]);
    DetectOctave(spectrum);
    if (detectedNote_ != previousDetected_) BuildGrid(spectrum);
    previousDetected_ = detectedNote_;
    Judge(spectrum);
    // shown_ moves one step per tick toward judged_, so the display glides rather than jumps.
    if (shown_ < judged_) ++shown_;
    if (shown_ > judged_) --shown_;
}

}  // namespace tablo

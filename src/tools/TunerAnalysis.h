#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/Spectrum.h"

namespace tablo {

// The tuner's judgement, free of the sound card: it is given the strings of a track, and once
// per tick it reads a spectrum and moves its needle. Tests feed it generated sound.
class TunerAnalysis {
public:
    static constexpr int FirstNote = 24;  // the bars and the note table cover MIDI 24..83
    static constexpr int LastNote = 83;
    static constexpr int NoteCount = LastNote - FirstNote + 1;
    static constexpr int GridHalf = 20;   // analysis offsets -20..+20
    static constexpr int GridSize = 2 * GridHalf + 1;
    static constexpr int MaxPosition = 6;  // lamps -6..+6
    static constexpr int HistoryTicks = 3;
    // Below this summed level there is no sound worth judging, even before any note was heard.
    static constexpr double SilentSum = 30.0;

    // Frequency of a MIDI note in equal temperament, A4 = 440 Hz.
    static double NoteFrequency(double note);
    // Pitch-class name with sharps: "C", "C#" ... "B".
    static std::string NoteName(int note);

    // The tuning notes of the track, string 1 (the highest) first. Computes the note table and
    // selects the lowest string.
    void Activate(const std::vector<int>& tuning, const NiveauxSpectre& spectrum);
    // Selects string `string` (1-based); nothing for a string the track does not have.
    void SelectString(int string);
    // One look at the spectrum: levels, the octave heard, the grid, the history, the needle.
    void Tick(const NiveauxSpectre& spectrum);

    int StringCount() const { return static_cast<int>(tuning_.size()); }
    int StringNote(int string) const { return tuning_.at(static_cast<size_t>(string - 1)); }
    int SelectedString() const { return selected_; }
    int TargetNote() const { return targetNote_; }
    double TargetFreq() const { return targetFreq_; }
    int DetectedNote() const { return detectedNote_; }
    double BestSeen() const { return bestSeen_; }
    int JudgedPosition() const { return judged_; }
    int ShownPosition() const { return shown_; }
    // The level of note FirstNote + i on the last tick, 0..100.
    const std::array<double, NoteCount>& Levels() const { return levels_; }
    const std::array<double, GridSize>& AnalysisFreq() const { return analysisFreq_; }
    // The frequency heard on the last tick judged, and how many cents it lies from the detected
    // note; 0 Hz until a sound was judged since the string was selected.
    double HeardFrequency() const { return heardFrequency_; }
    double HeardCents() const { return heardCents_; }

private:
    double NoteLevel(int note, const NiveauxSpectre& spectrum) const;
    void DetectOctave(const NiveauxSpectre& spectrum);
    void BuildGrid(const NiveauxSpectre& spectrum);
    void Judge(const NiveauxSpectre& spectrum);

    std::vector<int> tuning_;
    std::array<double, NoteCount> noteIndex_{};
    std::array<double, NoteCount> levels_{};
    int selected_ = 0;
    int targetNote_ = 0;
    double targetFreq_ = 0;
    int detectedNote_ = -1;
    int previousDetected_ = -1;
    std::array<double, GridSize> analysisFreq_{};
    std::array<double, GridSize> analysisIndex_{};
    std::array<std::array<double, GridSize>, HistoryTicks> history_{};
    double bestSeen_ = -100;
    int judged_ = 0;
    int shown_ = 0;
    double heardFrequency_ = 0;
    double heardCents_ = 0;
};

}  // namespace tablo

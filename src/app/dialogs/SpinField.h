#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace tablo {

// When a held button repeats and by how much: the first repeat after `first` ms, then every
// `fast` ms, every `faster` ms after repeat number `fasterAfter`, and `bigStep` at a time from
// repeat number `bigStepFrom` on.
struct RepeatSchedule {
    int first = 300;
    int fast = 100;
    int faster = 50;
    int fasterAfter = 10;
    int bigStepFrom = 30;
    int bigStep = 3;
};

// The tuning of a string repeats more slowly, so that a held button can still stop on a note.
inline constexpr RepeatSchedule TuningRepeat{300, 200, 150, 10, 30, 2};
// The paste count steps one at a time, every 130 ms, so that a held button can stop on a count.
inline constexpr RepeatSchedule PasteCountRepeat{300, 130, 130, 10, 1000000, 1};

// How a held spin button repeats (by default: the first repeat after 300 ms, then every 100 ms,
// every 50 ms after the tenth repeat, and three at a time from the thirtieth on). The value never
// leaves the field's range.
class SpinRepeat {
public:
    SpinRepeat(int min, int max, RepeatSchedule schedule = {}) : min_(min), max_(max), schedule_(schedule) {}
    // The button went down: one step of 1 at once. `sens` is +1 (up) or -1 (down).
    int Appuyer(int valeur, int sens);
    // The timer fired: the next repeated value.
    int Repeter(int valeur);
    // Milliseconds until the timer fires next.
    int Delai() const;
    void DefinirBornes(int min, int max) { min_ = min, max_ = max; }
    void DefinirCadence(RepeatSchedule schedule) { schedule_ = schedule; }

private:
    int Borner(int v) const { return v < min_ ? min_ : v > max_ ? max_ : v; }
    int min_, max_;
    RepeatSchedule schedule_;
    int sens_ = 1;
    int repetitions_ = 0;
};

// A number field with up and down buttons, shared by the dialogs that ask for counts and tempos.
// Only digits can be typed; Up or keypad "+" acts as the up button, Down or keypad "-" as the down
// button. The field holds its text as typed: the dialog checks it on OK, so an out-of-range
// entry gets the dialog's own message rather than being silently corrected.
class SpinField : public QWidget {
    Q_OBJECT
public:
    SpinField(int min, int max, QWidget* parent = nullptr);

    void setRange(int min, int max);
    // How a held button repeats, when not the common way.
    void setRepeatSchedule(RepeatSchedule schedule) { repeat_.DefinirCadence(schedule); }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    QString text() const { return edit_->text(); }
    void setValue(int value);
    // Focus on the field with its text selected, as a refused entry leaves it.
    void focusAndSelect();

    QLineEdit* edit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(int sens);
    void release();
    void repeat();
    int current() const;

    QLineEdit* edit_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QTimer timer_;
    SpinRepeat repeat_;
    int min_, max_;
};

}  // namespace tablo

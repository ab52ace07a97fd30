/*
 * SpinRepeat does the arithmetic of a spin field: each stepped value, clamped to the range, and
 * the delay before the next repeat. SpinField joins it to a line edit, two arrow buttons and a
 * single-shot timer. Pressing a button steps once and arms the timer with the first delay. Each
 * timeout steps again and rearms the timer with the delay for the new repeat count, and releasing
 * the button stops the timer. Up and Down keys step once through the event filter and never start
 * the timer.
 */
#include "app/dialogs/SpinField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/window/ParentOwned.h"

namespace tablo {

// ---------------------------------------------------------------- repeat schedule

int SpinRepeat::Appuyer(int valeur, int sens) {
    // Any negative `sens` counts as down, and zero or positive as up. Resetting the count makes
    // Delai return the first, slowest delay.
    sens_ = sens < 0 ? -1 : 1;
    repetitions_ = 0;
    return Borner(valeur + sens_);
}

int SpinRepeat::Repeter(int valeur) {
    ++repetitions_;
    // With the default schedule, repeats 1 to 29 step by 1 and repeats from 30 on step by 3: going
    // up from 10 on repeat 30 gives 13, or max_ if that is lower.
    return Borner(valeur + sens_ * (repetitions_ >= schedule_.bigStepFrom ? schedule_.bigStep : 1));
}

// With the default schedule: 300 ms after the press, 100 ms after repeats 1 to 9, and 50 ms from
// the tenth repeat on.
int SpinRepeat::Delai() const {
    if (repetitions_ == 0) return schedule_.first;
    return repetitions_ < schedule_.fasterAfter ? schedule_.fast : schedule_.faster;
}

// ---------------------------------------------------------------- the field

namespace {

QToolButton* Fleche(QWidget* parent, Qt::ArrowType sens) {
    auto* b = ParentOwned<QToolButton>(parent);
    b->setArrowType(sens);
    // No focus, so clicking an arrow leaves keyboard focus in the edit.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(18, 12);
    return b;
}

}  // namespace

SpinField::SpinField(int min, int max, QWidget* parent)
    : QWidget(parent), repeat_(min, max), min_(min), max_(max) {
    auto ligne = std::make_unique<QHBoxLayout>();
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(1);
    edit_ = ParentOwned<QLineEdit>(this);
    // Only digits can be typed, up to nine of them, so the text never holds a sign and always fits
    // in an int; an empty text is also allowed.
    edit_->setValidator(ParentOwned<QRegularExpressionValidator>(edit_, QRegularExpression("[0-9]{0,9}")));
    // Lets eventFilter catch the arrow and keypad keys before the edit sees them.
    edit_->installEventFilter(this);
    ligne->addWidget(edit_, 1);
    auto boutons = std::make_unique<QVBoxLayout>();
    boutons->setContentsMargins(0, 0, 0, 0);
    boutons->setSpacing(0);
    up_ = Fleche(this, Qt::UpArrow);
    down_ = Fleche(this, Qt::DownArrow);
    boutons->addWidget(up_);
    boutons->addWidget(down_);
    // The parent layout and the widget take over the released layouts.
    ligne->addLayout(boutons.release());
    setLayout(ligne.release());
    setFocusProxy(edit_);

    // Single-shot because each tick restarts the timer with a delay that may differ from the last
    // one.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { repeat(); });
    connect(up_, &QToolButton::pressed, this, [this] { press(1); });
    connect(down_, &QToolButton::pressed, this, [this] { press(-1); });
    connect(up_, &QToolButton::released, this, [this] { release(); });
    connect(down_, &QToolButton::released, this, [this] { release(); });
}

void SpinField::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    // The text already in the field is left as it is, even if it now falls outside the new range.
    repeat_.DefinirBornes(min, max);
}

void SpinField::setValue(int value) { edit_->setText(QString::number(value)); }

void SpinField::focusAndSelect() {
    edit_->setFocus();
    edit_->selectAll();
}

int SpinField::current() const {
    bool ok = false;
    const int v = edit_->text().toInt(&ok);
    // An empty field steps from the range's end, so the first press lands on a bound.
    return ok ? v : min_ - 1;
}

void SpinField::press(int sens) {
    // One step happens at once, before any delay.
    setValue(repeat_.Appuyer(current(), sens));
    timer_.start(repeat_.Delai());
}

void SpinField::release() { timer_.stop(); }

void SpinField::repeat() {
    // The text is read again on every tick, so an edit made between ticks is stepped from.
    setValue(repeat_.Repeter(current()));
    timer_.start(repeat_.Delai());
}

bool SpinField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(event);
        const bool pave = touche->modifiers() & Qt::KeypadModifier;
        int sens = 0;
        // Plus and minus count only when they come from the keypad.
        if (touche->key() == Qt::Key_Up || (pave && touche->key() == Qt::Key_Plus)) sens = 1;
        if (touche->key() == Qt::Key_Down || (pave && touche->key() == Qt::Key_Minus)) sens = -1;
        if (sens != 0) {
            setValue(repeat_.Appuyer(current(), sens));
            // Consuming the key keeps the edit from handling it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tablo

/*
 * Turns time from the time source into a tick position at the current tempo, and plays the
 * messages that attached outputs have queued once their tick is due. The position is a base tick
 * plus the time elapsed since a base instant, so each tempo change or stop rebases it. Service is
 * the pacing step: it plays due messages under the lock, then posts the collected notices through
 * the dispatcher. Outputs register with Attach and Detach.
 */
#include "sound/MidiClock.h"

#include <algorithm>
#include <cmath>

#include "sound/MidiMessage.h"
#include "sound/MidiOut.h"

namespace tablo {

MidiClock::MidiClock(const TimeSource& time, Dispatcher& dispatcher, NoticeHandler handler)
    : time_(time), dispatcher_(dispatcher), handler_(std::make_shared<NoticeHandler>(std::move(handler))) {}

MidiClock::~MidiClock() {
    // Outputs normally close before their clock; any left simply stop being played.
    std::lock_guard lock(mutex_);
    for (MidiOut* out : outputs_) out->clock_ = nullptr;
}

double MidiClock::PositionLocked() const {
    if (!running_) return basePosition_;
    const double elapsedNs = static_cast<double>(time_.NowNs() - baseNs_);
    // Tempo is microseconds per quarter, so the nanosecond divisor is tempo_ * 1000: at 500000,
    // 500 ms elapsed adds exactly TicksParNoire ticks.
    return basePosition_ + elapsedNs * TicksParNoire / (tempo_ * 1000.0);
}

void MidiClock::SetTempo(int microsecondsPerQuarter) {
    std::lock_guard lock(mutex_);
    // Rebasing keeps the ticks already counted at the old pace.
    basePosition_ = PositionLocked();
    baseNs_ = time_.NowNs();
    // At least 1 keeps the division in PositionLocked away from zero.
    tempo_ = std::max(1, microsecondsPerQuarter);
}

int MidiClock::Tempo() const {
    std::lock_guard lock(mutex_);
    return tempo_;
}

void MidiClock::StartSync() {
    std::lock_guard lock(mutex_);
    // Each start counts from tick 0.
    basePosition_ = 0;
    baseNs_ = time_.NowNs();
    running_ = true;
}

void MidiClock::StopSync() {
    std::lock_guard lock(mutex_);
    basePosition_ = PositionLocked();
    running_ = false;
    // Floored like GetPosition, so outputs are cut at the tick last reported.
    const auto tick = static_cast<std::int64_t>(std::floor(basePosition_));
    for (MidiOut* out : outputs_) out->DropAndSilenceLocked(tick);
}

bool MidiClock::Running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::int64_t MidiClock::GetPosition() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::int64_t>(std::floor(PositionLocked()));
}

void MidiClock::SetLowWater(std::size_t messages) {
    std::lock_guard lock(mutex_);
    lowWater_ = messages;
}

void MidiClock::Service() {
    Notices notices;
    {
        std::lock_guard lock(mutex_);
        if (!running_) return;
        const auto position = static_cast<std::int64_t>(std::floor(PositionLocked()));
        for (MidiOut* out : outputs_) out->PlayDueLocked(position, lowWater_, notices);
    }
    // Posted outside the lock: a direct dispatcher's handler may queue more at once.
    Post(notices);
}

void MidiClock::Post(const Notices& notices) {
    for (const auto& [notice, port] : notices) {
        // A post may run after the clock is gone; the weak pointer then drops the notice.
        std::weak_ptr<NoticeHandler> weak = handler_;
        dispatcher_.Post([weak, notice = notice, port = port] {
            if (auto handler = weak.lock(); handler && *handler) (*handler)(notice, port);
        });
    }
}

void MidiClock::Attach(MidiOut* out) {
    std::lock_guard lock(mutex_);
    outputs_.push_back(out);
}

void MidiClock::Detach(MidiOut* out) {
    std::lock_guard lock(mutex_);
    std::erase(outputs_, out);
}

}  // namespace tablo

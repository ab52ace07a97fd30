/*
 * Queues an output's channel messages at absolute ticks and sends them when the clock's Service
 * reaches them, guarding the queue with the clock's mutex. PutMidiOut turns deltas into ticks;
 * PlayDueLocked, called by the clock under that lock, sends what is due and reports a low or empty
 * queue. SendLocked counts held notes so that DropAndSilenceLocked can release each one on stop or
 * close.
 */
#include "sound/MidiOut.h"

#include <algorithm>

namespace tablo {

namespace {
constexpr std::uint8_t kAllSoundOff = 120;
constexpr std::uint8_t kAllNotesOff = 123;
}  // namespace

MidiOut::MidiOut(MidiClock& clock, std::unique_ptr<MidiDevice> device, int port)
    : clock_(&clock), device_(std::move(device)), port_(port) {
    clock_->Attach(this);
}

MidiOut::~MidiOut() {
    if (!clock_) {
        DropAndSilenceLocked(0);
        return;
    }
    // The position is read before detaching, and the silencing messages carry it as their tick.
    const std::int64_t tick = clock_->GetPosition();
    clock_->Detach(this);
    // Detached: the clock's thread no longer reaches this output.
    DropAndSilenceLocked(tick);
}

void MidiOut::PutMidiOut(const TimedMidiMessage& message) {
    if (!clock_) return;
    std::lock_guard lock(clock_->mutex_);
    // Deltas add up into one absolute tick even for messages that are then not queued: a meta
    // event at delta 10 followed by a note at delta 5 queues the note at tick 15.
    lastTick_ += std::max(0, message.Delta);
    if (MessageCanal(message)) queue_.push_back({lastTick_, message.Status, message.Data1, message.Data2});
}

void MidiOut::SendNow(const TimedMidiMessage& message) {
    if (!clock_ || !MessageCanal(message)) return;
    std::lock_guard lock(clock_->mutex_);
    SendLocked(message.Status, message.Data1, message.Data2, static_cast<std::int64_t>(clock_->PositionLocked()));
}

std::vector<std::pair<std::uint8_t, std::uint8_t>> MidiOut::DropQueuedNoteOns(std::uint16_t channels) {
    std::vector<std::pair<std::uint8_t, std::uint8_t>> dropped;
    if (!clock_) return dropped;
    std::lock_guard lock(clock_->mutex_);
    std::erase_if(queue_, [&](const Queued& q) {
        // A note on with velocity 0 counts as a note off, so it stays queued.
        const bool noteOn = (q.status & 0xF0) == 0x90 && q.data2 > 0 && (channels >> (q.status & 0x0F) & 1u);
        if (noteOn) dropped.emplace_back(q.status, q.data1);
        return noteOn;
    });
    return dropped;
}

std::size_t MidiOut::Pending() const {
    if (!clock_) return 0;
    std::lock_guard lock(clock_->mutex_);
    return queue_.size();
}

void MidiOut::PlayDueLocked(std::int64_t position, std::size_t lowWater, MidiClock::Notices& notices) {
    const std::size_t before = queue_.size();
    while (!queue_.empty() && queue_.front().tick <= position) {
        const Queued q = queue_.front();
        queue_.pop_front();
        SendLocked(q.status, q.data1, q.data2, q.tick);
    }
    // Nothing played means no notice. MoreWanted is posted only when this call crosses below the
    // mark: with lowWater 64, going from 70 to 60 posts it, going from 60 to 50 does not.
    if (queue_.size() == before) return;
    if (before >= lowWater && queue_.size() < lowWater) notices.emplace_back(MidiNotice::MoreWanted, port_);
    if (queue_.empty()) notices.emplace_back(MidiNotice::RanOut, port_);
}

void MidiOut::SendLocked(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t tick) {
    const int kind = status & 0xF0;
    if (kind == 0x80 || kind == 0x90) {
        // One counter per channel and key, e.g. channel 2 key 60 at index 316; it stops at 255,
        // and a note off or zero-velocity note on lowers it, never below 0.
        std::uint8_t& n = held_[static_cast<size_t>((status & 0x0F) * 128 + data1)];
        if (kind == 0x90 && data2 > 0) n = static_cast<std::uint8_t>(n < 255 ? n + 1 : n);
        else if (n > 0) --n;
    }
    device_->Send(status, data1, data2, tick);
}

void MidiOut::DropAndSilenceLocked(std::int64_t tick) {
    queue_.clear();
    // Resetting the tick makes the next queued delta count from 0.
    lastTick_ = 0;
    for (size_t i = 0; i < held_.size(); ++i) {
        // One note off for each note on not yet released.
        for (; held_[i] > 0; --held_[i])
            device_->Send(static_cast<std::uint8_t>(0x80 | i / 128), static_cast<std::uint8_t>(i % 128), 0, tick);
    }
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        device_->Send(0xB0 | channel, kAllNotesOff, 0, tick);
        device_->Send(0xB0 | channel, kAllSoundOff, 0, tick);
    }
}

}  // namespace tablo

#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/MidiDevice.h"

namespace tablo {

// One message as a recording device received it, with the clock tick it was due at.
struct RecordedMessage {
    std::int64_t Tick = 0;
    int Port = 0;
    std::uint8_t Status = 0, Data1 = 0, Data2 = 0;
    bool operator==(const RecordedMessage&) const = default;
};

// Everything the devices of a recorder back end received, in order of arrival.
class Recording {
public:
    void Add(const RecordedMessage& m) {
        std::lock_guard lock(mutex_);
        messages_.push_back(m);
    }
    std::vector<RecordedMessage> Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        messages_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<RecordedMessage> messages_;
};

// Output devices that keep what they receive: the outputs of tests.
class RecorderBackend : public MidiBackend {
public:
    explicit RecorderBackend(std::vector<std::string> names, std::shared_ptr<Recording> recording)
        : names_(std::move(names)), recording_(std::move(recording)) {}

    std::vector<std::string> Names() const override { return names_; }
    std::unique_ptr<MidiDevice> Open(int index, int port, std::string& error) override;

private:
    std::vector<std::string> names_;
    std::shared_ptr<Recording> recording_;
};

// A single recording device, for a MidiOut made by hand.
class RecorderDevice : public MidiDevice {
public:
    RecorderDevice(std::shared_ptr<Recording> recording, int port) : recording_(std::move(recording)), port_(port) {}
    void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t tick) override {
        recording_->Add({tick, port_, status, data1, data2});
    }

private:
    std::shared_ptr<Recording> recording_;
    int port_;
};

}  // namespace tablo

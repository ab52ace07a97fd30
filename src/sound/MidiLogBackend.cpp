/*
 * Backs the single "MIDI Log" device: Open gives each port its own device writing to one shared
 * file opened for appending, and each device closes its own handle when destroyed.
 */
#include "sound/MidiLogBackend.h"

#include <chrono>
#include <cstdio>

namespace tablo {

namespace {

class MidiLogDevice : public MidiDevice {
public:
    // The millisecond column counts from this moment, so each port opened has its own time origin.
    MidiLogDevice(std::FILE* file, int port) : file_(file), port_(port), debut_(std::chrono::steady_clock::now()) {}
    ~MidiLogDevice() override { std::fclose(file_); }
    MidiLogDevice(const MidiLogDevice&) = delete;
    MidiLogDevice& operator=(const MidiLogDevice&) = delete;

    void Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2, std::int64_t tick) override {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut_).count();
        // Example: tick 480 on port 1, a note on for key 60 at velocity 100, one second after
        // opening, gives the line "480 1 90 3C 64 1000".
        std::fprintf(file_, "%lld %d %02X %02X %02X %lld\n", static_cast<long long>(tick), port_, status, data1, data2,
                     static_cast<long long>(ms));
        std::fflush(file_);  // read while the song plays
    }

private:
    std::FILE* file_;
    int port_;
    std::chrono::steady_clock::time_point debut_;
};

}  // namespace

std::unique_ptr<MidiDevice> MidiLogBackend::Open(int index, int port, std::string& error) {
    // Only device 0 exists; any other index fails with the error set.
    if (index != 0) {
        error = "no such device";
        return nullptr;
    }
    std::FILE* file = std::fopen(path_.c_str(), "a");
    if (!file) {
        error = "cannot write " + path_;
        return nullptr;
    }
    return std::make_unique<MidiLogDevice>(file, port);
}

}  // namespace tablo

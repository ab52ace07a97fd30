#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tablo {

// Where the play clock reads the time: the steady clock when playing, a hand-moved one in tests
// and in offline rendering, where time is the count of samples rendered.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t NowNs() const = 0;
};

class SteadyTimeSource : public TimeSource {
public:
    std::int64_t NowNs() const override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// Time moves only when told, so pacing is checked without sleeping.
class ManualTimeSource : public TimeSource {
public:
    std::int64_t NowNs() const override { return now_.load(); }
    void Set(std::int64_t ns) { now_.store(ns); }
    void Advance(std::int64_t ns) { now_.fetch_add(ns); }
    void AdvanceMs(double ms) { Advance(static_cast<std::int64_t>(ms * 1e6)); }

private:
    std::atomic<std::int64_t> now_{0};
};

}  // namespace tablo

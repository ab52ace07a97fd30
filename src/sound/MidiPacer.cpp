/*
 * Calls the clock's Service on a jthread at a fixed period; the clock is captured by reference and
 * must outlive the pacer.
 */
#include "sound/MidiPacer.h"

namespace tablo {

MidiPacer::MidiPacer(MidiClock& clock, std::chrono::microseconds period, std::function<void()> before)
    : thread_([&clock, period, before = std::move(before)](std::stop_token stop) {
          auto next = std::chrono::steady_clock::now();
          while (!stop.stop_requested()) {
              if (before) before();
              clock.Service();
              // Stepping from the previous deadline, not from now, keeps the rate from drifting.
              next += period;
              const auto now = std::chrono::steady_clock::now();
              if (next < now) next = now;  // after a stall, no burst of catching up
              std::this_thread::sleep_until(next);
          }
      }) {}

MidiPacer::~MidiPacer() {
    // The jthread then joins; the loop sees the stop only between steps.
    thread_.request_stop();
}

}  // namespace tablo

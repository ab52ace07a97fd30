#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace tablo {

// The two things an output tells the user interface while it plays.
enum class MidiNotice {
    MoreWanted,  // its queue ran low: hand over more messages
    RanOut,      // its last queued message has been played
};

// Runs a task on the user-interface thread. The application posts through its event loop; the
// clock's own thread never calls into the user interface directly.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void Post(std::function<void()> task) = 0;
};

// Runs each task at once on the posting thread: for code with no event loop.
class DirectDispatcher : public Dispatcher {
public:
    void Post(std::function<void()> task) override { task(); }
};

// Keeps the tasks until RunPending, as an event loop would between two events.
class ManualDispatcher : public Dispatcher {
public:
    void Post(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Runs the tasks posted so far (and those they post); returns how many ran.
    int RunPending() {
        int ran = 0;
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) return ran;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
            ++ran;
        }
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace tablo

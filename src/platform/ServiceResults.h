#pragma once
// Results of the outside services (a finished login, a feed dialog's outcome,
// device notices) wait here and are delivered on the main thread in phase 0 of
// the tick, after input, Timers and sound notices. A result posted while the
// queue delivers waits for the next tick.
#include <deque>
#include <functional>

namespace rt {
class Stage;
}

namespace platform {

class ServiceResults {
public:
    void post(std::function<void()> result);
    void deliver();
    void installOn(rt::Stage& stage);
    std::size_t pending() const { return queue_.size(); }

private:
    std::deque<std::function<void()>> queue_;
};

}  // namespace platform

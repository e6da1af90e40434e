#include "runtime/TimerScheduler.h"

#include <algorithm>

#include "runtime/Stage.h"
#include "runtime/SteadyTimeSource.h"
#include "runtime/Timer.h"

namespace rt {

namespace {
// Stepped time sums fractions of a millisecond; a firing exactly on a frame
// boundary must not slip to the next frame.
constexpr double kEpsilonMs = 1e-6;
}  // namespace

TimerScheduler& TimerScheduler::instance() {
    // Never destroyed: a Timer may be kept anywhere, also by an object that
    // goes only among the exit handlers, and its destructor takes it off the
    // running list. A scheduler destroyed before it would leave that list
    // freed under it; one that outlives the process ends no matter which of
    // them the exit handlers destroy first.
    static TimerScheduler* scheduler = new TimerScheduler;
    return *scheduler;
}

TimerScheduler::TimerScheduler() : source_(std::make_shared<SteadyTimeSource>()) {}

void TimerScheduler::setTimeSource(std::shared_ptr<TimeSource> source) {
    source_ = source ? std::move(source) : std::make_shared<SteadyTimeSource>();
    // Running timers count their delay afresh on the new time line.
    for (Timer* t : running_) t->due_ = now() + t->delay_;
}

void TimerScheduler::installOn(Stage& stage) {
    stage.addPhase0Source([this] { deliverDue(); });
}

void TimerScheduler::born(Timer* t) {
    t->id_ = nextId_++;
    live_[t] = t->id_;
}

void TimerScheduler::died(Timer* t) {
    live_.erase(t);
    stopped(t);
}

void TimerScheduler::started(Timer* t) {
    t->due_ = now() + t->delay_;
    t->order_ = nextOrder_++;
    running_.push_back(t);
}

void TimerScheduler::stopped(Timer* t) { running_.erase(std::remove(running_.begin(), running_.end(), t), running_.end()); }

// The address alone is not enough: a new timer may occupy the memory of a destroyed one, but its
// id differs.
bool TimerScheduler::alive(Timer* t, std::uint64_t id) const {
    auto it = live_.find(t);
    return it != live_.end() && it->second == id;
}

Timer* TimerScheduler::nextDue(double now) const {
    Timer* next = nullptr;
    for (Timer* t : running_) {
        if (t->due_ > now + kEpsilonMs) continue;
        if (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)) next = t;
    }
    return next;
}

void TimerScheduler::deliverDue() {
    ++delivery_;
    // Read once, so time spent in listeners does not make more firings due in this delivery.
    double at = now();
    while (Timer* t = nextDue(at)) fire(t, at);
}

void TimerScheduler::fire(Timer* t, double now) {
    if (t->delivery_ != delivery_) {
        t->delivery_ = delivery_;
        t->firedInDelivery_ = 0;
    }
    ++t->currentCount_;
    // Counted from the due time to avoid drift: due at 100 with delay 100 and delivered at 130,
    // the next is 200.
    t->due_ += t->delay_;
    // A 10 ms timer due at 10 and delivered at 1000 fires 64 times and is next due at 1010.
    if (++t->firedInDelivery_ >= kMaxCatchUp && t->due_ <= now + kEpsilonMs) t->due_ = now + t->delay_;

    std::uint64_t id = t->id_;
    Event tick(Timer::TIMER);
    t->dispatchEvent(tick);
    // A listener may have stopped, reset or destroyed the timer.
    if (!alive(t, id) || !t->running_) return;
    if (t->repeatCount_ > 0 && t->currentCount_ >= t->repeatCount_) {
        // Stopped first, so that a timerComplete listener can start the timer again.
        t->stop();
        Event done(Timer::TIMER_COMPLETE);
        t->dispatchEvent(done);
    }
}

}  // namespace rt

#pragma once
// A count-down to a moment on the wall clock, for the shop's deliveries and
// the daily reward: once started it sends a CountDownEvent every second (the
// first one second after init) with the time left, measured on the local
// clock, never below 0, and the slot it counts for.
//
//   auto cd = std::make_shared<CountDown>();
//   cd->addEventListener(CountDownEvent::UPDATE, [](rt::Event& e) { ... });
//   cd->init(endUtcMs, 3);   // station 3's delivery
#include <cstdint>
#include <memory>

#include "runtime/Event.h"
#include "runtime/EventDispatcher.h"

namespace rt {
class Timer;
}

namespace shop {

class CountDownEvent : public rt::Event {
public:
    static constexpr const char* UPDATE = "update";
    CountDownEvent(double millisecondsLeft, int noStation)
        : rt::Event(UPDATE, false), millisecondsLeft(millisecondsLeft), noStation(noStation) {}

    double millisecondsLeft;
    int noStation;
};

class CountDown : public rt::EventDispatcher {
public:
    static constexpr std::int64_t MILLISECONDS_PER_MINUTE = 60000;
    static constexpr std::int64_t MILLISECONDS_PER_HOUR = 3600000;
    static constexpr std::int64_t MILLISECONDS_PER_DAY = 86400000;

    CountDown();
    ~CountDown() override;

    // Stores the target (UTC milliseconds) and the slot, and starts ticking.
    void init(std::int64_t targetUtcMs, int noStation);
    int noStation() const { return noStation_; }
    std::int64_t target() const { return target_; }

    // Time left now, on the local wall clock: a change of the UTC offset
    // between now and the target shows in it.
    double millisecondsLeft() const;

private:
    void tick();

    std::int64_t target_ = 0;
    int noStation_ = 0;
    std::unique_ptr<rt::Timer> ticker_;
};

}  // namespace shop

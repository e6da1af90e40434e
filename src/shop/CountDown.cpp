/*
 * Turns a one-second timer into events that carry the time left to a stored target. init sets the
 * target and starts the timer; each tick works out the rest afresh from the clock, so late ticks
 * add no drift.
 */
#include "shop/CountDown.h"

#include <algorithm>

#include "platform/Services.h"
#include "runtime/Timer.h"

namespace shop {

CountDown::CountDown() = default;
CountDown::~CountDown() = default;

void CountDown::init(std::int64_t targetUtcMs, int noStation) {
    // Calling init again only moves the target and slot; the running ticker keeps its beat.
    target_ = targetUtcMs;
    noStation_ = noStation;
    if (ticker_) return;  // one ticker for as long as the count-down exists
    ticker_ = std::make_unique<rt::Timer>(1000);
    ticker_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { tick(); });
    ticker_->start();
}

double CountDown::millisecondsLeft() const {
    if (!platform::Services::installed()) return 0;
    const platform::Clock& clock = *platform::Services::get().clock;
    const std::int64_t left = clock.localMs(target_) - clock.localMs(clock.nowUtcMs());
    return double(std::max<std::int64_t>(0, left));
}

void CountDown::tick() {
    CountDownEvent e(millisecondsLeft(), noStation_);
    dispatchEvent(e);
}

}  // namespace shop

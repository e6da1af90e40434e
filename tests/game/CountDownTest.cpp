// The count-down of deliveries and the daily reward: its ticks, the time
// left on the local wall clock, never below zero.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScriptedServicesFixture.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/TimerScheduler.h"
#include "shop/CountDown.h"

namespace {

using shop::CountDown;
using shop::CountDownEvent;

class CountDowns : public servicestest::ScriptedServices {
protected:
    void SetUp() override {
        ScriptedServices::SetUp();
        time_ = std::make_shared<rt::SteppedTimeSource>();
        rt::TimerScheduler::instance().setTimeSource(time_);
    }
    void TearDown() override {
        rt::TimerScheduler::instance().setTimeSource(nullptr);
        ScriptedServices::TearDown();
    }
    // Wall clock and timers move on together.
    void pass(int ms) {
        clock().advanceMs(ms);
        time_->advanceMs(ms);
        rt::TimerScheduler::instance().deliverDue();
    }
    void listen(CountDown& cd) {
        events_.clear();
        cd.addEventListener(CountDownEvent::UPDATE, [this](rt::Event& e) {
            events_.push_back(dynamic_cast<CountDownEvent&>(e));
        });
    }

    std::shared_ptr<rt::SteppedTimeSource> time_;
    std::vector<CountDownEvent> events_;
};

TEST_F(CountDowns, TicksEverySecondFromOneSecondAfterTheStart) {
    const std::int64_t hour = CountDown::MILLISECONDS_PER_HOUR;
    CountDown cd;
    listen(cd);
    // A new station bought now arrives three hours and a second later.
    cd.init(clock().nowUtcMs() + 3 * hour + 1000, 3);
    pass(999);
    EXPECT_TRUE(events_.empty());
    pass(2);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].noStation, 3);
    // Just after the first second: 2 h 59 min 59 s and a little.
    const double left = events_[0].millisecondsLeft;
    EXPECT_GT(left, 3 * hour - 1000);
    EXPECT_LT(left, 3 * hour);
    pass(1000);
    pass(1000);
    EXPECT_EQ(events_.size(), 3u);
}

TEST_F(CountDowns, ThePastIsZeroAndAnOffsetChangeShowsInTheTimeLeft) {
    const std::int64_t hour = CountDown::MILLISECONDS_PER_HOUR;
    CountDown late;
    late.init(clock().nowUtcMs() - 5000, 11);
    EXPECT_EQ(late.millisecondsLeft(), 0);

    // Clocks go forward by an hour between now and the target (UTC+1 to UTC+2).
    const std::int64_t target = clock().nowUtcMs() + 8 * hour;
    clock().setTimezoneOffsetMin(-60);
    clock().setTimezoneOffsetMinFrom(-120, clock().nowUtcMs() + 2 * hour);
    CountDown upgrade;
    upgrade.init(target, 4);
    EXPECT_EQ(upgrade.millisecondsLeft(), double(9 * hour)) << "an hour more than the true eight";
}

}  // namespace

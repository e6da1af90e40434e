// Timers on stepped monotonic time, delivered in phase 0 of the tick.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/Stage.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/Timer.h"
#include "runtime/TimerScheduler.h"

namespace {

using rt::Timer;
using rt::TimerScheduler;

// The scheduler is a single instance shared by the tests, so SetUp gives it a clock of its own
// that moves only when stepped, and TearDown takes that clock away again.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        time = std::make_shared<rt::SteppedTimeSource>();
        TimerScheduler::instance().setTimeSource(time);
    }
    void TearDown() override { TimerScheduler::instance().setTimeSource(nullptr); }
    // One headless tick at 20 fps: time moves 50 ms, then due timers fire.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock has to move first: delivery fires what is due at the time it finds.
            time->advanceFrame(20);
            TimerScheduler::instance().deliverDue();
        }
    }
    // Logs a firing as the label and its count, such as "a1", and a completion as "adone". A timer
    // still running when it completes would add "!running", so a plain "adone" also shows that it
    // had stopped.
    void record(Timer& t, const std::string& label) {
        t.addEventListener(Timer::TIMER, [this, &t, label](rt::Event&) {
            log.push_back(label + std::to_string(t.currentCount()));
        });
        t.addEventListener(Timer::TIMER_COMPLETE, [this, &t, label](rt::Event&) {
            log.push_back(label + "done" + (t.running() ? "!running" : ""));
        });
    }
    std::shared_ptr<rt::SteppedTimeSource> time;
    std::vector<std::string> log;
};

TEST_F(TimerTest, FiresEachDelayAndCompletesAfterRepeatCount) {
    Timer t(1000, 3);
    record(t, "a");
    t.start();
    // 19 frames are 950 ms, one short of the first firing at 1000.
    frames(19);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    // Reaches 3000 ms: the third firing and the completion arrive in the same delivery.
    frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "a3", "adone"}));
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
    frames(40);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TimerTest, RepeatCountZeroRunsForever) {
    Timer t(50);
    t.start();
    frames(500);
    EXPECT_EQ(t.currentCount(), 500);
    EXPECT_TRUE(t.running());
}

TEST_F(TimerTest, ThirtyFramesPerSecondDoesNotDrift) {
    Timer t(1000);
    t.start();
    // An hour of frames. A frame is 33.33 ms, so cutting it to 33 would lose 10 ms a second and
    // the count would soon fall behind.
    for (int i = 0; i < 30 * 3600; ++i) {
        time->advanceFrame(30);
        TimerScheduler::instance().deliverDue();
        if (i % 30 == 29) {
            ASSERT_EQ(t.currentCount(), (i + 1) / 30) << "frame " << i;
        }
    }
}

TEST_F(TimerTest, StopKeepsTheCountAndStartWaitsAFullDelay) {
    Timer t(100);
    t.start();
    frames(5);  // 250 ms: two firings, half way to the third
    EXPECT_EQ(t.currentCount(), 2);
    t.stop();
    frames(10);
    EXPECT_EQ(t.currentCount(), 2);
    t.start();
    // Had the 50 ms waited before the stop been kept, this frame would already fire.
    frames(1);
    EXPECT_EQ(t.currentCount(), 2);
    frames(1);
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 0);
}

TEST_F(TimerTest, FiringsGoInDueOrderThenStartOrder) {
    Timer slow(150), fast(100), same(100);
    record(slow, "s");
    record(fast, "f");
    record(same, "x");
    slow.start();
    fast.start();
    same.start();
    // One delivery works through the due times in order: f1 x1 at 100 ms, s1 at 150, f2 x2 at 200,
    // then s2 f3 x3 at 300.
    time->advanceMs(300);
    TimerScheduler::instance().deliverDue();
    // At 300 ms all three are due: the one started first goes first.
    EXPECT_EQ(log, (std::vector<std::string>{"f1", "x1", "s1", "f2", "x2", "s2", "f3", "x3"}));
}

TEST_F(TimerTest, AStalledFrameCatchesUpOnlySoFar) {
    Timer t(10);
    t.start();
    // 1000 firings are owed, but one delivery makes at most kMaxCatchUp of them. The rest are
    // dropped, not carried over to the next frame.
    time->advanceMs(10000);
    TimerScheduler::instance().deliverDue();
    EXPECT_EQ(t.currentCount(), TimerScheduler::kMaxCatchUp);
    frames(1);  // counts on from the stall: 50 ms more is 5 firings
    EXPECT_EQ(t.currentCount(), TimerScheduler::kMaxCatchUp + 5);
}

TEST_F(TimerTest, ListenersMayStopResetOrDestroyTimersWhileDelivering) {
    auto doomed = std::make_unique<Timer>(100);
    Timer resetter(100, 2), stopper(100, 1);
    resetter.addEventListener(Timer::TIMER, [&](rt::Event&) {
        doomed.reset();          // destroyed before its own firing in this delivery
        if (resetter.currentCount() == 2) resetter.reset();
    });
    // Added before the logging listener, so the timer is already stopped when "st1" is written.
    stopper.addEventListener(Timer::TIMER, [&](rt::Event&) { stopper.stop(); });
    record(stopper, "st");
    // The start order matters: the three are due together at 100 ms, and the resetter must go
    // first to destroy doomed before its turn.
    resetter.start();
    doomed->start();
    stopper.start();
    time->advanceMs(200);
    TimerScheduler::instance().deliverDue();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_FALSE(resetter.running());
    EXPECT_EQ(resetter.currentCount(), 0) << "reset on its last count: no completion";
    EXPECT_EQ(log, (std::vector<std::string>{"st1"})) << "stopped by its listener: no completion";
    EXPECT_EQ(TimerScheduler::instance().runningCount(), 0u);
}

TEST_F(TimerTest, ATimerStartedDuringDeliveryWaitsItsDelay) {
    Timer first(50, 1), second(1);
    first.addEventListener(Timer::TIMER, [&](rt::Event&) { second.start(); });
    first.start();
    frames(1);
    EXPECT_EQ(second.currentCount(), 0);
    frames(1);
    // Started at 50 ms with a 1 ms delay, it fires at 51, 52 and so on up to 100: 50 times in the
    // second frame.
    EXPECT_EQ(second.currentCount(), 50);
}

TEST_F(TimerTest, BadArgumentsAreRefused) {
    EXPECT_THROW(Timer(-1), std::invalid_argument);
    // 1.0 / 0.0 is infinity in floating point.
    EXPECT_THROW(Timer(1.0 / 0.0), std::invalid_argument);
    EXPECT_THROW(Timer(10, -2), std::invalid_argument);
    // A delay of 0 is not refused but raised to 1 ms, so the due time moves on with each firing.
    EXPECT_EQ(Timer(0).delay(), 1);
}

TEST_F(TimerTest, DeliveredInPhaseZeroAfterInput) {
    auto stage = std::make_shared<rt::Stage>();
    // From here the stage's tick delivers the timers, so the test does not call deliverDue itself.
    TimerScheduler::instance().installOn(*stage);
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event&) { log.push_back("key"); });
    stage->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { log.push_back("frame"); });
    Timer t(50, 1);
    record(t, "t");
    t.start();
    stage->queueKey("back");
    // Brings the timer to its due time before the tick. The key is queued by then too, so the log
    // shows the order within one tick.
    time->advanceFrame(20);
    stage->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"key", "t1", "tdone", "frame"}));
}

}  // namespace

// The station services' timers on their own: counting to the service's
// frames, the worker found by its customer, the slots kept in range.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/ServiceTimers.h"
#include "runtime/Sprite.h"

namespace {

using day::ServiceTimers;

TEST(ServiceTimers, ATimerRunsOutOnItsLastFrameAndKeepsItsCustomer) {
    ServiceTimers t;
    auto c = std::make_shared<rt::Sprite>();
    t.start(2, c, 3, "dryer done");
    EXPECT_FALSE(t.step(2));
    EXPECT_FALSE(t.step(2));
    EXPECT_TRUE(t.step(2)) << "the third frame";
    EXPECT_FALSE(t.slot(2).running);
    EXPECT_EQ(t.slot(2).counter, 0);
    EXPECT_FALSE(t.step(2)) << "a stopped timer stays stopped";
    EXPECT_EQ(t.slot(2).endLabel, "dryer done");
    EXPECT_EQ(t.workerOf(c.get()), 2);
    t.release(2);
    EXPECT_EQ(t.workerOf(c.get()), -1);
}

TEST(ServiceTimers, SlotsOutsideTheRangeTimeNothing) {
    ServiceTimers t;
    auto c = std::make_shared<rt::Sprite>();
    t.start(5, c, 1, "x");
    t.start(-1, c, 1, "x");
    EXPECT_FALSE(t.step(5));
    EXPECT_FALSE(t.slot(5).running);
    EXPECT_EQ(t.workerOf(c.get()), -1);
    t.start(4, c, 1, "spare");
    EXPECT_EQ(t.workerOf(c.get()), -1) << "the spare slot is no worker's";
}

}  // namespace

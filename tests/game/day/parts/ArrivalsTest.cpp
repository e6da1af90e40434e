// Customers coming in, on their own: the clock that closes the salon, one
// waiting arrival at a time and its gap, the walk to a chair, the count
// inside and the looks still to come.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/Arrivals.h"
#include "runtime/Sprite.h"

namespace {

using day::Arrivals;

// Drives the arrivals tick by tick. A schedule picks an entry of the gap table given to open,
// tickArrival counts that many frames and reports true once, and cameIn then starts a separate
// seating count and adds to the number inside. The clock gates the first step, because at 0 a
// schedule leaves nobody waiting. The mix of looks is independent of all this and needs no opened
// salon.
Arrivals opened(int clock) {
    Arrivals a;
    a.open({0, 3, 5, 7, 9, 11}, clock);
    return a;
}

TEST(Arrivals, TheClockRunsDownToClosingAndNoFurther) {
    Arrivals a = opened(2);
    a.tickClock();
    EXPECT_EQ(a.clock(), 1);
    EXPECT_FALSE(a.closed());
    a.tickClock();
    a.tickClock();
    EXPECT_EQ(a.clock(), 0);
    EXPECT_TRUE(a.closed());
    a.setClock(-4);
    EXPECT_EQ(a.clock(), 0) << "a clock set below 0 stands at closing";
}

TEST(Arrivals, NobodyIsScheduledOnceClosed) {
    Arrivals a = opened(0);
    a.schedule(2);
    EXPECT_FALSE(a.arrivalWaiting());
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(a.tickArrival());
}

TEST(Arrivals, AWaitingCustomerComesInWhenHerGapHasPassed) {
    for (int gap = 1; gap <= 5; ++gap) {
        SCOPED_TRACE(gap);
        Arrivals a = opened(100);
        a.schedule(gap);
        // The gap is an index into the table, not a number of frames: gap 2 reads 5, so four ticks
        // return false and the fifth returns true.
        const int frames = a.gaps()[size_t(gap)];
        for (int i = 1; i < frames; ++i) ASSERT_FALSE(a.tickArrival()) << "frame " << i;
        EXPECT_TRUE(a.tickArrival());
        EXPECT_FALSE(a.arrivalWaiting());
        EXPECT_EQ(a.waited(), 0);
        EXPECT_FALSE(a.tickArrival()) << "she comes in once";
    }
}

TEST(Arrivals, AGapOutsideTheTableNeverComes) {
    // The table has entries 0 to 5, so 6 is the first index past its end. Fifty ticks outlast its
    // longest gap, 11.
    for (int gap : {-1, 6, 40}) {
        Arrivals a = opened(100);
        a.schedule(gap);
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(a.tickArrival()) << gap;
    }
}

TEST(Arrivals, DroppingTheWaitingArrivalStopsHerComing) {
    Arrivals a = opened(100);
    a.schedule(1);
    // One of the three frames is already spent, so the drop has to stop a count under way.
    a.tickArrival();
    a.dropArrival();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(a.tickArrival());
}

TEST(Arrivals, OneComeInTakesHerChairAfterTheSeatingFrames) {
    Arrivals a = opened(100);
    auto she = std::make_shared<rt::Sprite>();
    a.cameIn(she);
    EXPECT_EQ(a.lastCameIn(), she);
    EXPECT_EQ(a.inside(), 1);
    EXPECT_TRUE(a.seatingPending());
    for (int i = 1; i < Arrivals::kSeatingFrames; ++i) ASSERT_FALSE(a.tickSeating()) << "frame " << i;
    EXPECT_TRUE(a.tickSeating());
    EXPECT_FALSE(a.seatingPending());
    EXPECT_FALSE(a.tickSeating());

    a.cameIn(she);
    a.tickSeating();
    a.cancelSeating();
    EXPECT_EQ(a.seatingWaited(), 0);
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(a.tickSeating()) << "a cancelled walk never ends";
}

TEST(Arrivals, TheCountInsideNeverGoesBelowNought) {
    Arrivals a = opened(100);
    a.wentOut();
    EXPECT_EQ(a.inside(), 0);
    a.countInside();
    a.cameIn(std::make_shared<rt::Sprite>());
    // Two entries of 1, not a running count of 1 and then 2.
    EXPECT_EQ(a.insideList(), (std::vector<int>{1, 1}));
    a.wentOut();
    a.wentOut();
    a.wentOut();
    EXPECT_EQ(a.inside(), 0);
}

TEST(Arrivals, ALookDrawnLeavesTheMixOnceAndItsLastAsksForANewDeal) {
    Arrivals a;
    a.setMix({1, 7, 1});
    // Only one of the two 1s goes. The result is true only when the draw empties the mix, as the
    // last call below does.
    EXPECT_FALSE(a.takeFromMix(1));
    EXPECT_EQ(a.mix(), (std::vector<int>{7, 1}));
    EXPECT_FALSE(a.takeFromMix(3)) << "a look not in the mix changes nothing";
    EXPECT_EQ(a.mix(), (std::vector<int>{7, 1}));
    EXPECT_FALSE(a.takeFromMix(7));
    EXPECT_TRUE(a.takeFromMix(1));
    EXPECT_TRUE(a.mix().empty());
}

}  // namespace

// The finger on the customers, on its own: one carried at a time, and the
// taps that wait a frame belonging to the customers placed, each once.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/Touch.h"
#include "runtime/Sprite.h"

namespace {

using day::Touch;

// Checks two separate things the finger does: carrying one customer, and tapping customers whose
// taps wait for the next tick. Touching sets who was touched last, and pickUp carries that one
// until letGo, which ends the carrying but keeps the last touched. Waiting taps are handed out as
// weak pointers, so a due tap must be locked before use.
TEST(Touch, OneCustomerIsCarriedAtATime) {
    Touch t;
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    EXPECT_EQ(t.carried(), nullptr);
    EXPECT_FALSE(t.letGo()) << "nobody to let go";
    t.touch(a);
    EXPECT_TRUE(t.pickUp());
    EXPECT_EQ(t.carried(), a);
    EXPECT_FALSE(t.pickUp()) << "a second finger takes nobody";
    EXPECT_TRUE(t.letGo());
    EXPECT_EQ(t.carried(), nullptr);
    EXPECT_EQ(t.touched(), a) << "the one let go is still the one touched last";
    t.touch(b);
    EXPECT_EQ(t.touched(), b);
    EXPECT_FALSE(t.carrying()) << "a tap carries nobody";
}

TEST(Touch, WaitingTapsComeDueTogetherOnTheNextFrameOnce) {
    Touch t;
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    EXPECT_TRUE(t.tick().empty());
    t.tapNextFrame(a);
    t.tapNextFrame(b);
    EXPECT_TRUE(t.tapsWaiting());
    // The tick hands over the whole waiting list in the order tapped and leaves it empty.
    auto due = t.tick();
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].lock(), a);
    EXPECT_EQ(due[1].lock(), b);
    EXPECT_FALSE(t.tapsWaiting());
    EXPECT_TRUE(t.tick().empty()) << "each tap comes due once";
}

TEST(Touch, ACancelledTapAndOneOfACustomerGoneAreDropped) {
    Touch t;
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>();
    auto gone = std::make_shared<rt::Sprite>();
    t.tapNextFrame(a);
    t.tapNextFrame(gone);
    t.tapNextFrame(b);
    // This was the only owner, so the sprite dies here: a waiting tap does not keep its customer
    // alive.
    gone.reset();
    t.cancelTap(*a);
    auto due = t.tick();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].lock(), b);

    t.tapNextFrame(a);
    t.cancelTap(*a);
    EXPECT_FALSE(t.tapsWaiting()) << "nothing left to wait for";
}

}  // namespace

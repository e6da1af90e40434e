// The owner's work list on its own: five orders, one a station, numbers that
// close up when one goes, and the first started once.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/WorkList.h"
#include "runtime/Sprite.h"

namespace {

using day::WorkList;

// Checks the list of orders, at most five and one a station. Adding returns the order's number,
// counted from 1, or 0 when it is refused, and numberOf uses the same 0 for a station with no
// order. Numbers are places in the list, so they shift when an earlier order goes.
TEST(WorkList, HoldsFiveOrdersOneAStation) {
    WorkList list;
    auto c = std::make_shared<rt::Sprite>();
    EXPECT_EQ(list.add(3, c), 1);
    EXPECT_EQ(list.add(3, c), 0) << "a station takes one order";
    EXPECT_EQ(list.add(WorkList::kCashier, nullptr), 2);
    for (int p : {1, 5, 7}) list.add(p, c);
    EXPECT_TRUE(list.full());
    EXPECT_EQ(list.add(9, c), 0) << "a sixth is refused";
    EXPECT_EQ(list.stations(), (std::vector<int>{3, WorkList::kCashier, 1, 5, 7}));
}

TEST(WorkList, NumbersCloseUpWhenAnOrderGoes) {
    WorkList list;
    auto c = std::make_shared<rt::Sprite>();
    for (int p : {1, 3, 5}) list.add(p, c);
    EXPECT_TRUE(list.remove(3));
    EXPECT_FALSE(list.remove(3));
    EXPECT_EQ(list.numberOf(1), 1);
    // Station 5 was third and moves up to 2 once station 3 is gone.
    EXPECT_EQ(list.numberOf(5), 2);
    EXPECT_EQ(list.numberOf(3), 0);
}

TEST(WorkList, TheFirstOrderStartsOnceAndItsEndStartsNothing) {
    WorkList list;
    EXPECT_FALSE(list.start()) << "nothing to start";
    list.add(2, nullptr);
    list.add(4, nullptr);
    EXPECT_TRUE(list.start());
    EXPECT_FALSE(list.start()) << "never twice";
    EXPECT_TRUE(list.started());
    // Removes the first order and clears the started mark, so the next order needs its own start.
    list.finishFirst();
    EXPECT_FALSE(list.started());
    EXPECT_EQ(list.first().station, 4);
    EXPECT_EQ(list.numberOf(4), 1);
}

}  // namespace

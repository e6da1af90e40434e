// The pay queue on its own: one place per customer, the desk's first three,
// one payment playing at a time and the owner's three payments a visit.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/PayQueue.h"
#include "day/parts/Takings.h"
#include "runtime/Sprite.h"

namespace {

using day::PayQueue;

// Checks the line of customers, the payment being played and the day's takings. Joining and
// leaving report whether the line changed, so a caller can tell a repeat from a real change. A
// payment is held apart from the line: startPaying records the customer and who serves, and
// endPaying hands both back while clearing them.
TEST(PayQueue, EachCustomerStandsInLineOnceAndLeavesFromAnyPlace) {
    PayQueue q;
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>(), c = std::make_shared<rt::Sprite>();
    EXPECT_TRUE(q.join(a));
    EXPECT_TRUE(q.join(b));
    EXPECT_FALSE(q.join(a)) << "joins once";
    EXPECT_FALSE(q.join(nullptr));
    EXPECT_TRUE(q.join(c));
    ASSERT_EQ(q.size(), 3u);
    EXPECT_TRUE(q.leave(b.get()));
    EXPECT_FALSE(q.leave(b.get()));
    EXPECT_EQ(q.line(), (std::vector<rt::DisplayObjectPtr>{a, c}));
    EXPECT_TRUE(q.dropIf([&](const auto& o) { return o == a; }));
    EXPECT_FALSE(q.dropIf([](const auto&) { return false; }));
    EXPECT_EQ(q.front(), c);
    // Places count from 0, so 2 is the third and last place at the desk.
    EXPECT_TRUE(PayQueue::atCashier(2));
    EXPECT_FALSE(PayQueue::atCashier(3)) << "the fourth waits at its station";
}

TEST(PayQueue, OnePaymentPlaysAndTheOwnerTakesThreeAVisit) {
    PayQueue q;
    auto a = std::make_shared<rt::Sprite>();
    q.startPaying(a, true);
    EXPECT_EQ(q.paying(), a);
    EXPECT_TRUE(q.paidByClerk());
    // The returned value is the only record of who paid, since the queue has forgotten the payment
    // by the time the call returns.
    const PayQueue::Paid paid = q.endPaying();
    EXPECT_EQ(paid.customer, a);
    EXPECT_TRUE(paid.byEmployee);
    EXPECT_FALSE(q.paying());
    EXPECT_FALSE(q.paidByClerk());
    EXPECT_FALSE(q.endPaying().customer) << "a segment's end with no payment pays nobody";

    EXPECT_TRUE(q.countVisitPayment());
    EXPECT_TRUE(q.countVisitPayment());
    // False means the visit is over, yet the count stays at 3 until endVisit sets it back to 0.
    EXPECT_FALSE(q.countVisitPayment()) << "the third ends the visit";
    EXPECT_EQ(q.paidThisVisit(), 3);
    q.endVisit();
    EXPECT_EQ(q.paidThisVisit(), 0);
}

TEST(Takings, GrowByPaymentsAndKeepThePayersInOrder) {
    day::Takings t;
    t.add(80);
    t.add(47);
    EXPECT_EQ(t.total(), 127);
    t.addPayer({"cewek", 2, 3});
    t.addPayer({"cowok", 1, 5});
    ASSERT_EQ(t.payers().size(), 2u);
    EXPECT_EQ(t.payers()[1].orang, "cowok");
}

}  // namespace

// Every purchase and grant on the saved record: with exactly its price it is
// taken, applied and stored; one short it changes nothing in memory or on
// the device and says what is missing; twice in one frame it happens once.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ScriptedServicesFixture.h"
#include "app/DataGameJson.h"
#include "data/Actions.h"
#include "data/DataGame.h"

namespace {

using data::ActionResult;
using data::Actions;
using data::DataGame;
using data::Price;
using Outcome = ActionResult::Outcome;

// An hour in milliseconds, to match the clock's nowUtcMs.
constexpr std::int64_t kHour = 3'600'000;

// One row of the table. The steps are functions, not results, because the table is built before a
// test's fixture exists, and they must run against the record that the fixture has set up.
struct ActionCase {
    const char* name;
    Price price;
    // Runs before the balance is written. An ASSERT that fails in here leaves this function only;
    // the test still goes on to act.
    std::function<void()> setUp;  // the record before, price aside
    std::function<ActionResult(std::int64_t now)> act;
    // Gets a time read afresh after act, and two rows compare it with the end that act stored, so
    // the clock must stand still between the two calls.
    std::function<void(std::int64_t now)> expectApplied;  // on the record in memory
    // Short where only the money stops a repeat; Refused where the thing is already owned, at that
    // level or on its way. The first call leaves a balance of 0, so Refused here also shows that
    // the item is judged before the price.
    Outcome again;  // the second time in the same frame
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

const char* balanceKey(const Price& p) { return p.in == Price::In::Gems ? "totalGem" : "totalUang"; }

// Each row states its price twice, in the price field and inside act. The two must agree, since
// the test sets the balance from the field while the action takes its own: with 40 in one and 41
// in the other, ExactPrice would come out Short.
const ActionCase kCases[] = {
    {"SpendGold", Price::gold(40), [] {}, [](std::int64_t) { return Actions::spendGold(40); },
     [](std::int64_t) {}, Outcome::Short},
    {"SpendGems", Price::gems(7), [] {}, [](std::int64_t) { return Actions::spendGems(7); }, [](std::int64_t) {},
     Outcome::Short},
    {"BuyGold", Price::gems(7), [] {}, [](std::int64_t) { return Actions::buyGold(1000, Price::gems(7)); },
     [](std::int64_t) { EXPECT_EQ(DataGame::num("totalUang"), 1000); }, Outcome::Short},
    {"BuyChair", Price::gold(40), [] {}, [](std::int64_t) { return Actions::buyChair(2, Price::gold(40)); },
     [](std::int64_t) { EXPECT_TRUE(DataGame::flag("equipKursi", 2)); }, Outcome::Refused},
    {"SetStationLevel", Price::gems(7), [] { ASSERT_TRUE(DataGame::flag("equip", 3)); },
     [](std::int64_t) { return Actions::setStationLevel(3, 3, Price::gems(7)); },
     [](std::int64_t) {
         // A level bought once counts in all three salons; the call names a station and no salon.
         for (int salon = 1; salon <= 3; ++salon) EXPECT_EQ(Actions::stationLevel(3, salon), 3);
     },
     Outcome::Refused},
    {"StartDelivery", Price::gold(40), [] { ASSERT_FALSE(DataGame::flag("equip", 2)); },
     [](std::int64_t now) { return Actions::startDelivery(2, now + kHour, Price::gold(40)); },
     [](std::int64_t now) {
         for (int salon = 1; salon <= 3; ++salon) EXPECT_EQ(Actions::deliveryEnd(2, salon), now + kHour);
         EXPECT_FALSE(DataGame::flag("equip", 2)) << "it has not come yet";
     },
     Outcome::Refused},
    {"EndDelivery", Price::gems(7),
     [] {
         ASSERT_FALSE(DataGame::flag("equip", 6));
         // Free, so that the setup needs no money. The second argument is a point in time,
         // 3,600,000,000,000 ms on the clock, not a span from now.
         ASSERT_TRUE(Actions::startDelivery(6, 1'000 * kHour, Price::free()).done());
     },
     [](std::int64_t) { return Actions::endDelivery(6, Price::gems(7)); },
     [](std::int64_t) {
         EXPECT_TRUE(DataGame::flag("equip", 6));
         EXPECT_EQ(Actions::stationLevel(6, 1), 1) << "a new station comes at level 1";
         EXPECT_FALSE(Actions::deliveryPending(6));
     },
     Outcome::Refused},
    {"HireByDelivery", Price::gold(40), [] {},
     [](std::int64_t now) { return Actions::hire(1, Price::gold(40), now + kHour); },
     [](std::int64_t now) {
         // Clerk 1's delivery is looked up as item 11, a number that setStationLevel refuses as a
         // station.
         EXPECT_EQ(Actions::deliveryEnd(11, 2), now + kHour);
         EXPECT_FALSE(DataGame::flag("clerk", 1)) << "she has not come yet";
         EXPECT_EQ(DataGame::num("clerkBaru"), 1);
         EXPECT_TRUE(DataGame::flag("bolClerkBaru"));
     },
     Outcome::Refused},
    {"HireImproved", Price::gems(7), [] {}, [](std::int64_t) { return Actions::hire(2, Price::gems(7), 0); },
     [](std::int64_t) {
         EXPECT_TRUE(DataGame::flag("clerk", 2));
         EXPECT_EQ(DataGame::text("upClerk", 2), "placeIM");
         EXPECT_EQ(DataGame::num("clerkBaru"), 1);
     },
     Outcome::Refused},
    {"BuyDecor", Price::gold(40), [] {}, [](std::int64_t) { return Actions::buyDecor(true, 2, 3, Price::gold(40)); },
     [](std::int64_t) {
         // The arguments 2 and 3 are salon and design: the salon picks the table wallTile2 and the
         // design its index, while equipWall is indexed by salon and holds the design.
         EXPECT_EQ(DataGame::num("wallTile2", 3), 2);
         EXPECT_EQ(DataGame::num("equipWall", 2), 3) << "put in use";
     },
     Outcome::Refused},
};

// caseName uses these values as indexes into its list of names, so a new trial belongs in both, in
// the same order, and in the Values list below.
enum class Trial { ExactPrice, OneShort, TwiceInOneFrame };

class ActionsTest : public servicestest::ScriptedServices,
                    public ::testing::WithParamInterface<std::tuple<ActionCase, Trial>> {
protected:
    ActionsTest() : ScriptedServices(true) {}
    std::int64_t now() { return services().clock->nowUtcMs(); }
    // The record with the balance given, stored, so that what is on the device
    // shows whether the action stored.
    void prepare(const ActionCase& c, std::int64_t balance) {
        // The order matters: the balance comes after setUp, so it holds whatever the setup did,
        // and store comes last, so the record in memory and the one on the device start out equal.
        c.setUp();
        DataGame::setNum(balanceKey(c.price), balance);
        DataGame::store();
    }
};

TEST_P(ActionsTest, TakesItsPriceAppliesAndStoresOnce) {
    const auto& [c, trial] = GetParam();
    const char* key = balanceKey(c.price);
    switch (trial) {
        case Trial::ExactPrice: {
            prepare(c, c.price.amount);
            const ActionResult r = c.act(now());
            ASSERT_EQ(r.outcome, Outcome::Done);
            EXPECT_EQ(DataGame::num(key), 0);
            c.expectApplied(now());
            // recordJson(true) reads the device and recordJson(false) the memory. The test has not
            // stored since prepare, so they agree only if the action stored after both its payment
            // and its effect.
            EXPECT_EQ(app::recordJson(true), app::recordJson(false)) << "stored with the price it took";
            break;
        }
        case Trial::OneShort: {
            // A price of 40 leaves 39 here, so the action must report 1 missing.
            prepare(c, c.price.amount - 1);
            const auto inMemory = app::recordJson(false);
            const auto stored = app::recordJson(true);
            const ActionResult r = c.act(now());
            ASSERT_EQ(r.outcome, Outcome::Short);
            EXPECT_EQ(r.missing, 1);
            EXPECT_EQ(app::recordJson(false), inMemory) << "nothing changed";
            EXPECT_EQ(app::recordJson(true), stored) << "nothing stored";
            break;
        }
        case Trial::TwiceInOneFrame: {
            prepare(c, c.price.amount);
            ASSERT_TRUE(c.act(now()).done());
            const auto after = app::recordJson(true);
            const ActionResult second = c.act(now());
            EXPECT_EQ(second.outcome, c.again);
            // A repeatable purchase finds a balance of 0, so the whole price is missing: 40 of 40
            // for SpendGold.
            if (c.again == Outcome::Short) {
                EXPECT_EQ(second.missing, c.price.amount);
            }
            EXPECT_EQ(app::recordJson(false), after) << "paid and applied once";
            EXPECT_EQ(app::recordJson(true), after);
            c.expectApplied(now());
            break;
        }
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<ActionCase, Trial>>& info) {
    const auto& [c, trial] = info.param;
    const char* trials[] = {"ExactPrice", "OneShort", "TwiceInOneFrame"};
    return std::string(c.name) + "_" + trials[int(trial)];
}

INSTANTIATE_TEST_SUITE_P(Record, ActionsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Trial::ExactPrice, Trial::OneShort,
                                                              Trial::TwiceInOneFrame)),
                         caseName);

class GrantsTest : public servicestest::ScriptedServices {
protected:
    GrantsTest() : ScriptedServices(true) {}
};

TEST_F(GrantsTest, AGrantIsStoredEachTimeAndNothingIsNoGrant) {
    ASSERT_TRUE(Actions::grantGems(3).done());
    ASSERT_TRUE(Actions::grantGems(3).done()) << "two grants in one frame are two grants";
    // Read from the device without a store by the test: 3 + 3 = 6 shows that the grants stored
    // themselves.
    EXPECT_EQ(app::recordJson(true)["totalGem"], 6);
    const auto stored = app::recordJson(true);
    EXPECT_TRUE(Actions::grantGems(0).refused());
    EXPECT_TRUE(Actions::grantGems(-2).refused());
    EXPECT_TRUE(Actions::spendGold(-5).refused()) << "a negative price would be a grant";
    EXPECT_TRUE(Actions::buyChair(1, Price::gold(-5)).refused());
    EXPECT_EQ(app::recordJson(false), stored);
}

TEST_F(GrantsTest, OutOfRangeItemsAreRefusedAndCostNothing) {
    DataGame::setNum("totalUang", 1000);
    DataGame::setNum("totalGem", 1000);
    DataGame::store();
    const auto stored = app::recordJson(true);
    // The whole list is evaluated before the loop starts. Besides numbers out of range it holds
    // requests refused for the state of things: station 3 has no delivery to end, and design 1 is
    // owned from the start.
    for (const ActionResult r :
         {Actions::buyChair(1, Price::gold(1)), Actions::buyChair(4, Price::gold(1)),
          Actions::setStationLevel(0, 3, Price::gems(1)), Actions::setStationLevel(11, 3, Price::gems(1)),
          Actions::setStationLevel(3, 4, Price::gems(1)), Actions::startDelivery(15, 1, Price::gold(1)),
          Actions::startDelivery(2, 0, Price::gold(1)), Actions::endDelivery(3, Price::gems(1)),
          Actions::hire(0, Price::gems(1), 0), Actions::hire(5, Price::gems(1), 0),
          Actions::buyDecor(false, 4, 1, Price::gold(1)), Actions::buyDecor(false, 1, 7, Price::gold(1)),
          Actions::buyDecor(false, 1, 1, Price::gold(1))})
        EXPECT_TRUE(r.refused());
    EXPECT_EQ(app::recordJson(false), stored);
}

TEST_F(GrantsTest, OnlyAnOwnedDesignIsPutInUseAndItCostsNothing) {
    DataGame::setNum("totalUang", 1000);
    EXPECT_TRUE(Actions::useDecor(false, 3, 4).refused()) << "not owned";
    EXPECT_EQ(DataGame::num("equipFloor", 3), 1);
    ASSERT_TRUE(Actions::buyDecor(false, 3, 4, Price::gold(100)).done());
    // Buying put design 4 in use, so going back to 1 first makes the later switch to 4 a real
    // change.
    ASSERT_TRUE(Actions::useDecor(false, 3, 1).done()) << "design 1 is owned from the start";
    EXPECT_EQ(app::recordJson(true)["equipFloor"][3], 1);
    ASSERT_TRUE(Actions::useDecor(false, 3, 4).done());
    EXPECT_EQ(app::recordJson(true)["equipFloor"][3], 4);
    EXPECT_EQ(DataGame::num("totalUang"), 900);
}

TEST_F(GrantsTest, AStationAtLevelTwoTakesNoGoldUpgradeAndOneOnItsWayNoOther) {
    DataGame::setNum("totalUang", 1000);
    DataGame::setNum("totalGem", 1000);
    ASSERT_TRUE(Actions::setStationLevel(1, 2, Price::free()).done());
    EXPECT_TRUE(Actions::startDelivery(1, 5 * kHour, Price::gold(1)).refused());
    ASSERT_TRUE(Actions::startDelivery(3, 5 * kHour, Price::gold(1)).done());
    EXPECT_TRUE(Actions::setStationLevel(3, 3, Price::gems(1)).refused()) << "on its way";
    EXPECT_TRUE(Actions::hire(4, Price::gold(1), 5 * kHour).done());
    EXPECT_TRUE(Actions::hire(4, Price::gems(1), 0).refused()) << "on her way";
    // Only the delivery and the first hire were paid: 1000 - 1 - 1 = 998. The two refused gem
    // purchases leave 1000.
    EXPECT_EQ(DataGame::num("totalUang"), 998);
    EXPECT_EQ(DataGame::num("totalGem"), 1000);
}

}  // namespace

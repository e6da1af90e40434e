// The daily gem's periods and the gold exchange's offers on the record.
#include <gtest/gtest.h>


#include "ScriptedServicesFixture.h"
#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"
#include "shop/DailyReward.h"
#include "shop/GoldExchange.h"

namespace {

using data::DataGame;
using shop::DailyReward;

// The rule's period, written out: a day.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

class Gems : public servicestest::ScriptedServices {
protected:
    Gems() : ScriptedServices(true) {}
};

TEST_F(Gems, OneGemPerPeriodFromTheFirstVisitHoweverLongTheGameWasClosed) {
    const std::int64_t day = kDayMs;
    const std::int64_t first = clock().nowUtcMs();
    EXPECT_EQ(DailyReward::onShopBuilt(), first + day);
    EXPECT_TRUE(DataGame::isTodayReward) << "the first visit ever";
    EXPECT_EQ(app::recordJson(true)["tanggalBuka"], first);
    EXPECT_EQ(app::recordJson(true)["totalGem"], 1) << "stored with its period";
    DataGame::isTodayReward = false;
    EXPECT_EQ(DailyReward::onShopBuilt(), first + day);
    EXPECT_FALSE(DataGame::isTodayReward) << "a later visit in the same period";

    // Back three and a half days later: one gem, the period moves by three.
    clock().advanceMs(3 * day + day / 2);
    EXPECT_EQ(DailyReward::onPeriodEnded(), first + 4 * day) << "the next gem twelve hours on";
    EXPECT_TRUE(DataGame::isTodayReward);
    EXPECT_EQ(app::recordJson(true)["tanggalBuka"], first + 3 * day);
    EXPECT_EQ(app::recordJson(true)["totalGem"], 2) << "one gem for three and a half days";
}

TEST_F(Gems, ACountDownEndingEarlyAfterAnOffsetChangeGrantsNothing) {
    const std::int64_t first = clock().nowUtcMs();
    DailyReward::onShopBuilt();
    DataGame::isTodayReward = false;
    clock().advanceMs(kDayMs - 3600000);  // an hour short of the period
    EXPECT_EQ(DailyReward::onPeriodEnded(), first + kDayMs);
    EXPECT_FALSE(DataGame::isTodayReward);
    EXPECT_EQ(DataGame::num("tanggalBuka"), first);
}

// A visit with the clock far ahead stored that date as the period start;
// back in the present the period starts again, without a gem of its own,
// and the next gem comes a period later. A start up to a day ahead (a clock a
// little fast, a time-zone slip) is kept.
TEST_F(Gems, APeriodStartMoreThanADayAheadStartsAgainFromNow) {
    const std::int64_t day = kDayMs;
    const std::int64_t now = clock().nowUtcMs();
    struct Case {
        std::int64_t ahead;
        std::int64_t start;  // after the visit
    };
    for (const Case& c : {Case{day, now + day}, Case{day + 1, now}, Case{9'000'000'000'000'000 - now, now}}) {
        SCOPED_TRACE(c.ahead);
        DataGame::setNum("tanggalBuka", now + c.ahead);
        DataGame::setNum("totalGem", 5);
        DataGame::store();
        DataGame::isTodayReward = false;
        EXPECT_EQ(DailyReward::onShopBuilt(), c.start + day);
        EXPECT_FALSE(DataGame::isTodayReward);
        EXPECT_EQ(app::recordJson(true)["tanggalBuka"], c.start) << "stored";
        EXPECT_EQ(app::recordJson(true)["totalGem"], 5) << "no gem for the restart";
    }
    clock().advanceMs(day);
    DailyReward::onPeriodEnded();
    EXPECT_EQ(app::recordJson(true)["totalGem"], 6) << "the next gem a period on";
}

TEST_F(Gems, AnOfferTakesItsGemsOnlyWhenThereAreEnough) {
    // Offer 4 costs 150 gems, so 149 is refused with nothing taken and exactly 150 is enough. Its
    // 50000 gold is added to the 20 already there.
    DataGame::setNum("totalGem", 149);
    EXPECT_FALSE(shop::GoldExchange::exchange(4));
    EXPECT_EQ(DataGame::num("totalGem"), 149);
    DataGame::setNum("totalGem", 150);
    DataGame::setNum("totalUang", 20);
    EXPECT_TRUE(shop::GoldExchange::exchange(4));
    EXPECT_EQ(DataGame::num("totalGem"), 0);
    EXPECT_EQ(DataGame::num("totalUang"), 50020);
    EXPECT_FALSE(shop::GoldExchange::exchange(5));
}

}  // namespace

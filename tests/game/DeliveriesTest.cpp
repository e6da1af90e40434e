// Deliveries of gold purchases: the stored end, the notice, the completion
// on the record (once), and the speed-up for gems.
#include <gtest/gtest.h>


#include "ScriptedServicesFixture.h"
#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "ui/NotificationMain.h"
#include "platform/Services.h"
#include "shop/CountDown.h"
#include "shop/Deliveries.h"
#include "shop/DeliveryWatch.h"

namespace {

using data::DataGame;
using shop::Deliveries;

// The helpers query the services and the record anew on each call, so a time needed after the
// clock moves has to be kept in a local, as the tests do with the stored end.
class DeliveriesTest : public servicestest::ScriptedServices {
protected:
    DeliveriesTest() : ScriptedServices(true) {}
    void SetUp() override {
        ScriptedServices::SetUp();
        ui::NotificationMain::init();
    }
    const auto& notices() { return services().notifications->pending(); }
    std::int64_t now() { return services().clock->nowUtcMs(); }
    // Reads the record in its JSON form, not through DataGame, so an expectation on it checks what
    // would be written out.
    std::int64_t stored(const char* key, int slot) { return app::recordJson(true)[key][slot].get<std::int64_t>(); }

};

TEST_F(DeliveriesTest, AGoldPurchaseStoresItsEndAndAnnouncesItsArrival) {
    const std::int64_t hour = shop::CountDown::MILLISECONDS_PER_HOUR;
    struct Case {
        int slot;
        int hours, id;
        const char* text;
    } cases[] = {
        {8, 3, 6007, "Your new hair spa station has come. Let's open the salon."},
        {1, 8, 6000, "Your hair wash station upgrade has been done. Let's check it out."},
        {12, 6, 6011, "Boss, your new hair blow employee has come. Let's get work."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(Deliveries::start(c.slot).done());
        const std::int64_t end = Deliveries::endOf(c.slot, 1);
        // The exact match relies on the scripted clock standing still between start and this line.
        // Slot 8 ends 3 hours and 1000 ms from now, which puts its notice, due 1000 ms before the
        // end, at exactly 3 hours.
        EXPECT_EQ(end, now() + c.hours * hour + 1000);
        for (const char* key : {"saveTime1", "saveTime2", "saveTime3"}) EXPECT_EQ(stored(key, c.slot), end);
        // Asserted first because at() throws on a missing id.
        ASSERT_TRUE(notices().count(c.id));
        EXPECT_EQ(notices().at(c.id).dueUtcMs, end - 1000);
        EXPECT_EQ(notices().at(c.id).text, c.text);
        EXPECT_EQ(notices().at(c.id).title, "Zelvora");
    }
}

TEST_F(DeliveriesTest, CompletionTakesEffectOnceAndLeavesTheNotice) {
    Deliveries::start(4);  // a new cut-and-colour station
    Deliveries::start(3);  // the first one's upgrade
    Deliveries::start(14); // the cashier
    // The clock has not moved since the starts: complete() applies a delivery without waiting for
    // its end, so choosing the moment is up to the caller.
    for (int slot : {4, 3, 14}) Deliveries::complete(slot);
    EXPECT_TRUE(DataGame::flag("equip", 4));
    EXPECT_EQ(DataGame::num("upgrade2", 4), 1) << "a new station keeps level 1";
    for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) EXPECT_EQ(DataGame::num(key, 3), 2);
    EXPECT_TRUE(DataGame::flag("clerk", 4));
    for (int slot : {4, 3, 14}) EXPECT_EQ(stored("saveTime2", slot), 0);
    // Notice ids run as 5999 plus the slot, so 6003 belongs to slot 4.
    EXPECT_TRUE(notices().count(6003)) << "a completion by time leaves the notice to show itself";
    // A second count-down reaching the same end changes nothing more.
    Deliveries::complete(4);
    // A level of 2 would mean the repeat had been taken for an upgrade of the station just
    // delivered.
    EXPECT_EQ(DataGame::num("upgrade1", 4), 1);
}

// Due with its notice, a second before the stored end: the count-down never
// rests on 00:00:00.
TEST_F(DeliveriesTest, TheWatchCompletesADeliveryWhenLessThanASecondIsLeft) {
    Deliveries::start(4);
    const std::int64_t end = Deliveries::endOf(4, 1);
    // advanceMs takes a step, not a time, hence the subtraction of now(). It leaves 1001 ms, and
    // the 2 ms step below then crosses the one-second mark to 999.
    clock().advanceMs(end - 1001 - now());
    shop::DeliveryWatch::check();
    EXPECT_EQ(stored("saveTime1", 4), end) << "a second and a millisecond left";
    clock().advanceMs(2);
    shop::DeliveryWatch::check();
    EXPECT_EQ(stored("saveTime1", 4), 0) << "999 ms left";
    EXPECT_TRUE(DataGame::flag("equip", 4));
}

TEST_F(DeliveriesTest, ASpeedUpCostsTenGemsAndCancelsTheNotice) {
    Deliveries::start(6);
    // One gem short: the refusal must leave both the gems and the delivery as they were, since the
    // second attempt speeds up the same delivery without a new start.
    DataGame::setNum("totalGem", 9);
    EXPECT_FALSE(Deliveries::speedUp(6));
    EXPECT_FALSE(DataGame::flag("equip", 6));
    EXPECT_EQ(DataGame::num("totalGem"), 9);
    DataGame::setNum("totalGem", 10);
    EXPECT_TRUE(Deliveries::speedUp(6));
    EXPECT_EQ(app::recordJson(true)["totalGem"], 0);
    EXPECT_TRUE(DataGame::flag("equip", 6));
    // Slot 6 has notice 6005. Here the goods arrive early, so a notice left pending would announce
    // them again later, unlike a completion by time.
    EXPECT_FALSE(notices().count(6005));
}

}  // namespace

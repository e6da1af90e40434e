// Deliveries through the shop: every way a gold purchase can arrive (by time
// in the shop, by its count-down alone, while another screen shows, overdue
// at the next visit, sped up, a speed-up confirmed too late, a clock set back
// a day), each ending
// with the item delivered exactly once; the count-down's display; the daily
// gem's timings.
#include "ShopFixture.h"
#include "shop/Deliveries.h"
#include "ui/NotificationMain.h"

namespace {

using data::DataGame;
using shoptest::ShopTest;
// An hour in milliseconds, 64 bits wide because its multiples are added to UTC times that do not
// fit into 32 bits.
constexpr std::int64_t kHour = 3600000;

class Deliveries : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ui::NotificationMain::init();
        DataGame::setNum("tanggalBuka", clock().nowUtcMs());  // no daily gem in the way
    }
    // Counts the recorded notification calls of one kind for one id. The record runs on across the
    // rounds of a test, so callers compare with a count taken earlier.
    int count(const char* call, int id) {
        int n = 0;
        for (const auto& c : calls())
            if (c["service"] == "notifications" && c["call"] == call && c["args"].value("id", 0) == id) ++n;
        return n;
    }
    rt::MovieClip* skipButton(int slot) {
        // Slots above 10 belong to employees, so slot 12 is oClerk[2]; lower ones index oStation
        // directly.
        auto* place = slot > 10 ? shop_->oClerk[slot - 10].get() : shop_->oStation[slot].get();
        return part(place, "tTime/btnDoneSkip");
    }
};

enum class Kind { NewStation, Upgrade, Employee };
enum class Way { ByTimeInShop, ByTheShopsCountDown, WhileElsewhere, OverdueNextVisit, SpedUp, SpeedUpTooLate, ClockSetBack };

const char* name(Kind k) { return k == Kind::NewStation ? "new station" : k == Kind::Upgrade ? "upgrade" : "employee"; }
const char* name(Way w) {
    const char* names[] = {"by time in the shop", "by the shop's count-down before the watch's tick",
                           "while another screen shows", "overdue at the next visit",
                           "sped up", "speed-up confirmed after it came", "clock set back a day"};
    return names[int(w)];
}

TEST_F(Deliveries, EveryWayADeliveryArrivesGrantsItExactlyOnce) {
    for (Kind kind : {Kind::NewStation, Kind::Upgrade, Kind::Employee})
        for (Way way : {Way::ByTimeInShop, Way::ByTheShopsCountDown, Way::WhileElsewhere, Way::OverdueNextVisit,
                        Way::SpedUp, Way::SpeedUpTooLate, Way::ClockSetBack}) {
            SCOPED_TRACE(std::string(name(kind)) + ", " + name(way));
            close();
            shop::DeliveryWatch::stop();
            DataGame::reset();
            for (const auto& file : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(file);
            DataGame::LOAD();
            DataGame::setNum("tanggalBuka", clock().nowUtcMs());
            DataGame::setNum("stageBuka", 2);
            DataGame::setNum("totalUang", 5000);
            DataGame::setNum("totalGem", 15);
            const int slot = kind == Kind::NewStation ? 4 : kind == Kind::Upgrade ? 3 : 12;
            const int hours = kind == Kind::NewStation ? 3 : kind == Kind::Upgrade ? 8 : 6;
            const int callsBefore = count("scheduleOnce", shop::Deliveries::noticeId(slot));
            const int cancelsBefore = count("cancel", shop::Deliveries::noticeId(slot));
            auto& s = open(2);
            if (kind == Kind::Employee) {
                s.openEmployeeBox(2);
                s.beliClerkCoin();
                EXPECT_EQ(time(s.oClerk[2].get()), "06 00 00") << "at once";
            } else {
                s.openStationBox(slot);
                s.beliStationCoin();
            }
            ASSERT_NE(stored()["saveTime2"][slot], 0) << "the end is stored with the gold taken";
            EXPECT_EQ(stored()["totalUang"], kind == Kind::Employee ? 0 : kind == Kind::NewStation ? 3800 : 3200);
            EXPECT_EQ(count("scheduleOnce", shop::Deliveries::noticeId(slot)), callsBefore + 1);
            clock().advanceMs(1);  // the first tick comes just after the first second
            seconds(1);
            if (kind == Kind::NewStation) {
                EXPECT_EQ(time(s.oStation[slot].get()), "02 59 59");
            }

            switch (way) {
                case Way::ByTimeInShop:
                    clock().advanceMs(hours * kHour);
                    seconds(1);
                    break;
                case Way::ByTheShopsCountDown:
                    // The watch's timer runs at its own phase: here it has
                    // not ticked since the end came.
                    shop::DeliveryWatch::stop();
                    clock().advanceMs(hours * kHour);
                    seconds(1);
                    break;
                case Way::WhileElsewhere:
                    close();
                    clock().advanceMs(hours * kHour);
                    seconds(2);
                    EXPECT_EQ(stored()["saveTime1"][slot], 0) << "arrived in the record with no shop shown";
                    open(2);
                    break;
                case Way::OverdueNextVisit:
                    close();
                    shop::DeliveryWatch::stop();  // the game ended
                    clock().advanceMs(20 * kHour);
                    open(2);
                    EXPECT_NE(DataGame::num("saveTime2", slot), 0);
                    seconds(1);
                    break;
                case Way::SpedUp:
                    ASSERT_TRUE(route("btnDoneSkip", skipButton(slot)));
                    ASSERT_TRUE(s.winSpeedUp);
                    s.speedUpYes();
                    EXPECT_EQ(count("cancel", shop::Deliveries::noticeId(slot)), cancelsBefore + 1) << "the notice goes";
                    break;
                case Way::SpeedUpTooLate:
                    ASSERT_TRUE(route("btnDoneSkip", skipButton(slot)));
                    ASSERT_TRUE(s.winSpeedUp);
                    clock().advanceMs(hours * kHour);
                    seconds(1);
                    EXPECT_FALSE(s.winSpeedUp) << "the window closes as its delivery comes";
                    s.speedUpYes();
                    break;
                case Way::ClockSetBack:
                    clock().advanceMs(-24 * kHour);
                    clock().advanceMs(hours * kHour);
                    seconds(1);
                    EXPECT_NE(DataGame::num("saveTime2", slot), 0) << "a clock set back delays it";
                    clock().advanceMs(24 * kHour);
                    seconds(1);
                    break;
            }
            seconds(3);  // more ticks change nothing more
            auto r = stored();
            for (const char* key : {"saveTime1", "saveTime2", "saveTime3"}) EXPECT_EQ(r[key][slot], 0) << key;
            EXPECT_EQ(r["totalGem"], way == Way::SpedUp ? 5 : 15);
            switch (kind) {
                case Kind::NewStation:
                    EXPECT_TRUE(r["equip"][slot]);
                    for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) EXPECT_EQ(r[key][slot], 1) << key;
                    EXPECT_EQ(shop_->oStation[slot]->currentLabel(), "stat1");
                    break;
                case Kind::Upgrade:
                    for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) EXPECT_EQ(r[key][slot], 2) << key;
                    EXPECT_EQ(shop_->oStation[slot]->currentLabel(), "stat2");
                    break;
                case Kind::Employee:
                    EXPECT_TRUE(r["clerk"][2]);
                    EXPECT_EQ(r["upClerk"][2], "place");
                    EXPECT_EQ(shop_->oClerk[2]->currentFrame(), 2);
                    EXPECT_EQ(r["clerkBaru"], 1);
                    EXPECT_TRUE(r["bolClerkBaru"]);
                    break;
            }
            auto* place = slot > 10 ? shop_->oClerk[slot - 10].get() : shop_->oStation[slot].get();
            EXPECT_FALSE(part(place, "tTime")->visible());
            EXPECT_TRUE(place->mouseEnabled()) << "takes clicks again";
            EXPECT_EQ(count("cancel", shop::Deliveries::noticeId(slot)), cancelsBefore + (way == Way::SpedUp ? 1 : 0))
                << "a completion by time leaves the notice, due with it";
        }
}

TEST_F(Deliveries, ASpeedUpNeedsTenGemsAndAPendingDelivery) {
    // The gold is just enough for the new station, and nine gems are one short of a speed-up.
    DataGame::setNum("totalUang", 1200);
    DataGame::setNum("totalGem", 9);
    auto& s = open(1);
    s.openStationBox(2);
    s.beliStationCoin();
    route("btnDoneSkip", skipButton(2));
    EXPECT_EQ(textAt(s.winSpeedUp.get(), "oText"), "hair wash station instantly?");
    s.speedUpYes();
    EXPECT_TRUE(s.winNotEnoughCoin) << "nine gems are too few";
    EXPECT_TRUE(s.winSpeedUp) << "beneath it";
    // The refused speed-up must leave the delivery pending, so the player can still wait for it.
    EXPECT_NE(DataGame::num("saveTime1", 2), 0);
    s.closeNotEnough();
    s.speedUpNo();
    EXPECT_FALSE(s.winSpeedUp);
    // Ten is the boundary: the price may use up the last gem.
    DataGame::setNum("totalGem", 10);
    route("btnDoneSkip", skipButton(2));
    s.speedUpYes();
    EXPECT_EQ(DataGame::num("totalGem"), 0) << "exactly ten";
    EXPECT_TRUE(DataGame::flag("equip", 2));
    // Nothing pending: the speed-up neither opens nor takes gems.
    DataGame::setNum("totalGem", 50);
    route("btnDoneSkip", skipButton(2));
    EXPECT_FALSE(s.winSpeedUp);
    // The call behind the window refuses as well, so a slot with nothing pending costs no gems by
    // either route.
    EXPECT_FALSE(shop::Deliveries::speedUp(2));
    EXPECT_EQ(DataGame::num("totalGem"), 50);
}

TEST_F(Deliveries, ACountDownShowsTwoDigitsAndADaylightSavingChangeShowsAnHourMore) {
    DataGame::setNum("totalUang", 1800);
    auto& s = open(1);
    s.openStationBox(1);
    s.beliStationCoin();
    clock().advanceMs(1);
    seconds(1);
    EXPECT_EQ(time(s.oStation[1].get()), "07 59 59");
    // The change comes in an hour, between now and the delivery's end. The end moves an hour later
    // on the local clock while now does not, so 07 59 58 is shown as 08 59 58.
    clock().setTimezoneOffsetMinFrom(-60, clock().nowUtcMs() + kHour);
    seconds(1);
    EXPECT_EQ(time(s.oStation[1].get()), "08 59 58") << "measured on the local clock";
}

TEST_F(Deliveries, AJustBoughtPlaceShowsItsWholePeriodBeforeTheFirstTick) {
    DataGame::setNum("stageBuka", 2);
    DataGame::setNum("totalUang", 20000);
    auto& s = open(2);
    s.openStationBox(2);
    s.beliStationCoin();
    EXPECT_EQ(time(s.oStation[2].get()), "03 00 00") << "a new station";
    s.openEmployeeBox(1);
    s.beliClerkCoin();
    EXPECT_EQ(time(s.oClerk[1].get()), "06 00 00") << "an employee";
    // A shop opened on a pending delivery shows its time left at once too.
    clock().advanceMs(kHour + 61000);
    auto& again = open(2);
    EXPECT_EQ(time(again.oStation[2].get()), "01 59 00");
}

// The daily gem: one per 24-hour period from the first visit, shown in a
// pop-up right after a shop fades in.
class Reward : public ShopTest {
protected:
    // A change into the shop through the fade, as the map asks for it.
    void fadeIntoShop() {
        close();
        main_->changeWindowFromTo("Task", "Shop1");
        data::DataGame::stageNow = 1;
        for (int i = 0; i < 40 && main_->state != shell::Main::STATE_GAME; ++i) ticks(1);
        // If the fade has not ended within 40 ticks, shop_ may be null, which is why the first
        // test asserts it before use.
        shop_ = std::dynamic_pointer_cast<shop::Shop>(main_->windowOf("Shop1"));
    }
    void okReward() {
        // Does nothing when no pop-up is open, so a test may call it without knowing.
        if (ui::Global::windowReward) shop_->closeDailyReward();
    }
};

TEST_F(Reward, TheFirstVisitAndEachPeriodAfterGrantOneGemWhateverTheClockDoes) {
    // The first visit starts the first period. Later starts lie whole days after this moment,
    // which the check of tanggalBuka relies on.
    const std::int64_t first = clock().nowUtcMs();
    fadeIntoShop();
    ASSERT_TRUE(shop_);
    EXPECT_TRUE(ui::Global::windowReward) << "in the frame the fade ends";
    EXPECT_EQ(shop_->tGem->text(), "1");
    EXPECT_EQ(stored()["totalGem"], 1);
    okReward();
    // Just before the period ends: nothing; just after: one more.
    clock().advanceMs(24 * kHour - 2000);
    // Two seconds before the period's end and one second on is still about a second short; the
    // next two seconds cross it.
    seconds(1);
    EXPECT_FALSE(ui::Global::windowReward);
    seconds(2);
    EXPECT_TRUE(ui::Global::windowReward);
    EXPECT_EQ(stored()["totalGem"], 2);
    okReward();
    // The clock set back: no gem, now or when it comes forward again to the same period.
    clock().advanceMs(-48 * kHour);
    seconds(2);
    // Coming forward again leads into the period whose gem is already granted. The stored start
    // did not move back with the clock, so the count stays at 2.
    clock().advanceMs(48 * kHour);
    seconds(2);
    EXPECT_EQ(stored()["totalGem"], 2);
    // A time-zone change shortly before the period ends: the count-down
    // ends an hour early, and the gem still waits for the whole period.
    const std::int64_t end = stored()["tanggalBuka"].get<std::int64_t>() + 24 * kHour;
    // The offset changes half an hour before the end, which puts the end an hour earlier on the
    // local clock. Half a second past that local end the count-down is over, yet the gem is
    // decided on UTC and has an hour to go.
    clock().setTimezoneOffsetMinFrom(60, end - kHour / 2);
    clock().setUtcMs(end - kHour + 500);
    seconds(2);
    EXPECT_EQ(stored()["totalGem"], 2);
    EXPECT_FALSE(ui::Global::windowReward);
    clock().setUtcMs(end);
    seconds(2);
    EXPECT_EQ(stored()["totalGem"], 3);
    okReward();
    // Back 3.5 days after the period began, in a new run: one gem, the period moves three days.
    close();
    // Clears by hand the flag that a new run of the game would start without.
    data::DataGame::isTodayReward = false;
    clock().setTimezoneOffsetMin(0);
    // The last period began at first plus two days, and this is 3.5 days later. Three periods have
    // passed, but they bring one gem together.
    clock().setUtcMs(first + 2 * 24 * kHour + 3 * 24 * kHour + 12 * kHour);
    fadeIntoShop();
    seconds(1);
    EXPECT_EQ(stored()["totalGem"], 4);
    // The start moves by whole days, from two to five after the first visit. The half day already
    // gone still counts, so the next gem is twelve hours away and not 24.
    EXPECT_EQ(stored()["tanggalBuka"], first + 5 * 24 * kHour);
    EXPECT_TRUE(ui::Global::windowReward);
    // While it is open no second pop-up opens.
    auto shown = ui::Global::windowReward;
    ui::Global::addWindowReward();
    // The same pointer shows that the second request neither replaced the open pop-up nor stacked
    // another on it.
    EXPECT_EQ(ui::Global::windowReward, shown);
    okReward();
    clock().advanceMs(12 * kHour);
    seconds(2);
    EXPECT_EQ(stored()["totalGem"], 5) << "the next gem twelve hours on";
}

TEST_F(Reward, AGemDueWhileAnotherScreenShowsWaitsForTheNextShop) {
    fadeIntoShop();
    okReward();
    clock().advanceMs(24 * kHour);
    close();
    // Names another screen as the current one, so the three seconds pass with no shop to notice
    // that the gem is due.
    main_->windowKe = "Task";
    seconds(3);
    EXPECT_EQ(stored()["totalGem"], 1) << "no shop, no count-down";
    fadeIntoShop();
    // The fade's end opens the pop-up for a gem already found. This one became due while no shop
    // ran, so it takes a tick of the new shop to find it.
    EXPECT_FALSE(ui::Global::windowReward) << "found on the shop's first tick";
    seconds(1);
    EXPECT_TRUE(ui::Global::windowReward);
    EXPECT_EQ(stored()["totalGem"], 2);
}

TEST_F(Reward, AGemGrantedWhileItsPopUpIsStillOpenShowsOnTheBalance) {
    fadeIntoShop();
    ASSERT_TRUE(ui::Global::windowReward);
    // Left open into the next period: that gem has no pop-up of its own.
    clock().advanceMs(24 * kHour);
    seconds(2);
    EXPECT_EQ(stored()["totalGem"], 2);
    EXPECT_EQ(shop_->tGem->text(), "2") << "the balance shown is the record's";
    okReward();
    EXPECT_EQ(shop_->tGem->text(), "2");
}

}  // namespace

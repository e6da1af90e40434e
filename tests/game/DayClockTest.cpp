// The salon day's clock, arrivals and waiting chairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "runtime/TextField.h"
#include "ui/ClickRouting.h"

namespace {

using customertest::SalonDayFixture;
using data::DataGame;

class DayClock : public SalonDayFixture {};

TEST_F(DayClock, RunsOnlyOnceTheOpeningRestsOnItsLastFrame) {
    auto& day = open(1, 1);
    EXPECT_EQ(day.arrivals().clock(), 800);
    EXPECT_EQ(day.tTime()->text(), "00:40");
    int opening = 0;
    while (day.oStart()->currentFrame() != 60 && opening < 200) {
        EXPECT_EQ(day.arrivals().clock(), 800) << "after " << opening << " ticks";
        EXPECT_TRUE(day.arrCustomer().empty());
        ticks(1);
        ++opening;
    }
    ASSERT_EQ(day.oStart()->currentFrame(), 60);
    // The tick that reaches frame 60 lets the first customer in; the clock
    // takes its first frame on the next one.
    EXPECT_EQ(day.arrCustomer().size(), 1u);
    ticks(1);
    EXPECT_EQ(day.arrivals().clock(), 799);
    EXPECT_EQ(day.tTime()->text(), "00:39");
}

// The first play of day 3 opens with the new-customer notice; its continue
// button closes it once, however often it is pressed while it closes.
TEST_F(DayClock, PressesOnTheClosingNoticeDoNotHoldTheDay) {
    DataGame::setNum("levelBuka", 3);
    auto& day = open(1, 3);
    ASSERT_TRUE(day.openedWithNotice());
    ticks(12);  // the notice has opened and waits
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(day.oNewCust()->getChildByName("oBox"));
    auto button = std::dynamic_pointer_cast<rt::MovieClip>(box->getChildByName("oContCust"));
    ASSERT_TRUE(button);
    // A quick finger: a press on every tick until the notice has gone.
    int ticksToGo = 0;
    for (; ticksToGo < 40 && day.oNewCust(); ++ticksToGo) {
        ASSERT_TRUE(ui::ClickRouting::route("oContCust", *button));
        ticks(1);
    }
    EXPECT_FALSE(day.oNewCust());
    EXPECT_LE(ticksToGo, 10) << "one closing, from frame 11 to 20";
    EXPECT_EQ(day.oStart()->currentLabel(), "start day") << "the opening runs on";
}

TEST_F(DayClock, FullChairsHoldArrivalsUntilOneFrees) {
    auto& day = open(1, 1);  // a fresh record owns chairs 0 and 1
    openUntilStarted();
    for (int i = 0; i < 400 && day.arrCustomer().size() < 2; ++i) ticks(1);
    ticks(day.arrivals().seatingFrames());
    ASSERT_EQ(day.arrCustomer().size(), 2u);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(day.stations().chairTaken(c), c <= 1) << "chair " << c;
    EXPECT_EQ(day.stations().freeChair(), -1) << "chairs 2 and 3 are not owned";
    EXPECT_FALSE(day.arrivals().arrivalWaiting());
    EXPECT_EQ(customer(0).tempatCust, "tunggu0");
    EXPECT_EQ(customer(1).tempatCust, "tunggu1");
    const rt::Point seat = day.seatPoint(0);
    EXPECT_EQ(customer(0).x(), seat.x);
    EXPECT_EQ(customer(0).y(), seat.y);
    ticks(500);
    EXPECT_EQ(day.arrCustomer().size(), 2u) << "nobody comes in while every chair is taken";

    // The first customer walks out at its next tick: chair 0 frees and an
    // arrival 60 or 80 frames later takes it.
    customer(0).hatiNow = 1;
    customer(0).counterIdle = customer(0).durasiHati - 1;
    ticks(1);
    EXPECT_FALSE(inside(0));
    EXPECT_FALSE(day.stations().chairTaken(0));
    ASSERT_TRUE(day.arrivals().arrivalWaiting());
    const int wait = day.arrivals().gaps()[size_t(day.arrivals().gap())];
    EXPECT_TRUE(wait == 60 || wait == 80);
    ticks(wait - 1);
    EXPECT_EQ(day.arrCustomer().size(), 2u);
    ticks(1);
    ASSERT_EQ(day.arrCustomer().size(), 3u);
    EXPECT_EQ(customer(2).name, "cust2");
    EXPECT_EQ(customer(2).tempatCust, "");
    ticks(day.arrivals().seatingFrames());
    EXPECT_EQ(customer(2).tempatCust, "tunggu0");
    EXPECT_EQ(size_t(day.arrivals().inside()), 2u);
}

struct KindCase {
    int salon, day;
    std::vector<std::string> first;  // classes of the first arrivals, in order
    bool onlyGirls;                  // every later arrival is a girl too
};

class ArrivalKinds : public SalonDayFixture, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ArrivalKinds, GirlsAndBoysComeInTheirOrder) {
    const KindCase c = GetParam();
    auto& day = open(c.salon, c.day);
    for (int i = 0; i < 12; ++i) day.tambahCustomer();
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(customer(i).className(), c.first[i]) << i;
    bool boys = false;
    for (size_t i = 0; i < day.arrCustomer().size(); ++i) boys = boys || customer(i).isCowok();
    EXPECT_EQ(boys, !c.onlyGirls);
    if (c.onlyGirls) {
        EXPECT_TRUE(day.arrAcakUrutanCustCowok().empty());
        EXPECT_TRUE(day.arrivals().mix().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Salons, ArrivalKinds,
    ::testing::Values(KindCase{1, 12, {"LEVEL1CUSTOMER", "LEVEL1CUSTOMER"}, true},
                      KindCase{2, 3, {"LEVEL2CUSTOMER", "LEVEL2CUSTOMER"}, true},
                      KindCase{2, 5, {"LEVEL2CUSTOMER", "LEVEL2CUSTOMER"}, true},
                      KindCase{2, 6, {"LEVEL2CUSTOMER", "LEVEL2CUSTOMERCOWOK"}, false},
                      KindCase{3, 1, {"LEVEL3CUSTOMER", "LEVEL3CUSTOMERCOWOK"}, false},
                      KindCase{3, 12, {"LEVEL3CUSTOMER", "LEVEL3CUSTOMERCOWOK"}, false}));

TEST_F(DayClock, CombinedBagRefillsOnceEmpty) {
    auto& day = open(3, 1);
    day.arrivals().setMix({7});
    day.spliceArrGabungan(2);  // not in the bag: no change
    EXPECT_EQ(day.arrivals().mix(), (std::vector<int>{7}));
    day.spliceArrGabungan(7);
    EXPECT_EQ(day.arrivals().mix(), (std::vector<int>{1, 2, 7, 8}));
}

TEST_F(DayClock, ClosingTakesNoNewcomersAndEndsTheDayOnceEmpty) {
    auto& day = open(1, 1);
    openUntilStarted();
    ticks(day.arrivals().seatingFrames());
    day.arrivals().setClock(1);
    ticks(2);  // the frame after the clock reached 0 drops the pending arrival
    EXPECT_EQ(day.arrivals().clock(), 0);
    EXPECT_FALSE(day.arrivals().arrivalWaiting());
    const size_t came = day.arrCustomer().size();
    ticks(300);
    EXPECT_EQ(day.arrCustomer().size(), came);
    EXPECT_FALSE(day.dayEnded());
    for (size_t i = 0; i < came; ++i) {
        customer(i).hatiNow = 1;
        customer(i).counterIdle = customer(i).durasiHati - 1;
    }
    ticks(1);
    EXPECT_TRUE((day.arrivals().inside() == 0));
    EXPECT_EQ(DataGame::lost, int(came));
    ticks(1);
    EXPECT_TRUE(day.dayEnded());
    EXPECT_FALSE(day.arrivals().arrivalWaiting()) << "a customer leaving after closing schedules nobody";
    EXPECT_TRUE(day.windowLose()) << "no takings: the day is lost";
    EXPECT_EQ(DataGame::lost, 0) << "the lose window clears the day's counters";
}

TEST_F(DayClock, ACustomerAtTheDoorAtClosingIsSeatedAndCallsNobodyElse) {
    auto& day = open(1, 1);
    openUntilStarted();
    day.arrivals().setClock(1);
    ticks(1);
    ASSERT_EQ(day.arrivals().clock(), 0);
    ASSERT_EQ(day.arrCustomer().size(), 1u);
    ticks(day.arrivals().seatingFrames());
    EXPECT_EQ(customer(0).tempatCust, "tunggu0");
    EXPECT_FALSE(day.arrivals().arrivalWaiting());
    ticks(200);
    EXPECT_EQ(day.arrCustomer().size(), 1u);
}

}  // namespace

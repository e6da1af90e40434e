// The wash, blow-dry and spa employees: serving by themselves in turn,
// tiring after their limit, resting one at a time, the employee tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ServingFixture.h"
#include "data/DataGame.h"

namespace {

using data::DataGame;

class Employees : public customertest::Serving {
protected:
    // Hires employee k before the day opens.
    static void hire(int k, bool improved = false) {
        DataGame::setFlag("clerk", k, true);
        DataGame::setText("upClerk", k, improved ? "placeIM" : "place");
    }
    rt::MovieClip& clerk(int k) { return part("oClerk" + num(k)); }
    // Employee k has served all but the last customer before its rest.
    void almostDue(int k) {
        const int limit = DataGame::tableAt("durasiClerk", k);
        while (day_->employees().at(k).served < limit - 1) day_->employees().countServed(k, limit);
    }
    bool tired(int k) { return clerk(k).visible() && clerk(k).getChildByName("oBalon")->visible(); }
    // Seated, then dropped on station p.
    actors::Customer& dropped(const std::string& request, int p) {
        auto& c = seated(request);
        drag(c, onStation(p));
        EXPECT_EQ(day::GameStep3::stationOf(c.tempatCust), p);
        return c;
    }
    template <class Done>
    void until(Done doneNow, int most = 400) {
        for (int i = 0; i < most && !doneNow(); ++i) ticks(1);
        ASSERT_TRUE(doneNow());
    }
    void washed(actors::Customer& c) {
        until([&] { return balloon(c).visible() && balloon(c).currentLabel() == "Cut"; });
    }
    void restEnds() {
        until([&] { return !day_->tampClerk(); }, 600);
    }
};

TEST_F(Employees, TwoCustomersAreWashedInTurnWithoutATap) {
    hire(1);
    open(1, 1);
    equip(1);
    equip(2);
    auto& a = dropped("Bath", 1);
    auto& b = dropped("Bath", 2);
    ticks(2);
    EXPECT_FALSE(a.tappable);
    EXPECT_FALSE(b.tappable);
    EXPECT_EQ(a.currentLabel(), "keramas on");
    EXPECT_EQ(b.currentLabel(), "idle bath") << "one customer at a time";
    EXPECT_TRUE(day_->employees().at(1).busy);
    EXPECT_TRUE(day_->workList().empty()) << "the owner was never asked";
    washed(a);
    ticks(2);
    EXPECT_EQ(b.currentLabel(), "keramas on");
    washed(b);
    ticks(1);
    EXPECT_EQ(day_->employees().at(1).served, 2);
    EXPECT_FALSE(day_->employees().at(1).busy);
    EXPECT_TRUE(day_->employees().at(1).customers.empty());
    // Home again with nothing queued.
    EXPECT_EQ(clerk(1).x(), day_->arrPosClerk()[1].x);
    EXPECT_EQ(clerk(1).y(), day_->arrPosClerk()[1].y);
}

TEST_F(Employees, AfterItsLimitTheEmployeeTiresAndTheOwnerServesItsStations) {
    hire(1);
    open(1, 1);
    equip(1);
    equip(2);
    almostDue(1);
    auto& a = dropped("Bath", 1);
    auto& b = dropped("Bath", 2);
    washed(a);
    EXPECT_TRUE(tired(1));
    EXPECT_EQ(day_->employees().at(1).served, 0);
    EXPECT_TRUE(day_->employees().at(1).customers.empty()) << "its queue is given up";
    EXPECT_TRUE(b.tappable) << "the waiting customer is the owner's now";
    EXPECT_FALSE(a.tappable);
    // A customer placed meanwhile waits for a tap too.
    ticks(5);
    EXPECT_EQ(b.currentLabel(), "idle bath");
}

struct Speed {
    bool improved;
    int frames;
};
class WashSpeed : public Employees, public ::testing::WithParamInterface<Speed> {};

TEST_P(WashSpeed, AtALevelOneStation) {
    hire(1, GetParam().improved);
    open(1, 1);
    equip(1, 1);
    auto& a = dropped("Bath", 1);
    until([&] { return a.currentLabel() == "keramas on"; }, 10);
    EXPECT_EQ(day_->services().slot(1).frames, GetParam().frames);
    // The employee starts early in the frame, whose timer step counts it.
    int on = 1;
    while (a.currentLabel() == "keramas on" && on < 200) {
        ++on;
        ticks(1);
    }
    EXPECT_EQ(on, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Employees, WashSpeed, ::testing::Values(Speed{false, 70}, Speed{true, 35}));

TEST_F(Employees, OneRestsAtATimeAndComesBackToWork) {
    hire(1);
    hire(2);
    open(1, 1);
    equip(1);
    day_->employeeGetsTired(1);
    day_->employeeGetsTired(2);
    day_->onClickClerk(1);
    EXPECT_FALSE(clerk(1).visible());
    EXPECT_EQ(day_->oRest()->currentLabel(), "stg 1 rest dipake");
    day_->onClickClerk(2);
    EXPECT_TRUE(tired(2)) << "the staff room is taken";
    // While employee 1 rests, its customers are the owner's.
    auto& a = dropped("Bath", 1);
    ticks(1);
    EXPECT_TRUE(a.tappable);
    restEnds();
    EXPECT_TRUE(clerk(1).visible());
    EXPECT_FALSE(tired(1));
    EXPECT_EQ(day_->oRest()->currentLabel(), "stg 1 rest idle");
    // Back at work it takes the customer still waiting for the owner.
    until([&] { return a.currentLabel() == "keramas on"; }, 5);
    EXPECT_FALSE(a.tappable);
    EXPECT_TRUE(day_->workList().empty());
    day_->onClickClerk(2);
    EXPECT_FALSE(clerk(2).visible());
}

TEST_F(Employees, TheFirstTirednessShowsTheTipAndPausesUntilTheEmployeeIsTapped) {
    hire(1);
    DataGame::setFlag("bolClerkBaru", true);
    open(1, 1);
    equip(1);
    almostDue(1);
    auto& a = dropped("Bath", 1);
    washed(a);
    ASSERT_TRUE(day_->windowTutor());
    EXPECT_EQ(main_->state, shell::Main::STATE_PAUSED);
    EXPECT_FALSE(DataGame::flag("bolClerkBaru"));
    EXPECT_GT(day_->getChildIndex(&clerk(1)), day_->getChildIndex(day_->windowTutor().get())) << "tappable above the tip";
    // Only the tired employee's tap ends it; the salon stands still.
    const int clock = day_->arrivals().clock();
    ticks(10);
    EXPECT_EQ(day_->arrivals().clock(), clock);
    EXPECT_EQ(day_->getChildIndex(&clerk(1)), day_->numChildren() - 1) << "on top of the tip";
    day_->onClickClerk(1);
    EXPECT_FALSE(day_->windowTutor());
    EXPECT_EQ(main_->state, shell::Main::STATE_GAME);
    EXPECT_FALSE(clerk(1).visible());
    // A later tiredness only shows the balloon.
    restEnds();
    almostDue(1);
    drag(a, onStation(1));  // a wash asked again
    customertest::setRequest(a, actors::requestNamed("Bath1"));
    day_->employees().join(1, a.shared_from_this(), 1);
    washed(a);
    EXPECT_TRUE(tired(1));
    EXPECT_FALSE(day_->windowTutor());
    EXPECT_EQ(main_->state, shell::Main::STATE_GAME);
}

TEST_F(Employees, ACustomerThatLeavesWhileQueuedIsNotServed) {
    hire(1);
    open(1, 1);
    equip(1);
    equip(2);
    auto& a = dropped("Bath", 1);
    auto& b = dropped("Bath", 2);
    ticks(1);
    b.hatiNow = 1;
    b.counterIdle = b.durasiHati - 1;
    ticks(2);
    ASSERT_TRUE(b.hasLeft());
    EXPECT_TRUE(day_->employees().at(1).customers.size() <= 1 && (day_->employees().at(1).customers.empty() || day_->employees().at(1).customers[0].get() == &a));
    washed(a);
    ticks(3);
    EXPECT_FALSE(day_->employees().at(1).busy);
    EXPECT_EQ(day_->employees().at(1).served, 1);
    EXPECT_FALSE(day_->stations().taken(2));
}

// The owner's wash ending at station 1 leaves the employee's own service at
// station 2 running and the employee busy.
TEST_F(Employees, TheOwnersServiceEndLeavesTheEmployeeBusy) {
    hire(1);
    open(1, 1);
    equip(1);
    equip(2);
    day_->employeeGetsTired(1);
    auto& a = dropped("Bath", 1);
    ticks(1);
    ASSERT_TRUE(a.tappable);
    day_->onClickCustomer(a.shared_from_this());
    until([&] { return a.currentLabel() == "keramas on"; }, 20);
    // The employee back at work takes the next customer.
    day_->employeeRested(1);
    ticks(30);
    auto& b = dropped("Bath", 2);
    until([&] { return b.currentLabel() == "keramas on"; }, 5);
    washed(a);
    EXPECT_TRUE(day_->employees().at(1).busy);
    EXPECT_EQ(b.currentLabel(), "keramas on");
    washed(b);
    EXPECT_EQ(day_->employees().at(1).served, 1) << "only its own customer counts";
}

// A customer dropped at an employee's station while the owner still fades
// between orders (the customer she just served keeps its owner's mark until
// her fade-in ends) is the owner's to serve once the employee tires: it takes
// a tap, whatever the order of the drop, the tiring and the fade in those
// frames. Each case plays every fade-in offset, each on a day of its own.
struct Stranding {
    int clerk;       // 1 wash, 2 blow-dry, 3 hair spa
    int busyAt;      // the station whose customer tires the employee
    int droppedAt;   // the customer dropped meanwhile
    int tiresAfter;  // frames from the drop to the employee tiring (negative: before)
};
constexpr int kFadedInAfter[] = {-1, 0, 1, 2, 3, 5};  // frames from the drop to the end of the owner's fade-in

void PrintTo(const Stranding& s, std::ostream* os) {
    *os << "employee " << s.clerk << ", drop at " << s.droppedAt << ", tires " << s.tiresAfter;
}
std::string strandingName(const ::testing::TestParamInfo<Stranding>& info) {
    const Stranding& s = info.param;
    const int t = s.tiresAfter;
    return "employee" + std::to_string(s.clerk) + "_station" + std::to_string(s.droppedAt) + "_tires" +
           (t < 0 ? "Before" + std::to_string(-t) : "After" + std::to_string(t));
}

class StrandedCustomer : public Employees, public ::testing::WithParamInterface<Stranding> {
protected:
    static const char* request(int k) { return k == 1 ? "Bath" : k == 2 ? "Blow" : "Cream"; }
    // Frames from now until the employee tires over customer a, whose
    // service has just started in slot k: the service's frames left, then
    // its finishing segment up to the frame that hands it back (the
    // service's last frame shows the segment's first).
    int framesUntilTired(int k, actors::Customer& a) {
        const day::ServiceTimer& slot = day_->services().slot(k);
        const int done = a.timeline().frameOfLabel(slot.endLabel);
        for (const auto& segment : a.serviceSegments())
            if (done >= segment.start && done <= segment.end) return slot.frames - slot.counter + segment.end - done - 1;
        ADD_FAILURE() << "no service segment holds " << slot.endLabel;
        return 0;
    }
    void play(const Stranding& s, int fadedInAfter) {
        const int k = s.clerk;
        hire(k);
        open(2, 5);
        equip(s.busyAt);
        equip(s.droppedAt);
        almostDue(k);
        auto& a = dropped(request(k), s.busyAt);
        until([&] { return day_->services().slot(k).running; }, 5);
        // The customer the owner has just finished with: still hers until her
        // fade-in ends, and asking for the employee's service.
        auto& x = seated(request(k));
        const int tiredAt = framesUntilTired(k, a);
        const int dropAt = tiredAt - s.tiresAfter;
        const int fadeOutAt = dropAt + fadedInAfter - 2 * 5;
        ASSERT_GE(fadeOutAt, 0);
        int tiredSeen = -1, fadedInSeen = -1;
        for (int frame = 0; frame <= std::max(tiredAt, dropAt) + 12; ++frame) {
            if (frame == fadeOutAt) {
                x.bolClicked = true;
                day_->owner().startFadeOut(x.shared_from_this());
            }
            if (frame == dropAt) {
                drag(x, onStation(s.droppedAt));
                ASSERT_EQ(day::GameStep3::stationOf(x.tempatCust), s.droppedAt);
            }
            const bool fadingIn = day_->owner().fadeIn().running;
            ticks(1);
            if (tiredSeen < 0 && tired(k)) tiredSeen = frame + 1;
            if (fadingIn && !day_->owner().fadeIn().running) fadedInSeen = frame + 1;
        }
        // The table's offsets are the ones played.
        EXPECT_EQ(tiredSeen - dropAt, s.tiresAfter);
        EXPECT_EQ(fadedInSeen - dropAt, fadedInAfter);
        EXPECT_FALSE(x.bolClicked);
        EXPECT_TRUE(day_->employees().at(k).customers.empty());
        ASSERT_TRUE(x.tappable) << "stranded: in no queue and taking no tap";
        day_->onClickCustomer(x.shared_from_this());
        EXPECT_EQ(day_->workList().numberOf(s.droppedAt), 1) << "the tap gives the owner its order";
    }
};

TEST_P(StrandedCustomer, TakesATapOnceTheEmployeeTires) {
    bool first = true;
    for (int fadedInAfter : kFadedInAfter) {
        SCOPED_TRACE("the owner's fade-in ends " + std::to_string(fadedInAfter) + " frames after the drop");
        // A salon day of its own for each.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        play(GetParam(), fadedInAfter);
    }
}

std::vector<Stranding> strandings() {
    std::vector<Stranding> out;
    // Each employee's two stations, each as the one dropped on.
    const int stations[3][2] = {{1, 2}, {5, 6}, {7, 8}};
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < 2; ++i)
            for (int tires : {-1, 0, 1, 2, 3}) out.push_back({k, stations[k - 1][1 - i], stations[k - 1][i], tires});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Employees, StrandedCustomer, ::testing::ValuesIn(strandings()), strandingName);

}  // namespace

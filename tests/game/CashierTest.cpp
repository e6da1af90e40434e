// The pay queue at the cashier desk, payments by the owner, the cash
// animation's digits, the takings and the goal caption.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "actors/Station.h"
#include "runtime/TextField.h"

namespace {

using customertest::SalonDayFixture;
using data::DataGame;
using Action = rt::Stage::PointerAction;

std::string num(int n) { return std::to_string(n); }

// Places customers in the pay queue directly, without arrivals or services, and taps the desk
// through the stage. Parts are found by their names in the day, and the reference casts throw if a
// part is of another type.
class Cashier : public SalonDayFixture {
protected:
    // A day that stays in its opening: no arrivals of its own.
    day::GameStep3& day(int salon = 1, int dayNumber = 1) {
        auto& d = open(salon, dayNumber);
        std::dynamic_pointer_cast<shell::BaseClip>(d.oStart())->RemoveDispatcher();
        return d;
    }
    rt::MovieClip& part(const std::string& name) { return dynamic_cast<rt::MovieClip&>(*day_->getChildByName(name)); }
    rt::MovieClip& balloon(actors::Customer& c) { return dynamic_cast<rt::MovieClip&>(*c.getChildByName("oBalon")); }
    rt::MovieClip& digit(int i) {
        auto& uang = dynamic_cast<rt::DisplayObjectContainer&>(*day_->oCoin()->getChildByName("oUang"));
        return dynamic_cast<rt::MovieClip&>(*uang.getChildByName("oAngka" + num(i)));
    }
    // The frames of the three digits from the left. Digit d stands on frame d + 1 and frame 11 is
    // blank, so 47 reads 5, 8, 11.
    std::vector<int> digits() { return {digit(1).currentFrame(), digit(2).currentFrame(), digit(3).currentFrame()}; }
    rt::DisplayObjectPtr ptr(actors::Customer& c) { return c.shared_from_this(); }
    int depth(const rt::DisplayObject& o) { return day_->getChildIndex(&o); }

    // A customer done at a station, joining the pay queue from there.
    actors::Customer& done(int station, int look = 1, int hearts = 5, int bill = 75) {
        day_->tambahCustomer();
        // Stops the seating that an arrival starts, so the station and the place set below stay as
        // given.
        day_->arrivals().cancelSeating();
        auto& c = customer(day_->arrCustomer().size() - 1);
        c.tunggu = false;
        c.frameNow = look;
        c.hatiNow = hearts;
        c.jumKasir = bill;
        c.tempatCust = day::GameStep3::requestLabel(station) + num(station);
        // The station is taken and the customer placed before it joins the queue, as joining frees
        // the station if there is room in line and otherwise leaves the customer standing there.
        day_->stations().take(station);
        day_->cekTempat(c);
        customertest::setRequest(c, actors::Request::Pay);
        c.showRequest(false);
        // Comes last: joining restarts patience from the look in frameNow, so the look must be set
        // by then.
        day_->tambahAntrian(c);
        return c;
    }
    // A press and release on the cashier desk through the stage.
    void tapDesk() {
        // Bounds in the stage's own coordinates, the ones that queued pointer actions use. Down
        // and Up are delivered one after the other, as two inputs.
        auto box = day_->oKasir()->getBounds(stage_.get());
        const double x = box.x + box.width * 0.75, y = box.y + box.height * 0.5;
        stage_->queuePointer(Action::Down, x, y);
        stage_->deliverInput();
        stage_->queuePointer(Action::Up, x, y);
        stage_->deliverInput();
    }
    // Tests the condition before each tick, so it spends no tick when the condition already holds
    // and at most the given number otherwise. A failure here ends only this helper, and the
    // calling test runs on.
    template <class Done>
    void until(Done doneNow, int most = 300) {
        for (int i = 0; i < most && !doneNow(); ++i) ticks(1);
        ASSERT_TRUE(doneNow());
    }
};

// One row: a bill of 75 paid with these hearts and this look in this salon comes to pays, and the
// coin clip jumps to frame segment.
struct Payment {
    int salon, hearts, look, pays, segment;
};

std::string paymentName(const Payment& p) {
    return "Salon" + std::to_string(p.salon) + "_Hearts" + std::to_string(p.hearts) + "_Look" + std::to_string(p.look);
}
void PrintTo(const Payment& p, std::ostream* os) { *os << paymentName(p) << " pays " << p.pays; }

class PaymentTable : public Cashier, public ::testing::WithParamInterface<Payment> {};

TEST_P(PaymentTable, AdjustsTheBillByHeartsAndTipAndPlaysItsSegment) {
    const Payment& p = GetParam();
    day(p.salon, 1);
    auto& c = done(3, p.look, p.hearts, 75);
    ASSERT_TRUE(day_->cekKasir());
    EXPECT_EQ(c.jumKasir, p.pays);
    EXPECT_EQ(day_->jumUang, p.pays);
    EXPECT_EQ(day_->tMoney()->text(), num(p.pays));
    EXPECT_EQ(DataGame::served, 1);
    EXPECT_EQ(day_->oCoin()->currentFrame(), p.segment);
    // Holds for amounts of two digits, which all rows have: 47 gives 5, 8 and a blank, 30 gives 4,
    // 1 and a blank.
    EXPECT_EQ(digits(), (std::vector<int>{p.pays / 10 + 1, p.pays % 10 + 1, 11}));
    // The coin is still playing, so both forms of the call are turned down and the takings stay as
    // they were.
    EXPECT_EQ(day_->cekKasir(), false) << "one payment at a time";
    EXPECT_EQ(day_->cekKasir(10, true), false);
    EXPECT_EQ(day_->jumUang, p.pays);
}

// In salon 2 the amounts are the bill of 75 plus 2, 4 and 5. Taking the same off salon 1's first
// three leaves 45, 60 and 75, which is 60, 80 and 100 % of the bill. In these rows the segment
// follows the hearts, and 2 hearts share frame 2 with 3.
INSTANTIATE_TEST_SUITE_P(Bills, PaymentTable,
                         ::testing::Values(Payment{1, 3, 1, 47, 2}, Payment{1, 4, 1, 64, 13}, Payment{1, 5, 1, 80, 27},
                                           Payment{2, 3, 1, 77, 2}, Payment{2, 4, 1, 79, 13}, Payment{2, 5, 1, 80, 27},
                                           // Look 6 tips 3: 40 % of the bill and no tip.
                                           Payment{1, 2, 6, 30, 2}),
                         [](const auto& info) { return paymentName(info.param); });

TEST_F(Cashier, TheCashierEmployeesTipsAddToTheAmountNotToTheBill) {
    day(1, 1);
    auto& c = done(3, 1, 5, 75);
    ASSERT_TRUE(day_->cekKasir(10, true));
    EXPECT_EQ(c.jumKasir, 80);
    // The customer's own amount stays 75 + 5 = 80; the extra 10 goes into the takings and the
    // digits, so 90 shows as frames 10 and 1.
    EXPECT_EQ(day_->jumUang, 90);
    EXPECT_EQ(digits(), (std::vector<int>{10, 1, 11}));
}

// The cashier employee at work takes each payment by itself, adding 10 when
// improved; after five it tires and the desk is the owner's again.
class CashierEmployee : public Cashier, public ::testing::WithParamInterface<bool> {};

TEST_P(CashierEmployee, TakesFivePaymentsThenLeavesTheDeskToTheOwner) {
    const bool improved = GetParam();
    DataGame::setFlag("clerk", 4, true);
    DataGame::setText("upClerk", 4, improved ? "placeIM" : "place");
    day(1, 1);
    auto& clerk = part("oClerk4");
    for (int s = 1; s <= 6; ++s) done(s, 1, 5, 75);
    ticks(1);
    EXPECT_FALSE(day_->cashierTakesTaps()) << "the desk is the employee's";
    EXPECT_EQ(day_->jumUang, 80 + (improved ? 10 : 0));
    // Five served is not enough: the employee must also have finished its last payment before its
    // tiredness shows.
    until([&] { return DataGame::served == 5 && !day_->employees().at(4).busy; }, 400);
    ticks(1);
    EXPECT_TRUE(clerk.getChildByName("oBalon")->visible());
    EXPECT_EQ(day_->employees().at(4).served, 0);
    EXPECT_EQ(day_->payQueue().line().size(), 1u);
    EXPECT_EQ(clerk.x(), day_->arrPosClerk()[4].x) << "tired, at its home";
    EXPECT_TRUE(day_->cashierTakesTaps());
    tapDesk();
    EXPECT_EQ(day_->workList().stations(), std::vector<int>{11});
    ticks(30);
    EXPECT_EQ(DataGame::served, 6) << "the owner took the last";
    // Without improvement 6 x 80 = 480; improved, its five payments add 5 x 10 and make 530, as
    // the owner's payment brings no extra.
    EXPECT_EQ(day_->jumUang, 6 * 80 + (improved ? 50 : 0));
}

// A tired cashier employee leaves the desk to the owner for as long as it is
// tired: every visit of hers ends with the desk taking taps again.
TEST_P(CashierEmployee, TiredItLeavesTheDeskToTheOwnerForEveryVisit) {
    const bool improved = GetParam();
    DataGame::setFlag("clerk", 4, true);
    DataGame::setText("upClerk", 4, improved ? "placeIM" : "place");
    day(1, 1);
    auto& clerk = part("oClerk4");
    // Ten customers split into five for the employee, three for the owner's first visit and two
    // for her second.
    for (int s = 1; s <= 10; ++s) done(s, 1, 5, 75);
    until([&] { return clerk.getChildByName("oBalon")->visible(); }, 400);
    EXPECT_EQ(DataGame::served, 5);
    EXPECT_EQ(clerk.x(), day_->arrPosClerk()[4].x) << "tired, it goes home";
    EXPECT_TRUE(day_->cashierTakesTaps());
    tapDesk();
    ASSERT_EQ(day_->workList().stations(), std::vector<int>{11});
    // The empty work list alone is too early, since the owner may still be fading in again.
    until([&] { return day_->workList().empty() && !day_->owner().fadeIn().running; }, 200);
    ticks(1);
    EXPECT_EQ(DataGame::served, 8) << "three in one visit";
    EXPECT_TRUE(day_->cashierTakesTaps()) << "customers still wait to pay";
    tapDesk();
    EXPECT_EQ(day_->workList().stations(), std::vector<int>{11});
    until([&] { return day_->payQueue().line().empty(); }, 200);
    EXPECT_EQ(DataGame::served, 10);
}

INSTANTIATE_TEST_SUITE_P(Plain, CashierEmployee, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Improved, CashierEmployee, ::testing::Values(true));

struct Digits {
    int amount;
    std::vector<int> frames;
};

void PrintTo(const Digits& d, std::ostream* os) { *os << d.amount; }

class DigitTable : public Cashier, public ::testing::WithParamInterface<Digits> {};

TEST_P(DigitTable, FillFromTheLeftAndLeaveTheRestBlank) {
    day(1, 1);
    // Starts from 47, frames 5, 8, 11, so that a shorter amount must clear an old digit and an
    // amount that does not fit shows as no change.
    day_->gantiTulisanUang(47);
    day_->gantiTulisanUang(GetParam().amount);
    EXPECT_EQ(digits(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Amounts, DigitTable,
                         ::testing::Values(Digits{7, {8, 11, 11}}, Digits{0, {1, 11, 11}}, Digits{120, {2, 3, 1}},
                                           Digits{999, {10, 10, 10}},
                                           // Longer amounts leave the digits as they were.
                                           Digits{1000, {5, 8, 11}}, Digits{-4, {5, 8, 11}}),
                         [](const auto& info) {
                             const int a = info.param.amount;
                             return (a < 0 ? "Minus" + std::to_string(-a) : std::to_string(a));
                         });

TEST_F(Cashier, FiveInTheQueueThreeInLineOneTapTakesThreePayments) {
    day(1, 1);
    std::vector<actors::Customer*> queue;
    for (int s = 1; s <= 5; ++s) queue.push_back(&done(s, 1, 5, 75));
    // Where the first three stand, 50 apart with the head of the queue at 610. Later customers
    // wait at their stations with the balloon showing.
    const std::vector<double> line = {610, 560, 510};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(queue[i]->idxbayar, int(i));
        EXPECT_EQ(queue[i]->x(), line[i]);
        EXPECT_EQ(queue[i]->y(), 300 + day::GameStep3::kFootBelowSpot);
        EXPECT_FALSE(balloon(*queue[i]).visible());
        EXPECT_FALSE(day_->stations().taken(i + 1)) << "freed as it stepped into line";
    }
    // The line is layered from back to front: third, second, first, then the desk.
    EXPECT_LT(depth(*queue[0]), depth(*day_->oKasir()));
    EXPECT_LT(depth(*queue[1]), depth(*queue[0]));
    EXPECT_LT(depth(*queue[2]), depth(*queue[1]));
    // Kept to show that taps alone do not move the fourth; it steps up only after payments.
    const rt::Point fourth = {queue[3]->x(), queue[3]->y()};
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_EQ(queue[i]->idxbayar, int(i));
        EXPECT_TRUE(balloon(*queue[i]).visible());
        EXPECT_TRUE(day_->stations().taken(i + 1)) << "beyond the line it keeps its station";
    }
    const size_t inside = size_t(day_->arrivals().inside());

    tapDesk();
    EXPECT_EQ(day_->workList().stations(), std::vector<int>{11});
    EXPECT_TRUE(part("oCheck11").visible());
    tapDesk();
    EXPECT_EQ(day_->workList().size(), 1) << "the desk takes no second tap";
    EXPECT_EQ(queue[3]->x(), fourth.x);

    // The check mark goes when the visit ends, after three payments of 80: 240.
    until([&] { return !part("oCheck11").visible(); });
    EXPECT_EQ(day_->jumUang, 240);
    EXPECT_EQ(DataGame::served, 3);
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(queue[i]->parent(), nullptr);
    ASSERT_EQ(day_->payQueue().line().size(), 2u);
    EXPECT_EQ(queue[3]->x(), 610);
    EXPECT_EQ(queue[4]->x(), 560);
    EXPECT_FALSE(balloon(*queue[3]).visible());
    EXPECT_FALSE(day_->stations().taken(4));
    EXPECT_FALSE(day_->stations().taken(5));
    // Six ticks are enough for her to fade in at her rest spot and for the visit's count of
    // payments to go back to 0.
    ticks(6);
    EXPECT_TRUE(day_->workList().empty());
    EXPECT_EQ(day_->payQueue().paidThisVisit(), 0);
    EXPECT_NEAR(day_->oChar()->alpha(), 1, 0.01);
    EXPECT_EQ(day_->oChar()->x(), day_->ownerRestSpot().x) << "at her rest spot";
    EXPECT_EQ(day_->oChar()->y(), day_->ownerRestSpot().y);
    EXPECT_FALSE(day_->owner().fromCashier());
    // Another tap takes the other two.
    tapDesk();
    until([&] { return day_->payQueue().line().empty(); });
    EXPECT_EQ(day_->jumUang, 400);
}

// takings is the distance from the day's goal, not an amount: -1 is one below it.
struct Goal {
    int takings;
    int frame;
    bool expert;
};

// The takings against the goal: "GoalMinus1", "Goal", "GoalPlus1".
std::string goalName(const Goal& g) {
    return g.takings < 0 ? "GoalMinus" + std::to_string(-g.takings)
                         : g.takings == 0 ? std::string("Goal") : "GoalPlus" + std::to_string(g.takings);
}
void PrintTo(const Goal& g, std::ostream* os) { *os << goalName(g); }

class GoalCaption : public Cashier, public ::testing::WithParamInterface<Goal> {};

TEST_P(GoalCaption, SwitchesOnTakingsStrictlyAboveTheGoal) {
    day(1, 1);
    const int goal = DataGame::tableAt("goal1", 1);
    // The day starts with no takings, so this sum is the whole amount. Exactly the goal still
    // shows frame 1; one more shows frame 2 and the expert goal.
    day_->takings().add(goal + GetParam().takings);
    ticks(1);
    EXPECT_EQ(day_->oGoalText()->currentFrame(), GetParam().frame);
    EXPECT_EQ(day_->tGoal()->text(), num(GetParam().expert ? DataGame::tableAt("goalex1", 1) : goal));
}

INSTANTIATE_TEST_SUITE_P(Takings, GoalCaption,
                         ::testing::Values(Goal{-1, 1, false}, Goal{0, 1, false}, Goal{1, 2, true}),
                         [](const auto& info) { return goalName(info.param); });

// What keeps the owner's cashier order from starting as she reaches the desk.
enum class Blocked { QueueEmptied, CoinBusy, ClerkAtWork };

std::string blockedName(Blocked b) {
    // No default, so a compiler can point out a value that is not handled; the last case leaves
    // the switch so that each path returns a name.
    switch (b) {
        case Blocked::QueueEmptied: return "QueueEmptied";
        case Blocked::CoinBusy: return "CoinBusy";
        case Blocked::ClerkAtWork: break;
    }
    return "ClerkAtWork";
}
void PrintTo(Blocked b, std::ostream* os) { *os << blockedName(b); }

class StalledOrder : public Cashier, public ::testing::WithParamInterface<Blocked> {};

TEST_P(StalledOrder, EndsAtOnceAndTheOwnerGoesOnToHerNextOrder) {
    day(1, 1);
    auto& station = dynamic_cast<actors::Station&>(part("oStation1"));
    station.setVisible(true);
    station.show(1, 1);
    station.Update();
    auto& waiting = done(3, 1, 5, 75);
    tapDesk();
    ASSERT_EQ(day_->workList().stations(), std::vector<int>{11});
    // A wash ordered after it.
    day_->tambahCustomer();
    day_->arrivals().cancelSeating();
    auto& wash = customer(day_->arrCustomer().size() - 1);
    wash.tunggu = false;
    wash.tempatCust = "Bath1";
    day_->stations().take(1);
    day_->cekTempat(wash);
    customertest::setRequest(wash, actors::requestNamed("Bath1"));
    // Orders the wash by hand, without a tap: the entry in the work list, the check mark and the
    // clicked flag belong together.
    day_->workList().add(1, ptr(wash));
    part("oCheck1").setVisible(true);
    wash.bolClicked = true;
    switch (GetParam()) {
    case Blocked::QueueEmptied:
        // One heart left and the idle counter one short of its limit: the next tick takes the
        // heart, and the customer walks out before the owner arrives.
        waiting.hatiNow = 1;
        waiting.counterIdle = waiting.durasiHati - 1;
        break;
    case Blocked::CoinBusy:
        // A five-heart segment playing, longer than her move.
        day_->oCoin()->gotoAndStop(27);
        // Makes the clip play on from frame 27, so the coin is still busy when she reaches the
        // desk.
        std::dynamic_pointer_cast<shell::BaseClip>(day_->oCoin())->AddDispatcher();
        break;
    case Blocked::ClerkAtWork: {
        auto& clerk = part("oClerk4");
        // Shown and never tired: at work.
        clerk.setVisible(true);
        break;
    }
    }
    // Slot 0 belongs to station 1. The wash starting within 40 ticks shows that the desk order
    // gave way without holding her up.
    until([&] { return day_->services().slot(0).running; }, 40);
    EXPECT_EQ(day_->services().slot(0).customer.get(), &wash);
    EXPECT_EQ(day_->workList().stations(), std::vector<int>{1});
    EXPECT_FALSE(part("oCheck11").visible());
    if (GetParam() == Blocked::ClerkAtWork) {
        // The payment is the employee's once her order has ended.
        EXPECT_TRUE(day_->payQueue().paidByClerk());
        EXPECT_EQ(DataGame::served, 1);
    } else {
        EXPECT_EQ(day_->jumUang, 0);
        EXPECT_EQ(DataGame::served, 0);
    }
    EXPECT_TRUE(wash.bolClicked) << "the wash is still hers";
}

INSTANTIATE_TEST_SUITE_P(Causes, StalledOrder,
                         ::testing::Values(Blocked::QueueEmptied, Blocked::CoinBusy, Blocked::ClerkAtWork),
                         [](const auto& info) { return blockedName(info.param); });

TEST_F(Cashier, APaidCustomerNoLongerLosesPatienceAndItsOwnSegmentRemovesIt) {
    day(1, 1);
    auto& first = done(1, 1, 3, 75);
    auto& second = done(2, 1, 5, 75);
    const size_t inside = size_t(day_->arrivals().inside());
    tapDesk();
    until([&] { return day_->payQueue().paying() != nullptr; }, 20);
    ASSERT_EQ(day_->payQueue().paying().get(), &first);
    // The same state that makes a waiting customer leave on the next tick; a customer being paid
    // must not react to it.
    first.hatiNow = 1;
    first.counterIdle = first.durasiHati - 1;
    ticks(3);
    EXPECT_EQ(first.hatiNow, 1);
    EXPECT_EQ(first.parent(), day_.get());
    EXPECT_EQ(DataGame::lost, 0);
    // The first has left the day by the time the second starts to pay, and the count has dropped
    // by one only.
    until([&] { return day_->payQueue().paying().get() == &second; }, 20);
    EXPECT_EQ(first.parent(), nullptr);
    EXPECT_EQ(second.parent(), day_.get());
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 1);
    until([&] { return day_->payQueue().line().empty() && !day_->payQueue().paying(); }, 30);
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 2);
    // Three hearts bring 47 and five bring 80, so 127; the hearts taken away after payment changed
    // nothing.
    EXPECT_EQ(day_->jumUang, 47 + 80);
    EXPECT_EQ(DataGame::lost, 0);
}

TEST_F(Cashier, ACustomerThatLeftIsNeverPaidAndReleasesItsPlaceOnce) {
    day(1, 1);
    std::vector<actors::Customer*> queue;
    for (int s = 1; s <= 5; ++s) queue.push_back(&done(s, 1, 5, 75));
    const size_t inside = size_t(day_->arrivals().inside());
    // The fifth, still at its station, and the first, in line, walk out.
    for (auto* c : {queue[4], queue[0]}) {
        c->hatiNow = 1;
        c->counterIdle = c->durasiHati - 1;
    }
    ticks(1);
    EXPECT_EQ(DataGame::lost, 2);
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 2);
    EXPECT_FALSE(day_->stations().taken(5)) << "the station it still stood at is free";
    ASSERT_EQ(day_->payQueue().line().size(), 3u);
    EXPECT_EQ(day_->payQueue().line().front().get(), queue[1]);
    EXPECT_EQ(queue[3]->x(), 510) << "the fourth steps into line";
    tapDesk();
    until([&] { return day_->payQueue().line().empty() && !day_->payQueue().paying(); });
    EXPECT_EQ(day_->jumUang, 3 * 80);
    EXPECT_EQ(DataGame::served, 3);
    // Two walked out and three paid, and each lowers the count once: 2 + 3 = 5.
    EXPECT_EQ(size_t(day_->arrivals().inside()), inside - 5);
    EXPECT_EQ(day_->takings().payers().size(), 3u);
}

TEST_F(Cashier, EveryPayingCustomerIsRecordedForTheWinWindow) {
    day(2, 6);
    auto& girl = done(3, 2, 5, 75);
    auto boy = rt::Library::create<actors::Customer>("LEVEL2CUSTOMERCOWOK");
    day_->addChild(boy);
    // He is added by hand, so he has to be counted as inside by hand too, or his leaving would
    // lower a count he was not in.
    day_->arrivals().countInside();
    boy->tunggu = false;
    boy->hatiNow = 4;
    boy->tempatCust = "Cut4";
    day_->tambahAntrian(*boy);
    tapDesk();
    until([&] { return day_->payQueue().line().empty() && !day_->payQueue().paying(); });
    ASSERT_EQ(day_->takings().payers().size(), 2u);
    // Payers are listed in the order they paid. rambut is taken from frameHair and kepala from
    // frameNow, so the girl's look of 2 comes back as kepala 2.
    EXPECT_EQ(day_->takings().payers()[0].orang, "cewek");
    EXPECT_EQ(day_->takings().payers()[0].rambut, girl.frameHair);
    EXPECT_EQ(day_->takings().payers()[0].kepala, 2);
    EXPECT_EQ(day_->takings().payers()[1].orang, "cowok");
    EXPECT_EQ(day_->takings().payers()[1].rambut, boy->frameHair);
    EXPECT_EQ(day_->takings().payers()[1].kepala, boy->frameNow);
}

TEST_F(Cashier, JoiningTheQueueRestartsPatienceWithoutTheStationsBonus) {
    day(1, 1);
    day_->tambahCustomer();
    day_->arrivals().cancelSeating();
    auto& c = customer(0);
    c.frameNow = 4;
    // Values that joining has to replace: the counter goes back to 0, and the limit becomes the
    // table's entry for look 4.
    c.counterIdle = 123;
    c.durasiHati = 9999;
    c.tempatCust = "Blow5";
    day_->tambahAntrian(c);
    day_->tambahAntrian(c);
    EXPECT_TRUE(c.bayar);
    EXPECT_EQ(c.counterIdle, 0);
    EXPECT_EQ(c.durasiHati, DataGame::tableAt("durasiHati1", 4));
    EXPECT_EQ(day_->payQueue().line().size(), 1u) << "joins once";
}

}  // namespace

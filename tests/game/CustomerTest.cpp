// The customer: look and hair from the day's bags, newcomers, hearts that
// run down while it waits, and leaving at the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFixture.h"

namespace {

using customertest::SalonDayFixture;
using data::DataGame;

// Finds a named child clip, or gives null when it is missing or of another type. The helpers below
// read the drawn hearts and face through it, so that the tests can hold the picture against the
// customer's fields. The tests set bags, hearts or the idle clock directly and then let in
// customers or tick; the fields must be set first, because a look is drawn as the customer enters
// and a heart is lost during the update.
rt::MovieClip* clipIn(const rt::DisplayObjectContainer& parent, const std::string& name) {
    return dynamic_cast<rt::MovieClip*>(parent.getChildByName(name).get());
}

// Frame 1 is a heart below the top one, 3 the top heart and 2 a lost one, so three hearts read 1,
// 1, 3, 2, 2.
std::vector<int> heartFrames(const actors::Customer& c) {
    std::vector<int> frames;
    auto* row = clipIn(c, "oHati");
    for (int h = 1; h <= 5; ++h) frames.push_back(clipIn(*row, "oHati" + std::to_string(h))->currentFrame());
    return frames;
}

int face(const actors::Customer& c) {
    return clipIn(*clipIn(c, "oHead"), "oHead" + std::to_string(c.frameNow))->currentFrame();
}

class CustomerActor : public SalonDayFixture {};

// Three hearts at 400 frames each must go at ticks 400, 800 and 1200, with the face turning to 2
// and then to 4 on the way.
TEST_F(CustomerActor, LookFourLosesAHeartEvery400FramesAndLeavesAtTheThird) {
    auto& day = open(1, 3);
    openUntilStarted();
    day.arrivals().setClock(5000);  // the day still runs when she leaves
    auto& first = customer(0);
    ASSERT_EQ(first.frameNow, 4);
    EXPECT_EQ(first.durasiHati, 400);
    EXPECT_EQ(first.hatiNow, 3);
    EXPECT_EQ(heartFrames(first), (std::vector<int>{1, 1, 3, 2, 2}));
    EXPECT_FALSE(clipIn(first, "oHatiPecah")->visible());
    std::vector<int> dropsAt;
    int hearts = first.hatiNow;
    // Keep the second chair taken so the leave is what schedules the arrival.
    for (int t = 1; t <= 1200; ++t) {
        ticks(1);
        // Drops are found by comparing with the tick before, so a heart lost at any other time
        // would show up in the list as well.
        if (first.hatiNow != hearts) dropsAt.push_back(t);
        hearts = first.hatiNow;
        if (t == 400) {
            EXPECT_EQ(heartFrames(first), (std::vector<int>{1, 3, 2, 2, 2}));
            EXPECT_EQ(face(first), 2);
            EXPECT_TRUE(clipIn(first, "oHatiPecah")->visible());
        }
        if (t == 800) {
            EXPECT_EQ(face(first), 4);
        }
        // The pending arrival is dropped one tick before the leave, so an arrival waiting
        // afterwards can only come from the freed chair.
        if (t == 1199) {
            ASSERT_TRUE(inside(0));
            day.arrivals().dropArrival();
        }
    }
    EXPECT_EQ(dropsAt, (std::vector<int>{400, 800, 1200}));
    EXPECT_FALSE(inside(0));
    EXPECT_EQ(DataGame::lost, 1);
    EXPECT_FALSE(day.stations().chairTaken(0));
    EXPECT_FALSE(first.idle);
    EXPECT_TRUE(day.arrivals().arrivalWaiting()) << "the freed chair asks for the next customer";
    // A customer leaves once.
    const size_t present = size_t(day.arrivals().inside());
    // The clock is wound up and set running again by force, to show that a second expiry neither
    // counts another lost customer nor lowers the number inside.
    first.counterIdle = first.durasiHati - 1;
    first.idle = true;
    first.Update();
    EXPECT_EQ(DataGame::lost, 1);
    EXPECT_EQ(size_t(day.arrivals().inside()), present);
}

TEST_F(CustomerActor, AHeartLengthLoweredUnderTheCountIsNotMissed) {
    auto& day = open(1, 1);
    openUntilStarted();
    auto& c = customer(0);
    // The count is already 200 past the new length, so a test for equality would never fire. One
    // heart goes and the count restarts at 0 without carrying the 200 over.
    c.counterIdle = 500;
    c.durasiHati = 300;
    ticks(1);
    EXPECT_EQ(c.hatiNow, 2);
    EXPECT_EQ(c.counterIdle, 0);
    (void)day;
}

TEST_F(CustomerActor, AnOpenChoiceBoxHoldsTheClockWithoutResettingIt) {
    auto& day = open(1, 1);
    openUntilStarted();
    auto& c = customer(0);
    c.durasiHati = 400;
    // The count reaches 350 on the next tick and must stand there for the 1000 ticks of the open
    // box. After the close, 49 ticks make 399 and the fiftieth takes the heart, so the first tick
    // after closing already counts.
    c.counterIdle = 349;
    ticks(1);
    day.choiceBox().open(std::make_shared<rt::MovieClip>(), nullptr);  // a box open for nobody else here
    ticks(1000);
    EXPECT_FALSE(c.idle);
    EXPECT_TRUE(c.bolBox);
    EXPECT_EQ(c.counterIdle, 350);
    day.choiceBox().close(false);
    ticks(49);
    EXPECT_EQ(c.hatiNow, 3);
    ticks(1);
    EXPECT_EQ(c.hatiNow, 2);
    EXPECT_TRUE(c.idle);
}

// The customer to look at, counted from 0 within the day, and the look, hair and ears expected of
// it.
struct NewcomerCase {
    int day;
    size_t index;
    int look, hair;
    bool ears;
};

class Newcomers : public SalonDayFixture, public ::testing::WithParamInterface<NewcomerCase> {};

TEST_P(Newcomers, SalonOneBringsItsNewLooksFirst) {
    const NewcomerCase c = GetParam();
    auto& day = open(1, c.day);
    for (size_t i = 0; i <= c.index; ++i) day.tambahCustomer();
    auto& who = customer(c.index);
    EXPECT_EQ(who.frameNow, c.look);
    EXPECT_EQ(who.frameHair, c.hair);
    EXPECT_EQ(clipIn(who, "oKuping")->visible(), c.ears);
    EXPECT_EQ(clipIn(who, "oHead")->currentFrame(), c.look);
    EXPECT_EQ(clipIn(who, "oHairA")->currentFrame(), c.hair);
    EXPECT_EQ(clipIn(who, "oHairB")->currentFrame(), c.hair);
    for (int look : day.arrAcakUrutanCust()) EXPECT_NE(look, c.look) << "the bag gives up the newcomer's look";
}

INSTANTIATE_TEST_SUITE_P(SalonOneDays, Newcomers,
                         ::testing::Values(NewcomerCase{3, 0, 4, 16, false}, NewcomerCase{6, 0, 5, 18, false},
                                           NewcomerCase{6, 1, 6, 23, true}));

// The bags as they stand before one draw, and the look, hair and bags expected after it.
struct BagCase {
    const char* what;
    int salon, day;
    size_t before;                 // customers let in first
    std::vector<int> girls, boys;  // bags set before the one drawn
    std::vector<int> mixed;        // the combined bag, deciding girl or boy
    int look, hair;                // -1: any hair
    std::vector<int> girlsAfter, boysAfter;
};

class Bags : public SalonDayFixture, public ::testing::WithParamInterface<BagCase> {};

TEST_P(Bags, TheLookLeavesItsBagAndAnEmptyBagIsRefilled) {
    const BagCase c = GetParam();
    auto& day = open(c.salon, c.day);
    // These customers use up the first places of the day, which can be given to new looks, so the
    // one checked is drawn from the bags.
    for (size_t i = 0; i < c.before; ++i) day.tambahCustomer();
    day.dealLookBags(c.girls, c.boys);
    // The mixed bag only settles girl or boy: with 8 in it and 9, 9 in the boys' bag, the customer
    // still gets look 9.
    day.arrivals().setMix(c.mixed);
    day.tambahCustomer();
    auto& who = customer(c.before);
    EXPECT_EQ(who.frameNow, c.look);
    if (c.hair >= 0) {
        EXPECT_EQ(who.frameHair, c.hair);
    }
    EXPECT_EQ(day.arrAcakUrutanCust(), c.girlsAfter);
    EXPECT_EQ(day.arrAcakUrutanCustCowok(), c.boysAfter);
}

// An emptied girls' bag in salon 1 comes back without the look just drawn if that was 3, but with
// it if it was 1. In salon 3 a drawn 3 is worn as look 5, while the refilled bag holds 3 again.
INSTANTIATE_TEST_SUITE_P(
    Salons, Bags,
    ::testing::Values(BagCase{"salon 1: the last look refills", 1, 1, 0, {3}, {}, {}, 3, -1, {1, 2}, {}},
                      BagCase{"salon 1: look 1 stays in the fresh bag", 1, 1, 0, {1}, {}, {}, 1, -1, {1, 2, 3}, {}},
                      BagCase{"salon 2: one boy entry goes", 2, 9, 2, {1}, {9, 9}, {8}, 9, 16, {1}, {9}},
                      BagCase{"salon 2: the last boy refills", 2, 9, 2, {1}, {8}, {8}, 8, 3, {1}, {8, 9, 8, 9}},
                      BagCase{"salon 3: a drawn 3 turns to look 5", 3, 4, 2, {3}, {7}, {1}, 5, 26, {1, 2, 3}, {7}},
                      BagCase{"salon 3: a boy's look 9 has its hair", 3, 4, 2, {1}, {9, 7}, {9}, 9, 19, {1}, {7}}));

TEST_F(CustomerActor, SalonThreeGirlsOfDrawnLooksNeverWearTheNewStyles) {
    auto& day = open(3, 4);
    // Hair is drawn by chance, so many customers are let in. The mix is set anew on each pass to
    // make every one of them a girl.
    for (int i = 0; i < 60; ++i) {
        day.arrivals().setMix({1});
        day.tambahCustomer();
        const auto& c = customer(day.arrCustomer().size() - 1);
        if (c.frameNow == 1 || c.frameNow == 2) {
            // Styles 19 to 24 are the ones kept from looks 1 and 2 here.
            EXPECT_TRUE(c.frameHair <= 18 || c.frameHair >= 25) << c.frameHair;
        }
    }
}

TEST_F(CustomerActor, ASpreadingLookCostsEveryoneWithHeartsOne) {
    auto& day = open(2, 9);
    for (int i = 0; i < 4; ++i) {
        day.arrivals().setMix({1});
        day.tambahCustomer();
    }
    auto& spreader = customer(0);
    spreader.frameNow = 6;
    spreader.hatiNow = 2;
    spreader.counterIdle = spreader.durasiHati - 1;
    // The first entry only fills the spreader's own place; the loop below starts at customer 1.
    const int hearts[] = {0, 3, 1, 0};
    for (size_t i = 1; i < 4; ++i) customer(i).hatiNow = hearts[i];
    customer(3).idle = false;  // gone in all but name: its clock no longer runs
    ticks(1);
    EXPECT_EQ(spreader.hatiNow, 1);
    EXPECT_TRUE(spreader.bolHati);
    // The others, updated after her, lose theirs in the same frame.
    EXPECT_EQ(customer(1).hatiNow, 2);
    EXPECT_EQ(customer(2).hatiNow, 0);
    // No hearts means nothing to lose: the count must not fall below zero, nor may the stopped
    // clock be touched.
    EXPECT_EQ(customer(3).hatiNow, 0);
    EXPECT_EQ(customer(3).counterIdle, 0);
    // Back above one heart and down again: she spreads again.
    spreader.bolHati = false;
    spreader.hatiNow = 2;
    // bolHati records that she has spread, so it is cleared along with giving back the second
    // heart. Customer 1 then falls from 2 to 1.
    spreader.counterIdle = spreader.durasiHati - 1;
    ticks(1);
    EXPECT_EQ(customer(1).hatiNow, 1);
}

}  // namespace

namespace {

struct FigureNewcomer {
    int salon, day;
    int girlLook, girlHair, boyLook, boyHair;
    std::vector<int> girlsAfter;  // the girls' bag after the first customer
};

class FigureNewcomers : public SalonDayFixture, public ::testing::WithParamInterface<FigureNewcomer> {};

// The girls' bag is checked between the two arrivals, so its contents are the result of the first
// customer alone.
TEST_P(FigureNewcomers, FirstGirlAndSecondBoyBringTheDaysNewLooks) {
    const FigureNewcomer c = GetParam();
    auto& day = open(c.salon, c.day);
    day.tambahCustomer();
    EXPECT_EQ(customer(0).frameNow, c.girlLook);
    EXPECT_EQ(customer(0).frameHair, c.girlHair);
    EXPECT_EQ(day.arrAcakUrutanCust(), c.girlsAfter);
    day.tambahCustomer();
    // The boy's looks are meaningless for a girl, so the test stops here if the second customer is
    // not one.
    ASSERT_TRUE(customer(1).isCowok());
    EXPECT_EQ(customer(1).frameNow, c.boyLook);
    EXPECT_EQ(customer(1).frameHair, c.boyHair);
    auto* ears = clipIn(customer(1), "oKuping");
    EXPECT_TRUE(ears->visible());
    EXPECT_EQ(ears->currentFrame(), c.boyLook);
}

// The bag never holds the newcomer's look: on day 6 of salon 2 look 5 comes in and 1 to 4 remain,
// and on day 12 of salon 3 look 6 leaves 1 to 5.
INSTANTIATE_TEST_SUITE_P(SalonsTwoAndThree, FigureNewcomers,
                         ::testing::Values(FigureNewcomer{2, 6, 5, 6, 8, 3, {1, 2, 3, 4}},
                                           FigureNewcomer{3, 3, 5, 26, 9, 19, {1, 2, 3}},
                                           FigureNewcomer{3, 12, 6, 36, 12, 31, {1, 2, 3, 4, 5}}));

}  // namespace

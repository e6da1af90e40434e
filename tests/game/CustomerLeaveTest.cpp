// A customer at a station or in the cashier queue whose last heart goes.
#include <gtest/gtest.h>

#include <string>

#include "CustomerFixture.h"
#include "ui/Global.h"
#include "runtime/TextField.h"

namespace {

using customertest::SalonDayFixture;
using data::DataGame;

// Brings a customer to the loss of the last heart and checks what the leave cleans up. Each test
// sets the place, the station or the queue by hand, winds the clock to one tick before the loss
// and then ticks. Where the customer goes from is decided by its recorded state, not by its
// position, which the tests show by setting the two apart.
class CustomerLeave : public SalonDayFixture {
protected:
    rt::DisplayObject& part(const std::string& name) { return *day_->getChildByName(name); }
    rt::TextField& order(int station) {
        auto& mark = dynamic_cast<rt::DisplayObjectContainer&>(part("oCheck" + std::to_string(station)));
        return dynamic_cast<rt::TextField&>(*mark.getChildByName("oUrutan"));
    }
    // Puts the customer where its hit area overlaps the station only.
    void standAt(actors::Customer& c, int station) {
        const auto& s = part("oStation" + std::to_string(station));
        // With the feet at y + 98 the hit area runs from y - 6 to y + 98. The station above ends
        // at y - 10 and the one below begins at y + 100, so neither is touched.
        auto box = s.getBounds(day_.get());
        // The hit area is 104 high above the feet; the stations of salon 1
        // are 90 high with 10 between them.
        c.setPosition(box.x + box.width / 2, box.y + 98);
        const rt::DisplayObject* hit = c.getChildByName("oHit").get();
        for (int other = 1; other <= 10; ++other) {
            const auto figure = day_->getChildByName("oStation" + std::to_string(other));
            // A salon need not show all ten stations, so missing and hidden ones are passed over.
            if (figure && figure->visible()) {
                ASSERT_EQ(ui::Global::hitBox(hit, figure.get()), other == station) << other;
            }
        }
    }
    // One count short of the full length, so the very next tick takes the heart.
    void lastHeartNow(actors::Customer& c) {
        c.hatiNow = 1;
        c.counterIdle = c.durasiHati - 1;
    }
};

TEST_F(CustomerLeave, AtAStationTakesItsOrderOffTheWorkList) {
    auto& day = open(1, 1);
    for (int i = 0; i < 3; ++i) day.tambahCustomer();
    auto& c = customer(1);
    c.tunggu = false;
    c.tempatCust = "Cut3";
    standAt(c, 3);
    day.stations().take(3);
    // Stations 1, 3 and 5 go to customers 0, 1 and 2, which puts the leaving customer in the
    // middle: the order behind it has to move up from 3 to 2.
    for (int i = 0; i < 3; ++i) day.workList().add(1 + 2 * i, day.arrCustomer()[size_t(i)]);
    for (int s : {1, 3, 5}) part("oCheck" + std::to_string(s)).setVisible(true);
    order(1).setText("1");
    order(3).setText("2");
    order(5).setText("3");
    day.arrivals().dropArrival();
    lastHeartNow(c);
    ticks(1);
    EXPECT_FALSE(inside(1));
    EXPECT_FALSE(part("oCheck3").visible());
    EXPECT_EQ(day.workList().stations(), (std::vector<int>{1, 5}));
    ASSERT_EQ(day.workList().size(), 2);
    EXPECT_EQ(day.workList().orders()[1].customer, day.arrCustomer()[2]);
    EXPECT_EQ(day.workList().numberOf(5), 2);
    EXPECT_EQ(order(1).text(), "1");
    EXPECT_EQ(order(5).text(), "2");
    EXPECT_FALSE(day.stations().taken(3));
    EXPECT_EQ(DataGame::lost, 1);
    EXPECT_EQ(size_t(day.arrivals().inside()), 2u);
    EXPECT_FALSE(day.arrivals().arrivalWaiting()) << "a station frees no chair";
}

TEST_F(CustomerLeave, NowhereToGoStaysAndIsTriedAgain) {
    auto& day = open(1, 1);
    day.tambahCustomer();
    auto& c = customer(0);
    c.tunggu = false;
    c.setPosition(-500, -500);
    lastHeartNow(c);
    ticks(1);
    EXPECT_TRUE(inside(0));
    EXPECT_EQ(c.hatiNow, 0);
    // The clock must keep running at zero hearts, since another full count is what tries the leave
    // again.
    EXPECT_TRUE(c.idle);
    standAt(c, 1);
    c.counterIdle = c.durasiHati - 1;
    ticks(1);
    EXPECT_TRUE(inside(0)) << "a station is known by the recorded place, not by what the figure touches";
    c.tempatCust = "Bath1";
    c.counterIdle = c.durasiHati - 1;
    ticks(1);
    EXPECT_FALSE(inside(0));
    EXPECT_EQ(DataGame::lost, 1);
}

TEST_F(CustomerLeave, FromTheCashierQueueClosesTheQueueAndLeavesTheStationsAlone) {
    auto& day = open(1, 1);
    for (int i = 0; i < 3; ++i) day.tambahCustomer();
    auto& c = customer(1);
    c.tunggu = false;
    c.bayar = true;
    c.tempatCust = "Blow5";
    standAt(c, 5);
    day.stations().take(5);
    // Joining in list order gives idxbayar 0, 1 and 2, so after the middle one leaves, the last
    // must move up to 1.
    for (const auto& q : {day.arrCustomer()[0], day.arrCustomer()[1], day.arrCustomer()[2]}) day.payQueue().join(q);
    day.tataAntrian();
    EXPECT_EQ(c.idxbayar, 1);
    EXPECT_FALSE(day.stations().taken(5)) << "freed as it stepped into line";
    // Another customer holds it now.
    day.stations().take(5);
    lastHeartNow(c);
    ticks(1);
    EXPECT_FALSE(inside(1));
    // The station was given up on joining the queue, so freeing it again on leaving would take it
    // from its new holder.
    EXPECT_TRUE(day.stations().taken(5));
    ASSERT_EQ(day.payQueue().line().size(), 2u);
    EXPECT_EQ(customer(2).idxbayar, 1);
    EXPECT_EQ(DataGame::lost, 1);
}

}  // namespace

#pragma once
// A salon day with the helpers of serving: stations shown, customers seated,
// dragged onto a station and placed there for the owner.
#include <string>

#include "CustomerFixture.h"
#include "actors/Station.h"

namespace customertest {

class Serving : public SalonDayFixture {
protected:
    using Action = rt::Stage::PointerAction;
    static std::string num(int n) { return std::to_string(n); }
    rt::MovieClip& part(const std::string& name) { return dynamic_cast<rt::MovieClip&>(*day_->getChildByName(name)); }
    actors::Station& station(int p) { return dynamic_cast<actors::Station&>(part("oStation" + num(p))); }
    rt::MovieClip& balloon(actors::Customer& c) { return dynamic_cast<rt::MovieClip&>(*c.getChildByName("oBalon")); }
    // Shows a station at an upgrade level.
    void equip(int p, int level = 1) {
        station(p).setVisible(true);
        station(p).show(day_->shownSalon(), level);
        station(p).Update();
    }
    // A newcomer seated on its chair asking for a request.
    actors::Customer& seated(const std::string& request) {
        // The day's own first customer comes with the start of the day.
        if (day_->arrCustomer().empty()) openUntilStarted();
        else day_->tambahCustomer();
        const size_t i = day_->arrCustomer().size() - 1;
        for (int t = 0; t < 40 && customer(i).tempatCust.empty(); ++t) {
            day_->arrivals().dropArrival();
            ticks(1);
        }
        day_->arrivals().dropArrival();
        EXPECT_EQ(customer(i).tempatCust.substr(0, 6), "tunggu");
        customertest::setRequest(customer(i), actors::requestNamed(request));
        return customer(i);
    }
    // Where the customer's feet go for its hit area to overlap station p only.
    rt::Point onStation(int p) {
        auto box = station(p).getBounds(day_.get());
        return day_->localToGlobal({box.x + box.width / 2, box.y + 98});
    }
    // A press on the customer and a move to the point, still held.
    void press(actors::Customer& c, rt::Point to) {
        auto box = c.getChildByName("oHit")->getBounds(stage_.get());
        stage_->queuePointer(Action::Down, box.x + box.width / 2, box.y + box.height / 2);
        stage_->deliverInput();
        stage_->queuePointer(Action::Move, to.x, to.y);
        stage_->deliverInput();
    }
    void release(rt::Point at) {
        stage_->queuePointer(Action::Up, at.x, at.y);
        stage_->deliverInput();
    }
    // A press on the customer, a move and a release at the point.
    void drag(actors::Customer& c, rt::Point to) {
        press(c, to);
        release(to);
    }
    // Placed at station p, tappable.
    actors::Customer& placed(const std::string& request, int p) {
        auto& c = seated(request);
        drag(c, onStation(p));
        EXPECT_EQ(c.tempatCust.substr(c.tempatCust.size() - num(p).size()), num(p));
        ticks(1);
        EXPECT_TRUE(c.tappable);
        return c;
    }
    rt::DisplayObjectPtr ptr(actors::Customer& c) { return c.shared_from_this(); }
    // Once the owner has opened the customer's choice box: one arrow tap,
    // the pick, and the reaction played until the box has closed.
    void chooseFirstStyle() {
        for (int t = 0; t < 40 && !day_->oBox; ++t) ticks(1);
        ASSERT_TRUE(day_->oBox);
        if (day_->boxes().boxPart("oTangan1")) day_->boxes().onClickRightBox();
        else day_->boxes().onClickRight();
        if (day_->boxes().boxPart("oTangan1")) day_->boxes().pilihManicure();
        else day_->boxes().pilihModelRambut();
        for (int t = 0; t < 60 && day_->oBox; ++t) ticks(1);
        ASSERT_FALSE(day_->oBox);
    }
};

}  // namespace customertest

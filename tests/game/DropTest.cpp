// Where a dropped customer lands: the station its hit area covers most, and
// only when that station is free and of the kind asked for; and the tap a
// drop makes possible one frame later, which stays the dropped customer's
// whatever is touched in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ServingFixture.h"

namespace {

using customertest::Serving;

class Drops : public Serving {
protected:
    static constexpr int kStations[4] = {0, 6, 8, 10};

    // A new day of the salon with all its stations, and one seated customer.
    actors::Customer& freshCustomer(int salon, const std::string& request) {
        if (day_ && day_->parent()) day_->parent()->removeChild(day_.get());
        day_.reset();
        open(salon, 1);
        for (int p = 1; p <= kStations[salon]; ++p) equip(p);
        return seated(request);
    }
    rt::Rectangle boundsOf(const rt::DisplayObject& o) { return o.getBounds(stage_.get()); }
    rt::Rectangle hitOf(actors::Customer& c) { return boundsOf(*c.getChildByName("oHit")); }
    rt::Point centre(const rt::Rectangle& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    void press(actors::Customer& c) {
        const rt::Point at = centre(hitOf(c));
        stage_->queuePointer(Action::Down, at.x, at.y);
        stage_->deliverInput();
    }
    void moveTo(rt::Point p) {
        stage_->queuePointer(Action::Move, p.x, p.y);
        stage_->deliverInput();
    }
    void release(rt::Point p) {
        stage_->queuePointer(Action::Up, p.x, p.y);
        stage_->deliverInput();
    }
};

// The second touch, in the same tick as the drop of the first customer.
enum class Touch { PressAndRelease, DropOnAStation, TapTheOrdered };

class SameTick : public Drops, public ::testing::WithParamInterface<Touch> {};

TEST_P(SameTick, TheDelayedTapStaysWithTheDroppedCustomer) {
    open(1, 1);
    for (int p = 1; p <= 6; ++p) equip(p);
    // One customer already ordered at the wash, two seated.
    auto& ordered = placed("Bath", 1);
    day_->onClickCustomer(ptr(ordered));
    ASSERT_TRUE(ordered.bolClicked);
    auto& dropped = seated("Cut");
    auto& other = seated("Blow");
    const std::string otherChair = other.tempatCust;
    drag(dropped, onStation(3));
    ASSERT_EQ(dropped.tempatCust, "Cut3");
    switch (GetParam()) {
    case Touch::PressAndRelease: {
        press(other);
        release(centre(hitOf(other)));
        break;
    }
    case Touch::DropOnAStation: drag(other, onStation(5)); break;
    case Touch::TapTheOrdered: {
        const rt::Point at = centre(hitOf(ordered));
        stage_->queuePointer(Action::Down, at.x, at.y);
        stage_->deliverInput();
        stage_->queuePointer(Action::Up, at.x, at.y);
        stage_->deliverInput();
        break;
    }
    }
    ticks(1);
    EXPECT_TRUE(dropped.tappable) << "the dropped customer takes the tap";
    EXPECT_FALSE(ordered.tappable) << "an ordered customer never becomes tappable by it";
    if (GetParam() == Touch::DropOnAStation) {
        EXPECT_EQ(other.tempatCust, "Blow5");
        EXPECT_TRUE(other.tappable) << "placed too: its own delayed tap";
    } else {
        EXPECT_EQ(other.tempatCust, otherChair);
        EXPECT_FALSE(other.tappable);
        EXPECT_TRUE(other.draggable);
    }
    // The tap works: the dropped customer gets its order.
    day_->onClickCustomer(ptr(dropped));
    EXPECT_TRUE(dropped.bolClicked);
}

INSTANTIATE_TEST_SUITE_P(Touches, SameTick,
                         ::testing::Values(Touch::PressAndRelease, Touch::DropOnAStation, Touch::TapTheOrdered));

}  // namespace

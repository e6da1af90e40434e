// A customer on a waiting chair is always within reach of a finger: in every
// salon, with all four chairs taken and the staff-room sign playing a rest
// (its sleepy z's rising over the salon), a press on each seated customer
// picks that customer up.
#include <gtest/gtest.h>

#include <string>

#include "ServingFixture.h"
#include "data/DataGame.h"

namespace {

using data::DataGame;

class WaitingChairs : public customertest::Serving {
protected:
    // A press on the customer's hit area; true when it took that customer up.
    bool pickedUp(actors::Customer& c) {
        auto box = c.getChildByName("oHit")->getBounds(stage_.get());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        stage_->queuePointer(Action::Down, x, y);
        stage_->deliverInput();
        const bool taken = day_->touch().carried().get() == &c;
        stage_->queuePointer(Action::Up, x, y);
        stage_->deliverInput();
        return taken;
    }
};

TEST_F(WaitingChairs, EachSeatedCustomerIsPickedUpWhileTheStaffRests) {
    for (int salon = 1; salon <= 3; ++salon) {
        SCOPED_TRACE("salon " + num(salon));
        for (int c = 0; c <= 3; ++c) DataGame::setFlag("equipKursi", c, true);
        open(salon, 6);
        std::vector<actors::Customer*> chairs;
        for (int c = 0; c <= 3; ++c) chairs.push_back(&seated("Bath"));
        day_->oRest()->gotoAndPlay("stg " + num(salon) + " rest dipake");
        // Every frame of the rest: the sign turns (its width 0 half-way), its
        // bar fills, the z's rise and it turns back.
        const std::string rest = day_->oRest()->currentLabel();
        for (int t = 0; t < 200 && day_->oRest()->currentLabel() == rest; ++t) {
            for (auto* c : chairs) {
                ASSERT_EQ(c->tempatCust.substr(0, 6), "tunggu");
                ASSERT_TRUE(pickedUp(*c)) << c->tempatCust << " on the sign's frame " << day_->oRest()->currentFrame();
            }
            ticks(1);
        }
        main_->removeChild(day_.get());
        day_.reset();
    }
}

}  // namespace

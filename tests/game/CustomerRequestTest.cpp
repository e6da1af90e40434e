// A customer's balloon is drawn from her request and never read back into it.
#include <gtest/gtest.h>

#include "CustomerFixture.h"
#include "actors/Request.h"

namespace {

using actors::Request;

class CustomerRequest : public customertest::SalonDayFixture {};

TEST_F(CustomerRequest, TheBalloonIsDrawnFromTheRequestAndNeverReadBack) {
    open(1, 1);
    openUntilStarted();
    auto& c = customer(0);
    auto& balloon = dynamic_cast<rt::MovieClip&>(*c.getChildByName("oBalon"));
    c.ask(Request::CutAtStation);
    EXPECT_TRUE(balloon.visible());
    EXPECT_EQ(balloon.currentLabel(), "Cut1");
    c.showRequest(false);
    EXPECT_FALSE(balloon.visible());
    EXPECT_EQ(c.request(), Request::CutAtStation) << "hidden, the request stays";
    // The drawing changed on its own tells the rules nothing.
    balloon.gotoAndStop("Mani1");
    balloon.setVisible(true);
    EXPECT_EQ(c.request(), Request::CutAtStation);
    EXPECT_FALSE(c.asking());
    EXPECT_EQ(c.requestLabel(), "Cut1");
}

}  // namespace

// A customer's request as a value: its balloon frames and labels, and a
// balloon drawn from the request, never read back into it.
#include <gtest/gtest.h>

#include <string>

#include "CustomerFixture.h"
#include "actors/Request.h"

namespace {

using actors::Request;

struct Frame {
    Request request;
    int frame;
    const char* label;
};

TEST(Request, EachFrameOfTheBalloonAndItsLabel) {
    for (Frame f : {Frame{Request::Bath, 1, "Bath"}, Frame{Request::Cut, 2, "Cut"}, Frame{Request::Blow, 3, "Blow"},
                    Frame{Request::Mani, 4, "Mani"}, Frame{Request::Cream, 5, "Cream"},
                    Frame{Request::BathAtStation, 7, "Bath1"}, Frame{Request::CutAtStation, 8, "Cut1"},
                    Frame{Request::ColourAtStation, 9, "Cut2"}, Frame{Request::BlowAtStation, 10, "Blow1"},
                    Frame{Request::CreamAtStation, 11, "Cream1"}, Frame{Request::ManiAtStation, 12, "Mani1"}}) {
        SCOPED_TRACE(f.label);
        EXPECT_EQ(actors::frameOf(f.request), f.frame);
        EXPECT_EQ(actors::requestAtFrame(f.frame), f.request);
        EXPECT_EQ(actors::labelOf(f.request), f.label);
        EXPECT_EQ(actors::requestNamed(f.label), f.request);
    }
    // The coin has no label of its own: it carries the one before it.
    EXPECT_EQ(actors::labelOf(Request::Pay), "Cream");
    EXPECT_EQ(actors::requestNamed("Cream"), Request::Cream);
    for (int frame : {0, 13, -1}) EXPECT_EQ(actors::requestAtFrame(frame), Request::None) << frame;
    EXPECT_EQ(actors::labelOf(Request::None), "");
    EXPECT_EQ(actors::requestNamed(""), Request::None);
    EXPECT_EQ(actors::requestNamed("idle bath"), Request::None);
}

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

// A customer's request as a value: the balloon's frames and their labels.
#include <gtest/gtest.h>

#include <string>

#include "actors/Request.h"

namespace {

using actors::Request;

// Checks that the request tables agree in both directions: each row goes from request to frame and
// label, then back again, so a change to one table without its inverse fails here. Frames and
// labels outside the tables read back as Request::None instead of failing.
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
    // Pay and Cream share this label, so the reverse lookup has to settle on one of them, and it
    // must be Cream.
    EXPECT_EQ(actors::requestNamed("Cream"), Request::Cream);
    // The rows above run from frame 1 to 12, so 0 and 13 are the nearest misses on either side.
    for (int frame : {0, 13, -1}) EXPECT_EQ(actors::requestAtFrame(frame), Request::None) << frame;
    EXPECT_EQ(actors::labelOf(Request::None), "");
    EXPECT_EQ(actors::requestNamed(""), Request::None);
    EXPECT_EQ(actors::requestNamed("idle bath"), Request::None);
}

}  // namespace

// Hair styles as values: a figure's hair frame and its style, both ways,
// for the colours of each salon's drawings, and the label the frame carries.
#include <gtest/gtest.h>

#include <string>

#include "actors/Style.h"

namespace {

using actors::Style;

TEST(Style, FramesRunCutByCutThroughTheColours) {
    for (int colours : {4, 5, 6}) {
        SCOPED_TRACE(colours);
        int frame = 0;
        for (int cut = 1; cut <= 8; ++cut) {
            for (int colour = 1; colour <= colours; ++colour) {
                ++frame;
                const Style s{cut, colour};
                EXPECT_EQ(actors::styleAtFrame(frame, colours), s) << frame;
                EXPECT_EQ(actors::frameOf(s, colours), frame);
                EXPECT_EQ(actors::labelOf(s), "style" + std::to_string(cut) + std::to_string(colour));
            }
        }
    }
}

TEST(Style, NoStyleOutsideTheFrames) {
    EXPECT_EQ(actors::styleAtFrame(0, 4), Style{});
    EXPECT_EQ(actors::styleAtFrame(-3, 4), Style{});
    EXPECT_EQ(actors::styleAtFrame(5, 0), Style{});
    EXPECT_EQ(actors::frameOf(Style{}, 4), 0);
    EXPECT_EQ(actors::frameOf(Style{2, 0}, 4), 0);
    EXPECT_EQ(actors::labelOf(Style{}), "");
}

}  // namespace

// The owner's moves on their own: counts from 0, ends that stop and reset,
// and what a move or fade was for kept past its end.
#include <gtest/gtest.h>

#include <memory>

#include "day/parts/OwnerMoves.h"
#include "runtime/Sprite.h"

namespace {

using day::OwnerMoves;

TEST(OwnerMoves, MovesAndFadesCountFromNothingAndKeepWhatTheyWereFor) {
    OwnerMoves o;
    auto desk = std::make_shared<rt::Sprite>(), c = std::make_shared<rt::Sprite>();
    o.startMove(desk, {30, 77});
    for (int f = 1; f <= OwnerMoves::kMoveFrames; ++f) EXPECT_EQ(o.stepMove(), f);
    o.endMove();
    EXPECT_FALSE(o.move().running);
    EXPECT_EQ(o.move().counter, 0);
    EXPECT_EQ(o.move().target, desk) << "the move's end still knows it reached the desk";
    EXPECT_EQ(o.move().to.y, 77);

    o.startFadeOut(c);
    EXPECT_EQ(o.stepFadeOut(), 1);
    o.endFadeOut();
    EXPECT_FALSE(o.fadeOut().running);
    EXPECT_EQ(o.fadedFor(), c);
    o.startFadeIn();
    EXPECT_TRUE(o.fadeIn().running);
    EXPECT_EQ(o.stepFadeIn(), 1);
    o.endFadeIn();
    EXPECT_EQ(o.fadeIn().counter, 0);
}

}  // namespace

// The day's result on its own: the share rule's table and the end's steps
// that happen once.
#include <gtest/gtest.h>

#include "day/parts/DayResult.h"

namespace {

using day::DayResult;

// Checks the day's end in two parts: the win and share rules, which are static and depend on their
// arguments alone, and the end steps, which keep state so that a repeated call returns false and
// cannot store or pay again.
TEST(DayResult, TheShareRuleRewardsANewBestOnce) {
    struct Case {
        int takings, expert, best, grade, gems;
    };
    // Takings of 500 over an expert mark of 400 earn 2 gems with no best yet, but 1 over a best of
    // 450 at grade 15. Equalling the best earns none.
    for (const Case& c : {Case{500, 400, 0, 1, 2}, Case{300, 400, 0, 1, 1}, Case{500, 400, 450, 15, 1},
                          Case{500, 400, 450, 31, 0}, Case{300, 400, 350, 15, 0}, Case{300, 400, 200, 15, 0},
                          Case{400, 400, 400, 1, 0}})
        EXPECT_EQ(DayResult::shareGems(c.takings, c.expert, c.best, c.grade), c.gems)
            << c.takings << " over a best of " << c.best << " at grade " << c.grade;
    EXPECT_TRUE(DayResult::won(200, 200));
    EXPECT_FALSE(DayResult::won(199, 200));
    EXPECT_TRUE(DayResult::perfect(400, 400));
}

TEST(DayResult, EachEndStepHappensOnce) {
    DayResult r;
    EXPECT_TRUE(r.showWin());
    EXPECT_FALSE(r.showWin());
    EXPECT_FALSE(r.stored());
    EXPECT_TRUE(r.store());
    EXPECT_FALSE(r.store());
    EXPECT_TRUE(r.grantShare(2));
    EXPECT_FALSE(r.grantShare(1)) << "two posts pay once";
    EXPECT_EQ(r.sharedGems(), 2);
    EXPECT_TRUE(r.leave());
    EXPECT_FALSE(r.leave());
    EXPECT_TRUE(r.leaving());
}

}  // namespace

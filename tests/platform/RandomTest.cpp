// The game's random engine: a seed names one sequence everywhere.
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

using platform::Random;

// The reference outputs of pcg32 seeded with 42 on stream 54.
TEST(RandomTest, MatchesThePcg32ReferenceSequence) {
    // Only the seed is passed in, so the six outputs can match only if the engine selects stream
    // 54 by itself.
    Random r(42);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(r.nextU32(), e);
}

TEST(RandomTest, ASeedGivesAFixedSequenceOfDraws) {
    // a and b share a seed and are drawn in step, so they must agree draw by draw, while c shows
    // that the seed really steers the sequence.
    Random a(1), b(1), c(2);
    std::vector<int> da, db, dc;
    for (int i = 0; i < 20; ++i) {
        da.push_back(a.oneTo(6));
        db.push_back(b.oneTo(6));
        dc.push_back(c.oneTo(6));
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // Pinned: a change to the engine or the mapping changes every seeded game.
    EXPECT_EQ(da, (std::vector<int>{2, 5, 2, 3, 5, 2, 5, 2, 3, 6, 3, 5, 1, 5, 3, 5, 6, 3, 6, 3}));
}

TEST(RandomTest, OneToKGivesEveryValueWithEqualChance) {
    Random r(7);
    for (int k : {1, 2, 3, 7, 45}) {
        std::map<int, int> counts;
        // Scaling the draws by k makes the expected count 4000 for each value whatever k is, so
        // one tolerance fits every case. The standard deviation is at most about 63, which leaves
        // 300 more than four deviations wide.
        const int draws = 4000 * k;
        for (int i = 0; i < draws; ++i) counts[r.oneTo(k)]++;
        // Having k distinct integers with lowest 1 and highest k proves that no value of 1..k is
        // missing.
        ASSERT_EQ(int(counts.size()), k);
        EXPECT_EQ(counts.begin()->first, 1);
        EXPECT_EQ(counts.rbegin()->first, k);
        for (auto [value, n] : counts) EXPECT_NEAR(n, 4000, 300) << "k=" << k << " value=" << value;
    }
}

TEST(RandomTest, RangesAndUnitStayInBounds) {
    Random r(9);
    for (int i = 0; i < 10000; ++i) {
        int v = r.between(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        double u = r.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    // Degenerate ranges still answer: an empty range gives its lower bound, and equal bounds give
    // that one value.
    EXPECT_EQ(r.oneTo(0), 1);
    EXPECT_EQ(r.below(0), 0u);
    EXPECT_EQ(r.between(5, 5), 5);
}

TEST(RandomTest, ShuffleKeepsTheEntries) {
    Random r(3);
    std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
    r.shuffle(v);
    std::vector<int> sorted = v;
    // Sorting takes the order out of the comparison, so a lost or doubled entry would still show.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace

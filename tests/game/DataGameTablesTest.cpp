#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/DataGame.h"

namespace {

using data::DataGame;
using Table = DataGame::Table;

std::string name(const std::string& stem, int salon) { return stem + std::to_string(salon); }
std::string name(const std::string& stem, int salon, int day) { return stem + std::to_string(salon) + std::to_string(day); }

class DataGameTables : public ::testing::Test {
protected:
    void SetUp() override { DataGame::reset(); }
    void TearDown() override { DataGame::reset(); }
};

// The expert goals as published with the day tables, days 1-15 of each salon.
const std::vector<std::vector<int>> kPublishedExpertGoals = {
    {280, 315, 350, 385, 420, 455, 490, 490, 525, 560, 595, 630, 665, 700, 770},
    {875, 945, 980, 1015, 1050, 1085, 1120, 1155, 1225, 1295, 1330, 1365, 1400, 1435, 1435},
    {1470, 1505, 1540, 1575, 1610, 1645, 1680, 1715, 1750, 1785, 1820, 1855, 1890, 1925, 1960},
};

TEST_F(DataGameTables, AllFortyFiveExpertGoalsAreDerivedFromTheGoals) {
    for (int s = 1; s <= 3; ++s) {
        DataGame::computeExpertGoals(s);
        const Table& ex = DataGame::table(name("goalex", s));
        ASSERT_EQ(ex.size(), 16u);
        for (int d = 1; d <= 15; ++d) {
            EXPECT_EQ(ex[d], kPublishedExpertGoals[s - 1][d - 1]) << "salon " << s << " day " << d;
            EXPECT_EQ(DataGame::expertGoal(DataGame::tableAt(name("goal", s), d)), ex[d]);
        }
    }
}

TEST_F(DataGameTables, ExpertGoalsHoldBeforeTheFirstDayIsSetUp) {
    EXPECT_EQ(DataGame::tableAt("goalex1", 1), 280);
    EXPECT_EQ(DataGame::tableAt("goalex3", 15), 1960);
}

struct ExpertCase {
    int goal;
    int expert;
};
void PrintTo(const ExpertCase& c, std::ostream* os) { *os << c.goal; }

class ExpertGoal : public ::testing::TestWithParam<ExpertCase> {};

// 350 x 1.35 = 472.5 and 1050 x 1.35 = 1417.5: only rounding the half up
// reaches 490 and 1435, which is why neighbouring days share them.
TEST_P(ExpertGoal, RoundsHalvesUpOnTheGridOfThirtyFive) {
    EXPECT_EQ(DataGame::expertGoal(GetParam().goal), GetParam().expert);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpertGoal,
                         ::testing::Values(ExpertCase{350, 490}, ExpertCase{375, 490}, ExpertCase{1050, 1435},
                                           ExpertCase{1075, 1435}, ExpertCase{200, 280}, ExpertCase{575, 770},
                                           ExpertCase{0, 0}),
                         [](const auto& info) { return "goal" + std::to_string(info.param.goal); });

TEST_F(DataGameTables, SharedExpertGoalsOfNeighbouringDays) {
    EXPECT_EQ(DataGame::tableAt("goalex1", 7), 490);
    EXPECT_EQ(DataGame::tableAt("goalex1", 8), 490);
    EXPECT_EQ(DataGame::tableAt("goalex2", 14), 1435);
    EXPECT_EQ(DataGame::tableAt("goalex2", 15), 1435);
}

struct BagCase {
    int salon, firstDay, lastDay;
    Table girls, boys;
};
void PrintTo(const BagCase& c, std::ostream* os) { *os << c.salon << ":" << c.firstDay << "-" << c.lastDay; }

class LookBags : public ::testing::TestWithParam<BagCase> {};

TEST_P(LookBags, EveryDayOfTheRowHasItsBags) {
    const auto& c = GetParam();
    for (int d = c.firstDay; d <= c.lastDay; ++d) {
        EXPECT_EQ(DataGame::table(name("arrRandCust", c.salon, d)), c.girls) << c.salon << "/" << d;
        EXPECT_EQ(DataGame::table(name("arrRandCustCowok", c.salon, d)), c.boys) << c.salon << "/" << d;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LookBags,
    ::testing::Values(BagCase{1, 1, 2, {1, 2, 3}, {}}, BagCase{1, 3, 5, {1, 2, 3, 4}, {}},
                      BagCase{1, 6, 8, {1, 2, 3, 4, 5, 6}, {}}, BagCase{1, 9, 11, {1, 2, 3, 4, 5, 6, 7}, {}},
                      BagCase{1, 12, 15, {1, 2, 3, 4, 5, 6, 7, 8}, {}}, BagCase{2, 1, 2, {1, 2, 3}, {}},
                      BagCase{2, 3, 5, {1, 2, 3, 4}, {}}, BagCase{2, 6, 8, {1, 2, 3, 4, 5}, {8, 8, 8}},
                      BagCase{2, 9, 11, {1, 2, 3, 4, 5, 6}, {8, 9, 8, 9}},
                      BagCase{2, 12, 12, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 9}},
                      BagCase{2, 13, 13, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 10}},
                      BagCase{2, 14, 14, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 9, 10}},
                      BagCase{2, 15, 15, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 9, 10}},
                      BagCase{3, 1, 2, {1, 2}, {7, 8}}, BagCase{3, 3, 5, {1, 2, 3}, {7, 8, 9}},
                      BagCase{3, 6, 8, {1, 2, 3, 4}, {7, 8, 9, 10}}, BagCase{3, 9, 11, {1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}},
                      BagCase{3, 12, 15, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
    [](const auto& info) {
        const auto& c = info.param;
        return "salon" + std::to_string(c.salon) + "day" + std::to_string(c.firstDay) + "to" + std::to_string(c.lastDay);
    });

// Salon 2 brings boys from day 6 on, and look 8 leads every boys' bag.
TEST_F(DataGameTables, SalonTwoHasBoysFromDaySix) {
    for (int d = 1; d <= 15; ++d) {
        const Table& boys = DataGame::table(name("arrRandCustCowok", 2, d));
        EXPECT_EQ(boys.empty(), d < 6) << d;
        if (!boys.empty()) {
            EXPECT_EQ(boys.front(), 8) << d;
        }
    }
}

TEST_F(DataGameTables, LookTablesCoverEveryLookOfTheirSalon) {
    const int looks[] = {0, 8, 10, 12};
    for (int s = 1; s <= 3; ++s)
        for (const char* stem : {"defaultHati", "durasiHati", "tips"}) {
            const Table& t = DataGame::table(name(stem, s));
            ASSERT_EQ(t.size(), static_cast<size_t>(looks[s] + 1)) << stem << s;
            for (int look = 1; look <= looks[s]; ++look) EXPECT_GT(t[look], 0) << stem << s << " look " << look;
        }
    EXPECT_EQ(DataGame::tableAt("durasiHati1", 4), 400);
    EXPECT_EQ(DataGame::tableAt("tips2", 4), 10);
    EXPECT_EQ(DataGame::tableAt("durasiHati3", 10), 1000);
    EXPECT_EQ(DataGame::tableAt("tips3", 11), 5);
}

TEST_F(DataGameTables, DayAndEmployeeTables) {
    EXPECT_EQ(DataGame::tableAt("waktustage1", 1) * 20, 800);
    EXPECT_EQ(DataGame::tableAt("waktustage3", 15), 240);
    EXPECT_EQ(DataGame::tableAt("goal2", 1), 650);
    EXPECT_EQ(DataGame::table("durasiClerk"), (Table{0, 3, 3, 3, 5}));
    EXPECT_EQ(DataGame::table("jedaCustomer1"), (Table{0, 80, 60, 80, 60, 80}));
    EXPECT_EQ(DataGame::table("jedaCustomer3"), (Table{0, 200, 100, 80, 100, 150}));
}

TEST_F(DataGameTables, PositionTables) {
    auto at = [](const std::string& table, int i) { return DataGame::pointAt(table, i); };
    EXPECT_DOUBLE_EQ(at("posStation1", 6).x, 250);
    EXPECT_DOUBLE_EQ(at("posStation1", 6).y, 330);
    EXPECT_DOUBLE_EQ(at("posClerk1", 4).x, 760);
    EXPECT_DOUBLE_EQ(at("posCloseShop", 2).x, 701.05);
    EXPECT_DOUBLE_EQ(at("posCloseShop", 2).y, 103.55);
    EXPECT_DOUBLE_EQ(at("posKursiTunggu", 2).x, -110);
    EXPECT_DOUBLE_EQ(at("posTambahCust", 2).y, 160);
    for (int e = 0; e <= 4; ++e) {
        EXPECT_EQ(at("posClerk2", e).x, at("posClerk3", e).x);
        EXPECT_EQ(at("posClerk2", e).y, at("posClerk3", e).y);
    }
}

class UnknownTable : public ::testing::TestWithParam<std::string> {};

TEST_P(UnknownTable, IsEmptyAndReadsZero) {
    EXPECT_TRUE(DataGame::table(GetParam()).empty());
    EXPECT_EQ(DataGame::tableAt(GetParam(), 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownTable,
                         ::testing::Values("goal4", "goal0", "goal01", "arrRandCust316", "arrRandCust40", "tips",
                                           ""),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DataGameTables, ReadsOutsideATableGiveZero) {
    EXPECT_EQ(DataGame::tableAt("goal1", 16), 0);
    EXPECT_EQ(DataGame::tableAt("goal1", -1), 0);
    EXPECT_EQ(DataGame::pointAt("posTambahCust", 4).x, 0);
    EXPECT_TRUE(DataGame::points("posStation2").empty());
}

}  // namespace

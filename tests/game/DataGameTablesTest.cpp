/*
 * Checks the game's rule data, as DataGame hands it out, against a second copy of the numbers
 * written down here. The fixture resets DataGame's shared state around its tests, so a test that
 * recomputes or reads tables starts from the same data. One large test compares the tables by
 * name, along with prices, payments and sounds; others ask the narrower lookups for stations,
 * looks and newcomers, and expect answers that agree with those tables. The last tests cover the
 * rounding of expert goals and what unknown names and out-of-range slots give back.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/DataGame.h"

namespace {

using data::DataGame;
using Table = DataGame::Table;

// Table names are a stem and bare digits with no separator, so salon 2, day 12 of "arrRandCust"
// becomes "arrRandCust212".
std::string name(const std::string& stem, int salon) { return stem + std::to_string(salon); }
std::string name(const std::string& stem, int salon, int day) { return stem + std::to_string(salon) + std::to_string(day); }

// DataGame is used through static calls, so whatever one test changes would still be there for the
// next; tests that read or recompute its tables belong on this fixture.
class DataGameTables : public ::testing::Test {
protected:
    void SetUp() override { DataGame::reset(); }
    // Resetting afterwards as well protects tests that do not use this fixture and therefore do
    // not reset first.
    void TearDown() override { DataGame::reset(); }
};

// The game's tables as they are specified, in one place: the rules files
// must read as exactly these. Each row is one table by the name the game
// reads it under; the day rows of the look bags stand for every day they
// cover. Slot 0 of a table is the filler.
struct Specified {
    std::string name;
    Table values;
};

// Builds the full list on each call: the 22 tables written out by hand, then one girls' and one
// boys' bag for each of the 45 salon days.
std::vector<Specified> specifiedTables() {
    std::vector<Specified> all = {
        {"goal1", {0, 200, 225, 250, 275, 300, 325, 350, 375, 400, 425, 450, 475, 500, 525, 575}},
        {"goalex1", {0, 280, 315, 350, 385, 420, 455, 490, 490, 525, 560, 595, 630, 665, 700, 770}},
        {"waktustage1", {0, 40, 45, 50, 55, 57, 60, 63, 65, 67, 70, 75, 80, 85, 90, 95}},
        {"goal2", {0, 650, 700, 725, 750, 775, 800, 825, 850, 900, 950, 975, 1000, 1025, 1050, 1075}},
        {"goalex2", {0, 875, 945, 980, 1015, 1050, 1085, 1120, 1155, 1225, 1295, 1330, 1365, 1400, 1435, 1435}},
        {"waktustage2", {0, 90, 95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160}},
        {"goal3", {0, 1100, 1125, 1150, 1175, 1200, 1225, 1250, 1275, 1300, 1325, 1350, 1375, 1400, 1425, 1450}},
        {"goalex3", {0, 1470, 1505, 1540, 1575, 1610, 1645, 1680, 1715, 1750, 1785, 1820, 1855, 1890, 1925, 1960}},
        {"waktustage3", {0, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215, 220, 225, 230, 240}},
        {"defaultHati1", {0, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"durasiHati1", {0, 800, 800, 800, 400, 1000, 1000, 600, 800}},
        {"tips1", {0, 5, 5, 5, 9, 9, 3, 3, 10}},
        {"defaultHati2", {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"durasiHati2", {0, 800, 800, 800, 400, 1000, 700, 600, 1000, 600, 800}},
        {"tips2", {0, 5, 5, 5, 10, 8, 9, 3, 3, 3, 10}},
        {"defaultHati3", {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"durasiHati3", {0, 800, 800, 600, 800, 1000, 700, 600, 1000, 600, 1000, 700, 800}},
        {"tips3", {0, 5, 5, 10, 10, 9, 9, 3, 3, 3, 3, 5, 10}},
        {"jedaCustomer1", {0, 80, 60, 80, 60, 80}},
        {"jedaCustomer2", {0, 150, 100, 80, 100, 150}},
        {"jedaCustomer3", {0, 200, 100, 80, 100, 150}},
        {"durasiClerk", {0, 3, 3, 3, 5}},
    };
    // One look bag shared by a run of days, both ends included. Unlike the tables above, a bag has
    // no filler: its first entry is already a look. Repeated looks count, since the comparison is
    // of whole vectors, order included.
    struct BagRow {
        int salon, firstDay, lastDay;
        Table girls, boys;
    };
    // For each salon the rows must cover days 1 to 15 without a gap or an overlap. A day left out
    // would go unchecked, and a day listed twice with different bags could not pass. Salon 2 needs
    // a row for each of days 12 to 15 because its boys' bag changes daily there.
    const BagRow bags[] = {
        {1, 1, 2, {1, 2, 3}, {}},
        {1, 3, 5, {1, 2, 3, 4}, {}},
        {1, 6, 8, {1, 2, 3, 4, 5, 6}, {}},
        {1, 9, 11, {1, 2, 3, 4, 5, 6, 7}, {}},
        {1, 12, 15, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {2, 1, 2, {1, 2, 3}, {}},
        {2, 3, 5, {1, 2, 3, 4}, {}},
        {2, 6, 8, {1, 2, 3, 4, 5}, {8, 8, 8}},
        {2, 9, 11, {1, 2, 3, 4, 5, 6}, {8, 9, 8, 9}},
        {2, 12, 12, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 9}},
        {2, 13, 13, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 10}},
        {2, 14, 14, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 9, 10}},
        {2, 15, 15, {1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 8, 9, 10}},
        {3, 1, 2, {1, 2}, {7, 8}},
        {3, 3, 5, {1, 2, 3}, {7, 8, 9}},
        {3, 6, 8, {1, 2, 3, 4}, {7, 8, 9, 10}},
        {3, 9, 11, {1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}},
        {3, 12, 15, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
    };
    for (const auto& b : bags)
        for (int d = b.firstDay; d <= b.lastDay; ++d) {
            all.push_back({name("arrRandCust", b.salon, d), b.girls});
            // Empty boys' bags are listed too, so the test also fails if a day meant to have no
            // boys gains some.
            all.push_back({name("arrRandCustCowok", b.salon, d), b.boys});
        }
    return all;
}

// Points are kept apart from the integer tables because they hold fractional coordinates and are
// compared one coordinate at a time.
struct SpecifiedPoints {
    std::string name;
    DataGame::PointTable points;
};

// Slot 0 is a filler here as well; it counts towards the size that is compared, but its
// coordinates are not checked.
const std::vector<SpecifiedPoints> kSpecifiedPoints = {
    {"posStation1", {{0, 0}, {120, 120}, {245, 120}, {110, 220}, {250, 220}, {105, 330}, {250, 330}}},
    {"posClerk1", {{0, 0}, {370, 280}, {370, 370}, {40, 360}, {760, 372}}},
    {"posClerk2", {{0, 0}, {65, 150}, {50, 260}, {40, 360}, {760, 372}}},
    {"posClerk3", {{0, 0}, {65, 150}, {50, 260}, {40, 360}, {760, 372}}},
    {"posTambahCust", {{0, 0}, {469, 95}, {730, 160}, {469, 95}}},
    {"posCloseShop", {{0, 0}, {442.3, 61.5}, {701.05, 103.55}, {442.3, 61.5}}},
    {"posKursiTunggu", {{0, 0}, {15, 10}, {-110, -10}, {20, 0}}},
};

// The first two members are references, so a row looks at DataGame's own value instead of a copy;
// the last two hold what that value must be.
struct SpecifiedSound {
    const std::string& file;
    const double& volume;
    const char* expectedFile;
    double expectedVolume;
};

TEST_F(DataGameTables, TheRulesFilesHoldTheSpecifiedTables) {
    // The table name is added to the message because the loop would otherwise not show which table
    // differs.
    for (const auto& t : specifiedTables()) EXPECT_EQ(DataGame::table(t.name), t.values) << t.name;
    for (const auto& t : kSpecifiedPoints) {
        const auto& got = DataGame::points(t.name);
        // The sizes must match before the loop starts: it runs to the size of the table that was
        // read and indexes the specified one, so a longer table would read past the end.
        ASSERT_EQ(got.size(), t.points.size()) << t.name;
        for (size_t i = 1; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].x, t.points[i].x) << t.name << " " << i;
            EXPECT_DOUBLE_EQ(got[i].y, t.points[i].y) << t.name << " " << i;
        }
    }
    // Station levels 1-3: seconds per service, patience share, money.
    const double levels[3][3] = {{3.5, 0, 0}, {3, 0.1, 5}, {2, 0.25, 10}};
    // Levels count from 1 while the array counts from 0, hence the l - 1: level 2 is compared with
    // {3, 0.1, 5}.
    for (int l = 1; l <= 3; ++l) {
        const auto* got = DataGame::stationLevel(l);
        // This stops the test before the lines below dereference a null pointer.
        ASSERT_NE(got, nullptr);
        EXPECT_DOUBLE_EQ(got->waktuAnim, levels[l - 1][0]) << l;
        EXPECT_DOUBLE_EQ(got->plusPatience, levels[l - 1][1]) << l;
        EXPECT_EQ(got->plusMoney, levels[l - 1][2]) << l;
    }
    // Levels on either side of 1 to 3 answer with null, so callers have to check the pointer
    // before using it.
    EXPECT_EQ(DataGame::stationLevel(0), nullptr);
    EXPECT_EQ(DataGame::stationLevel(4), nullptr);
    // Payments by hearts: salon 1 pays b x h x 20 / 100 up to 3 hearts, 80 %
    // with 4, all with 5; the later salons the whole bill; the tip loses 3,
    // 1 and nothing.
    for (int h = 0; h <= 5; ++h) {
        const auto& row = DataGame::paymentRow(h);
        // From 0 to 5 hearts this expects 0, 20, 40, 60, 80 and 100. A bill of 50 with 2 hearts
        // thus pays 50 x 2 x 20 / 100 = 20 in salon 1.
        EXPECT_EQ(row.salon1BillPercent, h <= 3 ? h * 20 : h == 4 ? 80 : 100) << h;
        EXPECT_EQ(row.laterBillPercent, 100) << h;
        EXPECT_EQ(row.tipChange, h <= 3 ? -3 : h == 4 ? -1 : 0) << h;
    }
    // The shop's prices: gold, gems for the IM ones.
    const auto& price = DataGame::prices();
    EXPECT_EQ(price.hargaStationBaru, 1200);
    EXPECT_EQ(price.hargaStationUpgrade, 1800);
    EXPECT_EQ(price.hargaStationIM, 30);
    EXPECT_EQ(price.hargaKursi, 800);
    EXPECT_EQ(price.hargaFloorWall, 130);
    EXPECT_EQ(price.hargaClerk, 5000);
    EXPECT_EQ(price.hargaClerkIM, 50);
    EXPECT_EQ(price.hargaSpeedUp, 10);
    // Gold purchases arrive after hours: a new station, its upgrade, an employee.
    const auto& hours = DataGame::deliveryHours();
    EXPECT_EQ(hours.newStation, 3);
    EXPECT_EQ(hours.stationUpgrade, 8);
    EXPECT_EQ(hours.employee, 6);
    // The shop's stations: 1-6 from salon 1, the hair spa's 7-8 from salon 2,
    // the manicure's 9-10 from salon 3.
    const int offered[] = {0, 6, 8, 10, 0};
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(DataGame::stationsOffered(s), offered[s]) << s;
    // A service earns 20 before its station's bonus; an improved employee
    // saves half of each service, an improved cashier adds 10 to a payment.
    const auto& service = DataGame::service();
    EXPECT_EQ(service.baseMoney, 20);
    EXPECT_DOUBLE_EQ(service.improvedSaving, 0.5);
    EXPECT_EQ(service.improvedCashierTips, 10);
    // Volumes are not limited to 1; several effects are specified above it, up to 1.6.
    const SpecifiedSound sounds[] = {
        {DataGame::CLICKSOUND, DataGame::CLICKVOL, "click.wav", 0.3},
        {DataGame::CASH, DataGame::CASHVOL, "cash.wav", 0.7},
        {DataGame::MENU, DataGame::MENUVOL, "menu.wav", 0.5},
        {DataGame::BGM, DataGame::BGMVOL, "bgm.wav", 0.5},
        {DataGame::BELLOPEN, DataGame::BELLOPENVOL, "bell_open.wav", 0.6},
        {DataGame::CLEARCONG, DataGame::CLEARCONGVOL, "highlight_02.wav", 0.4},
        {DataGame::TRUE, DataGame::TRUEVOL, "true.wav", 0.2},
        {DataGame::KERAMAS, DataGame::KERAMASVOL, "keramas.wav", 1.4},
        {DataGame::BLOW, DataGame::BLOWVOL, "blow.wav", 1.2},
        {DataGame::KANANDYE, DataGame::KANDYEVOL, "kanDye.wav", 1.6},
        {DataGame::KANANCUT, DataGame::KANCUTVOL, "kananCut.wav", 1.6},
        {DataGame::KANANNAIL, DataGame::KANNAILVOL, "kananNail.wav", 1.5},
    };
    for (const auto& s : sounds) {
        EXPECT_EQ(s.file, s.expectedFile);
        EXPECT_DOUBLE_EQ(s.volume, s.expectedVolume) << s.expectedFile;
    }
}

// The station places as the day reads them: pairs of one kind, the employee
// who works each, the four loops and their sounds, the shop's names.
TEST_F(DataGameTables, EachStationPlaceSaysWhatItIs) {
    // The index into the rows is the place number. Rows 0 and 11 lie just outside the ten real
    // places and expect a blank place rather than a failure. Employee 0 means that no employee
    // works there.
    struct Row {
        const char *kind, *request, *balloon;
        int employee;
        const char* loop;
    } rows[] = {{"", "", "", 0, ""},
                {"wash", "Bath", "Bath1", 1, "SOUNDBATH1"},   {"wash", "Bath", "Bath1", 1, "SOUNDBATH2"},
                {"cut", "Cut", "Cut1", 0, ""},                 {"cut", "Cut", "Cut1", 0, ""},
                {"blow", "Blow", "Blow1", 2, "SOUNDBLOW5"},   {"blow", "Blow", "Blow1", 2, "SOUNDBLOW6"},
                {"spa", "Cream", "Cream1", 3, ""},             {"spa", "Cream", "Cream1", 3, ""},
                {"nails", "Mani", "Mani1", 0, ""},             {"nails", "Mani", "Mani1", 0, ""},
                {"", "", "", 0, ""}};
    for (int p = 0; p <= 11; ++p) {
        SCOPED_TRACE(p);
        const auto& place = DataGame::stationPlace(p);
        EXPECT_EQ(place.kind, rows[p].kind);
        EXPECT_EQ(place.request, rows[p].request);
        EXPECT_EQ(place.balloon, rows[p].balloon);
        EXPECT_EQ(place.employee, rows[p].employee);
        EXPECT_EQ(place.loopSound, rows[p].loop);
        // Looks at the first character of the loop's name: a place must have a sound file exactly
        // when that name is not empty, which holds for places 1, 2, 5 and 6.
        EXPECT_EQ(place.loopFile != nullptr, *rows[p].loop != 0);
    }
    // Compares addresses, not text: the place must point at DataGame's own sound name, so a copy
    // with equal text would fail.
    EXPECT_EQ(DataGame::stationPlace(1).loopFile, &DataGame::KERAMAS);
    EXPECT_EQ(DataGame::stationPlace(6).loopFile, &DataGame::BLOW);
    // The space at the end is part of the stem and has to be kept.
    EXPECT_EQ(DataGame::stationPlace(7).animationStem, "creambath ");
    EXPECT_EQ(DataGame::stationPlace(9).shopName, "manicure");
    EXPECT_EQ(DataGame::employeeName(4), "cashier");
    EXPECT_EQ(DataGame::employeeName(5), "");
    // Indexed by employee, and in step with the rows above: employee 1 starts at place 1, employee
    // 2 at 5, employee 3 at 7. The cashier, number 4, works no station and gets 0.
    const int first[] = {0, 1, 5, 7, 0};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(DataGame::firstPlaceOf(k), first[k]) << k;
}

// How looks and hair are chosen, as the customers read it.
TEST_F(DataGameTables, TheLookRulesAnswerBySalonSexLookAndDay) {
    // The arguments are salon and look; the answer gathers slot 4 of "durasiHati2" and of "tips2",
    // which hold 400 and 10.
    EXPECT_EQ(DataGame::look(2, 4).heartFrames, 400);
    EXPECT_EQ(DataGame::look(2, 4).tip, 10);
    EXPECT_EQ(DataGame::look(1, 1).hearts, 3);
    // Day 15 reads the last slot of "goal1", and its expert goal must be the derived one, 770.
    EXPECT_EQ(DataGame::day(1, 15).goal, 575);
    EXPECT_EQ(DataGame::day(1, 15).expertGoal, DataGame::expertGoal(575));
    // The same bag as the table "arrRandCustCowok26", asked for by salon, day and sex instead of
    // by name.
    EXPECT_EQ(DataGame::lookBag(2, 6, true), (Table{8, 8, 8}));
    EXPECT_TRUE(DataGame::lookBag(2, 5, true).empty()) << "no boys before day 6";
    // Salon 3: a drawn look 3 turns into look 5 on days 3-5 only.
    EXPECT_EQ(DataGame::turn(3, false, 3, 4).look, 5);
    EXPECT_EQ(DataGame::turn(3, false, 3, 4).hair, 26);
    // A look of 0 means that the drawn look stays as it is; day 6 is the first day past the turn.
    EXPECT_EQ(DataGame::turn(3, false, 3, 6).look, 0);
    EXPECT_EQ(DataGame::turn(3, true, 3, 4).look, 0) << "boys do not turn";
    EXPECT_EQ(DataGame::fixedHair(1, false, 4, 2), 0) << "before her day";
    EXPECT_EQ(DataGame::fixedHair(1, false, 4, 3), 16);
    EXPECT_EQ(DataGame::fixedHair(2, true, 9, 1), 16);
    const DataGame::HairStyles skipped = DataGame::hairStyles(3, false, 4);
    EXPECT_EQ(skipped.styles, 24);
    EXPECT_EQ(skipped.skipAfter, 18);
    EXPECT_EQ(skipped.skip, 6);
    EXPECT_EQ(DataGame::hairStyles(2, true, 9).styles, 0) << "salon 2's boys bring their hair";
    // Agrees with the bags: look 8 is the only boy on days 6 to 8, and look 9 joins him from day
    // 9.
    EXPECT_EQ(DataGame::boys(2).firstLook, 8);
    EXPECT_EQ(DataGame::boys(2).drawnFromDay, 9);
    EXPECT_EQ(DataGame::boys(1).firstLook, 0) << "no boys in salon 1";
    // The answer depends on salon and sex as well as look: look 11 spreads hearts as a boy of
    // salon 3 but not of salon 2.
    EXPECT_TRUE(DataGame::heartSpreader(3, true, 11));
    EXPECT_FALSE(DataGame::heartSpreader(2, true, 11));
    EXPECT_FALSE(DataGame::heartSpreader(1, false, 6));
    // Newcomers come on days 3, 6, 9 and 12 of every salon, two on some.
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d)
            EXPECT_EQ(DataGame::newcomers(s, d).empty(), d % 3 != 0 || d == 15) << s << " " << d;
    EXPECT_EQ(DataGame::newcomers(1, 6).size(), 2u);
    EXPECT_EQ(DataGame::newcomers(2, 3).size(), 1u);
    // Takes the second newcomer of that day, so the list must hold at least two. His look, 12, is
    // also the one that the boys' bag gains on day 12.
    const auto& boy = DataGame::newcomers(3, 12)[1];
    EXPECT_TRUE(boy.boy);
    EXPECT_EQ(boy.before, 1);
    EXPECT_EQ(boy.look, 12);
    EXPECT_EQ(boy.hair, 31);
}

TEST_F(DataGameTables, ExpertGoalsAreDerivedFromTheGoalsAndHoldBeforeTheFirstDay) {
    for (int s = 1; s <= 3; ++s) {
        // This has to be a copy. With a reference, the check after the recomputation would compare
        // the table with itself and could not fail.
        const Table before = DataGame::table(name("goalex", s));
        DataGame::computeExpertGoals(s);
        EXPECT_EQ(DataGame::table(name("goalex", s)), before) << s;
        for (int d = 1; d <= 15; ++d)
            EXPECT_EQ(DataGame::expertGoal(DataGame::tableAt(name("goal", s), d)), DataGame::tableAt(name("goalex", s), d));
    }
}

struct ExpertCase {
    int goal;
    int expert;
};
// GoogleTest finds this by argument-dependent lookup and prints the goal for a failing case
// instead of the struct's raw bytes.
void PrintTo(const ExpertCase& c, std::ostream* os) { *os << c.goal; }

// Stands apart from the fixture above, so no reset runs around these cases; each passes its goal
// in directly rather than reading it from a table.
class ExpertGoal : public ::testing::TestWithParam<ExpertCase> {};

// 350 x 1.35 = 472.5 and 1050 x 1.35 = 1417.5: only rounding the half up
// reaches 490 and 1435, which is why neighbouring days share them.
TEST_P(ExpertGoal, RoundsHalvesUpOnTheGridOfThirtyFive) {
    // Goals off the half round to the nearer step: 375 x 1.35 = 506.25 is 14.46 steps of 35,
    // giving 14 steps or 490, and 575 x 1.35 = 776.25 is 22.18 steps, giving 770.
    EXPECT_EQ(DataGame::expertGoal(GetParam().goal), GetParam().expert);
}

// The goal becomes part of the test's name, and GoogleTest requires unique names, so a goal may
// appear only once in this list.
INSTANTIATE_TEST_SUITE_P(Cases, ExpertGoal,
                         ::testing::Values(ExpertCase{350, 490}, ExpertCase{375, 490}, ExpertCase{1050, 1435},
                                           ExpertCase{1075, 1435}, ExpertCase{200, 280}, ExpertCase{575, 770},
                                           ExpertCase{0, 0}),
                         [](const auto& info) { return "goal" + std::to_string(info.param.goal); });

// Days 7 and 8 of salon 1 have goals 350 and 375, and days 14 and 15 of salon 2 have 1050 and
// 1075; each pair meets on one step of 35.
TEST_F(DataGameTables, SharedExpertGoalsOfNeighbouringDays) {
    EXPECT_EQ(DataGame::tableAt("goalex1", 7), 490);
    EXPECT_EQ(DataGame::tableAt("goalex1", 8), 490);
    EXPECT_EQ(DataGame::tableAt("goalex2", 14), 1435);
    EXPECT_EQ(DataGame::tableAt("goalex2", 15), 1435);
}

// Salon 2 brings boys from day 6 on, and look 8 leads every boys' bag.
TEST_F(DataGameTables, SalonTwoHasBoysFromDaySix) {
    for (int d = 1; d <= 15; ++d) {
        const Table& boys = DataGame::table(name("arrRandCustCowok", 2, d));
        EXPECT_EQ(boys.empty(), d < 6) << d;
        // Calling front() on an empty vector is undefined, so the days before 6 must skip this
        // check.
        if (!boys.empty()) {
            EXPECT_EQ(boys.front(), 8) << d;
        }
    }
}

class UnknownTable : public ::testing::TestWithParam<std::string> {};

// An unknown name is no error: the whole table reads as empty and a single slot as 0, so a
// mistyped name shows up only as missing values.
TEST_P(UnknownTable, IsEmptyAndReadsZero) {
    EXPECT_TRUE(DataGame::table(GetParam()).empty());
    EXPECT_EQ(DataGame::tableAt(GetParam(), 1), 0);
}

// Near misses of real names: salons 0 and 4, a leading zero, day 16 of salon 3, and a stem without
// its salon. The cases are named by index, which keeps the test names valid whatever the strings
// hold.
INSTANTIATE_TEST_SUITE_P(Names, UnknownTable,
                         ::testing::Values("goal4", "goal0", "goal01", "arrRandCust316", "arrRandCust40", "tips",
                                           ""),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DataGameTables, ReadsOutsideATableGiveZero) {
    // "goal1" has 16 slots, 0 to 15, so 16 is the first one past the end; a negative slot is
    // answered the same way.
    EXPECT_EQ(DataGame::tableAt("goal1", 16), 0);
    EXPECT_EQ(DataGame::tableAt("goal1", -1), 0);
    // The point table has slots 0 to 3, so slot 4 gives a zero point rather than reading past the
    // end.
    EXPECT_EQ(DataGame::pointAt("posTambahCust", 4).x, 0);
    EXPECT_TRUE(DataGame::points("posStation2").empty());
}

}  // namespace

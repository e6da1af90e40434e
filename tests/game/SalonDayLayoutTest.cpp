// The salon day's set-up from the saved record: stations, levels, chairs,
// employees, wall and floor, texts and the opening notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "actors/Clerk.h"
#include "actors/ClerkCashier.h"
#include "actors/Station.h"
#include "day/effects/HudScale.h"
#include "data/DataGame.h"
#include "day/screen/GameStep3.h"
#include "platform/Services.h"
#include "ui/SoundGame.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"
#include "shell/DayScreen.h"
#include "shell/Main.h"
#include "shell/WindowPause.h"
#include "runtime/Stage.h"
#include "shell/WindowRegistry.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;
using day::GameStep3;

// The day as the game runs it, whichever tests ran before in this process:
// its services and every class its layout places.
class SalonDay : public gametest::GameFixture {
protected:
    SalonDay() : GameFixture(seeded(7)) {}
    // The day goes first, while the services and the stage that the base class takes down are
    // still there.
    void TearDown() override {
        screen_.reset();
        GameFixture::TearDown();
    }

    // The day is created by name alone and takes its salon and number from stageNow and levelNow,
    // so these must be set before create(), and so must any change to the record that the day
    // should show. On a second call the new day is built before the assignment lets go of the old
    // one.
    GameStep3& open(int salon, int dayNumber) {
        DataGame::stageNow = salon;
        DataGame::levelNow = dayNumber;
        screen_ = std::dynamic_pointer_cast<GameStep3>(shell::WindowRegistry::instance().create("GameStep3"));
        EXPECT_TRUE(screen_);
        return *screen_;
    }
    // Gives null both for a name that is not there and for a child that is not a MovieClip;
    // callers that need the part to exist assert it or use it directly.
    std::shared_ptr<rt::MovieClip> part(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(screen_->getChildByName(name));
    }
    std::shared_ptr<rt::MovieClip> bgChild(const std::string& name) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(part("oBG")->getChildByName(name));
    }

    std::shared_ptr<GameStep3> screen_;
};

// One record and what the salon day shows from it.
struct StationSeen {
    // The place's number, which is also the ending of the names oStation and oCheck.
    int i;
    bool visible;
    const char* label;  // "" for a place the salon does not have
    double x, y;
};
// The record function runs before the day is opened and may be empty for a fresh record. Only the
// stations listed are looked at, so a case names just those that matter to it.
struct LayoutCase {
    const char* what;
    int salon, day;
    std::function<void()> record;
    std::vector<StationSeen> stations;
    std::vector<bool> chairs;               // oKursi0..3 shown
    std::vector<const char*> clerks;        // oClerk1..4: label when shown, nullptr when hidden
    rt::Point chair0;                       // where chair 0 stands
    // The frames that wall and floor must show, which are the numbers chosen in equipWall and
    // equipFloor for the salon; 1 when nothing was chosen.
    int wall, floor;
    const char* dayText;
};

// Where a station stands when the salon has no such place: outside the picture, above and to the
// left of it.
const rt::Point kOff{-120, -120};

std::vector<LayoutCase> layoutCases() {
    return {
        {"fresh record, salon 1 day 1", 1, 1, nullptr,
         {{1, true, "stage11", 120, 120}, {2, false, "stage11", 245, 120}, {3, true, "stage11", 110, 220},
          {6, false, "stage11", 250, 330}, {7, false, "", kOff.x, kOff.y}, {10, false, "", kOff.x, kOff.y}},
         {true, true, false, false}, {nullptr, nullptr, nullptr, nullptr}, {510, 160}, 1, 1, "01"},
        {"salon 1 day 9, bought and upgraded, everyone hired", 1, 9,
         [] {
             // Bought at level 3, station 2 shows "stage13", salon 1 and level 3. All four
             // employees are hired, yet salon 1 does not show the third. The first one's "placeIM"
             // becomes "placeIM1" with the salon's number added, and the others show "place1".
             DataGame::setFlag("equip", 2, true);
             DataGame::setNum("upgrade1", 2, 3);
             DataGame::setNum("upgrade1", 3, 2);
             for (int c = 0; c < 4; ++c) DataGame::setFlag("equipKursi", c, true);
             for (int e = 1; e <= 4; ++e) DataGame::setFlag("clerk", e, true);
             DataGame::setText("upClerk", 1, "placeIM");
             DataGame::setNum("equipWall", 1, 4);
             DataGame::setNum("equipFloor", 1, 6);
         },
         {{2, true, "stage13", 245, 120}, {3, true, "stage12", 110, 220}, {5, true, "stage11", 105, 330}},
         {true, true, true, true}, {"placeIM1", "place1", nullptr, "place1"}, {510, 160}, 4, 6, "09"},
        {"salon 2 day 6: spa stations, no manicure", 2, 6,
         [] {
             // Levels are kept per salon: upgrade2 at 7 gives "stage22". Chair 1 is taken away
             // here, which leaves only chair 0 in the row of four.
             DataGame::setNum("upgrade2", 7, 2);
             DataGame::setFlag("clerk", 3, true);
             DataGame::setText("upClerk", 3, "placeIM");
             DataGame::setNum("equipWall", 2, 3);
             DataGame::setFlag("equipKursi", 1, false);
         },
         {{1, true, "stage21", 110, 118}, {7, true, "stage22", 110, 330}, {8, false, "stage21", 230, 330},
          {9, false, "", kOff.x, kOff.y}, {10, false, "", kOff.x, kOff.y}},
         {true, false, false, false}, {nullptr, nullptr, "placeIM2", nullptr}, {618, 160}, 3, 1, "06"},
        {"salon 3 day 12: every kind, a cashier", 3, 12,
         [] {
             DataGame::setFlag("equip", 10, true);
             DataGame::setNum("upgrade3", 10, 3);
             DataGame::setFlag("clerk", 4, true);
             DataGame::setNum("equipFloor", 3, 2);
         },
         {{9, true, "stage31", 322, 215}, {10, true, "stage33", 437, 215}, {7, true, "stage31", 88, 335}},
         {true, true, false, false}, {nullptr, nullptr, nullptr, "place3"}, {640, 150}, 1, 2, "12"},
    };
}

// The parameter is an index into layoutCases(), which each test builds anew; the trace line names
// the case when a check fails.
class SalonDayLayout : public SalonDay, public ::testing::WithParamInterface<int> {};

TEST_P(SalonDayLayout, ShowsWhatTheRecordOwns) {
    const LayoutCase c = layoutCases()[size_t(GetParam())];
    SCOPED_TRACE(c.what);
    // Must come before open(): the day lays itself out from the record while it is being created.
    if (c.record) c.record();
    GameStep3& screen = open(c.salon, c.day);
    for (const auto& s : c.stations) {
        auto station = part("oStation" + std::to_string(s.i));
        ASSERT_TRUE(station) << s.i;
        EXPECT_EQ(station->visible(), s.visible) << "station " << s.i;
        // An empty label stands for a place the salon lacks. Its drawing's label is left
        // unchecked, but it must still be hidden and parked at kOff.
        if (*s.label) {
            EXPECT_EQ(station->currentLabel(), s.label) << "station " << s.i;
        }
        EXPECT_EQ(station->x(), s.x) << "station " << s.i;
        EXPECT_EQ(station->y(), s.y) << "station " << s.i;
        EXPECT_FALSE(part("oCheck" + std::to_string(s.i))->visible());
    }
    for (int k = 0; k < 4; ++k) {
        auto chair = part("oKursi" + std::to_string(k));
        EXPECT_EQ(chair->visible(), c.chairs[size_t(k)]) << "chair " << k;
        // Chairs, background and cash desk hold one frame for each salon, so the frame number
        // equals the salon's number.
        EXPECT_EQ(chair->currentFrame(), c.salon);
    }
    EXPECT_EQ(part("oKursi0")->x(), c.chair0.x);
    EXPECT_EQ(part("oKursi0")->y(), c.chair0.y);
    for (int e = 1; e <= 4; ++e) {
        auto clerk = part("oClerk" + std::to_string(e));
        // The list counts from 0 and employees from 1, hence e - 1. A null label means not shown,
        // and then label, animation and place are not checked.
        const char* label = c.clerks[size_t(e - 1)];
        EXPECT_EQ(clerk->visible(), label != nullptr) << "employee " << e;
        if (!label) continue;
        EXPECT_EQ(clerk->currentLabel(), label) << "employee " << e;
        EXPECT_TRUE(clerk->isPlaying());
        EXPECT_FALSE(clerk->getChildByName("oBalon")->visible());
        const rt::Point home = DataGame::pointAt("posClerk" + std::to_string(c.salon), e);
        EXPECT_EQ(clerk->x(), home.x);
        EXPECT_EQ(clerk->y(), home.y);
    }
    EXPECT_EQ(part("oBG")->currentFrame(), c.salon);
    EXPECT_EQ(part("oKasir")->currentFrame(), c.salon);
    // Wall and floor are separate children for each salon, with the salon's number in the name, so
    // the chosen frame is looked up on the one that belongs to this salon.
    EXPECT_EQ(bgChild("oDinding" + std::to_string(c.salon))->currentFrame(), c.wall);
    EXPECT_EQ(bgChild("oLantai" + std::to_string(c.salon))->currentFrame(), c.floor);
    EXPECT_EQ(screen.tDay()->text(), c.dayText);
    EXPECT_EQ(screen.tGoal()->text(), std::to_string(DataGame::tableAt("goal" + std::to_string(c.salon), c.day)));
    const rt::Point sign = DataGame::pointAt("posCloseShop", c.salon);
    EXPECT_EQ(part("oClose")->x(), sign.x);
    EXPECT_EQ(part("oClose")->y(), sign.y);
}

// The end of Range is exclusive and taken from the list itself, so a case added to layoutCases()
// runs without a change here.
INSTANTIATE_TEST_SUITE_P(Records, SalonDayLayout, ::testing::Range(0, int(layoutCases().size())));

TEST_F(SalonDay, SetUpStartsTheDayFromCleanCountersAndBags) {
    // Leftovers of an earlier day are put in place first; without them the zeros below would prove
    // nothing.
    DataGame::served = 4;
    DataGame::lost = 2;
    DataGame::WINTUTOR = true;
    GameStep3& screen = open(1, 1);
    EXPECT_EQ(DataGame::served, 0);
    EXPECT_EQ(DataGame::lost, 0);
    EXPECT_FALSE(DataGame::WINTUTOR);
    EXPECT_EQ(DataGame::WINDOWNOW, "game");
    EXPECT_EQ(GameStep3::GetInstance(), &screen);
    EXPECT_EQ(shell::DayScreen::current(), &screen);
    EXPECT_FALSE(screen.isTutorial());
    // The clock counts frames at 20 a second: 800 / 20 = 40 seconds, shown as 00:40.
    EXPECT_EQ(screen.arrivals().clock(), 800);
    EXPECT_EQ(screen.tTime()->text(), "00:40");
    EXPECT_EQ(screen.tTime()->font(), "fontCalibri");
    EXPECT_EQ(screen.tDay()->font(), "myFont");
    EXPECT_EQ(screen.arrAcakUrutanCust(), DataGame::table("arrRandCust11"));
    EXPECT_TRUE(screen.arrivals().mix().empty());
    // Letting go of the day must also clear both global pointers to it, or later code would reach
    // a day that no longer exists.
    screen_.reset();
    EXPECT_EQ(GameStep3::GetInstance(), nullptr);
    EXPECT_EQ(shell::DayScreen::current(), nullptr);
}

TEST_F(SalonDay, BoysJoinTheBagsInSalonTwoFromDaySixAndInSalonThree) {
    struct Bag {
        int salon, day;
        bool boys;
    };
    // Day 5 and day 6 of salon 2 sit on either side of the change. The last day of salon 1 shows
    // that a high day number alone does not bring the boys.
    for (Bag b : {Bag{2, 5, false}, Bag{2, 6, true}, Bag{3, 1, true}, Bag{1, 15, false}}) {
        GameStep3& screen = open(b.salon, b.day);
        const std::string name = std::to_string(b.salon) + std::to_string(b.day);
        auto girls = DataGame::table("arrRandCust" + name);
        EXPECT_EQ(screen.arrAcakUrutanCust(), girls);
        if (!b.boys) {
            EXPECT_TRUE(screen.arrAcakUrutanCustCowok().empty()) << name;
            // Without boys the mix stays empty; the girls' bag is then the only one filled.
            EXPECT_TRUE(screen.arrivals().mix().empty()) << name;
            continue;
        }
        auto boys = DataGame::table("arrRandCustCowok" + name);
        EXPECT_EQ(screen.arrAcakUrutanCustCowok(), boys) << name;
        // The mix is the girls' bag followed by the boys', in the tables' own order, so a shuffled
        // or interleaved mix would fail.
        girls.insert(girls.end(), boys.begin(), boys.end());
        EXPECT_EQ(screen.arrivals().mix(), girls) << name;
    }
}

TEST_F(SalonDay, FiguresLowerOnTheScreenAreDrawnInFrontAndBeneathThePauseButton) {
    GameStep3& screen = open(3, 4);
    const int pause = screen.getChildIndex(screen.bPause().get());
    for (const auto& a : screen.arrSetChildIdx()) {
        EXPECT_LT(screen.getChildIndex(a.get()), pause) << a->name;
        // Compares all pairs, since neighbours in the list need not be neighbours on the screen.
        // Two figures at the same height may stand in either order.
        for (const auto& b : screen.arrSetChildIdx())
            if (a->y() < b->y()) {
                EXPECT_LT(screen.getChildIndex(a.get()), screen.getChildIndex(b.get()))
                    << a->name << " above " << b->name;
            }
    }
    // Moving a figure and sorting again brings it forward.
    auto first = screen.arrSetChildIdx().front();
    first->setY(470);
    screen.sortChildIndex();
    // At 470 the figure is the lowest of all, so it comes last among the figures, directly beneath
    // the pause button.
    EXPECT_EQ(screen.getChildIndex(first.get()), screen.getChildIndex(screen.bPause().get()) - 1);
}

TEST_F(SalonDay, TheClockCountsDownOnlyWhileTheDayRunsAndShowsMinutesAndSeconds) {
    GameStep3& screen = open(1, 1);
    // The clock stands still through the opening of the salon...
    ASSERT_TRUE(screen.oStart());
    EXPECT_FALSE(screen.dayRunning());
    screen.Update();
    EXPECT_EQ(screen.arrivals().clock(), 800);
    // ...and runs once the opening rests on its last frame.
    screen.oStart()->gotoAndStop(60);
    ASSERT_TRUE(screen.dayRunning());
    // 21 updates take the clock from 800 to 779. 779 / 20 is 38.95, and the display drops the
    // fraction: 00:38.
    for (int i = 0; i < 21; ++i) screen.Update();
    EXPECT_EQ(screen.arrivals().clock(), 779);
    EXPECT_EQ(screen.tTime()->text(), "00:38");
    // A customer due when the clock runs out never comes.
    screen.arrivals().schedule(1);
    ASSERT_TRUE(screen.arrivals().arrivalWaiting());
    // The waiting arrival is dropped by the same update that finds the clock at zero, the clock
    // does not go below zero, and the sign on the door turns to its closed frame.
    screen.arrivals().setClock(0);
    screen.Update();
    EXPECT_EQ(screen.arrivals().clock(), 0);
    EXPECT_FALSE(screen.arrivals().arrivalWaiting());
    EXPECT_EQ(screen.oClose()->currentFrame(), 33);
}

// The notice of new customers: the first play of the open day 3, 6, 9 or 12.
TEST_F(SalonDay, NewCustomerNoticeOnlyOnTheFirstPlayOfItsDays) {
    struct Notice {
        const char* what;
        int salon, day, openSalon, openDay, best;
        bool due;
        // The pages are counted from salon and day alone, whether or not the notice is due: the
        // replay of day 6 has two pages although none is shown.
        int pages;
    };
    const Notice cases[] = {
        {"day 1 never", 1, 1, 1, 1, 0, false, 1},
        {"first play of day 6", 1, 6, 1, 6, 0, true, 2},
        {"replay of a won day 6", 1, 6, 1, 7, 120, false, 2},
        {"day 6 won but still the open day", 1, 6, 1, 6, 120, false, 2},
        {"day 5 is no notice day", 1, 5, 1, 5, 0, false, 1},
        {"salon 2 day 3, one new look", 2, 3, 2, 3, 0, true, 1},
        {"salon 3 day 12, two new looks", 3, 12, 3, 12, 0, true, 2},
        {"a day of another salon", 2, 6, 1, 6, 0, false, 2},
    };
    for (const Notice& n : cases) {
        DataGame::setNum("stageBuka", n.openSalon);
        DataGame::setNum("levelBuka", n.openDay);
        // The best is kept by the day's overall number across the salons. It is set back to 0 at
        // the end of the round, so that a won day does not spill over into the next case.
        DataGame::setNum("moneyLvl", DataGame::overallDay(n.salon, n.day), n.best);
        EXPECT_EQ(GameStep3::newCustomerNoticeDue(n.salon, n.day), n.due) << n.what;
        EXPECT_EQ(GameStep3::newCustomerPages(n.salon, n.day), n.pages) << n.what;
        DataGame::setNum("moneyLvl", DataGame::overallDay(n.salon, n.day), 0);
    }
}

// --- figures ------------------------------------------------------------------

TEST_F(SalonDay, StationsAnswerByTheLevelTheyAreShownAt) {
    struct Level {
        const char* kind;
        int salon, level;
        const char* label;
        // What a level gives: the service in seconds, the patience added and the money added. In
        // these samples level 1 has 3.5, 0 and 0, level 2 has 3, 0.1 and 5, and level 3 has 2,
        // 0.25 and 10, whatever the kind or salon.
        double waktuAnim, plusPatience, plusMoney;
    };
    for (Level l : {Level{"CutStation", 3, 2, "stage32", 3, 0.1, 5}, Level{"BathStation", 1, 1, "stage11", 3.5, 0, 0},
                    Level{"CreamStation", 3, 3, "stage33", 2, 0.25, 10}, Level{"NailStation", 3, 1, "stage31", 3.5, 0, 0},
                    Level{"BlowStation", 2, 3, "stage23", 2, 0.25, 10}}) {
        auto station = rt::Library::create<actors::Station>(l.kind);
        EXPECT_EQ(station->className(), l.kind);
        EXPECT_EQ(station->plusMoney, 0);
        EXPECT_EQ(station->plusPatience, 0);
        station->show(l.salon, l.level);
        EXPECT_EQ(station->currentLabel(), l.label);
        // show() sets the level and the drawing; this test reads the three values only after the
        // Update() that follows. Before show() money and patience are zero.
        station->Update();
        EXPECT_DOUBLE_EQ(station->waktuAnim, l.waktuAnim) << l.label;
        EXPECT_DOUBLE_EQ(station->plusPatience, l.plusPatience) << l.label;
        EXPECT_DOUBLE_EQ(station->plusMoney, l.plusMoney) << l.label;
        EXPECT_DOUBLE_EQ(station->waktuAnim * 20, l.waktuAnim * 20);
        // The drawing is never read back: another frame shown changes nothing.
        station->gotoAndStop(1);
        station->Update();
        EXPECT_DOUBLE_EQ(station->plusMoney, l.plusMoney) << l.label;
    }
}

TEST_F(SalonDay, UpgradedEmployeesSaveHalfTheServiceAndAddTips) {
    struct Grade {
        int salon;
        bool upgraded;
        const char* label;
        // saving is the share of the service time that an upgraded employee takes off, and tips is
        // what an upgraded cashier adds; both are zero without the upgrade.
        double saving, tips;
    };
    for (Grade g : {Grade{2, true, "placeIM2", 0.5, 10}, Grade{2, false, "place2", 0, 0},
                    Grade{3, true, "placeIM3", 0.5, 10}}) {
        auto clerk = rt::Library::create<actors::Clerk>("CLERK");
        auto cashier = rt::Library::create<actors::ClerkCashier>("CLERKCASHIER");
        // The same grade goes to both classes, which share their labels. The saving is read from
        // the clerk and the tips from the cashier.
        clerk->show(g.salon, g.upgraded);
        cashier->show(g.salon, g.upgraded);
        EXPECT_EQ(clerk->currentLabel(), g.label);
        EXPECT_EQ(cashier->currentLabel(), g.label);
        clerk->Update();
        cashier->Update();
        EXPECT_DOUBLE_EQ(clerk->waktuAnim, g.saving) << g.label;
        EXPECT_DOUBLE_EQ(cashier->tips, g.tips) << g.label;
        // A level-1 wash station: 70 frames, 35 with an upgraded employee.
        EXPECT_DOUBLE_EQ(3.5 * 20 * (1 - clerk->waktuAnim), g.saving > 0 ? 35 : 70);
        // The label drawn is never read back: the record's grade holds.
        clerk->gotoAndPlay(g.upgraded ? "place2" : "placeIM2");
        clerk->Update();
        EXPECT_DOUBLE_EQ(clerk->waktuAnim, g.saving) << g.label;
    }
}

// --- the notice, on a small drawing of its own --------------------------------

class SalonDayNotice : public SalonDay {
protected:
    void SetUp() override {
        SalonDay::SetUp();
        // A page of five frames that stops on the first, with the label for day 6 on frame 1 and
        // the one for day 9 on frame 3. That leaves frame 2 as the second page of day 6.
        const nlohmann::json page = {{"labels", {{"1level6", 1}, {"1level9", 3}}}, {"totalFrames", 5},
                                     {"actions", {{"1", "stop"}}},
                                     {"layers", {{{"name", "a"}, {"spans", {{{"id", "s"}, {"from", 1}, {"to", 5},
                                                                             {"shape", {{"w", 10}, {"h", 10}}}}}}}}}};
        // Builds a layer of one frame that holds one named, standing child; enough for the parts
        // that the day looks up by name.
        auto one = [](const char* id, const char* symbol, const char* name) {
            return nlohmann::json{{"name", id}, {"spans", {{{"id", id}, {"from", 1}, {"to", 1}, {"symbol", symbol},
                                                          {"name", name}, {"playing", false}}}}};
        };
        // The box holds the two pages. The notice carries the box through all its 20 frames, so
        // the pages can still be read while it closes, and GameStep31 is a drawing for the class
        // GameStep3 with nothing in it but the notice.
        const nlohmann::json doc = {{"symbols", {
            {"PAGE", page},
            {"BOX", {{"layers", {one("c", "PAGE", "oCust"), one("t", "PAGE", "oText")}}}},
            {"NOTICE", {{"totalFrames", 20}, {"actions", {{"1", "stop"}}},
                        {"layers", {{{"name", "b"}, {"spans", {{{"id", "b"}, {"from", 1}, {"to", 20},
                                                                 {"symbol", "BOX"}, {"name", "oBox"}}}}}}}}},
            {"GameStep31", {{"class", "GameStep3"}, {"layers", {one("n", "NOTICE", "oNewCust")}}}}}}};
        std::vector<std::string> problems;
        // The small library replaces the current one, so the day opened afterwards is built from
        // these drawings. It must come after the base set-up. problems.front() is evaluated only
        // when the assertion fails, so an empty list does no harm.
        rt::Library::setCurrent(rt::Library::fromDocuments(SALON_ASSET_DIR, {{"notice.json", doc}}, problems));
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    // Looks the page up again from the day at each call, through the notice and its box, so it can
    // be used only while the notice is still a child of the day.
    std::shared_ptr<rt::MovieClip> page(const char* name) {
        auto box = std::dynamic_pointer_cast<rt::MovieClip>(part("oNewCust")->getChildByName("oBox"));
        return std::dynamic_pointer_cast<rt::MovieClip>(box->getChildByName(name));
    }
};

TEST_F(SalonDayNotice, FirstPlayOfDaySixShowsTwoPagesThenCloses) {
    // Makes day 6 the open day. With no best stored for it, this is its first play and the notice
    // is due.
    DataGame::setNum("levelBuka", 6);
    GameStep3& screen = open(1, 6);
    ASSERT_TRUE(screen.openedWithNotice());
    EXPECT_EQ(page("oCust")->currentLabel(), "1level6");
    EXPECT_EQ(page("oText")->currentLabel(), "1level6");
    screen.continueBoxCustomer();
    EXPECT_EQ(page("oCust")->currentFrame(), 2);  // the second page
    EXPECT_EQ(page("oText")->currentFrame(), 2);
    screen.continueBoxCustomer();
    EXPECT_EQ(page("oCust")->currentFrame(), 2);  // no third page: the notice closes
    // Past the last page, continuing sends the notice to frame 11 but does not remove it; that is
    // left to removeBoxNewCustomer(), which clears both the child and the day's pointer.
    EXPECT_EQ(screen.oNewCust()->currentFrame(), 11);
    screen.removeBoxNewCustomer();
    EXPECT_FALSE(screen.getChildByName("oNewCust"));
    EXPECT_FALSE(screen.oNewCust());
}

TEST_F(SalonDayNotice, ReplayOfAWonDayOpensWithoutTheNotice) {
    DataGame::setNum("levelBuka", 7);
    DataGame::setNum("moneyLvl", 6, 150);
    GameStep3& screen = open(1, 6);
    EXPECT_FALSE(screen.openedWithNotice());
    EXPECT_FALSE(screen.getChildByName("oNewCust"));
}

TEST_F(SalonDay, PauseWindowHoldsTheDayUntilItsClosingHasPlayed) {
    auto& stage = stage_;
    auto& root = main_;
    GameStep3& screen = open(1, 1);
    // The day has to hang under the main object for the stage's ticks to reach it.
    root->addChild(screen_);
    screen.oStart()->gotoAndStop(60);  // the opening has played: the clock runs
    screen.onPause();
    ASSERT_TRUE(screen.PauseScreen());
    EXPECT_EQ(root->state, shell::Main::STATE_PAUSED);
    // The pause window is the very last child, above even the pause button.
    EXPECT_EQ(screen.getChildIndex(screen.PauseScreen().get()), screen.numChildren() - 1);
    const int left = screen.arrivals().clock();
    for (int i = 0; i < 10; ++i) stage->tick();
    EXPECT_EQ(screen.arrivals().clock(), left);
    // Jumps to the frame where the closing starts. The state goes back to the running game, and
    // the window goes away, only when that closing has played out, within the eight ticks given
    // here.
    std::dynamic_pointer_cast<rt::MovieClip>(screen.PauseScreen())->gotoAndPlay(shell::WindowPause::kCloseFrame);
    for (int i = 0; i < 8; ++i) stage->tick();
    EXPECT_EQ(root->state, shell::Main::STATE_GAME);
    EXPECT_FALSE(screen.PauseScreen());
    // The clock was held during the pause; one tick of the running day is enough to move it again.
    stage->tick();
    EXPECT_LT(screen.arrivals().clock(), left);
}

TEST_F(SalonDay, PauseOpensOnlyFromTheRunningDay) {
    auto root = std::make_shared<shell::Main>();
    GameStep3& screen = open(1, 1);
    // None of these states is the running game, so the request is refused, and a refusal must
    // leave the state as it was.
    for (int state : {shell::Main::STATE_FADEIN, shell::Main::STATE_FADEOUT, shell::Main::STATE_PAUSED}) {
        root->state = state;
        screen.onPause();
        EXPECT_FALSE(screen.PauseScreen()) << "state " << state;
        EXPECT_EQ(root->state, state);
    }
    root->state = shell::Main::STATE_GAME;
    screen.onPause();
    EXPECT_TRUE(screen.PauseScreen());
}

}  // namespace

namespace {

// The customer coming in stands at the door point for the rules, just above
// waiting chair 0; her drawing stands whole inside the door's frame (88 x 122
// from its top-left, 44 and 118 left of and above her drawn feet), beneath
// the sign on the door, and walks to her chair at full size.
class DoorwayDay : public SalonDay, public ::testing::WithParamInterface<int> {};

TEST_P(DoorwayDay, TheCustomerComingInIsDrawnWholeInsideTheDoorsFrame) {
    const int salon = GetParam();
    GameStep3& day = open(salon, 5);
    // Puts a customer at the door at once, without waiting for the arrivals' schedule.
    day.tambahCustomer();
    ASSERT_FALSE(day.arrCustomer().empty());
    auto& c = *day.arrCustomer().back();
    const rt::Point door = DataGame::pointAt("posTambahCust", salon);
    EXPECT_EQ(c.x(), door.x);
    EXPECT_EQ(c.y(), door.y);
    // Directly above chair 0 in the drawing order and below the sign, so the chairs that come
    // later are drawn over her.
    EXPECT_EQ(day.getChildIndex(&c), day.getChildIndex(part("oKursi0").get()) + 1);
    EXPECT_LT(day.getChildIndex(&c), day.getChildIndex(part("oClose").get())) << "the sign hangs in front";
    auto doorway = part("oBG")->getChildByName("oDoorway");
    ASSERT_TRUE(doorway);
    const rt::Point feet = doorway->localToGlobal({0, 0});
    const double left = feet.x - 44, top = feet.y - 118, right = left + 88, bottom = top + 122;
    // Her figure: hair, head and clothes (the hearts over it are a cue).
    rt::Rectangle b{0, 0, 0, 0};
    for (const char* part : {"oHairB", "oBaju", "oHead", "oHairA"}) {
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&c);
        auto p = box ? box->getChildByName(part) : nullptr;
        ASSERT_TRUE(p) << part;
        const rt::Rectangle r = p->getBounds(&c);
        // The first part starts the union. Joining it to the empty rectangle instead would pull
        // the origin into her outline and make it too large.
        if (b.width == 0) b = r;
        const double x0 = std::min(b.x, r.x), y0 = std::min(b.y, r.y);
        // The smallest rectangle around both: the lesser left and top edges, then the greater
        // right and bottom edges less those. Widths 0 to 10 and 5 to 20 join to 0 to 20.
        b = {x0, y0, std::max(b.x + b.width, r.x + r.width) - x0, std::max(b.y + b.height, r.y + r.height) - y0};
    }
    // The bounds above are in her own coordinates. Drawn, a point lies at her position plus the
    // display offset plus its own distance times the scale, so the checks below use at and s for
    // the screen.
    const double s = c.displayScale();
    const rt::Point at{c.x() + c.displayOffset().x, c.y() + c.displayOffset().y};
    EXPECT_GE(at.y + b.y * s, std::max(0.0, top)) << "her head under the arch, on the screen";
    EXPECT_LE(at.y + (b.y + b.height) * s, bottom);
    // Her figure (not the cape of hearts above) within the frame's sides.
    EXPECT_GE(at.x - 20 * s, left);
    EXPECT_LE(at.x + 20 * s, right);
    // Seated, she is drawn where she is, at full size.
    for (int i = 0; i < 40 && c.displayScale() != 1; ++i) ticks(1);
    EXPECT_EQ(c.displayScale(), 1);
    EXPECT_EQ(c.displayOffset().x, 0);
    EXPECT_EQ(c.displayOffset().y, 0);
    EXPECT_NE(c.y(), door.y);
}

// The HUD's panel (420 x 48 from (6, 4)) at its larger size, 125 %, ends left
// of the door (or above it), so the customer coming in is never under it.
TEST_P(DoorwayDay, TheLargerHudStaysClearOfTheDoor) {
    open(GetParam(), 5);
    auto doorway = part("oBG")->getChildByName("oDoorway");
    ASSERT_TRUE(doorway);
    const rt::Point feet = doorway->localToGlobal({0, 0});
    const double doorLeft = feet.x - 44, doorRight = doorLeft + 88;
    // 6 + 420 x 1.25 = 531 is the right edge of the panel at its larger size.
    const double hudRight = 6 + 420 * 1.25;
    EXPECT_TRUE(doorLeft > hudRight || doorRight < 6) << doorLeft << " against " << hudRight;
}

INSTANTIATE_TEST_SUITE_P(Salons, DoorwayDay, ::testing::Values(1, 2, 3));

}  // namespace

namespace {

// A balloon near the top of the floor is drawn below the HUD's band (at
// either HUD size), with the hearts that go with it; in the clear it is
// drawn where it stands. Positions never change.
TEST_F(SalonDay, BalloonsAreDrawnBelowTheHudNeverOverIt) {
    GameStep3& day = open(2, 5);
    day.tambahCustomer();
    auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(day.arrCustomer().back());
    ASSERT_TRUE(c);
    auto balloon = c->getChildByName("oBalon");
    auto hearts = c->getChildByName("oHati");
    ASSERT_TRUE(balloon && hearts);
    auto clerk = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("oClerk1"));
    ASSERT_TRUE(clerk);
    auto zz = clerk->getChildByName("oBalon");
    ASSERT_TRUE(zz);
    // An employee not hired is hidden, so she is shown here to have a second balloon to test,
    // beside the customer's.
    clerk->setVisible(true);
    for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scale);
        // The scale is shared by the whole program. It is set back to 1 at the end so that later
        // tests find the usual size.
        day::HudScale::set(scale);
        const rt::Rectangle band = day::HudScale::bandNow();
        c->setPosition(280, 150);  // her balloon's top in the band
        balloon->setVisible(true);
        clerk->setPosition(90, 140);
        zz->setVisible(true);
        day.keepBalloonsOffHud();
        for (const auto& b : {balloon, zz}) {
            // The bounds leave out the display offset, so it is added to get the height at which
            // the balloon is really drawn.
            const double top = b->getBounds(&day).top() + b->displayOffset().y;
            EXPECT_GE(top, band.bottom()) << b->parent()->name;
        }
        EXPECT_EQ(hearts->displayOffset().y, balloon->displayOffset().y) << "the hearts go with it";
        EXPECT_EQ(c->x(), 280);
        EXPECT_EQ(balloon->y(), -134) << "only the drawing moves";
        c->setPosition(600, 400);
        day.keepBalloonsOffHud();
        // The offset must go back to 0 once she stands clear, or the balloon would stay shifted
        // from its earlier place.
        EXPECT_EQ(balloon->displayOffset().y, 0) << "clear of the band";
    }
    day::HudScale::set(1);
}

}  // namespace

namespace {

// The pause window's sound and options buttons stand level, the pair
// centred on the panel.
TEST_F(SalonDay, ThePausesSoundAndOptionsButtonsAreLevelAndCentred) {
    GameStep3& day = open(1, 2);
    // Lets the opening of the salon play first, so the pause is asked for from the running day.
    ticks(60);
    day.onPause();
    ASSERT_TRUE(day.PauseScreen());
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(day.PauseScreen())->getChildByName("oPanel"));
    ASSERT_TRUE(panel);
    auto sound = panel->getChildByName("oSound");
    auto gear = panel->getChildByName("bOptions");
    ASSERT_TRUE(sound && gear);
    // Both are measured in the panel's own coordinates, where 0 is the panel's centre.
    const rt::Rectangle a = sound->getBounds(panel.get()), b = gear->getBounds(panel.get());
    EXPECT_NEAR(a.y + a.height / 2, b.y + b.height / 2, 1) << "level";
    // The pair reaches from the left edge of the sound button to the right edge of the options
    // button, so half their sum is its middle: edges at -70 and 70 give 0.
    EXPECT_NEAR((a.x + b.x + b.width) / 2, 0, 1) << "centred on the panel";
    EXPECT_GE(b.x, a.x + a.width) << "apart";
}

}  // namespace

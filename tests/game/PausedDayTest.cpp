// A paused salon day is one still picture: the owner's and the employees'
// idle loops stand while anything pauses the day (the pause window, the Back
// key's confirmation, the background, the employee tip), so the window draws
// the day once; they go on from where they stood when the day goes on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ServingFixture.h"
#include "data/DataGame.h"
#include "runtime/FrameRecord.h"
#include "shell/Main.h"
#include "shell/WindowPause.h"
#include "ui/MobileMain.h"

namespace {

using data::DataGame;
using shell::Main;
using ui::MobileMain;

class PausedDay : public customertest::Serving {
public:
    void tickOnce() { ticks(1); }

protected:
    void SetUp() override {
        Serving::SetUp();
        MobileMain::forgetBackground();
        // A glide (a figure drawn easing into its new place) runs on the
        // clock, not the ticks; these tests watch what the ticks move.
        rt::DisplayObject::setGlidesEnabled(false);
    }
    void TearDown() override {
        rt::DisplayObject::setGlidesEnabled(true);
        MobileMain::forgetBackground();
        Serving::TearDown();
    }
    // Salon 3 with every employee, the day under way.
    void openBusyDay() {
        for (int e = 1; e <= 4; ++e) DataGame::setFlag("clerk", e, true);
        open(3, 12);
        main_->state = Main::STATE_GAME;
        day_->layout().oStart->gotoAndStop(60);  // the opening has played
        ticks(2);
    }
    std::vector<rt::MovieClip*> figures() {
        std::vector<rt::MovieClip*> all{&part("oChar")};
        for (int e = 1; e <= 4; ++e) all.push_back(&part("oClerk" + num(e)));
        return all;
    }
    std::vector<int> frames() {
        std::vector<int> f;
        for (rt::MovieClip* figure : figures()) f.push_back(figure->currentFrame());
        return f;
    }
    // Every figure is on another frame than it was (one on, or looped).
    static bool allMoved(const std::vector<int>& before, const std::vector<int>& after) {
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] == after[i]) return false;
        return true;
    }
    rt::FrameRecord record() {
        rt::FrameRecord r;
        stage_->renderInto(r, 800, 480, 0);
        return r;
    }
    // Over the ticks the picture and the figures stand as they are now;
    // only what lies inside `moving` (stage pixels) may be drawn again.
    void standsStill(int ticksToWatch, rt::Rectangle moving = {}) {
        const rt::FrameRecord shown = record();
        const std::vector<int> stood = frames();
        for (int t = 0; t < ticksToWatch; ++t) {
            ticks(1);
            auto changed = rt::FrameRecord::changedAreas(shown, record());
            ASSERT_TRUE(changed) << "tick " << t << ": the whole picture changed";
            for (const rt::Rectangle& area : *changed)
                ASSERT_TRUE(area.x >= moving.x && area.y >= moving.y && area.right() <= moving.right() &&
                            area.bottom() <= moving.bottom())
                    << "tick " << t << ": redrawn " << area.x << "," << area.y << " " << area.width << "x" << area.height;
            ASSERT_EQ(frames(), stood) << "tick " << t;
        }
    }
};

struct PauseWay {
    const char* name;
    std::function<void(PausedDay&, day::GameStep3&)> pause, resume;
};

void PrintTo(const PauseWay& way, std::ostream* os) { *os << way.name; }

class PausedDayWays : public PausedDay, public ::testing::WithParamInterface<PauseWay> {};

TEST_P(PausedDayWays, DrawsTheDayOnceAndTheFiguresGoOnWhereTheyStood) {
    openBusyDay();
    const std::vector<int> before = frames();
    ticks(1);
    ASSERT_TRUE(allMoved(before, frames())) << "the figures breathe while the day runs";

    GetParam().pause(*this, *day_);
    ASSERT_EQ(main_->state, Main::STATE_PAUSED);
    ticks(20);  // the windows over the day have opened
    standsStill(40);

    const std::vector<int> stood = frames();
    GetParam().resume(*this, *day_);
    ASSERT_EQ(main_->state, Main::STATE_GAME);
    ticks(1);
    EXPECT_TRUE(allMoved(stood, frames()));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PausedDayWays,
    ::testing::Values(
        PauseWay{"PauseWindow", [](PausedDay&, day::GameStep3& d) { d.onPause(); },
                 [](PausedDay& t, day::GameStep3& d) {
                     auto window = std::dynamic_pointer_cast<rt::MovieClip>(d.layout().PauseScreen);
                     ASSERT_TRUE(window);
                     window->gotoAndPlay(shell::WindowPause::kCloseFrame);
                     for (int i = 0; i < 20 && d.layout().PauseScreen; ++i) t.tickOnce();
                 }},
        PauseWay{"BackKey", [](PausedDay&, day::GameStep3&) { MobileMain::onBack(); },
                 [](PausedDay&, day::GameStep3&) { MobileMain::onBack(); }},
        PauseWay{"Background", [](PausedDay&, day::GameStep3&) { MobileMain::onDeactivate(); },
                 [](PausedDay&, day::GameStep3&) { MobileMain::onActivate(); }}),
    [](const ::testing::TestParamInfo<PauseWay>& info) { return std::string(info.param.name); });

TEST_F(PausedDay, TheEmployeeTipStandsTheFiguresUntilTheTiredOneIsTapped) {
    DataGame::setFlag("clerk", 1, true);
    DataGame::setText("upClerk", 1, "place");
    DataGame::setFlag("bolClerkBaru", true);
    open(1, 1);
    main_->state = Main::STATE_GAME;
    equip(1);
    const int limit = DataGame::tableAt("durasiClerk", 1);
    while (day_->employees().at(1).served < limit - 1) day_->employees().countServed(1, limit);
    auto& c = seated("Bath");
    drag(c, onStation(1));
    for (int i = 0; i < 400 && !day_->layout().windowTutor; ++i) ticks(1);
    ASSERT_TRUE(day_->layout().windowTutor);
    ASSERT_EQ(main_->state, Main::STATE_PAUSED);
    ticks(20);  // the tip has popped in
    const int owner = part("oChar").currentFrame();
    // The tip's own arrow goes on bobbing over the tired employee, to be
    // seen: it is the pause's message, not the day's play.
    auto arrow = day_->layout().windowTutor ? dynamic_cast<rt::DisplayObjectContainer&>(*day_->layout().windowTutor).getChildByName("oArrow")
                                   : nullptr;
    ASSERT_TRUE(arrow);
    rt::Rectangle bob = arrow->getBounds(stage_.get());
    bob = {bob.x - 24, bob.y - 24, bob.width + 48, bob.height + 48};
    standsStill(40, bob);
    day_->onClickClerk(1);
    ASSERT_EQ(main_->state, Main::STATE_GAME);
    ticks(1);
    EXPECT_NE(part("oChar").currentFrame(), owner);
}

}  // namespace

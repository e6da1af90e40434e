// The day map: which days open from the record, the pages and their scroll,
// the notices of a completed salon, the replay pop-up and the stage share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "actors/OverlayClasses.h"
#include "data/DataGame.h"
#include "day/DayWindows.h"
#include "ui/ClickRouting.h"
#include "ui/SoundGame.h"
#include "map/MapWindows.h"
#include "map/Task.h"
#include "platform/ScriptedFacebookClient.h"
#include "platform/Services.h"
#include "runtime/Library.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "shell/ShellWindows.h"
#include "ui/UiClasses.h"
#include "shell/WindowRegistry.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;

class DayMap : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "daymap-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        platform::Services::install(platform::Services::scripted(dir_.string(), 3));
        DataGame::reset();
        DataGame::LOAD();
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        shell::registerShellClasses();
        ui::registerUiClasses();
        actors::registerOverlayClasses();
        day::registerDayClasses();
        daymap::registerMapClasses();
        ui::SoundGame::reset();
        stage_ = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage_, true);
        platform::Services::installOn(*stage_);
        main_ = std::make_shared<shell::Main>();
        stage_->addChild(main_);
        main_->start("");
        main_->state = shell::Main::STATE_GAME;
    }
    void TearDown() override {
        if (map_ && map_->parent()) map_->parent()->removeChild(map_.get());
        map_.reset();
        ui::SoundGame::reset();
        rt::SoundMixer::uninstall();
        DataGame::reset();
        platform::Services::uninstall();
        fs::remove_all(dir_);
    }
    // The open day and every day before it cleared at the goal.
    static void opened(int salon, int day) {
        DataGame::setNum("stageBuka", salon);
        DataGame::setNum("levelBuka", day);
        for (int n = 1; n < daymap::Task::overall(salon, day); ++n) {
            DataGame::setNum("expert", n, 15);
            DataGame::setNum("moneyLvl", n, 100);
        }
    }
    daymap::Task& show() {
        if (map_ && map_->parent()) map_->parent()->removeChild(map_.get());
        map_ = std::dynamic_pointer_cast<daymap::Task>(shell::WindowRegistry::instance().create("Task"));
        EXPECT_TRUE(map_);
        main_->addChild(map_);
        return *map_;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage_->tick();
    }
    rt::MovieClip& day(int s, int d) { return *map_->dayButton(s, d); }
    rt::MovieClip& inNotice(const std::string& name) {
        return dynamic_cast<rt::MovieClip&>(*map_->oNotif->getChildByName(name));
    }
    std::string text(rt::DisplayObjectContainer& in, const std::string& name) {
        return dynamic_cast<rt::TextField&>(*in.getChildByName(name)).text();
    }
    // Where a way into a day leads while the shops and the tutorial may not exist yet.
    static std::string into(const std::string& window) {
        return shell::WindowRegistry::instance().has(window) ? window : "GameStep3";
    }
    platform::ScriptedFacebookClient& facebook() {
        return dynamic_cast<platform::ScriptedFacebookClient&>(*platform::Services::get().facebook);
    }

    fs::path dir_;
    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<shell::Main> main_;
    std::shared_ptr<daymap::Task> map_;
};

TEST_F(DayMap, AFreshRecordOpensOnlyTheFirstDay) {
    auto& m = show();
    EXPECT_TRUE(day(1, 1).mouseEnabled());
    EXPECT_EQ(day(1, 1).currentLabel(), "animpasif") << "the day to play is marked";
    for (auto [s, d] : {std::pair{1, 2}, {1, 15}, {2, 1}, {3, 15}}) {
        EXPECT_FALSE(day(s, d).mouseEnabled());
        EXPECT_EQ(day(s, d).currentLabel(), "pasif");
    }
    EXPECT_FALSE(m.oAtas->visible());
    EXPECT_FALSE(m.oBawah->visible());
    EXPECT_EQ(text(*m.oMap, "tDay"), "1");
    EXPECT_EQ(m.tMoney->text(), "0");
    EXPECT_EQ(m.oChar->x(), day(1, 1).x() + 28);
    EXPECT_EQ(m.oChar->y(), day(1, 1).y() - 25);
    m.onClickStart();
    EXPECT_EQ(main_->windowKe, into("Tutorial"));
    EXPECT_EQ(DataGame::stageNow, 1);
    EXPECT_EQ(DataGame::levelNow, 1);
}

TEST_F(DayMap, ClearedDaysRestOnTheirFramesAndTheTotalCountsEachBestOnce) {
    opened(2, 5);
    DataGame::setNum("expert", 3, 31);
    DataGame::setNum("expert", 17, 31);
    DataGame::setNum("moneyLvl", 17, 640);
    auto& m = show();
    EXPECT_EQ(day(1, 3).currentFrame(), 31);
    EXPECT_EQ(day(1, 7).currentFrame(), 15);
    EXPECT_EQ(day(2, 2).currentFrame(), 31);
    EXPECT_TRUE(day(2, 5).mouseEnabled());
    EXPECT_FALSE(day(2, 6).mouseEnabled());
    EXPECT_EQ(m.tMoney->text(), std::to_string(18 * 100 + 640));
    EXPECT_EQ(text(*m.oMap, "tDay"), "20");
    EXPECT_EQ(m.oMap->currentFrame(), 2);
    // The day before the open one replays its clearing animation.
    EXPECT_EQ(day(2, 4).currentFrame(), 2);
    // A cleared day asks first; its best takings show.
    m.onClickDay("oLvl22");
    ASSERT_TRUE(m.winReplay);
    for (const auto& button : {m.bStart, m.oAtas, m.oBawah, m.bTutGame})
        EXPECT_GT(m.getChildIndex(m.winReplay.get()), m.getChildIndex(button.get())) << button->name;
    EXPECT_LT(m.getChildIndex(m.winReplay.get()), m.getChildIndex(m.oNotif.get()));
    auto& box = dynamic_cast<rt::DisplayObjectContainer&>(
        *dynamic_cast<rt::DisplayObjectContainer&>(*m.winReplay).getChildByName("oBox"));
    EXPECT_EQ(text(box, "tUang"), "640");
    m.closeReplay();
    EXPECT_FALSE(m.winReplay);
    EXPECT_EQ(DataGame::stageNow, 2);
    EXPECT_EQ(DataGame::levelNow, 2);
    // The open day goes to its salon's shop.
    m.onClickDay("oLvl25");
    EXPECT_EQ(main_->windowKe, into("Shop2"));
}

TEST_F(DayMap, ANewSalonsNoticeShowsOnceAndScrollsOnToItsPage) {
    opened(2, 1);
    DataGame::setFlag("notifKeluar", true);
    auto& m = show();
    const double page1 = m.oBG->y();
    EXPECT_TRUE(m.oNotif->visible());
    EXPECT_EQ(m.oNotif->currentLabel(), "stage 1");
    EXPECT_FALSE(DataGame::recordJson(true)["notifKeluar"]) << "stored before the player can react";
    for (int i = 0; i < 80 && m.oNotif->currentFrame() != 60; ++i) ticks(1);
    ASSERT_EQ(m.oNotif->currentFrame(), 60);
    ASSERT_TRUE(ui::ClickRouting::route("bNextStage", inNotice("bNextStage")));
    EXPECT_FALSE(m.oNotif->visible());
    const double buttonY = day(1, 15).y();
    int steps = 0;
    while (m.bolAnimPage && steps < 20) {
        ticks(1);
        ++steps;
    }
    EXPECT_EQ(steps, 11) << "ten steps of 40, ended on the eleventh";
    EXPECT_EQ(m.oBG->y(), page1 + 400);
    EXPECT_EQ(day(1, 15).y(), buttonY + 400);
    EXPECT_EQ(m.statPage, 2);
    // Later showings start on page 2, with no notice.
    auto& again = show();
    EXPECT_EQ(again.oBG->y(), page1 + 400);
    EXPECT_FALSE(again.oNotif->visible());
}

TEST_F(DayMap, TheArrowsScrollOnlyBetweenOpenPagesAndNeverDuringAScroll) {
    opened(2, 3);
    auto& m = show();
    const double page2 = m.oBG->y();
    EXPECT_TRUE(m.oBawah->visible());
    EXPECT_TRUE(m.oAtas->visible()) << "shown on page 2 even with two salons open";
    m.onClickAtas();
    EXPECT_FALSE(m.bolAnimPage) << "page 3 is not open";
    m.onClickBawah();
    ASSERT_TRUE(m.bolAnimPage);
    m.onClickBawah();  // during the scroll
    ticks(12);
    EXPECT_EQ(m.oBG->y(), page2 - 400);
    EXPECT_EQ(m.statPage, 1);
    EXPECT_FALSE(m.oBawah->visible());
}

TEST_F(DayMap, TheLastDayWonShowsTheFinalNoticeOnceAndReplaysFromThen) {
    opened(3, 15);
    DataGame::setNum("expert", 45, 31);
    DataGame::setNum("moneyLvl", 45, 2000);
    DataGame::setFlag("finishStage", true);
    auto& m = show();
    EXPECT_EQ(m.oNotif->currentLabel(), "stage 3");
    EXPECT_EQ(DataGame::recordJson(true)["showPlay"], 1);
    EXPECT_EQ(day(3, 15).currentFrame(), 18) << "the expert clearing plays";
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d) EXPECT_NE(day(s, d).currentLabel(), "animpasif");
    auto& again = show();
    EXPECT_FALSE(again.oNotif->visible());
    EXPECT_EQ(day(3, 15).currentFrame(), 31);
    again.onClickDay("oLvl315");
    ASSERT_TRUE(again.winReplay) << "the won last day asks first";
    again.closeReplay();
    again.onClickStart();
    EXPECT_EQ(main_->windowKe, into("Shop3")) << "start goes straight in";
}

TEST_F(DayMap, AStageShareGrantsTenGemsOnceAndAFailureNothing) {
    opened(2, 1);
    DataGame::setFlag("notifKeluar", true);
    auto& m = show();
    facebook().setLoggedIn(true);
    facebook().setResult(platform::FacebookClient::Result::Failed);
    ASSERT_TRUE(ui::ClickRouting::route("bShareTen", inNotice("bShareTen")));
    ticks(2);
    EXPECT_TRUE(m.windowConnect);
    EXPECT_EQ(DataGame::num("totalGem"), 0);
    EXPECT_TRUE(inNotice("bShareTen").visible()) << "another try stays possible";
    facebook().setResult(platform::FacebookClient::Result::Finished);
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));  // before the first came back
    ticks(2);
    EXPECT_EQ(DataGame::recordJson(true)["totalGem"], 10);
    EXPECT_FALSE(inNotice("bShareTen").visible());
    ASSERT_TRUE(m.winRewardGemMuncul);
    EXPECT_EQ(text(dynamic_cast<rt::DisplayObjectContainer&>(*m.winRewardGemMuncul), "oText"), "10");
}

}  // namespace

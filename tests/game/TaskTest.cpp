// The day map: which days open from the record, the pages and their scroll,
// the notices of a completed salon, the replay pop-up and the stage share.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "ui/ClickRouting.h"
#include "ui/SoundGame.h"
#include "map/Task.h"
#include "platform/ScriptedFacebookClient.h"
#include "platform/Services.h"
#include "runtime/TextField.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "ui/FacebookMain.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;

// Fixture for the day map. A test writes the progress it needs into DataGame first and then calls
// show(), which makes a new map from that record; calling show() again stands for coming back to
// the map later.
class DayMap : public gametest::GameFixture {
protected:
    DayMap() : GameFixture(seeded(3)) {}
    void TearDown() override {
        // A test may end without a map or with one already taken off, hence both checks. The map
        // leaves the stage before the base fixture takes down the game around it.
        if (map_ && map_->parent()) map_->parent()->removeChild(map_.get());
        map_.reset();
        GameFixture::TearDown();
    }
    // The open day and every day before it cleared at the goal.
    static void opened(int salon, int day) {
        // Writes the open salon and day, then marks the earlier days as cleared under their
        // overall number, with 15 days to a salon. opened(2, 5) makes day 20 the open one and
        // gives days 1 to 19 a mark of 15 and takings of 100.
        DataGame::setNum("stageBuka", salon);
        DataGame::setNum("levelBuka", day);
        // The open day itself is left out, so it stays uncleared unless the test marks it.
        for (int n = 1; n < daymap::Task::overall(salon, day); ++n) {
            DataGame::setNum("expert", n, 15);
            DataGame::setNum("moneyLvl", n, 100);
        }
    }
    daymap::Task& show() {
        // The previous map is taken off first, so just one is on the stage. A reference returned
        // by an earlier call must not be used after this, because the fixture gives up its hold on
        // that map.
        if (map_ && map_->parent()) map_->parent()->removeChild(map_.get());
        map_ = std::dynamic_pointer_cast<daymap::Task>(shell::WindowRegistry::instance().create("Task"));
        EXPECT_TRUE(map_);
        main_->addChild(map_);
        return *map_;
    }
    // Needs a map, so show() has to come first.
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
    // The reference cast throws if the service in place is not the scripted client, so a wrong
    // setup fails at once.
    platform::ScriptedFacebookClient& facebook() {
        return dynamic_cast<platform::ScriptedFacebookClient&>(*platform::Services::get().facebook);
    }

    // Shared with the stage while the map is shown; this hold keeps references from the latest
    // show() valid for the rest of the test.
    std::shared_ptr<daymap::Task> map_;
};

TEST_F(DayMap, AFreshRecordOpensOnlyTheFirstDay) {
    auto& m = show();
    EXPECT_TRUE(day(1, 1).mouseEnabled());
    EXPECT_EQ(day(1, 1).currentLabel(), "animpasif") << "the day to play is marked";
    // Samples the next day, the end of the first salon, the start of the second and the very last
    // day.
    for (auto [s, d] : {std::pair{1, 2}, {1, 15}, {2, 1}, {3, 15}}) {
        EXPECT_FALSE(day(s, d).mouseEnabled());
        EXPECT_EQ(day(s, d).currentLabel(), "pasif");
    }
    EXPECT_FALSE(m.oAtas->visible());
    EXPECT_FALSE(m.oBawah->visible());
    EXPECT_EQ(text(*m.oMap, "tDay"), "1");
    EXPECT_EQ(m.tMoney->text(), "0");
    // The figure stands by the button of the day to play, 28 to its right and 25 above it.
    EXPECT_EQ(m.oChar->x(), day(1, 1).x() + 28);
    EXPECT_EQ(m.oChar->y(), day(1, 1).y() - 25);
    // Starting from the map opens the marked day and records it as the current salon and day.
    m.onClickStart();
    EXPECT_EQ(main_->windowKe, into("Tutorial"));
    EXPECT_EQ(DataGame::stageNow, 1);
    EXPECT_EQ(DataGame::levelNow, 1);
}

TEST_F(DayMap, ClearedDaysRestOnTheirFramesAndTheTotalCountsEachBestOnce) {
    opened(2, 5);
    // These follow opened(), which would otherwise write 15 and 100 over them. Day 17 overall is
    // day 2 of the second salon.
    DataGame::setNum("expert", 3, 31);
    DataGame::setNum("expert", 17, 31);
    DataGame::setNum("moneyLvl", 17, 640);
    auto& m = show();
    // A cleared day's button rests on the frame that equals its stored mark, 31 or 15 here.
    EXPECT_EQ(day(1, 3).currentFrame(), 31);
    EXPECT_EQ(day(1, 7).currentFrame(), 15);
    EXPECT_EQ(day(2, 2).currentFrame(), 31);
    EXPECT_TRUE(day(2, 5).mouseEnabled());
    EXPECT_FALSE(day(2, 6).mouseEnabled());
    // Of the 19 cleared days 18 hold 100 and one holds 640, which makes 2440.
    EXPECT_EQ(m.tMoney->text(), std::to_string(18 * 100 + 640));
    EXPECT_EQ(text(*m.oMap, "tDay"), "20");
    EXPECT_EQ(m.oMap->currentFrame(), 2);
    // The day before the open one replays its clearing animation.
    EXPECT_EQ(day(2, 4).currentFrame(), 2);
    // A cleared day asks first; its best takings show.
    m.onClickDay("oLvl22");
    ASSERT_TRUE(m.winReplay);
    // The pop-up has to cover the map's own buttons and still lie beneath the notice.
    for (const auto& button : {m.bStart, m.oAtas, m.oBawah, m.bTutGame})
        EXPECT_GT(m.getChildIndex(m.winReplay.get()), m.getChildIndex(button.get())) << button->name;
    EXPECT_LT(m.getChildIndex(m.winReplay.get()), m.getChildIndex(m.oNotif.get()));
    auto& box = dynamic_cast<rt::DisplayObjectContainer&>(
        *dynamic_cast<rt::DisplayObjectContainer&>(*m.winReplay).getChildByName("oBox"));
    EXPECT_EQ(text(box, "tUang"), "640");
    m.closeReplay();
    EXPECT_FALSE(m.winReplay);
    // Closing the pop-up leaves the chosen day as the current one; it does not go back to the open
    // day 5.
    EXPECT_EQ(DataGame::stageNow, 2);
    EXPECT_EQ(DataGame::levelNow, 2);
    // The open day goes to its salon's shop.
    m.onClickDay("oLvl25");
    EXPECT_EQ(main_->windowKe, into("Shop2"));
}

TEST_F(DayMap, ANewSalonsNoticeShowsOnceAndScrollsOnToItsPage) {
    opened(2, 1);
    // This flag makes the next map show the notice of the salon just completed. It is cleared in
    // the stored record as the map is made.
    DataGame::setFlag("notifKeluar", true);
    auto& m = show();
    const double page1 = m.oBG->y();
    EXPECT_TRUE(m.oNotif->visible());
    EXPECT_EQ(m.oNotif->currentLabel(), "stage 1");
    EXPECT_FALSE(app::recordJson(true)["notifKeluar"]) << "stored before the player can react";
    // The limit of 80 ticks turns a notice that never comes to rest into a failure at the next
    // line, not an endless loop.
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
    // Going up a page moves the background down by 400, and the day buttons move with it by the
    // same amount.
    EXPECT_EQ(m.oBG->y(), page1 + 400);
    EXPECT_EQ(day(1, 15).y(), buttonY + 400);
    EXPECT_EQ(m.statPage, 2);
    // Later showings start on page 2, with no notice.
    auto& again = show();
    // The new map is placed on page 2 from the start, with no scroll to wait for.
    EXPECT_EQ(again.oBG->y(), page1 + 400);
    EXPECT_FALSE(again.oNotif->visible());
}

TEST_F(DayMap, TheArrowsScrollOnlyBetweenOpenPagesAndNeverDuringAScroll) {
    opened(2, 3);
    auto& m = show();
    const double page2 = m.oBG->y();
    EXPECT_TRUE(m.oBawah->visible());
    EXPECT_TRUE(m.oAtas->visible()) << "shown on page 2 even with two salons open";
    // The arrow is visible, yet the press is refused because the third salon is not open.
    // Visibility alone does not tell whether a page can be reached.
    m.onClickAtas();
    EXPECT_FALSE(m.bolAnimPage) << "page 3 is not open";
    m.onClickBawah();
    ASSERT_TRUE(m.bolAnimPage);
    m.onClickBawah();  // during the scroll
    // A scroll takes eleven ticks, so twelve see it finished. Had the second press counted, the
    // view would not rest exactly one page down.
    ticks(12);
    EXPECT_EQ(m.oBG->y(), page2 - 400);
    EXPECT_EQ(m.statPage, 1);
    EXPECT_FALSE(m.oBawah->visible());
}

// The header names the salon of the page on screen, while its day stays the
// open day's overall number.
TEST_F(DayMap, TheHeaderFollowsThePageShown) {
    // Day 5 of the third salon is day 35 overall, the number that must stay in the header on each
    // page.
    opened(3, 5);
    auto& m = show();
    EXPECT_EQ(m.oMap->currentFrame(), 3);
    struct Step {
        void (daymap::Task::*click)();
        int frame;
    };
    // Two presses down lead from page 3 to page 1 and the third changes nothing; the same holds at
    // the top on the way up. The refused presses show that the header does not run ahead of the
    // page.
    for (const Step& step : {Step{&daymap::Task::onClickBawah, 2}, Step{&daymap::Task::onClickBawah, 1}, Step{&daymap::Task::onClickBawah, 1},
                             Step{&daymap::Task::onClickAtas, 2}, Step{&daymap::Task::onClickAtas, 3}, Step{&daymap::Task::onClickAtas, 3}}) {
        (m.*step.click)();
        ticks(12);
        EXPECT_EQ(m.oMap->currentFrame(), step.frame);
        EXPECT_EQ(text(*m.oMap, "tDay"), "35");
    }
    // Under a new salon's notice the completed salon's page is shown, and
    // its button scrolls the header on with the page.
    opened(2, 1);
    DataGame::setFlag("notifKeluar", true);
    auto& notice = show();
    EXPECT_EQ(notice.oMap->currentFrame(), 1);
    for (int i = 0; i < 80 && notice.oNotif->currentFrame() != 60; ++i) ticks(1);
    ASSERT_TRUE(ui::ClickRouting::route("bNextStage", inNotice("bNextStage")));
    // No tick has passed since the press: the header changes as the scroll starts, not when it
    // ends.
    EXPECT_EQ(notice.oMap->currentFrame(), 2);
}

// After either button of a new salon's notice, pressed on the resting notice
// or before it rests, the page count names the page shown, and the arrows
// move only between real pages: from page 1 up to the highest open one.
struct NoticeWay {
    int salon;           // the salon just opened
    const char* button;  // "bNextStage" or "bPlayAgTask"
    bool resting;        // pressed once the notice rests
    int page;            // the page shown afterwards
};

// Runs the map fixture once for each button, salon and moment of pressing listed at the suite
// below.
class NoticePages : public DayMap, public ::testing::WithParamInterface<NoticeWay> {
protected:
    // Lets a running scroll finish and returns at once if there is none. The limit of 40 ticks
    // leaves ample room over the eleven a scroll needs.
    void scrolled() {
        for (int i = 0; i < 40 && map_->bolAnimPage; ++i) ticks(1);
        ASSERT_FALSE(map_->bolAnimPage);
    }
    // The page the view shows, from the background's place.
    int shown(double page1) { return 1 + int((map_->oBG->y() - page1) / 400); }
    // Checks that the background, the page count and both arrows agree. The down arrow is hidden
    // on page 1 and the up arrow on page 3, whatever the highest open page is.
    void expectPage(double page1, int page) {
        EXPECT_EQ(map_->oBG->y(), page1 + 400 * (page - 1));
        EXPECT_EQ(map_->statPage, page);
        EXPECT_EQ(map_->oBawah->visible(), page != 1);
        EXPECT_EQ(map_->oAtas->visible(), page != 3);
    }
};

TEST_P(NoticePages, TheCountFollowsThePageShownAndTheArrowsReachEveryOpenPage) {
    const NoticeWay& w = GetParam();
    // Taken from a map of the untouched record, which stands on page 1. It has to be read before
    // opened() changes the record.
    const double page1 = show().oBG->y();
    opened(w.salon, 1);
    DataGame::setFlag("notifKeluar", true);
    auto& m = show();
    ASSERT_TRUE(m.oNotif->visible());
    // The two notices rest on different frames of their timeline: 60 once salon 2 has opened, 120
    // for salon 3.
    const int rest = w.salon == 2 ? 60 : 120;
    if (w.resting)
        for (int i = 0; i < 200 && m.oNotif->currentFrame() != rest; ++i) ticks(1);
    else
        ticks(5);
    // Makes sure the press below really falls in the state the parameter asks for, so that a
    // changed animation length cannot blur the two cases.
    ASSERT_EQ(m.oNotif->currentFrame() == rest, w.resting);
    ASSERT_TRUE(ui::ClickRouting::route(w.button, inNotice(w.button)));
    EXPECT_FALSE(m.oNotif->visible());
    scrolled();
    // For salon 3 with the next button pressed at rest the view must stand 800 past page 1;
    // pressed early, it stays on page 2 at 400.
    expectPage(page1, w.page);
    // Down to page 1, then up to the new salon's page; never beyond either.
    for (int page = w.page - 1; page >= 1; --page) {
        m.onClickBawah();
        scrolled();
        expectPage(page1, page);
    }
    // One press too many at the bottom: view, count and arrows must stay as they were.
    m.onClickBawah();
    scrolled();
    expectPage(page1, 1);
    for (int page = 2; page <= w.salon; ++page) {
        m.onClickAtas();
        scrolled();
        expectPage(page1, page);
    }
    // With salon 2 just opened the up arrow is still shown on page 2, so this press has to be
    // refused by the handler itself.
    m.onClickAtas();
    scrolled();
    expectPage(page1, w.salon);
    // Works the page out from the background and not from the map's own count: 400 past page 1
    // gives 1 + 1 = 2.
    EXPECT_EQ(shown(page1), w.salon);
}

// The next button leads on to the new salon's page once the notice rests. Pressed earlier, or with
// the other button, the view stays on the completed salon's page, one below.
INSTANTIATE_TEST_SUITE_P(Buttons, NoticePages,
                         ::testing::Values(NoticeWay{2, "bNextStage", true, 2}, NoticeWay{2, "bNextStage", false, 1},
                                           NoticeWay{2, "bPlayAgTask", true, 1}, NoticeWay{3, "bNextStage", true, 3},
                                           NoticeWay{3, "bNextStage", false, 2},
                                           NoticeWay{3, "bPlayAgTask", true, 2}));

TEST_F(DayMap, TheLastDayWonShowsTheFinalNoticeOnceAndReplaysFromThen) {
    opened(3, 15);
    // Day 45 is the open day, which opened() leaves uncleared, so winning it has to be written by
    // hand.
    DataGame::setNum("expert", 45, 31);
    DataGame::setNum("moneyLvl", 45, 2000);
    DataGame::setFlag("finishStage", true);
    auto& m = show();
    EXPECT_EQ(m.oNotif->currentLabel(), "stage 3");
    EXPECT_EQ(app::recordJson(true)["showPlay"], 1);
    // A mark of 31 starts its animation at frame 18, where the mark of 15 in the test of cleared
    // days starts at frame 2.
    EXPECT_EQ(day(3, 15).currentFrame(), 18) << "the expert clearing plays";
    // With all 45 days cleared, no day may still be marked as the one to play.
    for (int s = 1; s <= 3; ++s)
        for (int d = 1; d <= 15; ++d) EXPECT_NE(day(s, d).currentLabel(), "animpasif");
    auto& again = show();
    EXPECT_FALSE(again.oNotif->visible());
    // On the second showing the animation is over and the button rests on the frame of its mark.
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
    // Logged in, the press goes to the share itself; logged out it would open the login window.
    facebook().setLoggedIn(true);
    // The scripted client answers with the result set before the press, and the answer arrives
    // within the ticks that follow.
    facebook().setResult(platform::FacebookClient::Result::Failed);
    ASSERT_TRUE(ui::ClickRouting::route("bShareTen", inNotice("bShareTen")));
    ticks(2);
    EXPECT_TRUE(m.windowConnect);
    EXPECT_EQ(DataGame::num("totalGem"), 0);
    EXPECT_TRUE(inNotice("bShareTen").visible()) << "another try stays possible";
    facebook().setResult(platform::FacebookClient::Result::Finished);
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));
    // The second press must not earn a second grant, so the stored total is 10 and not 20.
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));  // before the first came back
    ticks(2);
    EXPECT_EQ(app::recordJson(true)["totalGem"], 10);
    // The failed share left this button in place; the paid one takes it away, so the gems cannot
    // be claimed again.
    EXPECT_FALSE(inNotice("bShareTen").visible());
    ASSERT_TRUE(m.winRewardGemMuncul);
    EXPECT_EQ(text(dynamic_cast<rt::DisplayObjectContainer&>(*m.winRewardGemMuncul), "oText"), "10");
}

// The stage share while logged out opens the Facebook login window over the
// notice and posts nothing; its login button logs in with the read
// permissions and the window closes by itself; the next press shares.
class FacebookLogin : public DayMap {
protected:
    void SetUp() override {
        DayMap::SetUp();
        // Set before a share is pressed, because the login window hands this identifier to the
        // client when it opens.
        platform::Services::get().settings.facebookAppId = "zelvora-test-app";
        opened(2, 1);
        DataGame::setFlag("notifKeluar", true);
        show();
    }
    // Gives null while no login window is on the map, and the tests use that to tell whether it is
    // open.
    ui::FacebookMain* window() {
        return dynamic_cast<ui::FacebookMain*>(map_->getChildByName("FacebookMain").get());
    }
    // Picks the arguments of one kind of Facebook call out of the service log in the order they
    // were made, so size() tells how often it happened.
    std::vector<nlohmann::json> calls(const std::string& call) {
        std::vector<nlohmann::json> out;
        for (const auto& c : platform::Services::get().log.calls())
            if (c["service"] == "facebook" && c["call"] == call) out.push_back(c["args"]);
        return out;
    }
    // Sends real pointer input to the middle of the button, unlike ClickRouting::route. The press
    // therefore has to land through whatever is drawn on top, and the window must be open.
    void press(const char* name) {
        auto* button = dynamic_cast<rt::DisplayObjectContainer&>(*window()).getChildByName(name).get();
        // The bounds are asked for in the stage's coordinates, which is what queuePointer is
        // given.
        auto box = button->getBounds(stage_.get());
        stage_->queuePointer(rt::Stage::PointerAction::Down, box.x + box.width / 2, box.y + box.height / 2);
        // Down and up are delivered one after the other, so the button has handled the press
        // before the release arrives.
        stage_->deliverInput();
        stage_->queuePointer(rt::Stage::PointerAction::Up, box.x + box.width / 2, box.y + box.height / 2);
        stage_->deliverInput();
    }
};

TEST_F(FacebookLogin, ASharePressLoggedOutOpensTheLoginWindowAndTheLoginClosesIt) {
    ASSERT_TRUE(ui::ClickRouting::route("bShareTen", inNotice("bShareTen")));
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->symbolName(), ui::FacebookMain::kLoginSymbol);
    EXPECT_EQ(map_->getChildIndex(window()), map_->numChildren() - 1) << "over the notice";
    EXPECT_EQ(ui::FacebookMain::GetInstance(), window());
    ASSERT_EQ(calls("init").size(), 1u);
    EXPECT_EQ(calls("init")[0]["appId"], "zelvora-test-app") << "the identifier of the settings";
    EXPECT_TRUE(calls("login").empty()) << "the window asks first";
    EXPECT_TRUE(calls("feedDialog").empty()) << "nothing is shared";
    ASSERT_TRUE(ui::ClickRouting::route("bShareTen", inNotice("bShareTen")));
    int windows = 0;
    // Each comparison adds 0 or 1, which counts the children of that name.
    for (int i = 0; i < map_->numChildren(); ++i) windows += map_->getChildAt(i)->name == "FacebookMain";
    EXPECT_EQ(windows, 1) << "a second press opens no second window";

    ticks(8);  // the window has popped in
    press("bLoginFB");
    ASSERT_EQ(calls("login").size(), 1u);
    EXPECT_EQ(calls("login")[0]["permissions"], nlohmann::json::array({"public_profile"}));
    // Kept before the tick because window() finds nothing once the window has left the map.
    auto* shown = ui::FacebookMain::GetInstance();
    ticks(1);
    EXPECT_TRUE(shown->closed()) << "closed by itself after the login";
    EXPECT_FALSE(window());
    EXPECT_TRUE(calls("feedDialog").empty());
    ASSERT_TRUE(ui::ClickRouting::route("bShareTen", inNotice("bShareTen")));
    EXPECT_FALSE(window()) << "logged in: the share goes straight out";
    // One post in the whole log: neither of the two presses made while logged out has left one
    // behind.
    ASSERT_EQ(calls("feedDialog").size(), 1u);
}

TEST_F(FacebookLogin, TheCloseButtonClosesTheWindowAndLogsNobodyIn) {
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));
    ASSERT_TRUE(window());
    ticks(8);
    press("bExit");
    // No tick is needed; the window is gone as soon as the release is delivered.
    EXPECT_FALSE(window());
    EXPECT_TRUE(calls("login").empty());
    EXPECT_FALSE(facebook().loggedInNow());
}

TEST_F(FacebookLogin, AFailedLoginLeavesTheWindowForAnotherTry) {
    facebook().setResult(platform::FacebookClient::Result::Failed);
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));
    ticks(8);
    press("bLoginFB");
    ticks(2);
    // The answer has come back by now. The window closes itself after a successful login only, so
    // the player can press again.
    EXPECT_TRUE(window());
    EXPECT_EQ(calls("login").size(), 1u);
}

// Where sharing only copies the post's text to the clipboard, the window
// says so instead of asking for a Facebook login.
class ClipboardClient : public platform::ScriptedFacebookClient {
public:
    using ScriptedFacebookClient::ScriptedFacebookClient;
    // The one answer that differs from the scripted client; login, sharing and logging are
    // inherited.
    bool sharesByClipboard() const override { return true; }
};

TEST_F(FacebookLogin, WhereSharingGoesByTheClipboardTheWindowSaysSo) {
    auto& services = platform::Services::get();
    // Replaced after the map was made but before the press, which works because the client is
    // looked up when the share is pressed. It takes over the same log and result queue.
    services.facebook = std::make_unique<ClipboardClient>(services.log, services.results);
    ui::ClickRouting::route("bShareTen", inNotice("bShareTen"));
    ASSERT_TRUE(window());
    // The clipboard note's own drawing, with the same two buttons.
    auto& w = dynamic_cast<rt::DisplayObjectContainer&>(*window());
    EXPECT_TRUE(w.getChildByName("bLoginFB"));
    EXPECT_TRUE(w.getChildByName("bExit"));
    EXPECT_EQ(window()->symbolName(), ui::FacebookMain::kClipboardSymbol);
}

}  // namespace

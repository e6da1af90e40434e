// The end of the salon day: win or lose, the stored best and its gold, the
// share for gems, the pause's station loops, leaving a day and continuing to
// the next one.
#include <gtest/gtest.h>

#include "CustomerFixture.h"
#include "app/ScreenBackdrop.h"
#include "app/DataGameJson.h"
#include "day/parts/Progression.h"
#include "ui/ClickRouting.h"
#include "platform/ScriptedFacebookClient.h"
#include "runtime/Fonts.h"
#include "runtime/SdlRenderer.h"
#include "runtime/TextField.h"
#include "shell/ShellWindows.h"
#include "ui/UiClasses.h"

namespace {

using customertest::SalonDayFixture;
using data::DataGame;
using ui::SoundGame;
namespace fs = std::filesystem;

// Takes a salon day to its end without playing it through: running() opens and starts a day,
// closeWith() ends it with chosen takings, and winWith() goes on until the win window rests on a
// stored result. The order matters, because the helpers work on the day that running() left in
// day_, and win(), winPart() and boxText() dereference a window that exists only once the day has
// been won. The share tests set the scripted Facebook client's answer before they press a share
// button.
class Results : public SalonDayFixture {
protected:
    void SetUp() override {
        SalonDayFixture::SetUp();
        rt::Fonts::setAssetDir(SALON_ASSET_DIR);
    }

    // A day of salon s that has started, its first customer seated.
    day::GameStep3& running(int salon, int dayNumber) {
        // A test may call running() several times. The day of the last call is taken out of its
        // parent first, so that two days never hang in the tree together; before the first call
        // day_ is empty and there is nothing to remove.
        if (day_ && day_->parent()) day_->parent()->removeChild(day_.get());
        auto& d = open(salon, dayNumber);
        openUntilStarted();
        // Ticks for as long as the arrivals say seating takes, so that customer(0) is in her chair
        // when the test goes on.
        ticks(d.arrivals().seatingFrames());
        return d;
    }
    // The clock runs out with these takings and the salon empties: every
    // customer walks out.
    void closeWith(int takings) {
        // The takings go in before the clock is put to zero, so the whole sum is there when the
        // day ends and is measured against the goal.
        day_->takings().add(takings);
        day_->arrivals().setClock(0);
        // One heart left and an idle counter one short of durasiHati put each customer a single
        // step from losing the last heart, so the salon empties without waiting for patience to
        // run down.
        for (size_t i = 0; i < day_->arrCustomer().size(); ++i) {
            customer(i).hatiNow = 1;
            customer(i).counterIdle = customer(i).durasiHati - 1;
        }
        // Gives the day at most 50 ticks to end, so a day that hangs fails the assertion instead
        // of looping for ever. ASSERT_TRUE returns from this helper only; the calling test carries
        // on after it.
        for (int i = 0; i < 50 && !day_->dayEnded(); ++i) ticks(1);
        ASSERT_TRUE(day_->dayEnded());
    }
    // ... and the win window has come to rest on its result.
    void winWith(int takings) {
        closeWith(takings);
        // stored() is asked first because win() dereferences the window, which need not exist yet.
        // Waiting for isPlaying() to turn false as well means that labels and buttons are read at
        // rest, not in the middle of the animation.
        for (int i = 0; i < 200 && !(day_->result().stored() && !win().isPlaying()); ++i) ticks(1);
        ASSERT_TRUE(day_->result().stored());
    }
    rt::MovieClip& win() { return dynamic_cast<rt::MovieClip&>(*day_->windowWin()); }
    rt::MovieClip& winPart(const std::string& name) { return dynamic_cast<rt::MovieClip&>(*win().getChildByName(name)); }
    // The texts sit in the window's oBox, not in the window itself. Each text read here is also
    // checked for its font, so the tests that compare texts cover the font as well.
    std::string boxText(const std::string& name) {
        auto& box = dynamic_cast<rt::DisplayObjectContainer&>(*win().getChildByName("oBox"));
        auto& field = dynamic_cast<rt::TextField&>(*box.getChildByName(name));
        EXPECT_EQ(field.font(), "myFont");
        return field.text();
    }
    // Goes straight to the routing by key, past visibility and mouseEnabled. That lets a test
    // press a hidden or disabled button again and see that the rule behind it holds, and lets a
    // bare clip stand in where only the key counts.
    void click(const std::string& key, rt::MovieClip& button) { ui::ClickRouting::route(key, button); }
    // Unlike click(), sends a real CLICK event to the named child of a window, so the button's own
    // listener has to be in place for anything to happen.
    void clickOn(const rt::DisplayObjectPtr& window, const std::string& name) {
        auto& pop = dynamic_cast<rt::DisplayObjectContainer&>(*window);
        auto& button = dynamic_cast<rt::MovieClip&>(*pop.getChildByName(name));
        rt::MouseEvent e(rt::MouseEvent::CLICK, false, 0, 0);
        button.dispatchEvent(e);
    }
    // The services hand out the interface; the cast reaches the scripted client's setters for
    // login and result. With another client installed the reference cast throws std::bad_cast.
    platform::ScriptedFacebookClient& facebook() {
        return dynamic_cast<platform::ScriptedFacebookClient&>(*platform::Services::get().facebook);
    }
    // Draws the stage into a picture of the stage's own size and writes it to a shots folder next
    // to the asset folder: assets in build/assets give build/shots. The folder is made when
    // needed, and one already there is kept.
    void saveShot(const std::string& file) {
        rt::SdlRenderer renderer(rt::Stage::kWidth, rt::Stage::kHeight);
        renderer.renderStage(*stage_, rt::Matrix{}, 0xFFFFF4E2u);
        renderer.finish();
        const auto dir = fs::path(SALON_ASSET_DIR).parent_path() / "shots";
        fs::create_directories(dir);
        ASSERT_TRUE(renderer.savePng((dir / file).string()));
    }
};

// Salon 1, day 1: goal 200, expert goal 280; three plays in a row.
struct Play {
    int takings;
    const char* label;
    bool shareOne, shareTwo;
    // gold is the rise of totalUang through this one play, not the total. best and grade are what
    // moneyLvl and expert hold for day 1 afterwards, so they stay put when a play is worse than
    // the one before.
    std::int64_t gold, best, grade;
};

// The three plays share one record, so their order counts. The first win pays all 250; 300 then
// pays only the 50 above the stored 250; 290 is below the stored 300 and pays nothing, while best
// and grade keep their values.
TEST_F(Results, ThreePlaysOfDayOneStoreOnlyWhatImprovesTheBest) {
    const Play plays[] = {
        {250, "clear", true, false, 250, 250, 15},   // first win
        {300, "perfect", true, false, 50, 300, 31},  // won before, not perfect
        {290, "perfect", false, false, 0, 300, 31},  // below the best
    };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.takings);
        running(1, 1);
        // Read once the day is running and before it is won, so the difference further down is
        // this play's pay alone.
        const std::int64_t goldBefore = DataGame::num("totalUang");
        winWith(p.takings);
        EXPECT_EQ(win().currentLabel(), p.label);
        EXPECT_EQ(winPart("bShareOne").visible(), p.shareOne);
        EXPECT_EQ(winPart("bShareTwo").visible(), p.shareTwo);
        EXPECT_EQ(DataGame::num("totalUang") - goldBefore, p.gold);
        const auto stored = app::recordJson(true);
        EXPECT_EQ(stored["moneyLvl"][1], p.best);
        EXPECT_EQ(stored["expert"][1], p.grade);
        // The window shows the takings of the play just ended, not the best: the third play shows
        // 290 while the record keeps 300.
        EXPECT_EQ(boxText("tTotal"), std::to_string(p.takings));
        if (std::string(p.label) == "clear") {
            EXPECT_TRUE(SoundGame::SFX.soundIsAdded("SOUNDGAMECLEARED"));
        }
    }
}

// 280 is the expert goal itself, so reaching it is enough. With nothing stored before, the pay is
// 280 - 0 = 280. The second share button shows here, whereas a day already won and then made
// perfect, as in the plays above, shows the first.
TEST_F(Results, AFirstPlayAtTheExpertGoalIsPerfectAndPaysItAll) {
    running(1, 1);
    winWith(280);
    EXPECT_EQ(win().currentLabel(), "perfect");
    EXPECT_FALSE(winPart("bShareOne").visible());
    EXPECT_TRUE(winPart("bShareTwo").visible());
    EXPECT_EQ(DataGame::num("totalUang"), 280);
    EXPECT_EQ(DataGame::num("expert", 1), 31);
    EXPECT_FALSE(SoundGame::SFX.soundIsAdded("SOUNDGAMECLEARED")) << "the perfect segment skips the clear fanfare";
}

TEST_F(Results, TheGoalItselfWinsAndOneBelowLoses) {
    struct Case {
        int takings;
        bool wins;
    };
    // The losing case runs first: its check that moneyLvl is still 0 would fail once the winning
    // case had stored 200 for the same day.
    for (Case c : {Case{199, false}, Case{200, true}}) {
        SCOPED_TRACE(c.takings);
        running(1, 1);
        closeWith(c.takings);
        // The lose window is there as soon as the day has ended; the win window takes some ticks
        // more, which is why the winning case waits before asking for it.
        EXPECT_EQ(bool(day_->windowLose()), !c.wins);
        if (!c.wins) {
            // At once, just beneath the top-most element, and the counters cleared.
            EXPECT_EQ(day_->getChildIndex(day_->windowLose().get()), day_->numChildren() - 2);
            EXPECT_EQ(DataGame::lost, 0);
            // Time enough for a win window to turn up if the lost day wrongly opened one.
            ticks(100);
            EXPECT_FALSE(day_->windowWin());
            EXPECT_EQ(DataGame::num("moneyLvl", 1), 0);
            continue;
        }
        ticks(100);
        ASSERT_TRUE(day_->windowWin());
        EXPECT_EQ(win().currentLabel(), "clear");
        EXPECT_EQ(DataGame::num("moneyLvl", 1), 200);
    }
}

TEST_F(Results, TheWinWindowShowsTheDayAndItsPayingCustomersInRowsOfEleven) {
    running(2, 1);
    // Set after running(), because opening a day puts both counters back to zero.
    DataGame::served = 13;
    DataGame::lost = 2;
    // Even numbers are girls and odd ones boys, and the two looks run with different periods, 3
    // and 7. Payer 11 is therefore a boy with the looks 3 and 5, two values that would show up if
    // they were swapped.
    for (int i = 0; i < 13; ++i) day_->takings().addPayer({i % 2 ? "cowok" : "cewek", 1 + i % 3, 1 + i % 7});
    winWith(650);
    EXPECT_EQ(boxText("tServed"), "13");
    EXPECT_EQ(boxText("tLost"), "3") << "and the customer that walked out at closing";
    EXPECT_EQ(DataGame::served, 0);
    auto& box = dynamic_cast<rt::DisplayObjectContainer&>(*win().getChildByName("oBox"));
    auto& first = dynamic_cast<rt::MovieClip&>(*box.getChildByName("portrait0"));
    // Portraits count from 0, so portrait11 is the twelfth and opens the second row: the same x of
    // 81 as the first, and y 46 lower, 212 + 46 = 258.
    auto& twelfth = dynamic_cast<rt::MovieClip&>(*box.getChildByName("portrait11"));
    EXPECT_EQ(first.className(), "LEVEL2CUSTOMERWIN");
    EXPECT_EQ(dynamic_cast<rt::MovieClip&>(*box.getChildByName("portrait1")).className(), "LEVEL2CUSTOMERCOWOKWIN");
    EXPECT_DOUBLE_EQ(first.scaleX(), 0.45);
    EXPECT_DOUBLE_EQ(first.x(), 81);
    EXPECT_DOUBLE_EQ(first.y(), 212);
    EXPECT_DOUBLE_EQ(twelfth.x(), 81);
    EXPECT_DOUBLE_EQ(twelfth.y(), 258);
    auto& head = dynamic_cast<rt::MovieClip&>(*twelfth.getChildByName("oHead"));
    auto& hair = dynamic_cast<rt::MovieClip&>(*twelfth.getChildByName("oHairA"));
    // The payer's third value picks the head and the second the hair: 1 + 11 % 7 = 5 and 1 + 11 %
    // 3 = 3.
    EXPECT_EQ(head.currentFrame(), 1 + 11 % 7);
    EXPECT_EQ(hair.currentFrame(), 1 + 11 % 3);
}

TEST_F(Results, ASuccessfulShareGrantsItsGemsOnceHoweverOftenPressed) {
    running(1, 1);
    winWith(250);
    facebook().setLoggedIn(true);
    facebook().setResult(platform::FacebookClient::Result::Finished);
    auto& share = winPart("bShareOne");
    click("bShareOne", share);
    click("bShareOne", share);  // a second post before the first came back
    // The answer to a post comes back in a later tick, so both presses above are under way before
    // the first is answered.
    ticks(2);
    EXPECT_EQ(app::recordJson(true)["totalGem"], 1);
    EXPECT_EQ(day_->result().sharedGems(), 1);
    EXPECT_FALSE(winPart("bShareOne").visible());
    EXPECT_FALSE(winPart("bShareTwo").visible());
    ASSERT_TRUE(day_->winRewardGemMuncul());
    auto& pop = dynamic_cast<rt::DisplayObjectContainer&>(*day_->winRewardGemMuncul());
    EXPECT_EQ(dynamic_cast<rt::TextField&>(*pop.getChildByName("oText")).text(), "1");
    // The button is hidden by now, but click() reaches its rule all the same: the day has had its
    // gem, and the total stays at 1.
    click("bShareOne", share);
    ticks(2);
    EXPECT_EQ(DataGame::num("totalGem"), 1);
    // One window at a time: the result waits hidden beneath the reward.
    EXPECT_FALSE(day_->windowWin()->visible());
    clickOn(day_->winRewardGemMuncul(), "bOkGetReward");
    EXPECT_FALSE(day_->winRewardGemMuncul());
    EXPECT_TRUE(day_->windowWin()->visible());
}

TEST_F(Results, AFailedShareLeavesTheButtonsForAnotherTry) {
    running(1, 1);
    winWith(250);
    facebook().setLoggedIn(true);
    facebook().setResult(platform::FacebookClient::Result::Failed);
    click("bShareOne", winPart("bShareOne"));
    ticks(2);
    ASSERT_TRUE(day_->windowConnect());
    EXPECT_TRUE(winPart("bShareOne").visible());
    EXPECT_EQ(DataGame::num("totalGem"), 0);
    EXPECT_FALSE(day_->windowWin()->visible()) << "no result buttons around the failed share";
    // The bars beside the picture dim with it once the cover has faded in.
    ticks(10);
    // Each colour channel is compared for itself. The test asks only that the bars get darker, not
    // by how much, so the strength of the cover can change without touching it.
    const std::uint32_t wall = 0xF5E4D8, bars = app::underCover(wall, *day_);
    for (int shift : {16, 8, 0}) EXPECT_LT((bars >> shift) & 0xFF, (wall >> shift) & 0xFF) << shift;
    clickOn(day_->windowConnect(), "bOkInternet");
    EXPECT_FALSE(day_->windowConnect());
    EXPECT_TRUE(day_->windowWin()->visible()) << "the result comes back for another try";
}

TEST_F(Results, PauseStopsThePlayingStationLoopsAndRestartsTheSame) {
    auto& d = running(1, 1);
    SoundGame::playSFXLoop("SOUNDBATH1", DataGame::KERAMAS, DataGame::KERAMASVOL);
    SoundGame::playSFXLoop("SOUNDBATH2", DataGame::KERAMAS, DataGame::KERAMASVOL);
    SoundGame::playSFXLoop("SOUNDBLOW5", DataGame::BLOW, DataGame::BLOWVOL);
    d.onPause();
    ASSERT_TRUE(d.PauseScreen());
    EXPECT_EQ(main_->state, shell::Main::STATE_PAUSED);
    for (const char* id : {"SOUNDBATH1", "SOUNDBATH2", "SOUNDBLOW5"}) EXPECT_FALSE(SoundGame::SFX.soundIsPlaying(id)) << id;
    // The flags remember which loops the pause stopped, so that continuing can start those again.
    // Three are set for the three loops started above; the other two stay false.
    EXPECT_EQ(d.bolSoundLoop(), (std::vector<bool>{false, true, true, true, false}));
    d.onContinue();
    EXPECT_EQ(main_->state, shell::Main::STATE_GAME);
    for (const char* id : {"SOUNDBATH1", "SOUNDBATH2", "SOUNDBLOW5"}) EXPECT_TRUE(SoundGame::SFX.soundIsPlaying(id)) << id;
    // A loop that was not playing before the pause must not begin with the others.
    EXPECT_FALSE(SoundGame::SFX.soundIsPlaying("SOUNDBLOW6"));
    // The loops return at the volume of their own kind; bath and blow have separate ones, so one
    // shared value would fail here unless the two were equal.
    EXPECT_DOUBLE_EQ(SoundGame::SFX.currPlayingSounds["SOUNDBATH2"].volume, DataGame::KERAMASVOL);
    EXPECT_DOUBLE_EQ(SoundGame::SFX.currPlayingSounds["SOUNDBLOW5"].volume, DataGame::BLOWVOL);
    // Continuing uses the flags up, so the next pause begins with none set.
    EXPECT_EQ(d.bolSoundLoop(), std::vector<bool>(5, false));
}

TEST_F(Results, PauseOpensOnlyFromTheRunningDayAndStopsCustomersInput) {
    auto& d = running(1, 1);
    main_->state = shell::Main::STATE_FADEIN;
    d.onPause();
    EXPECT_FALSE(d.PauseScreen()) << "not during a fade";
    main_->state = shell::Main::STATE_GAME;
    d.onPause();
    ASSERT_TRUE(d.PauseScreen());
    // A press on a seated customer under the pause picks nothing up.
    auto& c = customer(0);
    // Makes sure that she could be picked up in the running day; otherwise the press below would
    // prove nothing.
    ASSERT_TRUE(c.draggable);
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, false, c.x(), c.y());
    c.dispatchEvent(down);
    EXPECT_FALSE(d.touch().carrying());
    // Closing the pause: too late to ask for the map.
    ticks(10);
    rt::MovieClip button;
    // Two ticks after the resume press the window is still playing its closing, and a request for
    // the map must be ignored. The ten ticks that follow let the closing finish.
    click("bResumeGame", button);
    ticks(2);
    click("bBacktoMap", button);
    EXPECT_FALSE(d.winWarning());
    ticks(10);
    EXPECT_FALSE(d.PauseScreen());
    EXPECT_EQ(main_->state, shell::Main::STATE_GAME);
    // No takings lose the day, so this pause is tried with the lose window up.
    closeWith(0);
    d.onPause();
    EXPECT_FALSE(d.PauseScreen()) << "not over the lose window";
}

TEST_F(Results, LeavingFromThePauseStoresNothingAndTheNextDayStartsClean) {
    auto& d = running(1, 1);
    DataGame::served = 4;
    // 500 is far above the day's goal of 200, so a record that stays the same shows that a day
    // left early is not counted as won.
    d.takings().add(500);
    const auto before = app::recordJson(true);
    d.onPause();
    SoundGame::arrPosition = {1200};  // an effect the pause had saved
    rt::MovieClip button;
    click("bBacktoMap", button);
    ASSERT_TRUE(d.winWarning());
    click("bNoWarning", button);
    EXPECT_FALSE(d.winWarning());
    EXPECT_TRUE(d.PauseScreen()) << "the pause window stays";
    click("bBacktoMap", button);
    click("bYesWarning", button);
    EXPECT_EQ(main_->state, shell::Main::STATE_FADEIN);
    EXPECT_EQ(main_->windowKe, "Task");
    EXPECT_EQ(app::recordJson(true), before);
    // Opening the next day must clear what the abandoned one left: the served count, the saved
    // sound position and the loop flags.
    auto& next = open(1, 2);
    EXPECT_EQ(DataGame::served, 0);
    EXPECT_TRUE(SoundGame::arrPosition.empty());
    EXPECT_EQ(next.bolSoundLoop(), std::vector<bool>(5, false));
}

TEST_F(Results, TheLeaveDayWarningHidesThePauseWindowWhileItShows) {
    auto& d = running(1, 1);
    d.onPause();
    ASSERT_TRUE(d.PauseScreen());
    ticks(10);
    rt::MovieClip button;
    click("bBacktoMap", button);
    ASSERT_TRUE(d.winWarning());
    // Its panel is smaller than the pause's: the pause's corners and buttons
    // would show around it.
    EXPECT_FALSE(d.PauseScreen()->visible()) << "one window at a time";
    EXPECT_TRUE(d.winWarning()->visible());
    // The bars dim with the picture under the warning's cover, as under any
    // pop-up.
    ticks(10);
    const std::uint32_t wall = 0xF5E4D8, bars = app::underCover(wall, *day_);
    for (int shift : {16, 8, 0}) EXPECT_LT((bars >> shift) & 0xFF, (wall >> shift) & 0xFF) << shift;
    click("bNoWarning", button);
    EXPECT_FALSE(d.winWarning());
    ASSERT_TRUE(d.PauseScreen());
    EXPECT_TRUE(d.PauseScreen()->visible()) << "the pause comes back when the warning closes";
}

TEST_F(Results, TheBarsDimWithThePictureUnderThePauseWindow) {
    auto& d = running(1, 1);
    const std::uint32_t wall = 0xF5E4D8;
    EXPECT_EQ(app::underCover(wall, *day_), wall) << "no cover over the running day";
    d.onPause();
    ticks(10);
    const std::uint32_t bars = app::underCover(wall, *day_);
    for (int shift : {16, 8, 0}) EXPECT_LT((bars >> shift) & 0xFF, (wall >> shift) & 0xFF) << shift;
}

// The progression rule, by the day that was played.
struct Progress {
    int openStage, openLevel;    // the open day before
    int playedStage, playedLevel;
    int stageAfter, levelAfter;  // the open day after
    // The flags expected afterwards: tambah for bolTambahLvl, finish for finishStage, notif for
    // notifKeluar. In the cases below notif goes with the opening of a new salon and finish with
    // the last day of salon 3.
    bool tambah, finish, notif;
};

TEST_F(Results, ContinueOpensTheNextDayOnlyFromTheOpenDay) {
    const Progress cases[] = {
        {1, 5, 1, 3, 1, 5, false, false, false},  // a replay opens nothing
        {1, 4, 1, 4, 1, 5, true, false, false},
        {1, 15, 1, 15, 2, 1, true, false, true},  // the next salon
        {3, 15, 3, 15, 3, 15, false, true, false},
    };
    for (const Progress& c : cases) {
        SCOPED_TRACE(std::to_string(c.playedStage) + "/" + std::to_string(c.playedLevel));
        // Each case starts from a fresh record with its flags cleared and stored, so a flag found
        // true, or a difference between the stored record and the one in memory, can only come
        // from apply().
        DataGame::reset();
        DataGame::LOAD();
        DataGame::setNum("stageBuka", c.openStage);
        DataGame::setNum("levelBuka", c.openLevel);
        DataGame::setFlag("finishStage", false);
        DataGame::setFlag("notifKeluar", false);
        DataGame::bolTambahLvl = false;
        DataGame::store();
        DataGame::stageNow = c.playedStage;
        DataGame::levelNow = c.playedLevel;
        day::Progression::apply(c.playedStage, c.playedLevel);
        // A second call for the same day changes nothing more.
        day::Progression::apply(c.playedStage, c.playedLevel);
        EXPECT_EQ(DataGame::num("stageBuka"), c.stageAfter);
        EXPECT_EQ(DataGame::num("levelBuka"), c.levelAfter);
        EXPECT_EQ(app::recordJson(true), app::recordJson(false)) << "stored";
        EXPECT_EQ(DataGame::bolTambahLvl, c.tambah);
        EXPECT_EQ(DataGame::flag("finishStage"), c.finish);
        EXPECT_EQ(DataGame::flag("notifKeluar"), c.notif);
    }
}

TEST_F(Results, ContinueTakesEffectOnce) {
    DataGame::setNum("levelBuka", 1);
    running(1, 1);
    winWith(250);
    auto& button = winPart("bContinue");
    // The first press makes day 2 the open day and disables the button. The second goes past
    // mouseEnabled through click(), so it is the rule itself, not the button, that has to refuse
    // it.
    click("bContinue", button);
    EXPECT_FALSE(button.mouseEnabled());
    EXPECT_EQ(main_->state, shell::Main::STATE_FADEIN);
    EXPECT_EQ(DataGame::num("levelBuka"), 2);
    EXPECT_EQ(DataGame::levelNow, 2);
    // Day 2 is now the open day and levelNow names it; the press must not
    // count as winning it.
    click("bContinue", button);
    EXPECT_EQ(DataGame::num("levelBuka"), 2);
    EXPECT_EQ(DataGame::levelNow, 2);
}

// Screenshots for looking at the windows (build/shots), each taken of the
// window a player sees then: on the day, in front of it, at rest, with what
// the day paid.
TEST_F(Results, ScreenshotsOfTheResultWindows) {
    // Counts by asking for portrait0, portrait1 and so on until a name is absent, so it relies on
    // numbering without gaps.
    auto portraits = [&] {
        auto& box = dynamic_cast<rt::DisplayObjectContainer&>(*win().getChildByName("oBox"));
        int n = 0;
        while (box.getChildByName("portrait" + std::to_string(n))) ++n;
        return n;
    };
    auto expectInFront = [&](const rt::DisplayObjectPtr& window) {
        ASSERT_TRUE(window);
        EXPECT_EQ(window->parent(), day_.get());
        EXPECT_TRUE(window->visible());
        EXPECT_DOUBLE_EQ(window->alpha(), 1);
        EXPECT_GE(day_->getChildIndex(window.get()), day_->numChildren() - 2) << "beneath at most the top-most";
    };
    running(1, 1);
    // Twelve payers, one more than a row holds, so the picture shows the second row begun.
    for (int i = 0; i < 12; ++i) day_->takings().addPayer({"cewek", 1 + i % 4, 1 + i % 8});
    DataGame::served = 12;
    DataGame::lost = 1;
    winWith(250);
    expectInFront(day_->windowWin());
    EXPECT_FALSE(win().isPlaying());
    EXPECT_EQ(win().currentLabel(), "clear") << "250 reaches the goal of 200, not the expert's 280";
    EXPECT_EQ(boxText("tTotal"), "250");
    EXPECT_EQ(boxText("tServed"), "12");
    EXPECT_EQ(boxText("tLost"), "2") << "and the customer that walked out at closing";
    EXPECT_EQ(portraits(), 12) << "one for each paying customer";
    saveShot("win-clear.png");
    running(1, 1);
    DataGame::served = 14;
    for (int i = 0; i < 14; ++i) day_->takings().addPayer({"cewek", 1 + i % 4, 1 + i % 8});
    winWith(320);
    expectInFront(day_->windowWin());
    EXPECT_EQ(win().currentLabel(), "perfect");
    EXPECT_EQ(boxText("tTotal"), "320");
    EXPECT_EQ(boxText("tServed"), "14");
    EXPECT_EQ(portraits(), 14);
    saveShot("win-perfect.png");
    running(1, 1);
    closeWith(120);
    // The lose window is up at once but still has to come to rest; the check that follows wants it
    // fully opaque.
    ticks(10);
    expectInFront(day_->windowLose());
    EXPECT_FALSE(day_->windowWin());
    saveShot("lose.png");
}

}  // namespace

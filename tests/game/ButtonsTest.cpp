/*
 * Checks what the pointer does to buttons: which frame shows under it, which key a button's name
 * yields, and whether the routing table has an action for that key. The fixture makes a library
 * current, registers the shell and ui classes and puts one resume button on a fresh stage. Moves
 * pass through the stage's input queue, while clicks are dispatched straight to the button. The
 * library, the current day, the sounds and the routing table are shared by the whole program;
 * TearDown clears the day and the sounds, and rows once registered stay.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "ui/BitmapButton.h"
#include "ui/BmpButton.h"
#include "ui/SoundGame.h"
#include "runtime/Library.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "shell/DayScreen.h"
#include "shell/ShellWindows.h"
#include "ui/UiClasses.h"
#include "shell/WindowPause.h"
#include "actors/OverlayClasses.h"
#include "day/screen/DayWindows.h"
#include "frontend/FrontWindows.h"
#include "map/MapWindows.h"
#include "tutorial/TutorialWindows.h"
#include "ui/ClickRouting.h"

namespace {

struct DayWithPause : shell::DayScreen {
    void onContinue() override {}
    rt::MovieClip* pauseScreen() const override { return pause.get(); }
    std::shared_ptr<shell::WindowPause> pause;
};

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        // The library must be current and the classes registered before create can turn the symbol
        // into a BitmapButton.
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        shell::registerShellClasses();
        ui::registerUiClasses();
        stage = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage, true);
        ui::SoundGame::reset();
        ui::SoundGame::setAssetDir(std::string(SALON_ASSET_DIR) + "/sounds");
        button = rt::Library::create<ui::BitmapButton>("BTN_RESUME");
        button->setPosition(100, 100);
        stage->addChild(button);
    }
    void TearDown() override {
        // The current day is a raw pointer to a local of the test, gone by now, so it must not
        // reach the next test.
        shell::DayScreen::setCurrent(nullptr);
        ui::SoundGame::reset();
        rt::SoundMixer::uninstall();
    }
    void moveTo(double x, double y) {
        stage->queuePointer(rt::Stage::PointerAction::Move, x, y);
        stage->deliverInput();
    }
    // Goes round the stage's hit test, so a click lands even where the button is transparent.
    void clickAt(double x, double y) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true, x, y);
        button->dispatchEvent(e);
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<ui::BitmapButton> button;
};

}  // namespace

TEST_F(Buttons, HoverFollowsTheDrawnPixels) {
    EXPECT_EQ(button->currentFrame(), 1);
    // The button stands at 100, 100, so this is 48, 46 within it.
    moveTo(148, 146);  // the middle of the round face
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_TRUE(button->buttonMode);
    moveTo(102, 102);  // a transparent corner of its box
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->buttonMode);
}

TEST_F(Buttons, ResumeIsRoutedFromATransparentCornerToo) {
    DayWithPause day;
    day.pause = rt::Library::create<shell::WindowPause>("WindowPause");
    stage->addChild(day.pause);
    shell::DayScreen::setCurrent(&day);
    for (int i = 0; i < 10; ++i) stage->tick();
    // After its opening the window stands on frame 7; the click must send it on to 8 and leave it
    // playing.
    ASSERT_EQ(day.pause->currentFrame(), 7);

    button->name = "bResumeGame";
    clickAt(102, 102);
    EXPECT_EQ(button->key(), "bResumeGame");
    EXPECT_EQ(day.pause->currentFrame(), 8);
    EXPECT_TRUE(day.pause->isPlaying());
    EXPECT_TRUE(ui::SoundGame::SFX.soundIsPlaying("SOUNDCLICK"));
}

TEST_F(Buttons, KeysDropTheirDigitsAndUnknownKeysDoNothing) {
    button->name = "bResume2Game";  // digits anywhere go: the key is bResumeGame
    clickAt(148, 146);
    EXPECT_EQ(button->key(), "bResumeGame");

    // The click above added this sound; left in place it would hide whether the second click adds
    // it.
    ui::SoundGame::reset();
    button->name = "bNowhere3";
    clickAt(148, 146);
    EXPECT_EQ(button->key(), "bNowhere");
    EXPECT_FALSE(ui::SoundGame::SFX.soundIsAdded("SOUNDCLICK"));  // not even the click
}

TEST_F(Buttons, BmpButtonPairsFramesOnlyWhileChecking) {
    // A tile of two looks: idle (1) and its hover (2).
    std::vector<std::string> problems;
    // The symbol is defined right here, and the paths of its pictures are relative to the asset
    // folder.
    auto lib = rt::Library::fromDocuments(SALON_ASSET_DIR, {{"tile.json", nlohmann::json::parse(R"({"symbols": {
        "TILE": {"class": "BmpButton", "labels": {"idle": 1}, "layers": [{"name": "look", "spans": [
            {"id": "a", "symbol": "UI_BTN_RESUME_IMG", "from": 1, "to": 1},
            {"id": "b", "symbol": "UI_BTN_RESUME_OVER_IMG", "from": 2, "to": 2}]}]},
        "UI_BTN_RESUME_IMG": {"image": "art/ui/btn_resume.png"},
        "UI_BTN_RESUME_OVER_IMG": {"image": "art/ui/btn_resume_over.png"}}})")}},
                                          problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    // Replaces the fixture's library; the next SetUp loads that one again.
    rt::Library::setCurrent(lib);
    auto tile = rt::Library::create<ui::BmpButton>("TILE");
    tile->setPosition(300, 100);
    stage->addChild(tile);
    moveTo(348, 146);
    EXPECT_EQ(tile->currentFrame(), 2);
    moveTo(302, 102);
    EXPECT_EQ(tile->currentFrame(), 1);
    // The pointer is off the tile and frame 1 shows, so the same move that gave frame 2 before
    // proves that the flag alone holds it back.
    tile->bolCek = false;
    moveTo(348, 146);
    EXPECT_EQ(tile->currentFrame(), 1);
}

// Each screen brings its buttons' rows with its registration: once all have
// run, as at start-up, every routed button of the day, the map, the menu and
// the pause window has its row, and a row arrives only with its screen.
TEST_F(Buttons, EveryScreenRegistersItsButtonsRows) {
    static const char* dayKeys[] = {"oContCust", "oChoose",    "oChooseCut",  "oPaint",     "bTryAgain", "bContinue",
                             "bBacktoMap", "bYesWarning", "bNoWarning", "bShareOne", "bShareTwo"};
    static const char* mapKeys[] = {"bNextStage", "bPlayAgTask", "bShareTen"};
    static const char* frontKeys[] = {"bPlay", "bMoreGames"};
    // The table is the process's: what it holds before the screens register
    // is looked at in a fresh run of this program (other tests of this one
    // have registered every screen already).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child process runs this test from its start, SetUp included, and
    // exits inside the statement. So it has the rows of the shell and ui but not those registered
    // further down, which is why bResumeGame must be there already. It exits with 0 only when
    // nothing is amiss, and names each wrong key on stderr.
    EXPECT_EXIT(
        {
            int found = 0;
            auto none = [&found](const auto& keys) {
                for (const char* key : keys)
                    if (ui::ClickRouting::has(key)) {
                        std::fprintf(stderr, "%s before its screen registers\n", key);
                        ++found;
                    }
            };
            none(dayKeys);
            none(mapKeys);
            none(frontKeys);
            if (!ui::ClickRouting::has("bResumeGame")) {
                std::fprintf(stderr, "bResumeGame not registered by the shell\n");
                ++found;
            }
            std::exit(found == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    actors::registerOverlayClasses();
    day::registerDayClasses();
    daymap::registerMapClasses();
    frontend::registerFrontClasses();
    tutorial::registerTutorialClasses();
    for (const char* key : dayKeys) EXPECT_TRUE(ui::ClickRouting::has(key)) << key;
    for (const char* key : mapKeys) EXPECT_TRUE(ui::ClickRouting::has(key)) << key;
    for (const char* key : frontKeys) EXPECT_TRUE(ui::ClickRouting::has(key)) << key;
    EXPECT_FALSE(ui::ClickRouting::has("bNowhere"));
}

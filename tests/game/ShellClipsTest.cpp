#include <gtest/gtest.h>

#include "data/DataGame.h"
#include "ui/SoundButton.h"
#include "ui/SoundGame.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "shell/DayScreen.h"
#include "shell/ShellWindows.h"
#include "ui/UiClasses.h"
#include "shell/WindowPause.h"

namespace {

struct StandInDay : shell::DayScreen {
    void onContinue() override { ++continues; }
    int continues = 0;
};

class ShellClips : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        shell::registerShellClasses();
        ui::registerUiClasses();
        stage = std::make_shared<rt::Stage>();
        shell::DayScreen::setCurrent(&salon);
    }
    void TearDown() override {
        // The current day points at a member of this fixture, so it must be cleared before the
        // fixture is destroyed.
        shell::DayScreen::setCurrent(nullptr);
        ui::SoundGame::reset();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }
    std::shared_ptr<rt::Stage> stage;
    StandInDay salon, tutorial;
};

}  // namespace

TEST_F(ShellClips, PauseWindowRestsOnFrameSevenAndClosesIntoTheRunningDay) {
    auto pause = rt::Library::create<shell::WindowPause>("WindowPause");
    stage->addChild(pause);
    ASSERT_TRUE(pause->getChildByName("oPanel"));
    ticks(20);
    // Six ticks would reach frame 7 from frame 1; the other ticks show that the window stops there
    // by itself.
    EXPECT_EQ(pause->currentFrame(), 7);
    EXPECT_FALSE(pause->isPlaying());

    pause->gotoAndPlay(8);
    // Five ticks lead from frame 8 to 13, one short of the frame that calls onContinue.
    ticks(5);
    EXPECT_EQ(salon.continues, 0);
    ticks(1);  // frame 14
    EXPECT_EQ(pause->currentFrame(), 14);
    EXPECT_FALSE(pause->isPlaying());
    EXPECT_EQ(salon.continues, 1);
    ticks(10);
    EXPECT_EQ(salon.continues, 1);

    // While the tutorial day runs, its continue is the one called.
    shell::DayScreen::setCurrent(&tutorial);
    pause->gotoAndPlay(8);
    ticks(6);
    EXPECT_EQ(tutorial.continues, 1);
    EXPECT_EQ(salon.continues, 1);

    // With the day gone, closing calls nobody.
    shell::DayScreen::setCurrent(nullptr);
    pause->gotoAndPlay(8);
    ticks(6);
    EXPECT_EQ(tutorial.continues, 1);
}

TEST_F(ShellClips, MuteButtonShowsAndTurnsOverTheMute) {
    // The mute is set before the button is created, because the button picks its frame on
    // creation, with no tick or click.
    ui::SoundGame::isMuted = true;
    auto muted = rt::Library::create<ui::SoundButton>("SOUNDBUTTON");
    EXPECT_EQ(muted->currentFrame(), ui::SoundButton::kMuted);

    ui::SoundGame::isMuted = false;
    auto button = rt::Library::create<ui::SoundButton>("SOUNDBUTTON");
    stage->addChild(button);
    EXPECT_EQ(button->currentFrame(), ui::SoundButton::kSoundOn);
    auto click = [&] {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true, 10, 10);
        button->dispatchEvent(e);
    };
    click();
    EXPECT_TRUE(ui::SoundGame::isMuted);
    EXPECT_TRUE(ui::SoundGame::SFX._isMuted);
    EXPECT_EQ(button->currentFrame(), ui::SoundButton::kMuted);
    click();
    EXPECT_FALSE(ui::SoundGame::isMuted);
    EXPECT_FALSE(ui::SoundGame::BGM._isMuted);
    EXPECT_EQ(button->currentFrame(), ui::SoundButton::kSoundOn);
}

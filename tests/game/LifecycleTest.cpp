// The device lifecycle and the Back key: the game pauses and falls silent in
// the background and comes back as it was; Back opens the exit confirmation
// over any screen and closes it again.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataGame.h"
#include "ui/MobileMain.h"
#include "ui/SoundGame.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace {

using ui::MobileMain;
using ui::SoundGame;
using shell::Main;

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        SoundGame::reset();
        SoundGame::isMuted = false;
        // The confirmation's own drawing is not what these tests look at.
        shell::WindowRegistry::instance().add("Confirmation", [] { return std::make_shared<rt::Sprite>(); });
        main_ = std::make_shared<Main>();
        stage_ = std::make_shared<rt::Stage>();
        stage_->addChild(main_);
        main_->state = Main::STATE_GAME;
    }
    void TearDown() override {
        SoundGame::isMuted = false;
        SoundGame::reset();
    }
    bool confirmation() const { return main_->windowOf("Confirmation") != nullptr; }
    bool silent() const { return SoundGame::BGM._isMuted && SoundGame::SFX._isMuted; }

    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<Main> main_;
};

TEST_F(Lifecycle, BackOpensTheConfirmationOnTopAndBackAgainClosesIt) {
    for (int before : {Main::STATE_GAME, Main::STATE_PAUSED}) {
        SCOPED_TRACE(before);
        main_->state = before;  // the running map, or a day under its pause window
        MobileMain::onBack();
        ASSERT_TRUE(confirmation());
        EXPECT_EQ(main_->getChildIndex(main_->windowOf("Confirmation").get()), main_->numChildren() - 1);
        EXPECT_EQ(main_->state, Main::STATE_PAUSED);
        EXPECT_TRUE(silent());
        MobileMain::onBack();
        EXPECT_FALSE(confirmation());
        EXPECT_EQ(main_->state, before);
        EXPECT_FALSE(silent());
    }
}

TEST_F(Lifecycle, BackDuringAFadeDoesNothing) {
    main_->state = Main::STATE_FADEIN;
    MobileMain::onBack();
    EXPECT_FALSE(confirmation());
    EXPECT_EQ(main_->state, Main::STATE_FADEIN);
}

TEST_F(Lifecycle, TheBackgroundKeepsTheConfirmationAndTheStateBeforeIt) {
    MobileMain::onBack();
    MobileMain::onDeactivate();
    MobileMain::onActivate();
    EXPECT_TRUE(confirmation());
    EXPECT_EQ(main_->state, Main::STATE_PAUSED) << "still paused behind it";
    MobileMain::onBack();
    EXPECT_EQ(main_->state, Main::STATE_GAME) << "the state from before the confirmation";
}

TEST_F(Lifecycle, AFadeGoesOnAfterTheBackgroundAndAPlayersMuteStays) {
    main_->state = Main::STATE_FADEOUT;
    MobileMain::onDeactivate();
    EXPECT_EQ(main_->state, Main::STATE_PAUSED);
    EXPECT_TRUE(silent());
    MobileMain::onActivate();
    EXPECT_EQ(main_->state, Main::STATE_FADEOUT);
    EXPECT_FALSE(silent());

    SoundGame::isMuted = true;
    SoundGame::muteSound();
    MobileMain::onDeactivate();
    MobileMain::onActivate();
    EXPECT_TRUE(silent()) << "the player's own mute";
}

TEST_F(Lifecycle, ExitingPausesAndSilencesWhateverTheMute) {
    MobileMain::onExiting();
    EXPECT_EQ(main_->state, Main::STATE_PAUSED);
    EXPECT_TRUE(silent());
}

}  // namespace

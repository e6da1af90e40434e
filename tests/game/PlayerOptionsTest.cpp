/*
 * Changes the player's options and checks them twice: at once in the sound channels and current
 * settings, and again after a simulated restart. The sound state is static, so the fixture resets
 * it around each test, and a restart reinstalls the scripted services on the same data folder,
 * where the settings have to come from. Further tests cover the mute choice, the window hook and a
 * settings file that cannot be parsed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ScriptedServicesFixture.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundGame.h"

namespace {

using ui::PlayerOptions;
using ui::SoundGame;

class PlayerOptionsTest : public servicestest::ScriptedServices {
protected:
    void SetUp() override {
        ScriptedServices::SetUp();
        SoundGame::reset();
    }
    void TearDown() override {
        SoundGame::reset();
        ScriptedServices::TearDown();
    }
    // A new run on the same data folder.
    void restart() {
        // The old services go before new ones are installed, and applyAtStart runs last, so it
        // finds the services in place and a SoundGame with nothing left over from the previous
        // run.
        platform::Services::uninstall();
        SoundGame::reset();
        platform::Services::install(platform::Services::scripted(dir_.string(), 1));
        PlayerOptions::applyAtStart();
    }
};

}  // namespace

TEST_F(PlayerOptionsTest, EachOptionIsAppliedAtOnceAndAgainAtTheNextStart) {
    PlayerOptions::setMusicVolume(30);
    PlayerOptions::setEffectsVolume(140);  // past the end: the whole level
    // Volumes are given in percent and kept as a level from 0 to 1: 30 becomes 0.3, and 140 is
    // held at 1.0.
    EXPECT_DOUBLE_EQ(SoundGame::BGM.level, 0.3);
    EXPECT_DOUBLE_EQ(SoundGame::SFX.level, 1.0);
    PlayerOptions::setReducedMotion(true);
    PlayerOptions::setHudScale(125);
    PlayerOptions::setFullScreen(true);
    PlayerOptions::setKeepProportions(false);
    const platform::PlayerSettings before = PlayerOptions::current();

    restart();
    EXPECT_EQ(PlayerOptions::current(), before);
    EXPECT_DOUBLE_EQ(SoundGame::BGM.level, 0.3);
    EXPECT_DOUBLE_EQ(SoundGame::SFX.level, 1.0);
    EXPECT_TRUE(PlayerOptions::reducedMotion());
    EXPECT_DOUBLE_EQ(PlayerOptions::hudScale(), 1.25);
    // The setting is stored the other way round: keeping proportions off means stretchToFit on.
    EXPECT_TRUE(PlayerOptions::current().stretchToFit);
}

TEST_F(PlayerOptionsTest, MuteIsRememberedOnlyWhenThePlayerAsks) {
    struct Case {
        bool remember;
        bool mutedAtStartAfter;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        restart();
        PlayerOptions::setRememberMute(c.remember);
        SoundGame::isMuted = true;  // as the mute button leaves it
        SoundGame::muteSound();
        // Called after the flag and both channels are muted, so the state it passes on is the new
        // one.
        PlayerOptions::muteChanged();
        restart();
        EXPECT_EQ(SoundGame::isMuted, c.mutedAtStartAfter) << "remember " << c.remember;
        EXPECT_EQ(SoundGame::BGM._isMuted, c.mutedAtStartAfter);
        EXPECT_EQ(SoundGame::SFX._isMuted, c.mutedAtStartAfter);
    }
    // Sound back on is remembered too.
    SoundGame::isMuted = false;
    SoundGame::unmuteSound();
    PlayerOptions::muteChanged();
    restart();
    EXPECT_FALSE(SoundGame::isMuted);
}

TEST_F(PlayerOptionsTest, TheWindowHookHearsFullScreenAndProportions) {
    std::vector<std::pair<bool, bool>> heard;
    PlayerOptions::setWindowHook([&](bool full, bool stretch) { heard.emplace_back(full, stretch); });
    PlayerOptions::setFullScreen(true);
    PlayerOptions::setKeepProportions(false);
    // The hook holds a reference to the local list, so it is taken off before the list goes out of
    // scope.
    PlayerOptions::setWindowHook(nullptr);
    // A call carries both values, not just the changed one. Full screen alone gives {true, false};
    // turning proportions off then gives {true, true}, as the second value is stretch.
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
}

// A settings file the player broke by hand is never written over: the
// change is used for this run and the window is told why it is not kept.
TEST_F(PlayerOptionsTest, AnUnreadableSettingsFileIsLeftAloneAndTheChangeSaysSo) {
    const auto file = dir_ / "settings.json";
    { std::ofstream(file) << "{broken\n"; }
    PlayerOptions::setMusicVolume(40);
    EXPECT_DOUBLE_EQ(SoundGame::BGM.level, 0.4);
    EXPECT_NE(PlayerOptions::notKept().find("cannot be kept"), std::string::npos);
    std::ifstream in(file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "{broken\n");
    // With the broken file gone the next change can be stored, and the message clears.
    std::filesystem::remove(file);
    PlayerOptions::setMusicVolume(50);
    EXPECT_TRUE(PlayerOptions::notKept().empty());
}

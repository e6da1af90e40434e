/*
 * Runs the game's sound layer against a mixer on a bare stage, with tone files written to a
 * temporary directory and time that the tests move by ticking the stage. SoundGame keeps its
 * sounds, pause lists and mute flag in static members, so the fixture resets it before and after
 * each test. A sound started through SoundGame is looked up by its id in one of two managers, BGM
 * for music and SFX for effects, and the tests read position and volume from the channel found
 * there. The last tests go past the channel and check the mixed samples and the choice of file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/SoundGame.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"

namespace {

namespace fs = std::filesystem;
using ui::SoundGame;

// A mono 16-bit WAV of a quiet tone.
void writeWav(const fs::path& file, double seconds) {
    const int rate = 44100;
    // The fraction is cut off, so the header and the loop below agree on whole frames: 2.0 seconds
    // give 88200.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own eight leading bytes: 36 bytes of header follow, then two
    // per frame, so 88200 frames give 176436.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // frame and bits per sample, in that fixed order.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // The sine goes to a signed sample first so that its negative half keeps its bits in the
    // unsigned write. At 0.05 radians a sample the tone is about 351 Hz.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(std::int16_t(3000 * std::sin(i * 0.05))));
}

class SoundGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id, seed and test name together keep test processes running side by side out of
        // each other's files.
        dir = fs::temp_directory_path() / ("salon-sound-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // The lengths matter to the tests: at 50 ms a tick this click lasts 40 ticks.
        writeWav(dir / "click.wav", 2.0);
        writeWav(dir / "cash.wav", 3.0);
        writeWav(dir / "keramas.wav", 2.0);
        writeWav(dir / "menu.wav", 5.0);
        SoundGame::reset();
        SoundGame::setAssetDir(dir.string());
        stage = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage, true);
    }
    void TearDown() override {
        // The sounds are let go while the mixer is still installed, and the files are deleted
        // last.
        SoundGame::reset();
        rt::SoundMixer::uninstall();
        fs::remove_all(dir);
    }
    // One tick is 50 ms of playback, so 20 of them move a channel on by a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }
    fs::path dir;
    std::shared_ptr<rt::Stage> stage;
};

}  // namespace

TEST_F(SoundGameTest, RegistryErrorsSayWhatIsWrong) {
    // A manager of its own starts empty, so "X" is unknown to each of the three calls.
    ui::SoundManager m;
    struct Case {
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {[&] { m.removeSound("X"); }, "The sound you are trying to remove is not in the sound manager"},
        {[&] { m.playSound("X"); },
         "The sound you are trying to play (X) is not in the Sound Manager. Try adding it to the Sound Manager first."},
        {[&] { m.getSoundChannel("X"); },
         "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a channel."},
    };
    for (auto& c : cases) {
        try {
            c.call();
            // Reached only when the call returns normally; without it a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const ui::SoundError& e) {
            // The expected side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST_F(SoundGameTest, PauseStoresEffectPositionsButNeverTheClick) {
    SoundGame::playSFX("SOUNDCASH", "cash.wav", 0.7);
    frames(10);  // 500 ms at 20 frames a second
    SoundGame::playSFX("SOUNDCLICK", "click.wav", 0.3);
    SoundGame::pauseSFX();
    EXPECT_FALSE(SoundGame::SFX.soundIsPlaying("SOUNDCASH"));
    EXPECT_TRUE(SoundGame::SFX.soundIsPlaying("SOUNDCLICK"));
    // Both ids are listed in the order they were started, so index 0 of the positions belongs to
    // the cash sound.
    ASSERT_EQ(SoundGame::arrSound, (std::vector<std::string>{"SOUNDCASH", "SOUNDCLICK"}));
    EXPECT_NEAR(SoundGame::arrPosition[0], 500, 1);

    // 200 ms pass during the pause. The cash sound must still resume at 500 and not at 700.
    frames(4);
    SoundGame::resumeSFX();
    auto channel = SoundGame::SFX.getSoundChannel("SOUNDCASH");
    EXPECT_NEAR(channel->position(), 500, 1);
    // The resumed channel plays at full volume, not at the 0.7 it was started with.
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 1.0);
    EXPECT_TRUE(SoundGame::arrPosition.empty());
}

TEST_F(SoundGameTest, MutedGameStartsNoLoopButStillStartsEffectsSilently) {
    SoundGame::isMuted = true;
    SoundGame::muteSound();
    // A loop asked for while muted is dropped, whereas the effect below gets a channel at volume 0
    // that unmuting can raise.
    SoundGame::playSFXLoop("SOUNDBATH1", "keramas.wav", 1.4);
    EXPECT_FALSE(SoundGame::SFX.soundIsPlaying("SOUNDBATH1"));
    SoundGame::playSFX("SOUNDCLICK", "click.wav", 0.3);
    ASSERT_TRUE(SoundGame::SFX.soundIsPlaying("SOUNDCLICK"));
    EXPECT_DOUBLE_EQ(SoundGame::SFX.getSoundChannel("SOUNDCLICK")->soundTransform().volume, 0.0);
    SoundGame::unmuteSound();  // its stored volume comes back
    EXPECT_DOUBLE_EQ(SoundGame::SFX.getSoundChannel("SOUNDCLICK")->soundTransform().volume, 0.3);
}

// Unlike an effect, music started again under its id stops the earlier channel. Holding the first
// channel lets the test see both that it was replaced and that it fell silent.
TEST_F(SoundGameTest, MusicWithTheSameIdRestartsFromTheBeginning) {
    SoundGame::playBGM("BGMUSIC", "menu.wav", 0.5);
    frames(20);
    auto first = SoundGame::BGM.getSoundChannel("BGMUSIC");
    EXPECT_NEAR(first->position(), 1000, 1);
    SoundGame::playBGM("BGMUSIC", "menu.wav", 0.5);
    auto second = SoundGame::BGM.getSoundChannel("BGMUSIC");
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_NEAR(second->position(), 0, 1);
}

// The first click starts at tick 0 and would end at tick 40, the second starts at tick 20 and
// would end at tick 60. The checks at ticks 41 and 61 lie one tick past each end.
TEST_F(SoundGameTest, OnlyTheLastPlaybackOfAnIdIsTracked) {
    SoundGame::playSFX("SOUNDCLICK", "click.wav", 0.3);
    auto first = SoundGame::SFX.getSoundChannel("SOUNDCLICK");
    frames(20);
    SoundGame::playSFX("SOUNDCLICK", "click.wav", 0.3);
    auto second = SoundGame::SFX.getSoundChannel("SOUNDCLICK");
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isPlaying());  // sounds on, untracked
    frames(21);                        // the first ends; the entry is the second's
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(SoundGame::SFX.soundIsPlaying("SOUNDCLICK"));
    frames(20);
    EXPECT_FALSE(SoundGame::SFX.soundIsPlaying("SOUNDCLICK"));
}

TEST_F(SoundGameTest, DelayedEffectsPlayOnTheirFrame) {
    // Delays count calls of checkDelaySFX, not stage ticks: 3 plays on the third call, 2 on the
    // second. The longer delay is queued first, so the loop has to leave the queue from behind it.
    SoundGame::playSFX("SOUNDCASH", "cash.wav", 0.7, 3);
    SoundGame::playSFXLoop("SOUNDBATH1", "keramas.wav", 1.4, 2);
    SoundGame::checkDelaySFX();
    EXPECT_FALSE(SoundGame::SFX.soundIsPlaying("SOUNDCASH"));
    SoundGame::checkDelaySFX();
    EXPECT_FALSE(SoundGame::SFX.soundIsPlaying("SOUNDCASH"));
    ASSERT_TRUE(SoundGame::SFX.soundIsPlaying("SOUNDBATH1"));
    EXPECT_EQ(SoundGame::SFX.getSoundChannel("SOUNDBATH1")->loops(), 999);
    SoundGame::checkDelaySFX();
    EXPECT_TRUE(SoundGame::SFX.soundIsPlaying("SOUNDCASH"));
    EXPECT_TRUE(SoundGame::delayed.empty());
    // A missing asset is no error: nothing is registered or played.
    SoundGame::playSFX("SOUNDNONE", "none.wav");
    EXPECT_FALSE(SoundGame::SFX.soundIsAdded("SOUNDNONE"));
}

// The player's levels scale the sounds' own volumes on the mixer's channels,
// for what plays now and what starts later, and survive a mute.
TEST_F(SoundGameTest, PlayerLevelsReachTheChannelsAsShareOfEachSoundsVolume) {
    SoundGame::playBGM("BGMUSIC", "menu.wav", 0.5);
    SoundGame::playSFX("SOUNDCASH", "cash.wav", 0.7);
    // Set after both sounds have started, so the levels must reach running channels: 0.5 * 0.4
    // gives 0.2 for the music and 0.7 * 0.5 gives 0.35 for the cash sound.
    SoundGame::BGM.setLevel(0.4);
    SoundGame::SFX.setLevel(0.5);
    auto music = SoundGame::BGM.getSoundChannel("BGMUSIC");
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.5 * 0.4);
    EXPECT_DOUBLE_EQ(SoundGame::SFX.getSoundChannel("SOUNDCASH")->soundTransform().volume, 0.7 * 0.5);
    SoundGame::playSFX("SOUNDCLICK", "click.wav", 0.3);
    auto click = SoundGame::SFX.getSoundChannel("SOUNDCLICK");
    EXPECT_DOUBLE_EQ(click->soundTransform().volume, 0.3 * 0.5);

    SoundGame::muteSound();
    SoundGame::SFX.setLevel(1.0);  // a change while muted stays silent
    EXPECT_DOUBLE_EQ(click->soundTransform().volume, 0.0);
    SoundGame::unmuteSound();
    // Unmuting works from the level set meanwhile: 0.3 * 1.0, not the 0.15 heard before the mute.
    EXPECT_DOUBLE_EQ(click->soundTransform().volume, 0.3);
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.5 * 0.4);

    SoundGame::BGM.setLevel(0.0);
    EXPECT_DOUBLE_EQ(music->soundTransform().volume, 0.0);
}

// What the mixer puts out follows the effects level: half the level, half
// the loudness of the same effect. The mixer ramps a change across the block
// it mixes next, so the block's last twentieth tells the new level.
TEST_F(SoundGameTest, EffectsLevelIsHeardInTheMixersOutput) {
    // Each call captures the next stretch of output, so a level set between two calls shows in the
    // later one.
    auto peak = [] {
        auto out = rt::SoundMixer::current()->capture(200);
        float p = 0;
        for (size_t i = out.size() - out.size() / 20; i < out.size(); ++i) p = std::max(p, std::fabs(out[i]));
        return p;
    };
    SoundGame::playSFX("SOUNDCASH", "cash.wav", 0.7);
    const float full = peak();
    // Stops the test on silence, since the ratios below divide by this peak.
    ASSERT_GT(full, 0.01f);
    SoundGame::SFX.setLevel(0.5);
    // With an even ramp from 1 to 0.5, the last twentieth begins at 1 - 0.95 * 0.5 = 0.525, which
    // the tolerance of 0.04 allows for.
    EXPECT_NEAR(peak() / full, 0.5, 0.04);
    SoundGame::SFX.setLevel(0.0);
    // The ramp from 0.5 to 0 still has about 0.025 left where the last twentieth begins, hence a
    // small bound and not zero.
    EXPECT_LT(peak() / full, 0.06);
}

// The game names its sounds as rendered ("click.wav"); the shipped file is
// the compressed one of the same name, music streamed and effects decoded.
// Without it, a WAV of the name itself still plays.
TEST_F(SoundGameTest, SoundNamesPlayTheirCompressedFilesMusicStreamed) {
    // The cash sound gets no compressed file, so it is the one that must fall back to its WAV.
    for (const char* name : {"menu.ogg", "click.ogg"})
        fs::copy_file(fs::path(SALON_ASSET_DIR) / "sounds" / name, dir / name);
    SoundGame::playBGM("BGMUSIC", "menu.wav", 0.5);
    SoundGame::playSFX("SOUNDCLICK", "click.wav", 0.3);
    SoundGame::playSFX("SOUNDCASH", "cash.wav", 0.7);
    auto music = SoundGame::BGM.sounds.at("BGMUSIC");
    EXPECT_TRUE(music->streamed());
    EXPECT_NEAR(music->length(), 96000, 1);  // the shipped tune, not the 5 s fixture
    auto click = SoundGame::SFX.sounds.at("SOUNDCLICK");
    EXPECT_FALSE(click->streamed());
    // The fixture's click lasts 2000 ms, so a length under 100 shows that the compressed file was
    // chosen although both lie in the directory.
    EXPECT_LT(click->length(), 100);
    auto cash = SoundGame::SFX.sounds.at("SOUNDCASH");
    EXPECT_NEAR(cash->length(), 3000, 1);  // the fixture's WAV
}

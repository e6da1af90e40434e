/*
 * Checks what the mixer plays, where each channel says it is, and when completion is reported.
 * Most tests use a fixture without a device, where ticks move time on by 50 ms each and a capture
 * shows the output to come without moving it. The samples are ramps or constants, so positions and
 * gains can be worked out by hand. The last tests install a mixer on a stage of their own with a
 * chosen SDL audio driver. Sounds find the installed mixer without being handed it, so those tests
 * install before playing and uninstall at the end.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "HeadlessMixer.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"

namespace {

// A mono sound of the given length whose samples rise from 0 to `top`, so a
// captured sample tells where in the sound the mixer is.
std::shared_ptr<rt::Sound> ramp(double ms, float top = 1.0f) {
    // The frame count is cut to a whole number. Sample i is top * i / frames, so 250 ms into a
    // 1000 ms ramp reads 0.25, and `top` itself is never quite reached.
    auto frames = static_cast<std::size_t>(ms * rt::Sound::kRate / 1000.0);
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = top * static_cast<float>(i) / static_cast<float>(frames);
    return rt::Sound::fromSamples(std::move(s), 1);
}

// A steady level, so a captured sample divided by `value` is the gain that was applied.
std::shared_ptr<rt::Sound> constant(double ms, float value) {
    return rt::Sound::fromSamples(std::vector<float>(static_cast<std::size_t>(ms * rt::Sound::kRate / 1000.0), value),
                                  1);
}

using SoundMixerTest = HeadlessMixer;

// The position expected after a number of ticks. It is a place within the sound, not time heard:
// 25 ticks are 1250 ms, which is 250 ms into the second pass of a 1000 ms sound.
struct PositionCase {
    double startMs;
    int loops;
    int ticks;
    double expectedMs;
};

TEST_F(SoundMixerTest, PositionFollowsTicksStartAndRepeats) {
    const PositionCase cases[] = {
        {0, 1, 3, 150},     // 50 ms a tick at 20 fps
        {400, 1, 2, 500},   // from the start position
        {0, 2, 25, 250},    // second time through
        {400, 3, 16, 600},  // each repeat restarts at 400: 800 ms heard = 600 + 200
    };
    auto sound = ramp(1000);
    for (const auto& c : cases) {
        auto channel = sound->play(c.startMs, c.loops);
        ASSERT_TRUE(channel);
        EXPECT_DOUBLE_EQ(channel->position(), c.startMs) << "before the first tick";
        ticks(c.ticks);
        EXPECT_NEAR(channel->position(), c.expectedMs, 0.05) << c.startMs << " x" << c.loops;
        // Ends this case's channel, since the repeated ones would otherwise play on into the next
        // case.
        channel->stop();
    }
}

TEST_F(SoundMixerTest, CompleteArrivesOnceInPhaseZeroAfterTheLastRepeat) {
    std::vector<std::pair<std::uint64_t, std::string>> log;
    // Both listeners write to one log, so its order shows that completion comes before the frame
    // event of the same tick.
    stage->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { log.emplace_back(stage->tickCount(), "frame"); });
    auto channel = ramp(100)->play(0, 3);  // 300 ms: heard in full at tick 6
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE,
                              [&](rt::Event&) { log.emplace_back(stage->tickCount(), "complete"); });
    ticks(10);
    auto done = std::find(log.begin(), log.end(), std::make_pair(std::uint64_t{6}, std::string("complete")));
    ASSERT_NE(done, log.end());
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& e) { return e.second == "complete"; }), 1);
    // The neighbours in the log pin the order: the frame of tick 5, then completion, then the
    // frame of tick 6.
    EXPECT_EQ(*(done + 1), std::make_pair(std::uint64_t{6}, std::string("frame")));
    EXPECT_EQ(*(done - 1), std::make_pair(std::uint64_t{5}, std::string("frame")));
    EXPECT_FALSE(channel->isPlaying());
    // The position rests at the sound's own length, 100, not at the 300 ms heard.
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    EXPECT_EQ(mixer->playingChannels(), 0u);
}

// A start at or past the end of a 100 ms sound: it completes once, on the
// next tick, however many repeats were asked for.
struct PastTheEnd {
    const char* name;
    double startMs;
    int loops;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const PastTheEnd& p, std::ostream* os) { *os << p.name; }

// The fixture is already a GoogleTest test class, so the parameter comes in through the interface
// alone; TestWithParam would bring in a second test base.
class SoundMixerPastTheEnd : public SoundMixerTest, public ::testing::WithParamInterface<PastTheEnd> {};

TEST_P(SoundMixerPastTheEnd, CompletesOnceOnTheNextTick) {
    int completes = 0;
    auto channel = ramp(100)->play(GetParam().startMs, GetParam().loops);
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { ++completes; });
    ticks(1);
    EXPECT_EQ(completes, 1);
    // With 999 repeats asked for, a mixer that counted off empty passes would report completion
    // again here.
    ticks(3);
    EXPECT_EQ(completes, 1) << "and only once";
    EXPECT_FALSE(channel->isPlaying());
}

// 1e300 ms is far beyond a 64-bit frame number, so the start has to be bounded before it is turned
// into an integer.
INSTANTIATE_TEST_SUITE_P(Starts, SoundMixerPastTheEnd,
                         ::testing::Values(PastTheEnd{"AtTheEnd", 100, 1}, PastTheEnd{"PastTheEnd", 5000, 1},
                                           PastTheEnd{"HugeWithRepeats", 1e300, 999}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundMixerTest, ReplayFromTheCompleteHandlerStartsAFreshChannel) {
    auto sound = ramp(100);
    std::vector<std::shared_ptr<rt::SoundChannel>> plays;
    std::vector<std::uint64_t> ends;
    // The handler calls this function again while its own channel is still reporting completion.
    // `plays` keeps the earlier channels alive through that, and growing the vector moves the
    // pointers, not the channels.
    std::function<void()> start = [&] {
        plays.push_back(sound->play());
        plays.back()->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) {
            ends.push_back(stage->tickCount());
            if (ends.size() < 3) start();
        });
    };
    start();
    ticks(10);
    // 100 ms is two ticks, and a replay begins in the tick that ended the one before, with no tick
    // lost between: 2, 4, 6.
    EXPECT_EQ(ends, (std::vector<std::uint64_t>{2, 4, 6}));
}

TEST_F(SoundMixerTest, StopSilencesAndKeepsThePosition) {
    bool completed = false;
    auto channel = constant(500, 0.5f)->play();
    channel->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [&](rt::Event&) { completed = true; });
    ticks(2);
    channel->stop();
    // 20 ticks are 1000 ms, well past the end of the 500 ms sound, so a channel still running
    // would have completed.
    ticks(20);
    EXPECT_FALSE(completed);
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    auto out = mixer->capture(50);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(SoundMixerTest, CaptureStartsAtTheStartPositionAndDoesNotUseUpOutput) {
    ramp(1000)->play(250);
    auto first = mixer->capture(20);
    EXPECT_NEAR(first[0], 0.25f, 1e-4);
    // An equal second capture shows that capturing does not advance the channel. The tick does:
    // 250 + 50 = 300 ms, read as 0.30.
    EXPECT_EQ(first, mixer->capture(20));
    ticks(1);
    EXPECT_NEAR(mixer->capture(1)[0], 0.30f, 1e-4);
}

TEST_F(SoundMixerTest, VolumeAndPanSetTheSides) {
    // The transform is volume, then pan. Pan 0.5 leaves the right at full volume and halves the
    // left: 0.4 and 0.2. Samples alternate left and right.
    auto channel = constant(1000, 0.5f)->play(0, 1, {0.8, 0.5});
    auto out = mixer->capture(10);
    EXPECT_NEAR(out[0], 0.5f * 0.8f * 0.5f, 1e-6);  // left turned down by the pan
    EXPECT_NEAR(out[1], 0.5f * 0.8f, 1e-6);
    channel->setSoundTransform({1.0, -1.0});
    auto ramped = mixer->capture(10);
    EXPECT_NEAR(ramped[0], 0.2f, 1e-3) << "a change ramps from the old gain";
    // The last pair of samples: within 10 ms the left has risen from 0.2 to 0.5 and the right has
    // faded from 0.4 to nothing.
    EXPECT_NEAR(ramped[ramped.size() - 2], 0.5f, 1e-3);
    EXPECT_NEAR(ramped.back(), 0.0f, 1e-3);
}

TEST_F(SoundMixerTest, LimiterKeepsALoudSumInRange) {
    // Four sounds of 0.9 at volume 1.6 add up to 5.76 a side, far over the ceiling.
    for (int i = 0; i < 4; ++i) constant(1000, 0.9f)->play(0, 1, {1.6, 0});
    auto out = mixer->capture(500);
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, rt::SoundLimiter::kCeiling);
    EXPECT_NEAR(out.back(), rt::SoundLimiter::kCeiling, 1e-3) << "held at the ceiling, not cut to nothing";
}

TEST_F(SoundMixerTest, LimiterLeavesAQuietSumAlone) {
    constant(1000, 0.3f)->play(0, 1, {1.5, 0});
    auto out = mixer->capture(100);
    // 0.3 x 1.5 = 0.45: a volume above 1 is applied in full, and equal extremes show that the
    // limiter did not touch a single sample.
    EXPECT_NEAR(*std::min_element(out.begin(), out.end()), 0.45f, 1e-6);
    EXPECT_NEAR(*std::max_element(out.begin(), out.end()), 0.45f, 1e-6);
}

TEST_F(SoundMixerTest, OddTransformsNeverPoisonTheMix) {
    const double inf = std::numeric_limits<double>::infinity();
    // One NaN added to a sum makes the whole sum NaN. Infinite, NaN and negative volumes therefore
    // give silence, a NaN pan counts as centre, and a pan of 7 as hard right.
    const rt::SoundTransform odd[] = {{inf, 0}, {std::nan(""), 0}, {-2, 0}, {1, std::nan("")}, {1, 7}};
    auto sound = constant(1000, 0.5f);
    for (const auto& t : odd) sound->play(0, 1, t);
    auto out = mixer->capture(20);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return std::isfinite(s); }));
    // Only the last two sound, centred and hard right: 0.5 left and 1.0 right,
    // both sides turned down together to bring the right to the ceiling.
    EXPECT_NEAR(out[0], 0.5f * rt::SoundLimiter::kCeiling, 1e-6);
    EXPECT_NEAR(out[1], rt::SoundLimiter::kCeiling, 1e-6);
}

TEST_F(SoundMixerTest, NoChannelWhenAllAreBusy) {
    auto sound = ramp(1000);
    std::vector<std::shared_ptr<rt::SoundChannel>> busy;
    for (std::size_t i = 0; i < rt::SoundMixer::kMaxChannels; ++i) busy.push_back(sound->play());
    EXPECT_TRUE(std::all_of(busy.begin(), busy.end(), [](const auto& c) { return c != nullptr; }));
    EXPECT_EQ(sound->play(), nullptr);
    // Stopping frees the place at once; no tick is needed before the next play.
    busy[3]->stop();
    EXPECT_NE(sound->play(), nullptr);
}

TEST(SoundMixerInstall, NoDeviceRunsSilentWithOneLine) {
    // The driver must be chosen before the mixer is installed. The setting stays in the process
    // afterwards, so each of these tests makes its own.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto stage = std::make_shared<rt::Stage>();
    ::testing::internal::CaptureStderr();
    auto& mixer = rt::SoundMixer::install(*stage, false);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(mixer.hasDevice());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    auto channel = ramp(1000)->play();
    stage->tick();
    // Without a device the tick alone moves the position, by the same 50 ms.
    EXPECT_NEAR(channel->position(), 50, 0.05);
    rt::SoundMixer::uninstall();
}

TEST(SoundMixerInstall, DeviceQueueStaysShortAndPlays) {
    // SDL's dummy driver plays to nowhere but takes samples at about real speed, so the queue
    // drains as a real one would.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto stage = std::make_shared<rt::Stage>();
    auto& mixer = rt::SoundMixer::install(*stage, false);
    ASSERT_TRUE(mixer.hasDevice());
    auto channel = ramp(2000)->play();
    for (int i = 0; i < 30; ++i) {
        mixer.pump();
        // Pumping more often than the queue drains must top it up, not add to it; 1 ms is allowed
        // for rounding.
        EXPECT_LE(mixer.queuedMs(), rt::SoundMixer::kQueueAheadMs + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stage->tick();
    // The bounds are wide because the position here depends on real time and how long the sleeps
    // last.
    EXPECT_GT(channel->position(), 0);
    EXPECT_LT(channel->position(), 2000);
    rt::SoundMixer::uninstall();
}

TEST(SoundMixerInstall, NewSoundDoesNotWaitBehindTheQueue) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto stage = std::make_shared<rt::Stage>();
    auto& mixer = rt::SoundMixer::install(*stage, false);
    ASSERT_TRUE(mixer.hasDevice());
    for (int i = 0; i < 10; ++i) {
        mixer.pump();  // a full queue of silence
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    auto channel = ramp(2000)->play();
    // No pump comes between, so play itself must have replaced the queued silence with a mix that
    // holds the new sound.
    EXPECT_GE(mixer.queuedMs(), rt::SoundMixer::kQueueAheadMs - 1) << "queued again at once";
    // Long enough for the device to take some of the new mix. Had the sound been put behind the
    // queued silence, the position would still be 0 after the tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(45));
    stage->tick();
    EXPECT_GT(channel->position(), 0) << "heard before the old queue would have run out";
    rt::SoundMixer::uninstall();
}

}  // namespace

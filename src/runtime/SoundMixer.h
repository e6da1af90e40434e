#pragma once
// Our own mixer, single-threaded like the rest of the runtime. Playing
// channels are summed, limited and queued to the device from the main loop
// (pump, once per display frame, keeping about 70 ms queued). Without a
// device (headless, or none would open) nothing is mixed: the clock moves
// 1000/fps ms per tick, channels advance and end by that clock alone, and
// capture() mixes on request for tests. With a device, a new sound starts
// within the device's buffer (the queue is mixed again with it), while a stop
// or a volume change is heard once the audio already queued has played.
//
//   rt::SoundMixer::install(stage, headless);   // after the Timers' source
//   while (running) { ...; stage.tick(); rt::SoundMixer::current()->pump(); render(); }
//
// The clock and the end notices move in phase 0 of the stage's tick: install
// the mixer after the Timers' phase-0 source so that the order stays input,
// timers, sound ends, service results.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/SoundLimiter.h"
#include "runtime/SoundTransform.h"

namespace rt {

class SdlAudioOutput;
class Sound;
class SoundChannel;
class Stage;

class SoundMixer {
public:
    static constexpr std::size_t kMaxChannels = 32;
    static constexpr double kQueueAheadMs = 70;

    SoundMixer();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // The mixer Sound::play uses; nullptr before install.
    static SoundMixer* current();
    // Makes a fresh mixer current and moves it in the stage's phase 0. Unless
    // headless it opens the audio device; when none opens, one line on
    // standard error says so and the game runs silent.
    static SoundMixer& install(Stage& stage, bool headless);
    static void uninstall();

    bool openDevice(std::string& error);
    bool hasDevice() const;

    // A new channel from startMs, `loops` times (at least once); nullptr when
    // all channels are busy. It starts with the next frame to be mixed.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double startMs = 0, int loops = 1,
                                       SoundTransform transform = {});

    // Phase 0: moves the clock and delivers "soundComplete" of the channels
    // whose last repeat has been heard, in the order they were started.
    void tick(int fps);
    // Keeps the device queue filled; does nothing without a device.
    void pump();
    // The next ms of output (stereo, interleaved, limited) as they would be
    // heard, without using them up.
    std::vector<float> capture(double ms);

    std::size_t playingChannels() const;
    double clockMs() const;
    double queuedMs() const;

private:
    void mix(float* out, std::int64_t from, std::int64_t frames, bool commit);
    void dropFinished();
    std::int64_t nextFrame() const;

    std::vector<std::shared_ptr<SoundChannel>> channels_;
    std::unique_ptr<SdlAudioOutput> output_;
    std::int64_t heard_ = 0;   // output frames heard so far
    std::int64_t queued_ = 0;  // output frames handed to the device so far
    double silentMs_ = 0;
    SoundLimiter limiter_;
};

}  // namespace rt

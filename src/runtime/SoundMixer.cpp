/*
 * Keeps the playing channels on one line of output frames, with heard_ marking what has been
 * played and queued_ what has been handed to the device. The pump mixes ahead from queued_, limits
 * the block and queues it; the tick moves heard_, ends the channels it has passed and then
 * notifies their listeners. Without a device the pump does nothing and the tick derives heard_
 * from the frame rate.
 */
#include "runtime/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/SdlAudioOutput.h"
#include "runtime/Sound.h"
#include "runtime/SoundChannel.h"
#include "runtime/Stage.h"

namespace rt {

namespace {
std::shared_ptr<SoundMixer>& installed() {
    static std::shared_ptr<SoundMixer> mixer;
    return mixer;
}

std::int64_t framesOf(double ms) { return static_cast<std::int64_t>(std::llround(ms * Sound::kRate / 1000.0)); }
}  // namespace

SoundMixer::SoundMixer() : output_(std::make_unique<SdlAudioOutput>()) {}
// Defined here because the header only forward-declares SdlAudioOutput, and destroying the
// unique_ptr needs the complete type.
SoundMixer::~SoundMixer() = default;

SoundMixer* SoundMixer::current() { return installed().get(); }

SoundMixer& SoundMixer::install(Stage& stage, bool headless) {
    auto mixer = std::make_shared<SoundMixer>();
    std::string error;
    if (!headless && !mixer->openDevice(error)) {
        std::fprintf(stderr, "audio: no output device (%s); running silent\n", error.c_str());
    }
    installed() = mixer;
    // The stage's source holds only a weak pointer, so once the mixer is uninstalled or replaced
    // and no longer owned, its source does nothing.
    std::weak_ptr<SoundMixer> weak = mixer;
    Stage* s = &stage;  // the source lives inside the stage, so the stage outlives it
    stage.addPhase0Source([weak, s] {
        if (auto m = weak.lock()) m->tick(s->frameRate());
    });
    return *mixer;
}

void SoundMixer::uninstall() { installed().reset(); }

bool SoundMixer::openDevice(std::string& error) { return output_->open(Sound::kRate, error); }

bool SoundMixer::hasDevice() const { return output_->isOpen(); }

std::int64_t SoundMixer::nextFrame() const { return hasDevice() ? queued_ : heard_; }

std::shared_ptr<SoundChannel> SoundMixer::play(std::shared_ptr<const Sound> sound, double startMs, int loops,
                                               SoundTransform transform) {
    if (!sound || playingChannels() >= kMaxChannels) return nullptr;
    // With a device, what is queued is mixed again with the new sound in it, so
    // that it starts within the device's own buffer instead of behind the queue.
    if (hasDevice()) queued_ -= output_->takeBack();
    // The queue must be taken back before nextFrame() is read: with queued_ at 10000 and 2000
    // frames returned, the channel starts at 8000 and the pump mixes from there again.
    auto channel = std::make_shared<SoundChannel>(std::move(sound), startMs, loops, transform, nextFrame());
    channels_.push_back(channel);
    pump();
    return channel;
}

std::size_t SoundMixer::playingChannels() const {
    return static_cast<std::size_t>(
        std::count_if(channels_.begin(), channels_.end(), [](const auto& c) { return c->isPlaying(); }));
}

double SoundMixer::clockMs() const { return static_cast<double>(heard_) * 1000.0 / Sound::kRate; }

double SoundMixer::queuedMs() const {
    return static_cast<double>(output_->queuedFrames()) * 1000.0 / Sound::kRate;
}

void SoundMixer::dropFinished() {
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), [](const auto& c) { return !c->isPlaying(); }),
                    channels_.end());
}

void SoundMixer::tick(int fps) {
    if (hasDevice()) {
        // With 10000 frames queued and 3087 still waiting, 6913 count as heard. The maximum keeps
        // the clock from running backwards.
        heard_ = std::max(heard_, queued_ - output_->queuedFrames());
    } else {
        // The total is kept in milliseconds and rounded afresh each tick, so rounding errors don't
        // add up: at 24 fps a tick is 1837.5 frames, and two ticks give 3675, not twice 1838.
        silentMs_ += 1000.0 / std::max(1, fps);
        heard_ = framesOf(silentMs_);
    }
    dropFinished();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    for (auto& c : channels_) {
        c->hear(heard_);
        if (heard_ >= c->endsAt()) ended.push_back(c);
    }
    // Every ended channel is completed and dropped before the first listener runs, so a listener
    // that starts a follow-up sound finds those places free.
    for (auto& c : ended) c->complete();
    dropFinished();
    // Listeners may start or stop sounds; the list above is already fixed.
    for (auto& c : ended) {
        Event e(SoundChannel::SOUND_COMPLETE);
        c->dispatchEvent(e);
    }
}

void SoundMixer::mix(float* out, std::int64_t from, std::int64_t frames, bool commit) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& c : channels_)
        if (c->isPlaying()) c->mixInto(out, from, frames, commit);
}

void SoundMixer::pump() {
    if (!hasDevice()) return;
    // Only the shortfall is mixed: 70 ms is 3087 frames, so with 2000 still queued this adds 1087.
    std::int64_t missing = framesOf(kQueueAheadMs) - output_->queuedFrames();
    if (missing <= 0) return;
    dropFinished();
    std::vector<float> block(static_cast<std::size_t>(2 * missing));
    mix(block.data(), queued_, missing, true);
    limiter_.process(block.data(), missing);
    output_->queue(block.data(), missing);
    queued_ += missing;
}

std::vector<float> SoundMixer::capture(double ms) {
    std::int64_t frames = std::max<std::int64_t>(0, framesOf(ms));
    std::vector<float> block(static_cast<std::size_t>(2 * frames));
    mix(block.data(), nextFrame(), frames, false);
    // Works on a copy of the limiter, as the mix above is uncommitted, so a capture leaves the
    // gain of the real output untouched.
    SoundLimiter limiter = limiter_;
    limiter.process(block.data(), frames);
    return block;
}

}  // namespace rt

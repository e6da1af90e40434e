/*
 * Turns one playback of a sound into stereo samples added to the mixer's buffer, and reports how
 * far it has been heard. Mixing and hearing run on separate counts: mixInto places frames by their
 * distance from startsAt_, while hear and complete move heard_, which position reads. Both wrap
 * over the same repeat length, so a repeat begins at the start frame rather than at the sound's
 * beginning.
 */
#include "runtime/SoundChannel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/Sound.h"
#include "runtime/SoundStream.h"

namespace rt {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, double startMs, int loops, SoundTransform transform,
                           std::int64_t startsAt)
    : sound_(std::move(sound)), loops_(std::max(1, loops)), startsAt_(startsAt), transform_(transform) {
    double start = std::isfinite(startMs) ? std::clamp(startMs, 0.0, sound_->length()) : 0.0;
    // A start past the end is clamped to the length and one that is not finite becomes 0, so the
    // frames left are never negative. With 1000 frames, a start at frame 200 and 3 loops,
    // repeatFrames_ is 800 and totalFrames_ 2400.
    startFrame_ = std::min(sound_->frames(), static_cast<std::int64_t>(std::llround(start * Sound::kRate / 1000.0)));
    repeatFrames_ = sound_->frames() - startFrame_;
    totalFrames_ = repeatFrames_ * loops_;
    appliedLeft_ = transform_.leftGain();
    appliedRight_ = transform_.rightGain();
}

// Defined here because the header only declares SoundStream, and unique_ptr needs the full type to
// delete it.
SoundChannel::~SoundChannel() = default;

double SoundChannel::position() const {
    if (state_ == State::Complete || repeatFrames_ == 0) {
        return state_ == State::Complete ? sound_->length() : startFrame_ * 1000.0 / Sound::kRate;
    }
    // With start frame 200 and 800 frames per repeat, 900 heard frames give 200 + 100 = frame 300.
    std::int64_t frame = startFrame_ + heard_ % repeatFrames_;
    return static_cast<double>(frame) * 1000.0 / Sound::kRate;
}

void SoundChannel::stop() {
    // A completed channel stays Complete, so its position remains the sound's length.
    if (state_ == State::Playing) state_ = State::Stopped;
}

void SoundChannel::hear(std::int64_t now) { heard_ = std::clamp<std::int64_t>(now - startsAt_, 0, totalFrames_); }

void SoundChannel::complete() {
    heard_ = totalFrames_;
    state_ = State::Complete;
}

void SoundChannel::mixInto(float* out, std::int64_t from, std::int64_t frames, bool commit) {
    double left = transform_.leftGain(), right = transform_.rightGain();
    std::int64_t begin = std::max(from, startsAt_), end = std::min(from + frames, endsAt());
    // An empty repeat also makes totalFrames_ 0, so this test keeps the modulo below from dividing
    // by zero.
    if (begin < end && frames > 0) {
        // Gains ramp across the block so that a volume or pan change never clicks.
        double dl = (left - appliedLeft_) / static_cast<double>(frames);
        double dr = (right - appliedRight_) / static_cast<double>(frames);
        std::int64_t p = begin - startsAt_;
        std::int64_t src = startFrame_ + p % repeatFrames_;
        if (sound_->streamed() && !stream_ && !streamFailed_) {
            stream_ = sound_->openStream();
            streamFailed_ = !stream_;  // said once; the channel stays silent
        }
        for (std::int64_t f = begin; f < end && !streamFailed_;) {
            // One piece at a time: up to the block's end, the sound's end (a
            // repeat starts over) or the end of what the stream holds decoded.
            std::int64_t count = std::min(end - f, sound_->frames() - src);
            // Counted from the block's start, not the channel's, because the gain ramp spans the
            // whole block.
            const std::int64_t k = f - from;
            if (stream_) {
                std::int64_t held = 0;
                const float* in = stream_->at(src, &held);
                // f advances by count, so the loop relies on the stream giving at least one frame.
                count = std::min(count, held);
                if (stream_->broken() && !saidBroken_) {
                    std::fprintf(stderr, "sound %s: damaged data part way; silent from there\n",
                                 sound_->path().c_str());
                    saidBroken_ = true;
                }
                mixRun(in, 1.0f, out, k, count, dl, dr);
            } else if (const float* in = sound_->floats(src)) {
                mixRun(in, 1.0f, out, k, count, dl, dr);
            } else {
                mixRun(sound_->pcm(src), 1.0f / 32768.0f, out, k, count, dl, dr);
            }
            f += count;
            src += count;
            if (src == sound_->frames()) src = startFrame_;
        }
    }
    // Without commit the old gains stay, so mixing these frames again ramps from the same point.
    if (commit) {
        appliedLeft_ = left;
        appliedRight_ = right;
    }
}

template <class Sample>
void SoundChannel::mixRun(const Sample* in, float scale, float* out, std::int64_t k, std::int64_t count, double dl,
                          double dr) {
    const int channels = sound_->channels();
    const int second = channels == 2 ? 1 : 0;  // a mono sound feeds both sides
    for (std::int64_t i = 0; i < count; ++i, in += channels) {
        // Going from gain 1.0 to 0.5 over 100 frames, dl is -0.005 and frame 50 gets 0.75.
        const double at = static_cast<double>(k + i);
        float* o = out + 2 * (k + i);
        o[0] += static_cast<float>(static_cast<float>(in[0]) * scale * (appliedLeft_ + dl * at));
        o[1] += static_cast<float>(static_cast<float>(in[second]) * scale * (appliedRight_ + dr * at));
    }
}

}  // namespace rt

/*
 * Treats one playback as a range of absolute mixer frames fixed at construction, and adds its part
 * of that range to a block on request. The mixer drives it: mixInto can run ahead for audio still
 * to be queued, while hear and complete follow what has been heard, which is what position()
 * reports.
 */
#include "runtime/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/Sound.h"

namespace rt {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, double startMs, int loops, SoundTransform transform,
                           std::int64_t startsAt)
    : sound_(std::move(sound)), loops_(std::max(1, loops)), startsAt_(startsAt), transform_(transform) {
    double start = std::isfinite(startMs) ? std::clamp(startMs, 0.0, sound_->length()) : 0.0;
    // Starting 500 ms into a one-second sound gives frame 22050 and 22050 frames per repeat, so 3
    // loops total 66150. A start at the very end leaves zero frames per repeat, which position()
    // must test before its modulo.
    startFrame_ = std::min(sound_->frames(), static_cast<std::int64_t>(std::llround(start * Sound::kRate / 1000.0)));
    repeatFrames_ = sound_->frames() - startFrame_;
    totalFrames_ = repeatFrames_ * loops_;
    appliedLeft_ = transform_.leftGain();
    appliedRight_ = transform_.rightGain();
}

double SoundChannel::position() const {
    if (state_ == State::Complete || repeatFrames_ == 0) {
        return state_ == State::Complete ? sound_->length() : startFrame_ * 1000.0 / Sound::kRate;
    }
    std::int64_t frame = startFrame_ + heard_ % repeatFrames_;
    return static_cast<double>(frame) * 1000.0 / Sound::kRate;
}

void SoundChannel::stop() {
    if (state_ == State::Playing) state_ = State::Stopped;
}

void SoundChannel::hear(std::int64_t now) { heard_ = std::clamp<std::int64_t>(now - startsAt_, 0, totalFrames_); }

void SoundChannel::complete() {
    heard_ = totalFrames_;
    state_ = State::Complete;
}

void SoundChannel::mixInto(float* out, std::int64_t from, std::int64_t frames, bool commit) {
    double left = transform_.leftGain(), right = transform_.rightGain();
    // Cuts the block down to the channel's own range. With zero total frames begin is not below
    // end, so the modulo below is not reached with a zero divisor.
    std::int64_t begin = std::max(from, startsAt_), end = std::min(from + frames, endsAt());
    if (begin < end && frames > 0) {
        // Gains ramp across the block so that a volume or pan change never clicks.
        double dl = (left - appliedLeft_) / static_cast<double>(frames);
        double dr = (right - appliedRight_) / static_cast<double>(frames);
        std::int64_t p = begin - startsAt_;
        std::int64_t src = startFrame_ + p % repeatFrames_;
        for (std::int64_t f = begin; f < end; ++f) {
            double k = static_cast<double>(f - from);
            auto* o = out + 2 * (f - from);
            o[0] += static_cast<float>(sound_->sample(src, 0) * (appliedLeft_ + dl * k));
            o[1] += static_cast<float>(sound_->sample(src, 1) * (appliedRight_ + dr * k));
            if (++src == sound_->frames()) src = startFrame_;
        }
    }
    // An uncommitted mix leaves the applied gains alone, so the next real block still ramps from
    // where the last one ended.
    if (commit) {
        appliedLeft_ = left;
        appliedRight_ = right;
    }
}

}  // namespace rt

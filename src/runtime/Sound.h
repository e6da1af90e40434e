#pragma once
// A sound decoded once into memory at the mixer's rate (a file's as 16-bit
// samples), shared by every playback of it.
//
//   auto click = rt::Sound::load(assetDir + "/sounds/click.wav");
//   if (click) auto channel = click->play(0, 1, {0.3, 0});
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/SoundTransform.h"

namespace rt {

class SoundChannel;

class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr int kRate = 44100;

    // Decodes a WAV file (converted to kRate, mono or stereo); nullptr when it
    // is missing or unreadable, with the reason in *error if given.
    static std::shared_ptr<Sound> load(const std::string& path, std::string* error = nullptr);
    // Samples already at kRate, interleaved, with 1 or 2 channels.
    static std::shared_ptr<Sound> fromSamples(std::vector<float> samples, int channels);

    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    double length() const;  // ms
    // Sample of one output side (0 left, 1 right); a mono sound feeds both.
    float sample(std::int64_t frame, int side) const {
        auto i = static_cast<std::size_t>(frame * channels_ + (channels_ == 2 ? side : 0));
        return pcm_.empty() ? samples_[i] : static_cast<float>(pcm_[i]) * (1.0f / 32768.0f);
    }

    // Plays through the current mixer from startMs, the whole stretch from
    // there to the end `loops` times (1 or less: once). nullptr when there is
    // no mixer or no free channel.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, SoundTransform transform = {});

private:
    Sound(std::vector<float> samples, int channels);
    Sound(std::vector<std::int16_t> pcm, int channels);

    std::vector<float> samples_;      // made in memory
    std::vector<std::int16_t> pcm_;   // read from a file
    int channels_;
    std::int64_t frames_;
};

}  // namespace rt

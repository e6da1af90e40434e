#pragma once
// A sound, shared by every playback of it: decoded once into memory at the
// mixer's rate (a file's as 16-bit samples), or, for music, kept as its
// compressed file and decoded by each playback as it is mixed.
//
//   auto click = rt::Sound::load(assetDir + "/sounds/click.ogg");
//   if (click) auto channel = click->play(0, 1, {0.3, 0});
//   auto tune = rt::Sound::stream(assetDir + "/sounds/menu.ogg");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/SoundTransform.h"
#include "runtime/VorbisDecoder.h"

namespace rt {

class SoundChannel;
class SoundStream;

class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr int kRate = 44100;

    // Decodes an Ogg Vorbis or WAV file whole (converted to kRate, mono or
    // stereo); nullptr when it is missing or unreadable, with the reason in
    // *error if given.
    static std::shared_ptr<Sound> load(const std::string& path, std::string* error = nullptr);
    // An Ogg Vorbis file at kRate is checked and kept compressed, each
    // playback decoding it as it is mixed (nothing is decoded while nothing
    // is mixed); any other file is decoded whole as by load.
    static std::shared_ptr<Sound> stream(const std::string& path, std::string* error = nullptr);
    // Samples already at kRate, interleaved, with 1 or 2 channels.
    static std::shared_ptr<Sound> fromSamples(std::vector<float> samples, int channels);

    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    double length() const;  // ms
    bool streamed() const { return compressed_ != nullptr; }
    const std::string& path() const { return path_; }  // streamed: its file
    // What the sound holds in memory: its samples, or its compressed file.
    std::size_t bytesHeld() const {
        return compressed_ ? compressed_->size()
                           : samples_.size() * sizeof(float) + pcm_.size() * sizeof(std::int16_t);
    }
    // Sample of one output side (0 left, 1 right) of a sound in memory; a
    // mono sound feeds both. A streamed sound reads through openStream.
    float sample(std::int64_t frame, int side) const {
        if (streamed()) return 0.0f;
        auto i = static_cast<std::size_t>(frame * channels_ + (channels_ == 2 ? side : 0));
        return pcm_.empty() ? samples_[i] : static_cast<float>(pcm_[i]) * (1.0f / 32768.0f);
    }
    // In memory: a pointer to frame `frame` of the float or 16-bit samples
    // (the other is null), interleaved by channels().
    const float* floats(std::int64_t frame) const { return samples_.empty() ? nullptr : &samples_[index(frame)]; }
    const std::int16_t* pcm(std::int64_t frame) const { return pcm_.empty() ? nullptr : &pcm_[index(frame)]; }
    // Streamed: a reader of its own for one playback; nullptr (with one line
    // on standard error) if the file no longer decodes.
    std::unique_ptr<SoundStream> openStream() const;

    // Plays through the current mixer from startMs, the whole stretch from
    // there to the end `loops` times (1 or less: once). nullptr when there is
    // no mixer or no free channel.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, SoundTransform transform = {});

private:
    Sound(std::vector<float> samples, int channels);
    Sound(std::vector<std::int16_t> pcm, int channels);
    Sound(std::string path, FileBytes compressed, int channels, std::int64_t frames);
    std::size_t index(std::int64_t frame) const { return static_cast<std::size_t>(frame * channels_); }

    std::vector<float> samples_;      // made in memory
    std::vector<std::int16_t> pcm_;   // decoded from a file
    std::string path_;                // streamed: the file, for messages
    FileBytes compressed_;            // streamed: the file's bytes
    int channels_;
    std::int64_t frames_;
};

}  // namespace rt

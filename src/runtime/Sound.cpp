/*
 * Turns a WAV file or a vector of samples into a sound held in memory, and hands it to the current
 * mixer when it is played. Loading lets SDL decode the file, converts the bytes to 16-bit samples
 * at the mixer's rate and wraps them in a shared object; a failure at either step gives a null
 * pointer and a reason that starts with the path. Playing only passes on a shared pointer to the
 * sound, so one copy of the samples serves many channels.
 */
#include "runtime/Sound.h"

#include <SDL.h>

#include <cstring>

#include "runtime/SoundMixer.h"

namespace rt {

namespace {
// Files keep 16-bit samples: half the memory of floats (a music file is a
// minute and a half of stereo), and a file already at the mixer's rate is
// only copied, not converted.
std::vector<std::int16_t> convertToMixerFormat(const SDL_AudioSpec& spec, const Uint8* data, Uint32 len,
                                               int& channels, std::string& error) {
    channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                          Sound::kRate) < 0) {
        error = SDL_GetError();
        return {};
    }
    if (!cvt.needed) {
        std::vector<std::int16_t> samples(len / sizeof(std::int16_t));
        if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(std::int16_t));
        return samples;
    }
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // input size; len_cvt then tells how many bytes the result takes.
    std::vector<Uint8> buffer(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult));
    if (len) std::memcpy(buffer.data(), data, len);
    cvt.len = static_cast<int>(len);
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return {};
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}
}  // namespace

Sound::Sound(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1) {
    // The division drops an incomplete last frame: 5 samples in 2 channels give 2 frames, and the
    // resize cuts the vector to 4.
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));
}

Sound::Sound(std::vector<std::int16_t> pcm, int channels) : pcm_(std::move(pcm)), channels_(channels == 2 ? 2 : 1) {
    frames_ = static_cast<std::int64_t>(pcm_.size()) / channels_;
    pcm_.resize(static_cast<std::size_t>(frames_ * channels_));
}

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> samples, int channels) {
    return std::shared_ptr<Sound>(new Sound(std::move(samples), channels));
}

std::shared_ptr<Sound> Sound::load(const std::string& path, std::string* error) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &len)) {
        if (error) *error = path + ": " + SDL_GetError();
        return nullptr;
    }
    int channels = 1;
    std::string reason;
    std::vector<std::int16_t> samples = convertToMixerFormat(spec, data, len, channels, reason);
    SDL_FreeWAV(data);
    // The reason marks a failure; an empty vector alone still gives a sound, of zero frames.
    if (!reason.empty()) {
        if (error) *error = path + ": " + reason;
        return nullptr;
    }
    return std::shared_ptr<Sound>(new Sound(std::move(samples), channels));
}

double Sound::length() const { return static_cast<double>(frames_) * 1000.0 / kRate; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    SoundMixer* mixer = SoundMixer::current();
    if (!mixer) return nullptr;
    // shared_from_this needs a shared pointer that already owns the sound; the constructors are
    // private and both factories return one.
    return mixer->play(shared_from_this(), startMs, loops, transform);
}

}  // namespace rt

#include "runtime/Sound.h"

#include <SDL.h>

#include <cstring>

#include "runtime/SoundMixer.h"

namespace rt {

namespace {
std::vector<float> convertToMixerFormat(const SDL_AudioSpec& spec, const Uint8* data, Uint32 len, int& channels,
                                        std::string& error) {
    channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                          Sound::kRate) < 0) {
        error = SDL_GetError();
        return {};
    }
    std::vector<Uint8> buffer(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult));
    if (len) std::memcpy(buffer.data(), data, len);
    cvt.len = static_cast<int>(len);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return {};
    }
    std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : len;
    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}
}  // namespace

Sound::Sound(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1) {
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));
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
    std::vector<float> samples = convertToMixerFormat(spec, data, len, channels, reason);
    SDL_FreeWAV(data);
    if (!reason.empty()) {
        if (error) *error = path + ": " + reason;
        return nullptr;
    }
    return fromSamples(std::move(samples), channels);
}

double Sound::length() const { return static_cast<double>(frames_) * 1000.0 / kRate; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    SoundMixer* mixer = SoundMixer::current();
    if (!mixer) return nullptr;
    return mixer->play(shared_from_this(), startMs, loops, transform);
}

}  // namespace rt

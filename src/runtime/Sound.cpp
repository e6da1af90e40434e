/*
 * Reads a sound file whole through SDL, then either decodes it to 16-bit samples or keeps its
 * compressed bytes, and hands playback to the current mixer. Both load and stream start from the
 * same byte reader and tell Ogg Vorbis from other data by its content, not by the file name. The
 * stream path falls back to load whenever the bytes cannot be played as they are. Failures come
 * back as a null pointer, with the reason passed up as text and the path put in front of it.
 */
#include "runtime/Sound.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/SoundMixer.h"
#include "runtime/SoundStream.h"

namespace rt {

namespace {
// Files keep 16-bit samples: half the memory of floats, and a WAV already at
// the mixer's rate is only copied, not converted.
std::vector<std::int16_t> convertToMixerFormat(SDL_AudioFormat format, int fileChannels, int rate, const Uint8* data,
                                               std::size_t len, int& channels, std::string& error) {
    // A mono file stays mono and anything wider becomes stereo, so a 6-channel file comes out with
    // 2.
    channels = fileChannels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(fileChannels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), Sound::kRate) < 0) {
        error = SDL_GetError();
        return {};
    }
    // Nothing to convert means the bytes are already 16-bit samples at kRate. The division drops
    // an odd last byte: 5 bytes give 2 samples.
    if (!cvt.needed) {
        std::vector<std::int16_t> samples(len / sizeof(std::int16_t));
        if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * sizeof(std::int16_t));
        return samples;
    }
    // SDL takes the length as an int and may grow the data up to len_mult times, so the product
    // must fit too. With len_mult 4 the longest input is 536870911 bytes.
    if (len > static_cast<std::size_t>(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) {
        error = "too long to convert";
        return {};
    }
    // The conversion works in place, so the buffer needs room for its largest stage, not just for
    // the input.
    std::vector<Uint8> buffer(len * static_cast<std::size_t>(cvt.len_mult));
    if (len) std::memcpy(buffer.data(), data, len);
    cvt.len = static_cast<int>(len);
    cvt.buf = buffer.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return {};
    }
    // len_cvt is the converted size in bytes; the rest of the buffer is only working space.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// The whole file, read through SDL (which also reads a phone's packaged assets).
FileBytes readSoundFile(const std::string& path, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    unsigned char chunk[65536];
    std::size_t got = 0;
    while ((got = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0) {
        bytes->insert(bytes->end(), chunk, chunk + got);
        // load later passes this size to SDL as an int. Checking after each chunk stops an
        // oversized file at most one chunk past the limit.
        if (bytes->size() > static_cast<std::size_t>(INT32_MAX)) {
            SDL_RWclose(rw);
            error = "too large for a sound file";
            return nullptr;
        }
    }
    SDL_RWclose(rw);
    return bytes;
}

std::shared_ptr<Sound> fail(const std::string& path, const std::string& reason, std::string* error) {
    if (error) *error = path + ": " + reason;
    return nullptr;
}
}  // namespace

Sound::Sound(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1) {
    // Whole frames only: 5 stereo samples give 2 frames and the resize drops the fifth, so every
    // frame below frames_ has a sample for each channel.
    frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
    samples_.resize(static_cast<std::size_t>(frames_ * channels_));
}

Sound::Sound(std::vector<std::int16_t> pcm, int channels) : pcm_(std::move(pcm)), channels_(channels == 2 ? 2 : 1) {
    frames_ = static_cast<std::int64_t>(pcm_.size()) / channels_;
    pcm_.resize(static_cast<std::size_t>(frames_ * channels_));
}

// Leaves both sample vectors empty; the non-null compressed_ is what makes streamed() true.
Sound::Sound(std::string path, FileBytes compressed, int channels, std::int64_t frames)
    : path_(std::move(path)), compressed_(std::move(compressed)), channels_(channels), frames_(frames) {}

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> samples, int channels) {
    // The constructor is private, which rules out make_shared. A shared_ptr must own the object
    // for shared_from_this in play to work.
    return std::shared_ptr<Sound>(new Sound(std::move(samples), channels));
}

std::shared_ptr<Sound> Sound::load(const std::string& path, std::string* error) {
    std::string reason;
    FileBytes bytes = readSoundFile(path, reason);
    if (!bytes) return fail(path, reason, error);
    if (bytes->empty()) return fail(path, "the file is empty", error);
    int channels = 1;
    std::vector<std::int16_t> samples;
    if (VorbisDecoder::isOgg(*bytes)) {
        auto decoder = VorbisDecoder::open(bytes, reason);
        if (!decoder) return fail(path, reason, error);
        std::vector<float> decoded(static_cast<std::size_t>(decoder->frames() * decoder->channels()));
        const std::int64_t got = decoder->read(decoded.data(), decoder->frames());
        // A file that ends before its announced frame count is refused whole, not kept as a
        // shorter sound.
        if (got < decoder->frames()) return fail(path, "damaged Ogg Vorbis data (it stops part way)", error);
        samples = convertToMixerFormat(AUDIO_F32SYS, decoder->channels(), decoder->rate(),
                                       reinterpret_cast<const Uint8*>(decoded.data()), decoded.size() * sizeof(float),
                                       channels, reason);
    } else {
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 len = 0;
        // The 1 makes SDL close the memory reader even on failure; the bytes themselves stay owned
        // here.
        if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &spec, &data,
                            &len))
            return fail(path, std::string("neither Ogg Vorbis nor a WAV the game reads (") + SDL_GetError() + ")",
                        error);
        samples = convertToMixerFormat(spec.format, spec.channels, spec.freq, data, len, channels, reason);
        SDL_FreeWAV(data);
    }
    // The conversion reports failure only through reason, since an empty result is also what a
    // file with no samples gives.
    if (!reason.empty()) return fail(path, reason, error);
    return std::shared_ptr<Sound>(new Sound(std::move(samples), channels));
}

std::shared_ptr<Sound> Sound::stream(const std::string& path, std::string* error) {
    std::string reason;
    FileBytes bytes = readSoundFile(path, reason);
    if (!bytes) return fail(path, reason, error);
    if (!VorbisDecoder::isOgg(*bytes)) return load(path, error);
    auto decoder = VorbisDecoder::open(bytes, reason);
    if (!decoder) return fail(path, reason, error);
    // Another rate would need converting as it plays: decoded whole instead.
    if (decoder->rate() != kRate) return load(path, error);
    return std::shared_ptr<Sound>(new Sound(path, std::move(bytes), decoder->channels(), decoder->frames()));
}

// Each call opens a new decoder over the same compressed bytes, so simultaneous playbacks keep
// separate positions.
std::unique_ptr<SoundStream> Sound::openStream() const {
    if (!compressed_) return nullptr;
    std::string reason;
    auto decoder = VorbisDecoder::open(compressed_, reason);
    if (!decoder) {
        std::fprintf(stderr, "sound %s: %s\n", path_.c_str(), reason.c_str());
        return nullptr;
    }
    return std::make_unique<SoundStream>(std::move(decoder));
}

// Frames count once for both channels: 66150 frames last 1500 ms in mono or stereo.
double Sound::length() const { return static_cast<double>(frames_) * 1000.0 / kRate; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, SoundTransform transform) {
    SoundMixer* mixer = SoundMixer::current();
    if (!mixer) return nullptr;
    return mixer->play(shared_from_this(), startMs, loops, transform);
}

}  // namespace rt

#pragma once
// An Ogg Vorbis stream decoded from its file's bytes in memory (stb_vorbis),
// a stretch at a time, with sample-exact seeking. The bytes are shared, so
// that every playback of a streamed sound decodes from one copy of the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace rt {

using FileBytes = std::shared_ptr<const std::vector<unsigned char>>;

class VorbisDecoder {
public:
    // Whether bytes begin as an Ogg file does.
    static bool isOgg(const std::vector<unsigned char>& bytes);
    // nullptr when the bytes are no Vorbis stream the decoder reads, with the
    // reason in error.
    static std::unique_ptr<VorbisDecoder> open(FileBytes bytes, std::string& error);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int rate() const { return rate_; }
    // 1 or 2: a file of more channels is read as its first two.
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }

    // Decodes up to `frames` frames from the read position into out
    // (interleaved, channels() floats a frame); the count decoded, fewer only
    // at the end of the stream or where it is damaged.
    std::int64_t read(float* out, std::int64_t frames);
    // The next read starts at frame; false when the stream cannot seek there.
    bool seek(std::int64_t frame);

private:
    VorbisDecoder(FileBytes bytes, stb_vorbis* vorbis);

    FileBytes bytes_;
    stb_vorbis* vorbis_;
    int rate_ = 0;
    int channels_ = 1;
    std::int64_t frames_ = 0;
};

}  // namespace rt

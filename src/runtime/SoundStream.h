#pragma once
// One playback's reading of a streamed sound: it decodes ahead a block at a
// time and keeps the last stretch it decoded, so that mixing the device's
// queue again (a new sound started) or a capture of what comes next reads
// decoded frames again instead of decoding them twice; any other frame is
// sought. What the stream cannot give (damaged data) is heard as silence.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/VorbisDecoder.h"

namespace rt {

class SoundStream {
public:
    static constexpr std::int64_t kBlockFrames = 4096;    // decoded at a time (93 ms)
    static constexpr std::int64_t kWindowFrames = 16384;  // kept decoded (372 ms)

    explicit SoundStream(std::unique_ptr<VorbisDecoder> decoder);

    int channels() const { return decoder_->channels(); }
    // The frames from `frame` on, interleaved, and in *count how many follow
    // in one piece (at least one while frame is within the sound).
    const float* at(std::int64_t frame, std::int64_t* count);
    // Whether some stretch could not be decoded and was left silent.
    bool broken() const { return broken_; }

private:
    void decodeBlock();

    std::unique_ptr<VorbisDecoder> decoder_;
    std::vector<float> window_;  // frames [first_, first_ + held_)
    std::int64_t first_ = 0;
    std::int64_t held_ = 0;      // the decoder reads on from first_ + held_
    bool lost_ = false;  // the decoder's place is not known after a failure
    bool broken_ = false;
};

}  // namespace rt

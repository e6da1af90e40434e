#include "runtime/SoundStream.h"

#include <algorithm>
#include <cstring>

namespace rt {

SoundStream::SoundStream(std::unique_ptr<VorbisDecoder> decoder)
    : decoder_(std::move(decoder)), window_(static_cast<std::size_t>(kWindowFrames * decoder_->channels())) {}

const float* SoundStream::at(std::int64_t frame, std::int64_t* count) {
    const int ch = decoder_->channels();
    if (frame < first_ || frame > first_ + held_) {
        // Neither within nor right after what is held: decode from there.
        lost_ = !decoder_->seek(frame);
        broken_ = broken_ || lost_;
        first_ = frame;
        held_ = 0;
    }
    if (frame == first_ + held_) {
        if (held_ + kBlockFrames > kWindowFrames) {
            // Keep the newest frames, enough for the queue to be mixed again.
            const std::int64_t drop = held_ + kBlockFrames - kWindowFrames;
            std::memmove(window_.data(), window_.data() + drop * ch,
                         static_cast<std::size_t>((held_ - drop) * ch) * sizeof(float));
            first_ += drop;
            held_ -= drop;
        }
        decodeBlock();
    }
    *count = first_ + held_ - frame;
    return window_.data() + (frame - first_) * ch;
}

void SoundStream::decodeBlock() {
    const int ch = decoder_->channels();
    float* out = window_.data() + held_ * ch;
    const std::int64_t end = first_ + held_;
    const std::int64_t want = std::min(kBlockFrames, std::max<std::int64_t>(1, decoder_->frames() - end));
    std::int64_t got = lost_ ? 0 : decoder_->read(out, want);
    if (got < want) {
        // Damaged or cut short: silence up to the next seek, so the mix goes on.
        broken_ = lost_ = true;
        std::fill(out + got * ch, out + want * ch, 0.0f);
        got = want;
    }
    held_ += got;
}

}  // namespace rt

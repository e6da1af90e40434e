#pragma once
// A peak limiter over the mixed stereo sum: the gain drops at once to keep
// every sample within the ceiling and recovers smoothly, so several loud
// sounds together are turned down instead of clipping.
#include <cstdint>

namespace rt {

class SoundLimiter {
public:
    static constexpr float kCeiling = 0.95f;

    void process(float* interleavedStereo, std::int64_t frames);
    float gain() const { return gain_; }

private:
    float gain_ = 1.0f;
};

}  // namespace rt

#include "runtime/SoundLimiter.h"

#include <algorithm>
#include <cmath>

#include "runtime/Sound.h"

namespace rt {

namespace {
// About 150 ms to recover most of the way, slow enough not to pump audibly.
const float kRelease = 1.0f - std::exp(-1.0f / (0.15f * Sound::kRate));
}  // namespace

void SoundLimiter::process(float* s, std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i, s += 2) {
        if (!std::isfinite(s[0])) s[0] = 0.0f;
        if (!std::isfinite(s[1])) s[1] = 0.0f;
        float peak = std::max(std::fabs(s[0]), std::fabs(s[1]));
        float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * kRelease;
        gain_ = std::min(gain_, wanted);
        s[0] = std::clamp(s[0] * gain_, -kCeiling, kCeiling);
        s[1] = std::clamp(s[1] * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace rt

/*
 * Steps a 64-bit state once per draw and mixes the old state into 32 bits. The ranged methods feed
 * on these draws, so adding, dropping or reordering calls changes the later results of a seed.
 */
#include "platform/Random.h"

namespace platform {

void Random::setSeed(std::uint64_t seed, std::uint64_t stream) {
    seed_ = seed;
    state_ = 0;
    inc_ = (stream << 1u) | 1u;
    nextU32();
    state_ += seed;
    nextU32();
}

std::uint32_t Random::nextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = std::uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
}

std::uint32_t Random::below(std::uint32_t n) {
    if (n <= 1) return 0;
    // 2^32 mod n: values under it would make the low results more likely.
    std::uint32_t threshold = (0u - n) % n;
    for (;;) {
        std::uint32_t r = nextU32();
        // For n = 6 the threshold is 4: draws 0 to 3 are thrown away, and the 4294967292 values
        // left divide evenly by 6.
        if (r >= threshold) return r % n;
    }
}

int Random::oneTo(int k) { return k <= 1 ? 1 : int(below(std::uint32_t(k))) + 1; }

int Random::between(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    auto span = std::uint64_t(std::int64_t(hi) - lo) + 1;
    // A span of 2^32 would wrap to 0 in 32 bits, so the raw draw is used instead.
    if (span > 0xffffffffULL) return int(std::int64_t(lo) + nextU32());
    return int(std::int64_t(lo) + below(std::uint32_t(span)));
}

double Random::unit() {
    // 27 and 26 bits join as a * 2^26 + b, then are scaled by 2^53.
    std::uint32_t a = nextU32() >> 5, b = nextU32() >> 6;
    return (a * 67108864.0 + b) / 9007199254740992.0;
}

}  // namespace platform

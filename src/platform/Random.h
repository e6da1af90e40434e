#pragma once
// The game's one random engine: PCG32 (O'Neill's permuted congruential
// generator, 64-bit state, 32-bit output) and our own mapping of its output to
// ranges, so that a seed means the same game with every compiler and library.
// "A whole number from 1 to k" is oneTo(k): each value with equal chance, by
// rejection of the uneven top of the 32-bit range.
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    // The stream is fixed; a seed alone names the sequence.
    void setSeed(std::uint64_t seed, std::uint64_t stream = 54);
    std::uint64_t seed() const { return seed_; }

    std::uint32_t nextU32();
    // 0 .. n-1 with equal chance; n of 0 gives 0.
    std::uint32_t below(std::uint32_t n);
    // 1 .. k with equal chance; k below 1 gives 1.
    int oneTo(int k);
    // lo .. hi inclusive with equal chance (swapped when hi < lo).
    int between(int lo, int hi);
    // [0, 1) with 53 random bits.
    double unit();

    // An index into a list of n entries, each with equal chance.
    std::size_t index(std::size_t n) { return below(std::uint32_t(n)); }
    template <class T>
    const T& pick(const std::vector<T>& list) {
        return list[index(list.size())];
    }
    template <class T>
    void shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[below(std::uint32_t(i))]);
    }

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
    std::uint64_t seed_ = 1;
};

}  // namespace platform

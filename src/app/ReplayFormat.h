#pragma once
// What a recording and its replay share: the start's fields and the wall
// clock of a recorded window run.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

struct Options;

namespace replay {

constexpr int kFormat = 1;
// Data folder files carried in the start, at most this large each.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

// The wall clock of a recorded window run at tick t: from the last clock
// line (set at tick since), moving 1000 / fps ms a tick.
inline std::int64_t tickedClockMs(std::int64_t setMs, std::uint64_t since, std::uint64_t t, int fps) {
    return setMs + std::int64_t((t - since) * 1000 / std::uint64_t(fps));
}

}  // namespace replay
}  // namespace app

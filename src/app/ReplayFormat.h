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
// The last tick a step may have: 6.8 years of play at 20 ticks a second.
constexpr std::uint64_t kMaxTick = 0xFFFFFFFFu;
// A clock line's bounds: those of the protocol's "clock" command.
constexpr std::int64_t kMaxClockMs = 9000000000000000;
constexpr std::int64_t kMaxTzMin = 24 * 60;

// The protocol commands that change the game other than through input, which
// a recording holds as they were sent; the rest only read it, or send input
// that is recorded as input.
inline constexpr const char* kRecordedCommands[] = {"show", "facebook"};
inline bool isRecordedCommand(const std::string& name) {
    for (const char* c : kRecordedCommands)
        if (name == c) return true;
    return false;
}

// The wall clock of a recorded window run at tick t: from the last clock
// line (set at tick since), moving 1000 / fps ms a tick.
inline std::int64_t tickedClockMs(std::int64_t setMs, std::uint64_t since, std::uint64_t t, int fps) {
    return setMs + std::int64_t((t - since) * 1000 / std::uint64_t(fps));
}

}  // namespace replay
}  // namespace app

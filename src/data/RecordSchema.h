#pragma once
// The bounds of the amounts the saved record may hold. The record's keys
// themselves (kind, shape, default, LOAD group and the values each may hold)
// are in DataGameRecord.cpp, the one place that reads and writes the record
// as JSON.
#include <cstdint>

#include "platform/Clock.h"

namespace data {

class RecordSchema {
public:
    RecordSchema() = delete;

    // Ceilings of the amounts a record may hold, far above what play can
    // reach (a day's expert goal is below 2,000), low enough that no sum the
    // game makes of them overflows: the map adds 45 days' takings.
    static constexpr std::int64_t GOLD_CEILING = 99'999'999;
    static constexpr std::int64_t GEM_CEILING = 99'999;
    static constexpr std::int64_t DAY_TAKINGS_CEILING = 100'000;
    // A stored moment (UTC ms): within what the game's clock can read.
    static constexpr std::int64_t TIME_CEILING = platform::Clock::kLimitMs;
};

}  // namespace data

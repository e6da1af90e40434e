/*
 * Looks up the offset in force at a moment in a sorted map of changes, with one base offset before
 * the first.
 */
#include "platform/ScriptedClock.h"

namespace platform {

int ScriptedClock::timezoneOffsetMin(std::int64_t utcMs) const {
    // upper_bound passes an equal key, so a change at 1000 already governs moment 1000.
    auto it = changes_.upper_bound(utcMs);
    if (it == changes_.begin()) return baseOffset_;
    return std::prev(it)->second;
}

void ScriptedClock::setTimezoneOffsetMin(int minutes) {
    baseOffset_ = minutes;
    changes_.clear();
}

void ScriptedClock::setTimezoneOffsetMinFrom(int minutes, std::int64_t fromUtcMs) { changes_[fromUtcMs] = minutes; }

}  // namespace platform

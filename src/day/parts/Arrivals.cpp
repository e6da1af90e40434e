// The day's clock, the waits between arrivals and the seating walk.
#include "day/parts/Arrivals.h"

#include <algorithm>

namespace day {

void Arrivals::open(std::vector<int> gaps, int clockFrames) {
    gaps_ = std::move(gaps);
    setClock(clockFrames);
}

void Arrivals::schedule(int gap) {
    if (closed()) return;
    waiting_ = true;
    gap_ = gap;
}

void Arrivals::cameIn(const rt::DisplayObjectPtr& customer) {
    inside_.push_back(1);
    last_ = customer;
    seating_ = true;
}

bool Arrivals::takeFromMix(int look) {
    auto it = std::find(mix_.begin(), mix_.end(), look);
    if (it == mix_.end()) return false;
    mix_.erase(it);
    return mix_.empty();
}

}  // namespace day

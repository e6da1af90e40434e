// The day's clock, the waits between arrivals and the seating walk.
#include "day/parts/Arrivals.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace day {

void Arrivals::open(std::vector<int> gaps, int clockFrames) {
    gaps_ = std::move(gaps);
    setClock(clockFrames);
}

// Leaves waited_ alone: tickArrival() sets it back to 0 when a customer comes in. A second call
// while one waits only replaces the gap.
void Arrivals::schedule(int gap) {
    if (closed()) return;
    waiting_ = true;
    gap_ = gap;
}

// She counts as inside from the door on, before tickSeating() reports her seated.
void Arrivals::cameIn(const rt::DisplayObjectPtr& customer) {
    inside_.push_back(1);
    last_ = customer;
    seating_ = true;
}

// Removes one matching entry, so duplicates stay. With {2, 5}, taking 2 answers false and then 5
// true; a look not in the mix answers false, even when the mix is empty.
bool Arrivals::takeFromMix(int look) {
    auto it = std::find(mix_.begin(), mix_.end(), look);
    if (it == mix_.end()) return false;
    mix_.erase(it);
    return mix_.empty();
}

void Arrivals::describe(rt::FieldSink& sink) const {
    sink.field("arrGabunganOrang", mix_);
    sink.field("jedaCustomer", gaps_);
    sink.field("counterTime", clock_);
    sink.field("bolCust", waiting_);
    sink.field("counterRand", waited_);
    sink.field("randCustomer", gap_);
    sink.field("bolPindah", seating_);
    sink.field("counterPindah", seatingWaited_);
    sink.field("pindahCust", seatingFrames_);
    sink.field("arrPanjangCustomer", inside_);
    sink.object("addCust", last_.get());
}

}  // namespace day

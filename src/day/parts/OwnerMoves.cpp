// The owner's moves and fades between orders.
#include "day/parts/OwnerMoves.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace day {

// Calling this during a running move retargets it and restarts the count at 0; both fades keep
// their state.
void OwnerMoves::startMove(const rt::DisplayObjectPtr& target, rt::Point to) {
    move_.running = true;
    move_.counter = 0;
    move_.target = target;
    move_.to = to;
}

void OwnerMoves::startFadeOut(const rt::DisplayObjectPtr& customer) {
    // Only the fade-out restarts; fromCashier_ keeps its last value until setFromCashier changes
    // it.
    out_ = {true, 0};
    fadedFor_ = customer;
}

void OwnerMoves::describe(rt::FieldSink& sink) const {
    sink.field("bolFadeFull", move_.running);
    sink.field("bolFade", out_.running);
    sink.field("bolFadeIn", in_.running);
    sink.field("bolFadeKasir", fromCashier_);
}

}  // namespace day

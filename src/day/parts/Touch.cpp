// The taps that wait a frame, and the touch as the protocol shows it.
#include "day/parts/Touch.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace day {

void Touch::tapNextFrame(const rt::DisplayObjectPtr& customer) {
    waiting_ = true;
    taps_.push_back(customer);
}

void Touch::cancelTap(const rt::DisplayObject& customer) {
    std::erase_if(taps_, [&](const Weak& weak) {
        auto c = weak.lock();
        return !c || c.get() == &customer;
    });
    waiting_ = !taps_.empty();
}

void Touch::describe(rt::FieldSink& sink) const {
    sink.field("addclick", waiting_);
    sink.field("bolDrag", carrying_);
    sink.object("tampungCust", touched_.get());
}

}  // namespace day

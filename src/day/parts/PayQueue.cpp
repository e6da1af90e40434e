// The pay queue's line, the payment playing and the owner's visit count.
#include "day/parts/PayQueue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/FieldSink.h"

namespace day {

bool PayQueue::join(const rt::DisplayObjectPtr& customer) {
    // Customers are matched by pointer, and a null is refused like a duplicate, so the line gains
    // no empty entry here.
    if (!customer || std::find(line_.begin(), line_.end(), customer) != line_.end()) return false;
    line_.push_back(customer);
    return true;
}

bool PayQueue::leave(const rt::DisplayObject* customer) {
    auto it = std::find_if(line_.begin(), line_.end(), [&](const auto& q) { return q.get() == customer; });
    if (it == line_.end()) return false;
    // Those behind move up one: with four in line, when index 1 leaves, index 3 becomes 2 and
    // atCashier turns true for it.
    line_.erase(it);
    return true;
}

bool PayQueue::dropIf(const std::function<bool(const rt::DisplayObjectPtr&)>& gone) {
    return std::erase_if(line_, gone) > 0;
}

void PayQueue::startPaying(const rt::DisplayObjectPtr& customer, bool byEmployee) {
    // The customer's entry in line_ is untouched; taking it out is a separate call to leave.
    paying_ = customer;
    byEmployee_ = byEmployee;
}

PayQueue::Paid PayQueue::endPaying() {
    // With no payment playing this yields a null customer.
    Paid paid{std::move(paying_), byEmployee_};
    paying_.reset();
    byEmployee_ = false;
    return paid;
}

void PayQueue::describe(rt::FieldSink& sink) const {
    sink.objects("arrAntrian", line_);
    sink.field("jumAntrian", visit_);
    sink.object("custBayar", paying_.get());
}

}  // namespace day

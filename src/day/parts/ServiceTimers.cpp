// The station services' timers.
#include "day/parts/ServiceTimers.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "runtime/FieldSink.h"

namespace day {

void ServiceTimers::start(int s, const rt::DisplayObjectPtr& customer, int frames, std::string endLabel) {
    if (!isSlot(s)) return;
    // Every field is overwritten, so starting a slot that is still running drops its old service
    // and customer.
    ServiceTimer& t = slots_[size_t(s)];
    t.running = true;
    t.counter = 0;
    t.frames = frames;
    t.customer = customer;
    t.endLabel = std::move(endLabel);
}

bool ServiceTimers::step(int s) {
    if (!isSlot(s)) return false;
    ServiceTimer& t = slots_[size_t(s)];
    // The count rises before the test: with frames at 3, the third step returns true, and with 0
    // the first one does. A stopped slot is not counted.
    if (!t.running || ++t.counter < t.frames) return false;
    t.counter = 0;
    t.running = false;
    return true;
}

int ServiceTimers::workerOf(const rt::DisplayObject* customer) const {
    // Slot 4 is not searched. A null would match the first slot without a customer, so pass a real
    // one.
    for (int s = 0; s <= 3; ++s)
        if (slots_[size_t(s)].customer.get() == customer) return s;
    return -1;
}

void ServiceTimers::release(int s) {
    if (isSlot(s)) slots_[size_t(s)].customer.reset();
}

void ServiceTimers::describe(rt::FieldSink& sink) const {
    std::vector<int> running, counters, frames;
    std::vector<std::string> ends;
    std::vector<const rt::DisplayObject*> customers;
    // All five lists are filled in slot order, so the same index in each describes the same timer.
    for (const ServiceTimer& t : slots_) {
        running.push_back(t.running ? 1 : 0);
        counters.push_back(t.counter);
        frames.push_back(t.frames);
        customers.push_back(t.customer.get());
        ends.push_back(t.endLabel);
    }
    sink.field("bolAnimasiJalan", running);
    sink.field("counterAnimasiJalan", counters);
    sink.field("modulusAnim", frames);
    sink.objects("mcCustAnimJalan", customers);
    sink.field("tampAnimJalan", ends);
}

}  // namespace day

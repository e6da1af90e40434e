// The owner's work list: orders, their numbers and the one being worked.
#include "day/parts/WorkList.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"

namespace day {

std::vector<int> WorkList::stations() const {
    std::vector<int> out;
    for (const Order& o : orders_) out.push_back(o.station);
    return out;
}

int WorkList::numberOf(int station) const {
    for (size_t i = 0; i < orders_.size(); ++i)
        if (orders_[i].station == station) return int(i) + 1;
    return 0;
}

int WorkList::add(int station, const rt::DisplayObjectPtr& customer) {
    // A repeated place is refused because numberOf and remove look orders up by station alone and
    // would find only the first.
    if (full() || numberOf(station)) return 0;
    orders_.push_back({station, customer});
    // The new order is last, so the size after adding is its number: the third order gets 3.
    return size();
}

bool WorkList::remove(int station) {
    const int n = numberOf(station);
    if (!n) return false;
    // Numbers start at 1 and indexes at 0, so order 2 is erased at index 1.
    orders_.erase(orders_.begin() + (n - 1));
    return true;
}

bool WorkList::start() {
    if (orders_.empty() || started_) return false;
    started_ = true;
    return true;
}

void WorkList::finishFirst() {
    if (!orders_.empty()) orders_.erase(orders_.begin());
    // Without this, start() would refuse the next order. On an empty list it is the only effect.
    started_ = false;
}

void WorkList::describe(rt::FieldSink& sink) const {
    std::vector<const rt::DisplayObject*> customers;
    // An order for the desk puts a null here, which keeps this list in step with stations().
    for (const Order& o : orders_) customers.push_back(o.customer.get());
    sink.field("arrUrutanCust", stations());
    sink.objects("arrSimpanUrutan", customers);
    sink.field("bolKerja", started_);
}

}  // namespace day

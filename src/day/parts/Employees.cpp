// The employees' records: queues, busy, served counts and tiredness.
#include "day/parts/Employees.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "runtime/FieldSink.h"

namespace day {

int Employees::forStation(int place) { return data::DataGame::stationPlace(place).employee; }

// customers and stations run in parallel: entry i of one belongs to entry i of the other, so both
// grow together. A customer already queued with this employee is not added again and keeps her
// first place.
void Employees::join(int k, const rt::DisplayObjectPtr& customer, int place) {
    Employee* e = find(k);
    if (!e || !customer || std::find(e->customers.begin(), e->customers.end(), customer) != e->customers.end())
        return;
    e->customers.push_back(customer);
    e->stations.push_back(place);
}

// Erases the same index from both lists, so the later pairs stay matched and in order. It stops at
// the first match, which is enough as join() admits no duplicates.
void Employees::drop(int k, const rt::DisplayObject* customer) {
    Employee* e = find(k);
    if (!e) return;
    for (size_t i = 0; i < e->customers.size(); ++i) {
        if (e->customers[i].get() != customer) continue;
        e->customers.erase(e->customers.begin() + long(i));
        if (i < e->stations.size()) e->stations.erase(e->stations.begin() + long(i));
        return;
    }
}

void Employees::dropEverywhere(const rt::DisplayObject* customer) {
    for (int k = kFirst; k <= kLast; ++k) drop(k, customer);
}

void Employees::setBusy(int k, bool busy) {
    if (Employee* e = find(k)) e->busy = busy;
}

// Counts first, then compares: with limit 3 the third call answers true, and so does each later
// one until resetServed().
bool Employees::countServed(int k, int limit) {
    Employee* e = find(k);
    return e && ++e->served >= limit;
}

void Employees::resetServed(int k) {
    if (Employee* e = find(k)) e->served = 0;
}

// The queue is emptied along with the flag, and rest() doesn't bring it back; busy and served are
// left as they are.
void Employees::tire(int k) {
    Employee* e = find(k);
    if (!e) return;
    e->tired = true;
    e->customers.clear();
    e->stations.clear();
}

void Employees::rest(int k) {
    if (Employee* e = find(k)) e->tired = false;
}

void Employees::describe(rt::FieldSink& sink) const {
    std::vector<int> busy, served;
    // Goes through all_ from index 0, so position k in both lists is all_[k].
    for (const Employee& e : all_) {
        busy.push_back(e.busy ? 1 : 0);
        served.push_back(e.served);
    }
    sink.field("bolClerk", busy);
    sink.field("jumClerk", served);
    sink.objects("arrSimpanBath", all_[1].customers);
    sink.objects("arrSimpanBlow", all_[2].customers);
    sink.objects("arrSimpanCream", all_[3].customers);
    sink.field("arrUrutanBath", all_[1].stations);
    sink.field("arrUrutanBlow", all_[2].stations);
    sink.field("arrUrutanCream", all_[3].stations);
}

}  // namespace day

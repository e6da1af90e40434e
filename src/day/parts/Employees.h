#pragma once
// The salon's employees, one record each: 1 hair wash (stations 1, 2),
// 2 blow-dry (5, 6), 3 hair spa (7, 8), 4 the cashier.
//
// Invariants: employees are 1-4 (kFirst..kLast); any other number names no
// record and changes nothing. A station employee's queue holds each
// customer once, beside the station it was placed at (customers[i] sits at
// stations[i]). Tiredness lives here, never in the figure's balloon: the
// balloon is drawn from it. A tired employee has given up its queue.
#include <array>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

struct Employee {
    std::vector<rt::DisplayObjectPtr> customers;  // its queue, first served first
    std::vector<int> stations;                     // ... and their station places
    bool busy = false;                             // serving one now
    int served = 0;                                // customers served since its last rest
    bool tired = false;                            // due a rest (shows its balloon)
};

class Employees {
public:
    static constexpr int kFirst = 1, kLast = 4, kCashier = 4;

    static bool isEmployee(int k) { return k >= kFirst && k <= kLast; }
    // The employee who serves a station place (1-3), or 0.
    static int forStation(int place);

    // The record of employee k; a number outside 1-4 reads an idle, empty one.
    const Employee& at(int k) const { return isEmployee(k) ? all_[size_t(k)] : none_; }

    // Its queue: joins at the end (once), leaves from anywhere, or is given up.
    void join(int k, const rt::DisplayObjectPtr& customer, int place);
    void drop(int k, const rt::DisplayObject* customer);
    void dropEverywhere(const rt::DisplayObject* customer);
    void setBusy(int k, bool busy);
    // One more customer served; true when that reaches its limit.
    bool countServed(int k, int limit);
    void resetServed(int k);
    // Due a rest: its queue goes. Rested: back at work.
    void tire(int k);
    void rest(int k);

    // "bolClerk", "jumClerk", "arrSimpanBath/Blow/Cream", "arrUrutanBath/Blow/Cream".
    void describe(rt::FieldSink& sink) const;

private:
    Employee* find(int k) { return isEmployee(k) ? &all_[size_t(k)] : nullptr; }

    std::array<Employee, kLast + 1> all_{};  // index 0 unused
    Employee none_{};
};

}  // namespace day

#pragma once
// The owner's work list: the orders the player gave her by tapping a customer
// at a station (its place 1-10) or the cashier desk (kCashier), in the order she
// works them, each order's number, and whether she has started the first.
//
// Invariants: at most kMost orders; a station holds at most one order; an
// order's number is its place in the list (1 = the one she works now), so
// numbers stay 1..size() with no gap when one goes. The check marks' digits
// are drawn from these numbers and never read back.
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

class WorkList {
public:
    static constexpr int kMost = 5;   // orders the list holds
    static constexpr int kCashier = 11;  // the cashier desk's place

    struct Order {
        int station = 0;
        rt::DisplayObjectPtr customer;  // none for the desk
    };

    bool empty() const { return orders_.empty(); }
    int size() const { return int(orders_.size()); }
    bool full() const { return size() >= kMost; }
    const Order& first() const { return orders_.front(); }
    const std::vector<Order>& orders() const { return orders_; }
    // The list's stations, in order.
    std::vector<int> stations() const;
    // The number (1..size()) of the order at that place, or 0 when it has none.
    int numberOf(int station) const;

    // Adds an order at the end: its number, or 0 when the list is full or the
    // place already has one.
    int add(int station, const rt::DisplayObjectPtr& customer);
    // The order at that place goes (the others move up); false when it had none.
    bool remove(int station);

    // The first order is being worked (set once per order).
    bool started() const { return started_; }
    // Starts the first order; false when there is none or it runs already.
    bool start();
    // The first order is done: it goes, and the next is not started yet.
    void finishFirst();

    // "arrUrutanCust", "arrSimpanUrutan" (names) and "bolKerja".
    void describe(rt::FieldSink& sink) const;

private:
    std::vector<Order> orders_;
    bool started_ = false;
};

}  // namespace day

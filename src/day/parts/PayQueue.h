#pragma once
// The pay queue: customers done with their services, in the order they pay;
// the one whose payment the cash animation is playing; and how many payments
// the owner has taken in her present visit to the desk.
//
// Invariants: a customer is in the line at most once; only the first kInLine
// stand at the desk, the others wait at their station. At most one payment
// plays at a time (paying() is set from startPaying to endPaying). The owner
// takes at most kMostPerVisit payments in one visit.
#include <cstddef>
#include <functional>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

class PayQueue {
public:
    static constexpr int kInLine = 3;        // places in line at the desk
    static constexpr int kMostPerVisit = 3;  // payments the owner takes in one visit

    const std::vector<rt::DisplayObjectPtr>& line() const { return line_; }
    bool empty() const { return line_.empty(); }
    std::size_t size() const { return line_.size(); }
    const rt::DisplayObjectPtr& front() const { return line_.front(); }
    // Position i stands in line at the desk (else it waits at its station).
    static bool atCashier(std::size_t i) { return i < std::size_t(kInLine); }

    // Joins at the end; false (and nothing changes) when already in line.
    bool join(const rt::DisplayObjectPtr& customer);
    // Leaves the line wherever it stands; false when it was not in it.
    bool leave(const rt::DisplayObject* customer);
    // Drops every entry the test names (customers that left the salon);
    // true when any went.
    bool dropIf(const std::function<bool(const rt::DisplayObjectPtr&)>& gone);

    // --- The payment playing ---------------------------------------------
    const rt::DisplayObjectPtr& paying() const { return paying_; }
    bool paidByClerk() const { return byEmployee_; }
    void startPaying(const rt::DisplayObjectPtr& customer, bool byEmployee);
    struct Paid {
        rt::DisplayObjectPtr customer;
        bool byEmployee = false;
    };
    // The payment's segment has played: who paid, and no payment plays.
    Paid endPaying();

    // --- The owner's visit to the desk ---------------------------------
    int paidThisVisit() const { return visit_; }
    // Counts one more payment of this visit; true while she may take another.
    bool countVisitPayment() { return ++visit_ < kMostPerVisit; }
    void endVisit() { visit_ = 0; }

    // "arrAntrian" (names), "custBayar" and "jumAntrian".
    void describe(rt::FieldSink& sink) const;

private:
    std::vector<rt::DisplayObjectPtr> line_;
    rt::DisplayObjectPtr paying_;
    bool byEmployee_ = false;
    int visit_ = 0;
};

}  // namespace day

#pragma once
// The day's takings and who paid them, for the win window's portraits.
//
// Invariants: the total changes only by the payments taken (add); payers are
// kept in the order they paid. Nothing reads the takings back from the HUD's
// text: the total here is the one source.
#include <string>
#include <utility>
#include <vector>

namespace rt {
class FieldSink;
}

namespace day {

class Takings {
public:
    // One paying customer.
    struct Payer {
        std::string orang;  // "cewek" or "cowok"
        int rambut = 1;     // its hair frame
        int kepala = 1;     // its look
    };

    // A reference: the day's read-only name for it stays bound to this.
    const int& total() const { return total_; }
    // A payment taken.
    void add(int amount) { total_ += amount; }
    const std::vector<Payer>& payers() const { return payers_; }
    void addPayer(Payer payer) { payers_.push_back(std::move(payer)); }

    // "jumUang" and "arrCongratz".
    void describe(rt::FieldSink& sink) const;

private:
    int total_ = 0;
    std::vector<Payer> payers_;
};

}  // namespace day

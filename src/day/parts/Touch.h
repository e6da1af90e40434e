#pragma once
// What the player's finger does to the customers: the one touched last
// (picked up or tapped), whether she is carried now, and the taps that wait
// a frame (a customer just placed at a station takes taps from the next
// frame on, so the drop's own release is never read as a tap on her).
//
// Invariants: one customer carried at a time; a second pick-up while one is
// carried is refused. A waiting tap belongs to the customers placed, each
// once, never to whoever was touched since; they all come due together on
// the next frame.
//
// The protocol's names: tampungCust the customer touched last, bolDrag one
// carried, addclick taps waiting (addclickCust their customers).
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"

namespace rt {
class FieldSink;
}

namespace day {

class Touch {
public:
    using Weak = std::weak_ptr<rt::DisplayObject>;

    const rt::DisplayObjectPtr& touched() const { return touched_; }
    // Tapped (or about to be picked up).
    void touch(const rt::DisplayObjectPtr& customer) { touched_ = customer; }

    // --- Carrying ---------------------------------------------------------
    bool carrying() const { return carrying_; }
    // The customer carried now, or null.
    rt::DisplayObjectPtr carried() const { return carrying_ ? touched_ : nullptr; }
    // The one touched is carried from now on; false while one already is.
    bool pickUp() {
        if (carrying_) return false;
        carrying_ = true;
        return true;
    }
    // Let go; false when nobody was carried.
    bool letGo() {
        if (!carrying_) return false;
        carrying_ = false;
        return true;
    }

    // --- Taps that wait a frame -------------------------------------------
    bool tapsWaiting() const { return waiting_; }
    void tapNextFrame(const rt::DisplayObjectPtr& customer);
    // Per frame: the customers whose waiting tap comes due now (once).
    std::vector<Weak> tick() {
        if (!waiting_) return {};
        waiting_ = false;
        std::vector<Weak> due = std::move(taps_);
        taps_.clear();
        return due;
    }
    // A customer gone or moved away takes no tap (nor does one gone already).
    void cancelTap(const rt::DisplayObject& customer);

    // "tampungCust", "bolDrag", "addclick".
    void describe(rt::FieldSink& sink) const;

private:
    rt::DisplayObjectPtr touched_;
    bool carrying_ = false;
    bool waiting_ = false;
    std::vector<Weak> taps_;
};

}  // namespace day

#pragma once
// What a salon day shows, read-only: the drawing-only effects over the day
// (coins, the carried customer's glow, the takings bar) read the day through
// this and nothing else, so they can never change play. The day screen is
// the one that implements it.
#include <memory>
#include <vector>

#include "day/parts/StationsBoard.h"
#include "runtime/DisplayObjectContainer.h"

namespace day {

class DayView {
public:
    virtual ~DayView() = default;
    // Salon 1-3 and day 1-15 within it.
    virtual int shownSalon() const = 0;
    virtual int shownDay() const = 0;
    // The day's takings so far.
    virtual int shownTakings() const = 0;
    // Who sits where.
    virtual const StationsBoard& shownStations() const = 0;
    // The customer held under the finger now, or null.
    virtual rt::DisplayObjectPtr carriedCustomer() const = 0;
    // Every customer of the day, in the order they came (some may have left
    // the drawing already).
    virtual const std::vector<rt::DisplayObjectPtr>& shownCustomers() const = 0;
};

// The day a drawing-only child is laid on, found again only when the child
// has moved to another parent: the cast across the day's bases is dear to
// do every frame, and a parent seldom changes.
class DayViewOf {
public:
    const DayView* find(rt::DisplayObjectContainer* parent) {
        if (!parent) return nullptr;
        if (parent != owner_.lock().get()) {
            owner_ = parent->weak_from_this();
            // A parent not held by a shared pointer cannot be watched: it
            // is found anew each time.
            view_ = dynamic_cast<const DayView*>(parent);
        }
        return view_;
    }

private:
    std::weak_ptr<rt::DisplayObject> owner_;
    const DayView* view_ = nullptr;
};

}  // namespace day

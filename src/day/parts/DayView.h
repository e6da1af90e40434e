#pragma once
// What a salon day shows, read-only: the drawing-only effects over the day
// (coins, the carried customer's glow, the takings bar) read the day through
// this and nothing else, so they can never change play. The day screen is
// the one that implements it.
#include <memory>
#include <vector>

#include "day/parts/StationsBoard.h"
#include "runtime/DisplayObject.h"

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

}  // namespace day

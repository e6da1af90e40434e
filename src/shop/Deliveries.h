#pragma once
// Deliveries of what the shop sells for gold: a station (new, or its upgrade
// to level 2) or an employee arrives after a real-time period (hours by kind
// in the rules) whose end lives in the saved record, announced by a local
// notice; a delivery completes by time or, for a few gems, at once.
//
// Slots: 1-10 the stations, 11-14 the employees 1-4 (10 + n), 20 the daily
// reward's period.
//
//   Deliveries::start(3, data::Price::gold(price));   // station 3, bought with gold
//   ... a count-down to `end` reaches zero:
//   Deliveries::complete(3);
#include <cstdint>
#include <string>

#include "data/Actions.h"

namespace shop {

class Deliveries {
public:
    Deliveries() = delete;

    static constexpr int kRewardSlot = 20;
    // Gems that finish a delivery at once (the rules' hargaSpeedUp).
    static int speedUpGems();

    static bool isStation(int slot) { return slot >= 1 && slot <= 10; }
    static bool isEmployee(int slot) { return slot >= 11 && slot <= 14; }
    // The notice's id: 6000-6009 for stations 1-10, 6010-6013 for employees 1-4.
    static int noticeId(int slot);
    // How long the slot's delivery takes: a station not owned is new, an
    // owned one is being upgraded.
    static int hours(int slot);
    // The notice's text, e.g. "Your new hair spa station has come. Let's open the salon."
    static std::string noticeText(int slot);
    // The end time stored for the slot in the salon shown (0: none pending).
    static std::int64_t endOf(int slot, int salon);

    // When a delivery started now would arrive: now + hours + 1 s (0 for a
    // slot that is no delivery, or without a clock).
    static std::int64_t arrival(int slot);
    // Schedules the slot's notice, due about a second before its arrival.
    static void announce(int slot);
    // Pays the price, stores the end (arrival()) in all three salons' records
    // and schedules the notice. Refused, changing nothing, for a slot that is
    // no delivery or one on its way already.
    static data::ActionResult start(int slot, data::Price price = data::Price::free());
    // The delivery has arrived: the station owned (or at level 2) or the
    // employee hired, the end cleared, the record stored.
    static void complete(int slot);
    // At once for speedUpGems(): false, changing nothing, with fewer gems or with
    // nothing pending for the slot.
    static bool speedUp(int slot);
};

}  // namespace shop

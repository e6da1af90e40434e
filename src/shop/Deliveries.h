#pragma once
// Deliveries of what the shop sells for gold: a station (new, or its upgrade
// to level 2) or an employee arrives after a real-time period (hours by kind
// in the rules) whose end lives in the saved record, announced by a local
// notice; a delivery completes by time or, for a few gems, at once.
//
// Slots: 1-10 the stations, 11-14 the employees 1-4 (10 + n), 20 the daily
// reward's period.
//
//   const std::int64_t end = Deliveries::start(3);   // station 3, bought with gold
//   ... a count-down to `end` reaches zero:
//   Deliveries::complete(3);
#include <cstdint>
#include <string>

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

    // Stores the end (now + hours + 1 s) in all three salons' records and
    // schedules the notice, due with it; returns the end. 0 for a slot that
    // is no delivery.
    static std::int64_t start(int slot);
    // The delivery has arrived: the station owned (or at level 2) or the
    // employee hired, the end cleared, the record stored.
    static void complete(int slot);
    // At once for speedUpGems(): false, changing nothing, with fewer gems or with
    // nothing pending for the slot.
    static bool speedUp(int slot);
};

}  // namespace shop

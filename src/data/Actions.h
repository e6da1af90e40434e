#pragma once
// Every change a player buys or is given, as one action on the saved record:
// check that it may happen, check its price against the balance, take the
// price and apply the change, store the record once, and say what happened
// in one result. The screens decide what the player asked for; only these
// write balances, station levels, deliveries, employees and designs.
//
//     const ActionResult r = Actions::buyChair(2, Price::gold(DataGame::prices().hargaKursi));
//     if (r.isShort()) showMissing(r.missing);
//
// A refused or short action changes nothing and stores nothing, so a second
// tap in the same frame finds the item bought (refused) or the balance gone
// (short) and never pays twice.
#include <cstdint>

namespace data {

// What an action costs: gold, gems or nothing.
struct Price {
    enum class In { Nothing, Gold, Gems };
    In in = In::Nothing;
    std::int64_t amount = 0;

    static Price gold(std::int64_t amount) { return {In::Gold, amount}; }
    static Price gems(std::int64_t amount) { return {In::Gems, amount}; }
    static Price free() { return {}; }
};

struct ActionResult {
    enum class Outcome {
        Done,     // taken, applied and stored
        Short,    // the balance lacks `missing`; nothing changed
        Refused,  // not possible now (owned already, out of range, pending); nothing changed
    };
    Outcome outcome = Outcome::Refused;
    std::int64_t missing = 0;

    bool done() const { return outcome == Outcome::Done; }
    bool isShort() const { return outcome == Outcome::Short; }
    bool refused() const { return outcome == Outcome::Refused; }
};

class Actions {
public:
    Actions() = delete;

    // Plain spends and grants of the balances (amounts of 0 or less are
    // refused).
    static ActionResult spendGold(std::int64_t amount);
    static ActionResult spendGems(std::int64_t amount);
    static ActionResult grantGems(std::int64_t amount);
    // The gold exchange: gold bought with the price in gems.
    static ActionResult buyGold(std::int64_t gold, Price price);

    // Waiting chair 2 or 3, not owned yet.
    static ActionResult buyChair(int chair, Price price);
    // Station 1-10 owned at `level` (1-3) in every salon's record at once;
    // refused when it stands there or higher already, or is on its way.
    static ActionResult setStationLevel(int station, int level, Price price);
    // A delivery of station 1-10 (new when not owned, else its upgrade from
    // level 1 to 2) that arrives at `end` (UTC ms), stored in every salon's
    // record; refused while one is on its way or the station is past level 1.
    static ActionResult startDelivery(int station, std::int64_t end, Price price);
    // The delivery of slot 1-10 (a station) or 11-14 (employee 1-4) has
    // arrived, by time (free) or sped up (gems): the station owned or at
    // level 2, the employee hired, the end cleared. Refused with nothing on
    // its way, so it happens once.
    static ActionResult endDelivery(int slot, Price price);
    // Employee 1-4. With an arrival time she comes by delivery (its end
    // stored like a station's) and is counted as new now; without one
    // (arrives 0) she is hired improved at once, or an employee hired already
    // is improved. Refused when she is improved already or on her way.
    static ActionResult hire(int employee, Price price, std::int64_t arrives);
    // Wall (or floor) design 1-6 of salon 1-3 owned and put in use; refused
    // when owned already.
    static ActionResult buyDecor(bool wall, int salon, int design, Price price);
    // An owned wall (or floor) design 1-6 of salon 1-3 put in use; refused
    // for one not owned.
    static ActionResult useDecor(bool wall, int salon, int design);

    // The delivery end stored for slot 1-14 in a salon's record (0: none).
    static std::int64_t deliveryEnd(int slot, int salon);
    // Whether anything is on its way for the slot, in any salon's record.
    static bool deliveryPending(int slot);
    // A station's level (1-3) in a salon's record.
    static int stationLevel(int station, int salon);
};

}  // namespace data

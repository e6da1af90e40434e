// A customer whose last heart went walks out, counted as lost: from its
// chair, from a station, or from the cashier queue. The customer only says
// so (customerLeaves); the day frees what it held and counts it here.
#include <algorithm>
#include <string>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"

namespace day {

void GameStep3::customerLeaves(rt::MovieClip& figure) {
    auto* c = dynamic_cast<actors::Customer*>(&figure);
    // A customer that has paid leaves only by its cash animation.
    if (!c || c->parent() != this || c->hasLeft() || c->lunas) return;
    if (c->bayar) return leaveQueue(*c);
    if (c->tunggu) {
        for (int chair = 0; chair <= 3; ++chair) {
            const rt::Point seat = stations_.seatPoint(chair);
            if (c->x() == seat.x && c->y() == seat.y) {
                stations_.releaseChair(chair);
                if (!arrivals_.arrivalWaiting()) scheduleArrival();
                return goneLost(*c);
            }
        }
    }
    leaveStation(*c);
}

void GameStep3::leaveStation(actors::Customer& c) {
    // Its recorded place, not whatever station its figure touches.
    const int station = stationOf(c.tempatCust);
    // Nowhere to leave from: tried again at the clock's next tick.
    if (!station) return;
    // Its order, if the player gave one, leaves the work list; the others
    // move up and their marks show their new numbers.
    if (workList_.remove(station)) {
        if (auto mark = getChildByName("oCheck" + num(station))) mark->setVisible(false);
        showOrderNumbers();
    }
    employees_.drop(1, &c);
    employees_.drop(2, &c);
    if (c.salon() >= 2) employees_.drop(3, &c);
    stations_.release(station);
    goneLost(c);
}

void GameStep3::leaveQueue(actors::Customer& c) {
    // Beyond the first three it still holds its recorded station; in line it
    // freed it as it stepped in, and another customer may hold it by now.
    if (const int station = stationOf(c.tempatCust)) {
        stations_.release(station);
        c.tempatCust = "kasir";
    }
    // The queue entry is this customer; its place is kept in idxbayar.
    payQueue_.leave(&c);
    goneLost(c);
    tataAntrian();
}

void GameStep3::goneLost(actors::Customer& c) {
    c.markGone();
    if (c.parent() == this) removeChild(&c);
    ++data::DataGame::lost;
    c.idle = false;
    arrivals_.wentOut();
}

}  // namespace day

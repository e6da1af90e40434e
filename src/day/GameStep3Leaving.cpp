// A customer whose last heart went walks out, counted as lost: from its
// chair, from a station, or from the cashier queue. The customer only says
// so (customerLeaves); the day frees what it held and counts it here.
#include <algorithm>
#include <string>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/DayParts.h"
#include "day/GameStep3.h"
#include "runtime/TextField.h"
#include "ui/Global.h"

namespace day {

namespace {

rt::TextField* orderText(GameStep3& day, int station) {
    auto* mark = dynamic_cast<rt::DisplayObjectContainer*>(day.getChildByName("oCheck" + num(station)).get());
    return mark ? dynamic_cast<rt::TextField*>(mark->getChildByName("oUrutan").get()) : nullptr;
}

}  // namespace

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
                if (!bolCust) scheduleArrival();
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
    auto* mark = getChildByName("oCheck" + num(station)).get();
    if (mark && mark->visible()) {
        mark->setVisible(false);
        const rt::TextField* text = orderText(*this, station);
        const int p = text ? ui::Global::getNumber(text->text()) : 0;
        if (p >= 1 && size_t(p) <= arrUrutanCust.size()) {
            arrUrutanCust.erase(arrUrutanCust.begin() + (p - 1));
            if (size_t(p) <= arrSimpanUrutan.size()) arrSimpanUrutan.erase(arrSimpanUrutan.begin() + (p - 1));
        }
        for (size_t k = 0; k < arrUrutanCust.size(); ++k)
            if (auto* t = orderText(*this, arrUrutanCust[k])) t->setText(num(int(k) + 1));
    }
    staff_.drop(1, &c);
    staff_.drop(2, &c);
    if (c.salon() >= 2) staff_.drop(3, &c);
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
    if (!arrPanjangCustomer.empty()) arrPanjangCustomer.erase(arrPanjangCustomer.begin());
}

}  // namespace day

// A customer whose last heart went walks out, counted as lost: from its
// chair, from a station, or from the cashier queue.
#include <algorithm>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/GameStep3.h"
#include "ui/Global.h"
#include "runtime/TextField.h"

namespace actors {

namespace {

std::string num(int n) { return std::to_string(n); }

rt::DisplayObject* dayPart(day::GameStep3& day, const std::string& name) { return day.getChildByName(name).get(); }

rt::TextField* orderText(day::GameStep3& day, int station) {
    auto* mark = dynamic_cast<rt::DisplayObjectContainer*>(dayPart(day, "oCheck" + num(station)));
    return mark ? dynamic_cast<rt::TextField*>(mark->getChildByName("oUrutan").get()) : nullptr;
}

// Takes the customer out of an employee's queue with its station number.
void dropFromQueue(const rt::DisplayObject* who, std::vector<rt::DisplayObjectPtr>& customers,
                   std::vector<int>& stations) {
    for (size_t i = 0; i < customers.size(); ++i) {
        if (customers[i].get() != who) continue;
        customers.erase(customers.begin() + long(i));
        if (i < stations.size()) stations.erase(stations.begin() + long(i));
        return;
    }
}

}  // namespace

void Customer::leave() {
    day::GameStep3* game = day::GameStep3::GetInstance();
    // A customer that has paid leaves only by its cash animation.
    if (!game || left_ || lunas) return;
    if (bayar) return leaveQueue(*game);
    if (tunggu) {
        for (int c = 0; c <= 3; ++c) {
            const rt::Point seat = game->seatPoint(c);
            if (x() == seat.x && y() == seat.y) {
                game->kursiTunggu[size_t(c)] = 0;
                if (!game->bolCust) game->scheduleArrival();
                return gone(*game);
            }
        }
    }
    leaveStation(*game);
}

void Customer::leaveStation(day::GameStep3& game) {
    // Its recorded place, not whatever station its figure touches.
    const int station = day::GameStep3::stationOf(tempatCust);
    // Nowhere to leave from: tried again at the clock's next tick.
    if (!station) return;
    auto* mark = dayPart(game, "oCheck" + num(station));
    if (mark && mark->visible()) {
        mark->setVisible(false);
        const rt::TextField* text = orderText(game, station);
        const int p = text ? ui::Global::getNumber(text->text()) : 0;
        if (p >= 1 && size_t(p) <= game.arrUrutanCust.size()) {
            game.arrUrutanCust.erase(game.arrUrutanCust.begin() + (p - 1));
            if (size_t(p) <= game.arrSimpanUrutan.size())
                game.arrSimpanUrutan.erase(game.arrSimpanUrutan.begin() + (p - 1));
        }
        for (size_t k = 0; k < game.arrUrutanCust.size(); ++k)
            if (auto* t = orderText(game, game.arrUrutanCust[k])) t->setText(num(int(k) + 1));
    }
    dropFromQueue(this, game.arrSimpanBath, game.arrUrutanBath);
    dropFromQueue(this, game.arrSimpanBlow, game.arrUrutanBlow);
    if (salon() >= 2) dropFromQueue(this, game.arrSimpanCream, game.arrUrutanCream);
    game.arrStation[size_t(station)] = 0;
    gone(game);
}

void Customer::leaveQueue(day::GameStep3& game) {
    // Beyond the first three it still holds its recorded station; in line it
    // freed it as it stepped in, and another customer may hold it by now.
    if (const int station = day::GameStep3::stationOf(tempatCust)) {
        game.arrStation[size_t(station)] = 0;
        tempatCust = "kasir";
    }
    // The queue entry is this customer; its place is kept in idxbayar.
    auto& queue = game.arrAntrian;
    auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& c) { return c.get() == this; });
    if (it != queue.end()) queue.erase(it);
    gone(game);
    game.tataAntrian();
}

void Customer::markLeft() {
    left_ = true;
    idle = false;
    RemoveDispatcher();
}

void Customer::gone(day::GameStep3& game) {
    left_ = true;
    if (parent() == &game) game.removeChild(this);
    ++data::DataGame::lost;
    idle = false;
    if (!game.arrPanjangCustomer.empty()) game.arrPanjangCustomer.erase(game.arrPanjangCustomer.begin());
}

}  // namespace actors

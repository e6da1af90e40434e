// The pay queue: customers done with their services join it; the first three
// stand in line at the cashier desk, the others wait at their station.
#include <algorithm>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"

namespace day {

void GameStep3::tambahAntrian(actors::Customer& c) {
    c.counterIdle = 0;
    // Patience as in the waiting room: no station bonus at the desk.
    c.durasiHati = data::DataGame::look(stage_, c.frameNow).heartFrames;
    c.bayar = true;
    c.tappable = false;
    c.draggable = false;
    auto self = c.shared_from_this();
    payQueue_.join(self);
    tataAntrian();
}

void GameStep3::tataAntrian() {
    const rt::DisplayObject* above = layout_.oKasir.get();
    const auto& line = payQueue_.line();
    for (size_t i = 0; i < line.size(); ++i) {
        auto* c = asCustomer(line[i]);
        if (!c) continue;
        c->idxbayar = int(i);
        rt::MovieClip* balloon = balloonOf(*c);
        if (!PayQueue::atCashier(i)) {
            // Still at its station, which stays taken, with the pay balloon.
            if (balloon) c->showRequest(true);
            continue;
        }
        // Its recorded station is freed once, as it steps into line.
        if (const int place = StationsBoard::stationOf(c->tempatCust)) {
            stations_.release(place);
            c->tempatCust = "kasir";
        }
        const rt::Point spot = PayQueue::spot(i);
        c->setPosition(spot.x, spot.y);
        if (balloon) c->showRequest(false);
        // The line keeps its own drawing order, not the salon's by feet.
        std::erase(arrSetChildIdx_, line[i]);
        if (above && c->parent() == this) {
            setChildBeneath(c, above);
            above = c;
        }
    }
}

}  // namespace day

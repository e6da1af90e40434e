// The pay queue: customers done with their services join it; the first three
// stand in line at the cashier desk, the others wait at their station.
#include <algorithm>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"

namespace day {

namespace {

// The line's spots: the first at (610, 300), each next 50 to the left.
constexpr double kLineX = 610, kLineStep = 50, kLineY = 300;

// Moves a child of the screen to the place just beneath the anchor.
void beneath(rt::DisplayObjectContainer& screen, const rt::DisplayObject& object, const rt::DisplayObject& anchor) {
    const int from = screen.getChildIndex(&object);
    const int at = screen.getChildIndex(&anchor);
    if (from < 0 || at < 0) return;
    screen.setChildIndex(&object, from < at ? at - 1 : at);
}

}  // namespace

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
    const rt::DisplayObject* above = oKasir_.get();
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
        if (const int place = stationOf(c->tempatCust)) {
            stations_.release(place);
            c->tempatCust = "kasir";
        }
        c->setPosition(kLineX - kLineStep * double(i), kLineY + kFootBelowSpot);
        if (balloon) c->showRequest(false);
        // The line keeps its own drawing order, not the salon's by feet.
        std::erase(arrSetChildIdx_, line[i]);
        if (above && c->parent() == this) {
            beneath(*this, *c, *above);
            above = c;
        }
    }
}

}  // namespace day

// Customers coming in at the door at the drawn intervals and seated on the
// first free owned waiting chair.
#include <algorithm>
#include <string>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "platform/Services.h"
#include "runtime/Library.h"

namespace day {

using data::DataGame;

namespace {

// Balloon frames of the first request: 1 a hair wash, 2 a cut or colour.
constexpr int kBalloonWash = 1;
constexpr int kBalloonCut = 2;

}  // namespace

void GameStep3::startDay() { tambahCustomer(); }

// Does nothing once the salon has closed, so no new wait starts after that. Each call draws a
// fresh interval with oneTo(5).
void GameStep3::scheduleArrival() {
    if (arrivals_.closed()) return;
    arrivals_.schedule(platform::Services::get().random.oneTo(5));
}

void GameStep3::tambahCustomer() {
    // Both flags are read before push_back below, so they tell how many customers came before this
    // one.
    const bool first = arrCustomer_.empty();
    const bool second = arrCustomer_.size() == 1;
    std::string figure = "LEVEL1CUSTOMER";
    if (const int boyFrom = DataGame::boys(stage_).firstLook) {
        int value = 1;
        // The first two looks are fixed: with boyFrom 4 the first customer gets look 1 and the
        // second look 4. Later ones are picked from the mix.
        if (second) value = boyFrom;
        else if (!first) value = arrivals_.mix().empty() ? 1 : platform::Services::get().random.pick(arrivals_.mix());
        // Before the boys' first day the second customer is a girl too.
        const bool boy = value >= boyFrom && !DataGame::lookBag(stage_, level_, true).empty();
        figure = std::string(stage_ == 2 ? "LEVEL2CUSTOMER" : "LEVEL3CUSTOMER") + (boy ? "COWOK" : "");
        // The fixed looks are taken out of the mix as well, so they count as drawn.
        spliceArrGabungan(value);
    }
    auto customer = rt::Library::create<actors::Customer>(figure);
    const rt::Point door = DataGame::entrance(stage_);
    customer->setPosition(door.x, door.y);
    // Must follow setPosition, because the drawing offset is measured from the customer's own
    // position.
    drawInDoorway(*customer);
    arrCustomer_.push_back(customer);
    auto chair0 = getChildByName("oKursi0");
    // One place above oKursi0 in the drawing order, or on top when that chair is absent.
    const int at = chair0 ? getChildIndex(chair0.get()) + 1 : numChildren();
    addChildAt(customer, std::min(at, numChildren()));
    // Taken after push_back, so size minus one is this customer's own slot; the first is 0 and
    // named cust0.
    customer->indexCust = int(arrCustomer_.size()) - 1;
    customer->name = "cust" + num(customer->indexCust);
    hookCustomer(customer);
    arrivals_.cameIn(customer);
}

void GameStep3::drawInDoorway(rt::DisplayObject& customer) {
    // The door point is where she stands for the rules; her drawing stands in
    // the door's frame, feet on its sill, small enough to fit under the arch.
    auto doorway = oBG_ ? oBG_->getChildByName("oDoorway") : nullptr;
    // Without a doorway the offset and scale stay as they were, and walkFromDoorway then skips the
    // glide if they are the defaults.
    if (!doorway) return;
    const rt::Point feet = globalToLocal(doorway->localToGlobal({0, 0}));
    customer.setDisplayOffset(feet.x - customer.x(), feet.y - customer.y());
    customer.setDisplayScale(doorway->scaleX());
}

// Call it after the customer has been moved to the seat: the glide starts from the old drawn spot,
// expressed relative to the new position.
void GameStep3::walkFromDoorway(rt::DisplayObject& customer) {
    const rt::Point from = customer.displayOffset();
    const double scale = customer.displayScale();
    if (from.x == 0 && from.y == 0 && scale == 1) return;
    const rt::Point door = DataGame::entrance(stage_);
    customer.setDisplayOffset(0, 0);
    customer.setDisplayScale(1);
    // With the door at x 100, an offset of -20 and a seat at x 400 the glide starts at -320, which
    // is x 80 on screen, where she was last drawn.
    customer.glideFrom(door.x + from.x - customer.x(), door.y + from.y - customer.y(), kDoorGlideMs);
    customer.scaleGlideFrom(scale, kDoorGlideMs);
}

// Removes one look from the mix. When takeFromMix returns true the mix is refilled with the girls'
// and the boys' looks of this level.
void GameStep3::spliceArrGabungan(int look) {
    if (!arrivals_.takeFromMix(look)) return;
    std::vector<int> looks = DataGame::lookBag(stage_, level_);
    const auto& boys = DataGame::lookBag(stage_, level_, true);
    looks.insert(looks.end(), boys.begin(), boys.end());
    arrivals_.setMix(std::move(looks));
}

void GameStep3::stepSeating() {
    if (!arrivals_.tickSeating()) return;
    auto customer = std::dynamic_pointer_cast<actors::Customer>(arrCustomer_.empty() ? nullptr : arrCustomer_.back());
    if (!customer) return;
    if (const int c = stations_.freeChair(); c >= 0) {
        const rt::Point seat = stations_.seatPoint(c);
        customer->setPosition(seat.x, seat.y);
        walkFromDoorway(*customer);
        customer->tempatCust = "tunggu" + num(c);
        customer->draggable = true;
        stations_.takeChair(c);
    }
    arrCustomerKursiTunggu_.push_back(customer);
    sortChildKursiTunggu();
    sortChildIndex();
    // Checked after takeChair, so the next arrival is scheduled only if a chair is still free for
    // it.
    if (stations_.freeChair() >= 0) scheduleArrival();
    if (customer->getChildByName("oBalon")) customer->ask(actors::requestAtFrame(firstRequest()));
    onSeated(*customer);
}

// Draws of 1 to 3 out of 9 ask for a cut, 4 to 9 for a wash.
int GameStep3::firstRequest() { return platform::Services::get().random.oneTo(9) <= 3 ? kBalloonCut : kBalloonWash; }

// Update calls this after stepSeating, so a customer added here is not considered for a chair
// before a later frame.
void GameStep3::stepArrivalTimer() {
    if (arrivals_.tickArrival()) tambahCustomer();
}

}  // namespace day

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

void GameStep3::scheduleArrival() {
    if (counterTime <= 0) return;
    bolCust = true;
    randCustomer = platform::Services::get().random.oneTo(5);
}

void GameStep3::tambahCustomer() {
    const bool first = arrCustomer.empty();
    const bool second = arrCustomer.size() == 1;
    std::string figure = "LEVEL1CUSTOMER";
    if (stage == 2 || stage == 3) {
        const int boyFrom = stage == 2 ? 8 : 7;
        int value = 1;
        if (second) value = boyFrom;
        else if (!first) value = arrGabunganOrang.empty() ? 1 : platform::Services::get().random.pick(arrGabunganOrang);
        // Salon 2 has no boys before day 6: its second customer is a girl too.
        const bool boy = value >= boyFrom && (stage == 3 || level >= 6);
        figure = std::string(stage == 2 ? "LEVEL2CUSTOMER" : "LEVEL3CUSTOMER") + (boy ? "COWOK" : "");
        spliceArrGabungan(value);
    }
    auto customer = rt::Library::create<actors::Customer>(figure);
    const rt::Point door = DataGame::pointAt("posTambahCust", stage);
    customer->setPosition(door.x, door.y);
    drawInDoorway(*customer);
    arrCustomer.push_back(customer);
    arrPanjangCustomer.push_back(1);
    auto chair0 = getChildByName("oKursi0");
    const int at = chair0 ? getChildIndex(chair0.get()) + 1 : numChildren();
    addChildAt(customer, std::min(at, numChildren()));
    customer->indexCust = int(arrCustomer.size()) - 1;
    customer->name = "cust" + num(customer->indexCust);
    addCust = customer;
    hookCustomer(customer);
    bolPindah = true;
}

void GameStep3::drawInDoorway(rt::DisplayObject& customer) {
    // The door point is where she stands for the rules; her drawing stands in
    // the door's frame, feet on its sill, small enough to fit under the arch.
    auto doorway = oBG ? oBG->getChildByName("oDoorway") : nullptr;
    if (!doorway) return;
    const rt::Point feet = globalToLocal(doorway->localToGlobal({0, 0}));
    customer.setDisplayOffset(feet.x - customer.x(), feet.y - customer.y());
    customer.setDisplayScale(doorway->scaleX());
}

void GameStep3::walkFromDoorway(rt::DisplayObject& customer) {
    const rt::Point from = customer.displayOffset();
    const double scale = customer.displayScale();
    if (from.x == 0 && from.y == 0 && scale == 1) return;
    const rt::Point door = DataGame::pointAt("posTambahCust", stage);
    customer.setDisplayOffset(0, 0);
    customer.setDisplayScale(1);
    customer.glideFrom(door.x + from.x - customer.x(), door.y + from.y - customer.y(), kDoorGlideMs);
    customer.scaleGlideFrom(scale, kDoorGlideMs);
}

void GameStep3::spliceArrGabungan(int look) {
    auto it = std::find(arrGabunganOrang.begin(), arrGabunganOrang.end(), look);
    if (it == arrGabunganOrang.end()) return;
    arrGabunganOrang.erase(it);
    if (!arrGabunganOrang.empty()) return;
    const std::string day = num(stage) + num(level);
    arrGabunganOrang = DataGame::table("arrRandCust" + day);
    const auto& boys = DataGame::table("arrRandCustCowok" + day);
    arrGabunganOrang.insert(arrGabunganOrang.end(), boys.begin(), boys.end());
}

void GameStep3::stepSeating() {
    if (!bolPindah || ++counterPindah < pindahCust) return;
    counterPindah = 0;
    bolPindah = false;
    auto customer = std::dynamic_pointer_cast<actors::Customer>(arrCustomer.empty() ? nullptr : arrCustomer.back());
    if (!customer) return;
    if (const int c = stations_.freeChair(); c >= 0) {
        const rt::Point seat = stations_.seatPoint(c);
        customer->setPosition(seat.x, seat.y);
        walkFromDoorway(*customer);
        customer->tempatCust = "tunggu" + num(c);
        customer->draggable = true;
        stations_.takeChair(c);
    }
    arrCustomerKursiTunggu.push_back(customer);
    sortChildKursiTunggu();
    sortChildIndex();
    if (stations_.freeChair() >= 0) scheduleArrival();
    if (auto balloon = std::dynamic_pointer_cast<rt::MovieClip>(customer->getChildByName("oBalon"))) {
        balloon->setVisible(true);
        balloon->gotoAndStop(firstRequest());
    }
    onSeated(*customer);
}

int GameStep3::firstRequest() { return platform::Services::get().random.oneTo(9) <= 3 ? kBalloonCut : kBalloonWash; }

void GameStep3::stepArrivalTimer() {
    if (!bolCust) return;
    ++counterRand;
    if (counterRand < jedaCustomer[size_t(randCustomer)]) return;
    counterRand = 0;
    bolCust = false;
    tambahCustomer();
}

}  // namespace day

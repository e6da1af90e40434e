// The seven purchases of the buy panel. Each checks that its box is the one
// open and its item still for sale (a second tap finds the box closed and
// buys nothing), then the balance; short, it shows what is missing and
// changes nothing. A purchase is stored at once with the money it took.
#include "shop/Shop.h"

#include "shop/Deliveries.h"
#include "shop/ShopParts.h"
#include "ui/Global.h"

namespace shop {

using data::DataGame;
using namespace parts;

namespace {

bool onFrame(const std::shared_ptr<rt::MovieClip>& buy, std::initializer_list<int> frames) {
    if (!buy || !buy->visible()) return false;
    for (int f : frames)
        if (buy->currentFrame() == f) return true;
    return false;
}

void take(const char* key, int amount) { DataGame::setNum(key, DataGame::num(key) - amount); }

void countHire() {
    if (DataGame::num("clerkBaru") == 0) DataGame::setFlag("bolClerkBaru", true);
    DataGame::setNum("clerkBaru", DataGame::num("clerkBaru") + 1);
}

}  // namespace

void Shop::beliKursi() {
    const int n = tampKursi;
    if (!onFrame(oBuy, {kBoxChair}) || n < 2 || n > 3 || DataGame::flag("equipKursi", n)) return;
    if (shortOf(DataGame::num("totalUang"), hargaKursi, false)) return;
    take("totalUang", hargaKursi);
    DataGame::setFlag("equipKursi", n, true);
    DataGame::store();
    showBalances();
    bought();
    showChair(n);
}

void Shop::beliStationCoin() {
    clickSound();
    const int n = tampStation;
    if (n < 1 || n > stationCount() || Deliveries::endOf(n, salon_) != 0) return;
    const bool owned = DataGame::flag("equip", n);
    const int level = int(DataGame::num("upgrade" + num(salon_), n));
    // A new station from box 4, the upgrade of a level-1 station from box 3.
    const bool fresh = !owned && onFrame(oBuy, {kBoxNewStation});
    const bool upgrade = owned && level == 1 && onFrame(oBuy, {kBoxUpgrade});
    if (!fresh && !upgrade) return;
    const int price = fresh ? hargaStationBaru : hargaStationUpgrade;
    if (shortOf(DataGame::num("totalUang"), price, false)) return;
    take("totalUang", price);
    Deliveries::start(n);  // stores the gold taken with the delivery's end
    showBalances();
    bought();
    showStation(n);
}

void Shop::beliStationIM() {
    clickSound();
    const int n = tampStation;
    if (n < 1 || n > stationCount() || Deliveries::endOf(n, salon_) != 0) return;
    const int level = int(DataGame::num("upgrade" + num(salon_), n));
    const bool fromUpgrade = DataGame::flag("equip", n) && level == 1 && onFrame(oBuy, {kBoxUpgrade});
    const bool fromLevel2 = DataGame::flag("equip", n) && level == 2 && onFrame(oBuy, {kBoxLevel3});
    if (!fromUpgrade && !fromLevel2) return;
    if (shortOf(DataGame::num("totalGem"), hargaStationIM, true)) return;
    take("totalGem", hargaStationIM);
    for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) DataGame::setNum(key, n, 3);
    DataGame::setFlag("equip", n, true);
    DataGame::store();
    showBalances();
    bought();
    showStation(n);
}

void Shop::beliClerkCoin() {
    clickSound();
    const int n = tampClerk;
    if (n < 1 || n > 4 || !onFrame(oBuy, {kBoxHire}) || DataGame::flag("clerk", n) ||
        Deliveries::endOf(10 + n, salon_) != 0)
        return;
    if (shortOf(DataGame::num("totalUang"), hargaClerk, false)) return;
    take("totalUang", hargaClerk);
    countHire();
    Deliveries::start(10 + n);  // stores the gold taken with the delivery's end
    showBalances();
    bought();
    showClerk(n);
}

void Shop::beliClerkIM() {
    clickSound();
    const int n = tampClerk;
    if (n < 1 || n > 4 || Deliveries::endOf(10 + n, salon_) != 0) return;
    const bool hired = DataGame::flag("clerk", n);
    if (hired && DataGame::text("upClerk", n) != "place") return;
    if (!onFrame(oBuy, {hired ? kBoxClerkUp : kBoxHire})) return;
    if (shortOf(DataGame::num("totalGem"), hargaClerkIM, true)) return;
    take("totalGem", hargaClerkIM);
    countHire();
    DataGame::setFlag("clerk", n, true);
    DataGame::setText("upClerk", n, "placeIM");
    DataGame::store();
    showBalances();
    bought();
    showClerk(n);
}

void Shop::beliFloor() { buyDesign(false); }
void Shop::beliWall() { buyDesign(true); }

}  // namespace shop

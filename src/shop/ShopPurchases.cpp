// The seven purchases of the buy panel. Each checks that its box is the one
// open (a second tap finds the box closed and buys nothing), then hands the
// purchase to its action on the record, which checks the item is still for
// sale and the balance, and stores it at once with the money it took; short,
// the box shows what is missing and nothing changes.
#include "shop/Shop.h"

#include "data/Actions.h"
#include "shop/Deliveries.h"
#include "shop/ShopParts.h"
#include "ui/Global.h"

namespace shop {

using data::Actions;
using data::DataGame;
using data::Price;
using namespace parts;

void Shop::beliKursi() {
    const int n = openBox_.item;
    if (openBox_.box != kBoxChair) return;
    if (!paid(Actions::buyChair(n, Price::gold(hargaKursi)), false)) return;
    showBalances();
    bought();
    showChair(n);
}

void Shop::beliStationCoin() {
    clickSound();
    const int n = openBox_.item;
    if (n < 1 || n > stationCount() || Deliveries::endOf(n, salon_) != 0) return;
    const bool owned = DataGame::flag("equip", n);
    const int level = Actions::stationLevel(n, salon_);
    // A new station from box 4, the upgrade of a level-1 station from box 3.
    const bool fresh = !owned && openBox_.box == kBoxNewStation;
    const bool upgrade = owned && level == 1 && openBox_.box == kBoxUpgrade;
    if (!fresh && !upgrade) return;
    const int price = fresh ? hargaStationBaru : hargaStationUpgrade;
    if (!paid(Deliveries::start(n, Price::gold(price)), false)) return;
    showBalances();
    bought();
    showStation(n);
}

void Shop::beliStationIM() {
    clickSound();
    const int n = openBox_.item;
    if (n < 1 || n > stationCount() || Deliveries::endOf(n, salon_) != 0) return;
    const int level = Actions::stationLevel(n, salon_);
    const bool fromUpgrade = DataGame::flag("equip", n) && level == 1 && openBox_.box == kBoxUpgrade;
    const bool fromLevel2 = DataGame::flag("equip", n) && level == 2 && openBox_.box == kBoxLevel3;
    if (!fromUpgrade && !fromLevel2) return;
    if (!paid(Actions::setStationLevel(n, 3, Price::gems(hargaStationIM)), true)) return;
    showBalances();
    bought();
    showStation(n);
}

void Shop::beliClerkCoin() {
    clickSound();
    const int n = openBox_.item;
    if (n < 1 || n > 4 || openBox_.box != kBoxHire || DataGame::flag("clerk", n) ||
        Deliveries::endOf(10 + n, salon_) != 0)
        return;
    if (!paid(Actions::hire(n, Price::gold(hargaClerk), Deliveries::arrival(10 + n)), false)) return;
    Deliveries::announce(10 + n);
    showBalances();
    bought();
    showEmployee(n);
}

void Shop::beliClerkIM() {
    clickSound();
    const int n = openBox_.item;
    if (n < 1 || n > 4 || Deliveries::endOf(10 + n, salon_) != 0) return;
    const bool hired = DataGame::flag("clerk", n);
    if (hired && DataGame::text("upClerk", n) != "place") return;
    if (openBox_.box != (hired ? kBoxEmployeeUp : kBoxHire)) return;
    if (!paid(Actions::hire(n, Price::gems(hargaClerkIM), 0), true)) return;
    showBalances();
    bought();
    showEmployee(n);
}

void Shop::beliFloor() { buyDesign(false); }
void Shop::beliWall() { buyDesign(true); }

}  // namespace shop

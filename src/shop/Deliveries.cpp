#include "shop/Deliveries.h"

#include "data/Actions.h"
#include "data/DataGame.h"
#include "ui/NotificationMain.h"
#include "platform/Services.h"
#include "shop/CountDown.h"

namespace shop {

using data::Actions;
using data::DataGame;
using data::Price;

namespace {


}  // namespace

int Deliveries::noticeId(int slot) {
    // Slot 3 gives 5999 + 3 = 6002 and slot 12 gives 6009 + 2 = 6011, so the two ranges never
    // meet.
    if (isStation(slot)) return 5999 + slot;
    if (isEmployee(slot)) return 6009 + (slot - 10);
    return 0;
}

int Deliveries::hours(int slot) {
    const DataGame::DeliveryHours& h = DataGame::deliveryHours();
    if (isEmployee(slot)) return h.employee;
    if (!isStation(slot)) return 0;
    // Ownership picks the case, so the answer can change once complete has set equip.
    return DataGame::flag("equip", slot) ? h.stationUpgrade : h.newStation;
}

int Deliveries::speedUpGems() { return DataGame::prices().hargaSpeedUp; }

std::string Deliveries::noticeText(int slot) {
    if (isEmployee(slot)) return std::string("Boss, your new ") + DataGame::employeeName(slot - 10) + " has come. Let's get work.";
    if (!isStation(slot)) return "";
    if (DataGame::flag("equip", slot))
        return std::string("Your ") + DataGame::stationPlace(slot).shopName + " station upgrade has been done. Let's check it out.";
    return std::string("Your new ") + DataGame::stationPlace(slot).shopName + " station has come. Let's open the salon.";
}

std::int64_t Deliveries::endOf(int slot, int salon) { return Actions::deliveryEnd(slot, salon); }

std::int64_t Deliveries::arrival(int slot) {
    const int h = hours(slot);
    if (!h || !platform::Services::installed()) return 0;
    return platform::Services::get().clock->nowUtcMs() + h * CountDown::MILLISECONDS_PER_HOUR + 1000;
}

void Deliveries::announce(int slot) {
    // Due about a second before the stored end.
    ui::NotificationMain::pushLocalNotifications(noticeId(slot), hours(slot) * 3600.0, noticeText(slot));
}

data::ActionResult Deliveries::start(int slot, data::Price price) {
    const data::ActionResult result = Actions::startDelivery(slot, arrival(slot), price);
    if (result.done()) announce(slot);
    return result;
}

void Deliveries::complete(int slot) {
    // Once per delivery: a second count-down reaching the same end (a closed
    // shop's and the live one's) must not take a new station on to level 2.
    Actions::endDelivery(slot, Price::free());
}

bool Deliveries::speedUp(int slot) {
    // Only a delivery on its way: confirmed after it arrived, it costs nothing.
    if (!Actions::endDelivery(slot, Price::gems(speedUpGems())).done()) return false;
    ui::NotificationMain::cancel(noticeId(slot));
    return true;
}

}  // namespace shop

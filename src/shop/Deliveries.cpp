/*
 * Keeps deliveries as end times in the saved record, where 0 means none is pending. start writes
 * the end and schedules a notice; complete turns a pending end into an owned station, a level or a
 * hired employee and clears it; speedUp takes gems, cancels the notice and finishes through
 * complete. The end time is the only sign of a pending delivery, so both later calls test it
 * before they change anything.
 */
#include "shop/Deliveries.h"

#include "data/DataGame.h"
#include "ui/NotificationMain.h"
#include "platform/Services.h"
#include "shop/CountDown.h"

namespace shop {

using data::DataGame;

namespace {

const char* const kStationNames[11] = {"",          "hair wash", "hair wash", "cut and color", "cut and color",
                                       "hair blow", "hair blow", "hair spa",  "hair spa",      "manicure",
                                       "manicure"};
const char* const kEmployeeNames[5] = {"", "hair wash employee", "hair blow employee", "hair spa employee",
                                       "cashier"};

void writeEnd(int slot, std::int64_t end) {
    for (const char* key : {"saveTime1", "saveTime2", "saveTime3"}) DataGame::setNum(key, slot, end);
}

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
    if (isEmployee(slot)) return std::string("Boss, your new ") + kEmployeeNames[slot - 10] + " has come. Let's get work.";
    if (!isStation(slot)) return "";
    if (DataGame::flag("equip", slot))
        return std::string("Your ") + kStationNames[slot] + " station upgrade has been done. Let's check it out.";
    return std::string("Your new ") + kStationNames[slot] + " station has come. Let's open the salon.";
}

std::int64_t Deliveries::endOf(int slot, int salon) {
    if (slot < 0 || slot > 14 || salon < 1 || salon > 3) return 0;
    return DataGame::num("saveTime" + std::to_string(salon), slot);
}

std::int64_t Deliveries::start(int slot) {
    const int h = hours(slot);
    if (!h || !platform::Services::installed()) return 0;
    // For 2 hours the end is now + 7,201,000 ms, while the notice below gets 7200 seconds.
    const std::int64_t end = platform::Services::get().clock->nowUtcMs() + h * CountDown::MILLISECONDS_PER_HOUR + 1000;
    writeEnd(slot, end);
    // Due about a second before the stored end.
    ui::NotificationMain::pushLocalNotifications(noticeId(slot), h * 3600.0, noticeText(slot));
    DataGame::store();
    return end;
}

void Deliveries::complete(int slot) {
    // Once per delivery: a second count-down reaching the same end (a closed
    // shop's and the live one's) must not take a new station on to level 2.
    if (endOf(slot, 1) == 0 && endOf(slot, 2) == 0 && endOf(slot, 3) == 0) return;
    if (isStation(slot)) {
        // A station not yet owned becomes owned and its level is left alone; an owned one goes to
        // level 2 in all three salons.
        if (!DataGame::flag("equip", slot)) {
            DataGame::setFlag("equip", slot, true);
        } else {
            for (const char* key : {"upgrade1", "upgrade2", "upgrade3"}) DataGame::setNum(key, slot, 2);
        }
    } else if (isEmployee(slot)) {
        DataGame::setFlag("clerk", slot - 10, true);
    } else {
        return;
    }
    // Cleared before the store, so the saved record gets the grant and the cleared end together.
    writeEnd(slot, 0);
    DataGame::store();
}

bool Deliveries::speedUp(int slot) {
    if (!isStation(slot) && !isEmployee(slot)) return false;
    // Only a delivery on its way: confirmed after it arrived, it costs nothing.
    if (endOf(slot, 1) == 0 && endOf(slot, 2) == 0 && endOf(slot, 3) == 0) return false;
    const std::int64_t gems = DataGame::num("totalGem");
    if (gems < speedUpGems()) return false;
    DataGame::setNum("totalGem", gems - speedUpGems());
    // The id depends on the slot alone, so nothing from start has to be kept to find the notice.
    ui::NotificationMain::cancel(noticeId(slot));
    // The store inside complete also saves the gems taken above.
    complete(slot);
    return true;
}

}  // namespace shop

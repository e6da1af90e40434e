/*
 * Turns purchases, grants and deliveries into changes of the saved record held by DataGame. Each
 * changing method works out from the record whether the change may happen, then hands perform that
 * answer, a price and a lambda that writes the goods. Stations and employees share one slot
 * numbering, 1-10 and 11-14, so both use the same delivery ends. startDelivery, or hire with an
 * arrival time, sets an end; endDelivery later grants the goods and clears it, and until then
 * deliveryPending blocks other purchases for that slot.
 */
#include "data/Actions.h"

#include <functional>
#include <string>

#include "data/DataGame.h"

namespace data {

namespace {

// Indexed by salon - 1, so the order must stay salon 1, 2, 3; kDeliveryKeys follows the same rule.
constexpr const char* kLevelKeys[] = {"upgrade1", "upgrade2", "upgrade3"};
constexpr const char* kDeliveryKeys[] = {"saveTime1", "saveTime2", "saveTime3"};

bool isStationSlot(int slot) { return slot >= 1 && slot <= 10; }
bool isEmployeeSlot(int slot) { return slot >= 11 && slot <= 14; }
// Falls back to salon 1 when stageNow is outside 1-3, so the level checks always read a real
// record.
int salonShown() { return DataGame::stageNow >= 1 && DataGame::stageNow <= 3 ? DataGame::stageNow : 1; }

const char* balanceKey(Price::In in) { return in == Price::In::Gems ? "totalGem" : "totalUang"; }

// The three salons' records keep one station level and one delivery end per
// slot: they are written together, here only.
void writeStationLevel(int station, int level) {
    for (const char* key : kLevelKeys) DataGame::setNum(key, station, level);
}
void writeDeliveryEnd(int slot, std::int64_t end) {
    for (const char* key : kDeliveryKeys) DataGame::setNum(key, slot, end);
}

void countNewEmployee() {
    // Raised only as the count leaves 0; later hires leave the flag as it stands.
    if (DataGame::num("clerkBaru") == 0) DataGame::setFlag("bolClerkBaru", true);
    DataGame::setNum("clerkBaru", DataGame::num("clerkBaru") + 1);
}

// The one shape of every action: check, price, apply, store once.
ActionResult perform(bool allowed, Price price, const std::function<void()>& apply) {
    ActionResult result;
    // A negative price is refused because subtracting it would raise the balance.
    if (!allowed || price.amount < 0) return result;
    if (price.in != Price::In::Nothing) {
        const std::int64_t balance = DataGame::num(balanceKey(price.in));
        if (balance < price.amount) {
            // With a balance of 50 and a price of 80, missing is 30 and nothing has been written
            // yet.
            result.outcome = ActionResult::Outcome::Short;
            result.missing = price.amount - balance;
            return result;
        }
        // Paid before apply runs, so an apply that adds to a balance must read it afresh inside
        // its lambda, as buyGold and grantGems do.
        DataGame::setNum(balanceKey(price.in), balance - price.amount);
    }
    if (apply) apply();
    // One store after both steps puts the payment and the goods into the same write.
    DataGame::store();
    result.outcome = ActionResult::Outcome::Done;
    return result;
}

}  // namespace

std::int64_t Actions::deliveryEnd(int slot, int salon) {
    if (slot < 0 || slot > 14 || salon < 1 || salon > 3) return 0;
    return DataGame::num(kDeliveryKeys[salon - 1], slot);
}

bool Actions::deliveryPending(int slot) {
    // One salon's record with an end is enough to count as pending, even if the three disagree.
    for (int salon = 1; salon <= 3; ++salon)
        if (deliveryEnd(slot, salon) != 0) return true;
    return false;
}

int Actions::stationLevel(int station, int salon) {
    if (!isStationSlot(station) || salon < 1 || salon > 3) return 1;
    return int(DataGame::num(kLevelKeys[salon - 1], station));
}

ActionResult Actions::spendGold(std::int64_t amount) { return perform(amount > 0, Price::gold(amount), nullptr); }

ActionResult Actions::spendGems(std::int64_t amount) { return perform(amount > 0, Price::gems(amount), nullptr); }

ActionResult Actions::grantGems(std::int64_t amount) {
    return perform(amount > 0, Price::free(), [amount] { DataGame::setNum("totalGem", DataGame::num("totalGem") + amount); });
}

ActionResult Actions::buyGold(std::int64_t gold, Price price) {
    return perform(gold > 0, price, [gold] { DataGame::setNum("totalUang", DataGame::num("totalUang") + gold); });
}

ActionResult Actions::buyChair(int chair, Price price) {
    const bool allowed = chair >= 2 && chair <= 3 && !DataGame::flag("equipKursi", chair);
    return perform(allowed, price, [chair] { DataGame::setFlag("equipKursi", chair, true); });
}

ActionResult Actions::setStationLevel(int station, int level, Price price) {
    // A station not owned passes at any level 1-3, whatever level is stored; one owned at 2 is
    // refused 1 and 2 but may go to 3.
    const bool allowed = isStationSlot(station) && level >= 1 && level <= 3 && !deliveryPending(station) &&
                         !(DataGame::flag("equip", station) && stationLevel(station, salonShown()) >= level);
    return perform(allowed, price, [station, level] {
        writeStationLevel(station, level);
        DataGame::setFlag("equip", station, true);
    });
}

ActionResult Actions::startDelivery(int slot, std::int64_t end, Price price) {
    // Safe before the slot is checked: deliveryEnd answers 0 out of range, and the last branch
    // below refuses such slots.
    bool allowed = end > 0 && !deliveryPending(slot);
    if (isStationSlot(slot))
        allowed = allowed && (!DataGame::flag("equip", slot) || stationLevel(slot, salonShown()) == 1);
    else if (isEmployeeSlot(slot))
        allowed = allowed && !DataGame::flag("clerk", slot - 10);
    else
        allowed = false;
    return perform(allowed, price, [slot, end] { writeDeliveryEnd(slot, end); });
}

ActionResult Actions::endDelivery(int slot, Price price) {
    const bool allowed = (isStationSlot(slot) || isEmployeeSlot(slot)) && deliveryPending(slot);
    return perform(allowed, price, [slot] {
        // The end is not compared with the clock here, so the caller decides when it is due. Slot
        // 12 hires employee 2; a station not owned becomes owned with its level untouched.
        if (isEmployeeSlot(slot)) DataGame::setFlag("clerk", slot - 10, true);
        else if (!DataGame::flag("equip", slot)) DataGame::setFlag("equip", slot, true);
        else writeStationLevel(slot, 2);
        // Clearing the end makes a second call find nothing pending and be refused.
        writeDeliveryEnd(slot, 0);
    });
}

ActionResult Actions::hire(int employee, Price price, std::int64_t arrives) {
    if (employee < 1 || employee > 4) return {};
    const int slot = 10 + employee;
    const bool hired = DataGame::flag("clerk", employee);
    if (arrives != 0) {
        const bool allowed = arrives > 0 && !hired && !deliveryPending(slot);
        return perform(allowed, price, [slot, arrives] {
            countNewEmployee();
            writeDeliveryEnd(slot, arrives);
        });
    }
    // An employee already hired passes only while her text is "place"; the "placeIM" written below
    // then refuses a repeat.
    const bool allowed = !deliveryPending(slot) && !(hired && DataGame::text("upClerk", employee) != "place");
    return perform(allowed, price, [employee] {
        countNewEmployee();
        DataGame::setFlag("clerk", employee, true);
        DataGame::setText("upClerk", employee, "placeIM");
    });
}

ActionResult Actions::buyDecor(bool wall, int salon, int design, Price price) {
    const std::string owned = (wall ? "wallTile" : "floorTile") + std::to_string(salon);
    // The range checks come first, so a key such as "wallTile7" is built but never read. The value
    // 2 marks a design as owned.
    const bool allowed = salon >= 1 && salon <= 3 && design >= 1 && design <= 6 && DataGame::num(owned, design) != 2;
    return perform(allowed, price, [wall, salon, design, owned] {
        // Buying wall design 4 for salon 2 sets wallTile2 at 4 to 2, then equipWall at 2 to 4.
        DataGame::setNum(owned, design, 2);
        DataGame::setNum(wall ? "equipWall" : "equipFloor", salon, design);
    });
}

ActionResult Actions::useDecor(bool wall, int salon, int design) {
    const std::string owned = (wall ? "wallTile" : "floorTile") + std::to_string(salon);
    const bool allowed = salon >= 1 && salon <= 3 && design >= 1 && design <= 6 && DataGame::num(owned, design) == 2;
    return perform(allowed, Price::free(),
                   [wall, salon, design] { DataGame::setNum(wall ? "equipWall" : "equipFloor", salon, design); });
}

}  // namespace data

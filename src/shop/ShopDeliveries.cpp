// Deliveries on screen: a count-down on every pending item, the item shown
// anew when it arrives (by time, as the delivery watch judges it, or by a
// speed-up), and the speed-up window that completes a
// pending delivery for a few gems.
#include "shop/Shop.h"

#include <cmath>

#include "shop/CountDown.h"
#include "shop/Deliveries.h"
#include "shop/DeliveryWatch.h"
#include "shop/ShopParts.h"
#include "ui/Global.h"
#include "ui/PopUp.h"

namespace shop {

using data::DataGame;
using namespace parts;

namespace {

// The speed-up window's question, by the item's instance name.
std::string speedUpText(int slot) {
    static const char* const kStations[6] = {"", "hair wash", "cut & color", "hair blow", "hair spa", "manicure"};
    static const char* const kEmployees[5] = {"", "hair wash employee", "hair blow employee", "hair spa employee",
                                              "cashier employee"};
    if (Deliveries::isStation(slot)) return std::string(kStations[(slot + 1) / 2]) + " station instantly?";
    if (Deliveries::isEmployee(slot)) return std::string(kEmployees[slot - 10]) + " instantly?";
    return "";
}

std::string twoDigits(int n) { return n < 10 ? "0" + num(n) : num(n); }

}  // namespace

std::shared_ptr<CountDown>& Shop::countDownOf(int slot) {
    static std::shared_ptr<CountDown> none;
    if (Deliveries::isStation(slot)) return cd[slot];
    if (Deliveries::isEmployee(slot)) return cdClerk[slot - 10];
    none.reset();
    return none;
}

rt::MovieClip* Shop::placeOf(int slot) const {
    if (Deliveries::isStation(slot)) return oStation[slot].get();
    if (Deliveries::isEmployee(slot)) return oClerk[slot - 10].get();
    return nullptr;
}

void Shop::startCountDown(int slot) {
    std::shared_ptr<CountDown>& c = countDownOf(slot);
    const std::int64_t end = Deliveries::endOf(slot, salon_);
    if (!end || !(Deliveries::isStation(slot) || Deliveries::isEmployee(slot))) return;
    if (c && c->target() == end) return;
    if (c) stopCountDown(slot);
    c = std::make_shared<CountDown>();
    c->addEventListener(CountDownEvent::UPDATE, this, &Shop::_updateDisplay);
    c->init(end, slot);
}

void Shop::stopCountDown(int slot) {
    std::shared_ptr<CountDown>& c = countDownOf(slot);
    if (!c) return;
    c->removeEventListener(CountDownEvent::UPDATE, this, &Shop::_updateDisplay);
    // Called from the count-down's own tick: it goes once that tick is over.
    retired_.push_back(std::move(c));
    c.reset();
}

void Shop::_updateDisplay(CountDownEvent& e) {
    const int slot = e.noStation;
    if (slot == Deliveries::kRewardSlot) return onRewardTick(e);
    rt::MovieClip* place = placeOf(slot);
    // One rule says when a delivery is here, the run-wide watch's: this
    // count-down's tick may come before the watch's in the same second.
    // Whole days left (a clock set back) keep it waiting, though they are
    // not shown.
    DeliveryWatch::check();
    if (Deliveries::endOf(slot, salon_) == 0) return delivered(slot);
    if (!place) return;
    const auto left = std::int64_t(e.millisecondsLeft);
    const auto hours = int(left / CountDown::MILLISECONDS_PER_HOUR);
    const auto minutes = int(left % CountDown::MILLISECONDS_PER_HOUR / CountDown::MILLISECONDS_PER_MINUTE);
    const auto seconds = int(left % CountDown::MILLISECONDS_PER_MINUTE / 1000);
    tampilWaktu(*place, std::min(hours, 99), minutes, seconds);
}

void Shop::tampilWaktu(rt::MovieClip& place, int hours, int minutes, int seconds) {
    rt::MovieClip* time = clipIn(&place, "tTime");
    const std::pair<const char*, int> digits[] = {{"hours", hours}, {"minutes", minutes}, {"seconds", seconds}};
    for (const auto& [name, value] : digits) setText(textIn(clipIn(time, name), "digit"), twoDigits(value));
}

void Shop::delivered(int slot) {
    stopCountDown(slot);
    showPlace(slot);
    // A speed-up asked for this delivery has nothing left to do.
    if (winSpeedUp && speedUpSlot() == slot) {
        closePopUp(winNotEnoughCoin);
        closePopUp(winSpeedUp);
        tampungSpeedUp = nullptr;
    }
}

int Shop::speedUpSlot() const {
    if (!tampungSpeedUp) return 0;
    const std::string& name = tampungSpeedUp->name;
    const int n = ui::Global::getNumber(name);
    if (name.rfind("oS", 0) == 0 && Deliveries::isStation(n)) return n;
    if (name.rfind("oC", 0) == 0 && n >= 1 && n <= 4) return 10 + n;
    return 0;
}

void Shop::cekSpeedUpWaktu(rt::MovieClip& button) {
    if (winSpeedUp || winNotEnoughCoin || windowCoin || windowCoinPopUp || leaving_) return;
    // The item is the place whose count-down holds the button.
    auto* time = button.parent();
    auto* item = time ? dynamic_cast<rt::MovieClip*>(time->parent()) : nullptr;
    if (!item) return;
    tampungSpeedUp = item;
    const int slot = speedUpSlot();
    // Only a delivery still on its way can be sped up.
    if (!slot || Deliveries::endOf(slot, salon_) == 0) {
        tampungSpeedUp = nullptr;
        return;
    }
    winSpeedUp = openPopUp("WINDOWSPEEDUP", "winSpeedUp");
    if (!winSpeedUp) {
        tampungSpeedUp = nullptr;
        return;
    }
    if (auto* text = textIn(winSpeedUp.get(), "oText")) text->setText(speedUpText(slot));
    ui::PopUp::closeOnClick(ui::PopUp::part(winSpeedUp, "bYesSpeed"), [this] { speedUpYes(); });
    ui::PopUp::closeOnClick(ui::PopUp::part(winSpeedUp, "bNoSpeed"), [this] { speedUpNo(); });
}

void Shop::speedUpNo() {
    if (winNotEnoughCoin) return;  // beneath the not-enough pop-up
    closePopUp(winSpeedUp);
    tampungSpeedUp = nullptr;
}

void Shop::speedUpYes() {
    if (!winSpeedUp || winNotEnoughCoin) return;
    const int slot = speedUpSlot();
    if (!slot || Deliveries::endOf(slot, salon_) == 0) return speedUpNo();
    if (DataGame::num("totalGem") < Deliveries::speedUpGems()) {
        winNotEnoughCoin = openPopUp("WINDOWNOTCOINPOPUP", "winNotEnoughCoin");
        ui::PopUp::closeOnClick(ui::PopUp::part(winNotEnoughCoin, "bCloseNotEnough"), [this] { closeNotEnough(); });
        return;
    }
    closePopUp(winSpeedUp);
    tampungSpeedUp = nullptr;
    if (Deliveries::speedUp(slot)) showBalances();
    delivered(slot);
}

void Shop::closeNotEnough() { closePopUp(winNotEnoughCoin); }

}  // namespace shop

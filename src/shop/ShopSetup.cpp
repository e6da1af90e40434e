// The shop's construction: the reward period, the balances, the tutorial on
// day 2 of salon 1, the chairs, stations and employees from the record, the
// picker and the background; the places' looks; leaving for the day or the map.
#include "shop/Shop.h"

#include <nlohmann/json.hpp>

#include "runtime/FieldSink.h"
#include "shell/Main.h"
#include "shop/CountDown.h"
#include "shop/Deliveries.h"
#include "shop/DeliveryWatch.h"
#include "shop/ShopParts.h"
#include "ui/Global.h"

namespace shop {

using data::DataGame;
using namespace parts;

namespace {
// The shop built last, not owned here; null while there is none.
Shop* instance = nullptr;
}

Shop::Shop() {
    instance = this;
    salon_ = DataGame::stageNow >= 1 && DataGame::stageNow <= 3 ? DataGame::stageNow : 1;
    findParts();
    AddDispatcher();
    DeliveryWatch::start();
    startReward();
    showBalances();
    playTutorial();
    for (int n = 2; n <= 3; ++n) showChair(n);
    for (int n = 1; n <= stationCount(); ++n) showStation(n);
    for (int n = 1; n <= 4; ++n) showEmployee(n);
    if (oBuy) oBuy->setVisible(false);
    showBackground();
    hookButtons();
    // While the shop settles its cover is over everything, so a press that
    // reaches the shop is one on the cover: a quick burst of taps is taken
    // whole, each tap waiting afresh, and the last of a triple tap finds
    // nothing beneath either.
    addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) {
        if (settleGuard_) settleFrames_ = kSettleFrames;
    });
}

Shop::~Shop() {
    // If a newer shop was built before this one is destroyed, the pointer is already the newer
    // one's and must stay.
    if (instance == this) instance = nullptr;
}

Shop* Shop::GetInstance() { return instance; }

// Null when no child has the name or when it is not a movie clip; callers have to check.
std::shared_ptr<rt::MovieClip> Shop::clip(const std::string& name) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
}

void Shop::findParts() {
    for (int n = 1; n <= 10; ++n) oStation[n] = clip("oStation" + num(n));
    for (int n = 1; n <= 4; ++n) oClerk[n] = clip("oClerk" + num(n));
    for (int n = 2; n <= 3; ++n) oKursi[n] = clip("oKursi" + num(n));
    tMoney = std::dynamic_pointer_cast<rt::TextField>(getChildByName("tMoney"));
    tGem = std::dynamic_pointer_cast<rt::TextField>(getChildByName("tGem"));
    bFinish = clip("bFinish");
    bMap = clip("bMap");
    bTutShop = clip("bTutShop");
    bTambahCoin = clip("bTambahCoin");
    oBG = clip("oBG");
    oPilih = clip("oPilih");
    oBuy = clip("oBuy");
    if (oBuy) buyHomeX_ = oBuy->x();
    oShop = clip("oShop");
    // Stations a salon does not sell stay out of sight.
    for (int n = stationCount() + 1; n <= 10; ++n)
        if (oStation[n]) oStation[n]->setVisible(false);
}

void Shop::showBalances() {
    // The daily gem shows with its pop-up: until then the balance leaves it
    // out. A pop-up still open shows the gem granted under it at once: no
    // other comes for it.
    const std::int64_t unshown = DataGame::isTodayReward && !ui::Global::windowReward ? 1 : 0;
    setText(tMoney.get(), num(DataGame::num("totalUang")));
    setText(tGem.get(), num(std::max<std::int64_t>(0, DataGame::num("totalGem") - unshown)));
}

bool Shop::employeesShown() const { return DataGame::num("stageBuka") > 1; }

namespace {

// A place that takes clicks, or one whose delivery is pending: only its
// count-down's speed-up button takes them.
void takeClicks(rt::MovieClip& place, bool on, bool pending) {
    ui::Global::setMouseEnabled(&place, on);
    place.buttonMode = on;
    // This must follow the call that switches the place off, so that the speed-up button inside it
    // still answers.
    if (pending) place.setMouseChildren(true);
}

void showTime(rt::MovieClip& place, bool shown) {
    if (auto* time = clipIn(&place, "tTime")) {
        time->setVisible(shown);
        ui::Global::setMouseEnabled(time, shown);
    }
}

}  // namespace

// Frame 1 is a chair for sale, frame 2 an owned one, which takes no more clicks.
void Shop::showChair(int n) {
    rt::MovieClip* chair = oKursi[n].get();
    if (!chair) return;
    const bool owned = DataGame::flag("equipKursi", n);
    stopAt(chair, owned ? 2 : 1);
    takeClicks(*chair, !owned, false);
}

void Shop::showStation(int n) {
    rt::MovieClip* place = oStation[n].get();
    if (!place) return;
    const bool owned = DataGame::flag("equip", n);
    const int level = data::Actions::stationLevel(n, salon_);
    const bool pending = Deliveries::endOf(n, salon_) != 0;
    if (owned) stopAt(place, "stat" + num(level));
    else stopAt(place, 1);
    const bool done = owned && level >= 3 && !pending;
    showTime(*place, pending);
    takeClicks(*place, !done && !pending, pending);
    if (pending) startCountDown(n);
}

void Shop::showEmployee(int n) {
    rt::MovieClip* place = oClerk[n].get();
    if (!place) return;
    if (!employeesShown()) {
        place->setVisible(false);
        ui::Global::setMouseEnabled(place, false);
        return;
    }
    place->setVisible(true);
    const bool hired = DataGame::flag("clerk", n);
    const bool upgraded = hired && DataGame::text("upClerk", n) != "place";
    const bool pending = Deliveries::endOf(10 + n, salon_) != 0;
    stopAt(place, upgraded ? 3 : hired ? 2 : 1);
    showTime(*place, pending && !upgraded);
    takeClicks(*place, !upgraded && !pending, pending && !upgraded);
    if (pending && !upgraded) startCountDown(10 + n);
}

void Shop::showPlace(int slot) {
    if (Deliveries::isStation(slot)) showStation(slot);
    else if (Deliveries::isEmployee(slot)) showEmployee(slot - 10);
}

void Shop::showBackground() {
    if (!oBG) return;
    stopAt(oBG.get(), salon_);
    // True picks the wall, false the floor; each salon has its own entry in the record.
    showDesign(true, int(DataGame::num("equipWall", salon_)));
    showDesign(false, int(DataGame::num("equipFloor", salon_)));
}

void Shop::hookButtons() {
    auto onClick = [](rt::MovieClip* button, std::function<void()> action) {
        if (!button) return;
        button->buttonMode = true;
        button->addEventListener(rt::MouseEvent::CLICK, [action = std::move(action)](rt::Event&) { action(); });
    };
    for (int n = 2; n <= 3; ++n) onClick(oKursi[n].get(), [this, n] { openChairBox(n); });
    for (int n = 1; n <= stationCount(); ++n) onClick(oStation[n].get(), [this, n] { openStationBox(n); });
    for (int n = 1; n <= 4; ++n) onClick(oClerk[n].get(), [this, n] { openEmployeeBox(n); });
    onClick(bFinish.get(), [this] { onClickFinish(); });
    onClick(bMap.get(), [this] { onClickMap(); });
    for (int tab = 1; tab <= 2; ++tab) onClick(clipIn(oPilih.get(), "oTab" + num(tab)), [this, tab] { onClickTab(tab); });
    onClick(bTutShop.get(), [this] { replayTutorial(); });
    onClick(bTambahCoin.get(), [this] { openExchange(); });
}

void Shop::onClickFinish() {
    clickSound();
    leave("GameStep3");
}

void Shop::onClickMap() {
    clickSound();
    leave("Task");
}

void Shop::leave(const std::string& to) {
    shell::Main* main = shell::Main::GetInstance();
    // One way out: a second press during the fade changes nothing.
    if (!main || leaving_) return;
    // Set before the change of window begins. The exchange, the speed-up and the tutorial replay
    // also read it and refuse to open during the fade.
    leaving_ = true;
    main->changeWindowFromTo("Shop" + num(salon_), to);
}

void Shop::dispose() {
    // The count-downs go with the shop; deliveries still pending complete in
    // the record by the delivery watch, or at the next visit.
    for (auto& c : cd) c.reset();
    for (auto& c : cdClerk) c.reset();
    CDReward.reset();
    // The reward pop-up goes with the shop it lies on.
    if (ui::Global::windowReward && ui::Global::windowReward->parent() == this) ui::Global::windowReward.reset();
    RemoveDispatcher();
    shell::BaseClip::dispose();
}

void Shop::describe(rt::FieldSink& sink) const {
    sink.field("salon", salon_);
    const Box box = openBox_.box;
    const bool station = box == kBoxUpgrade || box == kBoxNewStation || box == kBoxLevel3;
    sink.field("tampStation", station ? openBox_.item : 0);
    sink.field("tampClerk", box == kBoxHire || box == kBoxEmployeeUp ? openBox_.item : 0);
    sink.field("tampKursi", box == kBoxChair ? openBox_.item : 0);
    nlohmann::json running = nlohmann::json::object();
    auto add = [&running](int slot, const std::shared_ptr<CountDown>& c) {
        if (c) running[num(slot)] = {{"target", c->target()}, {"millisecondsLeft", c->millisecondsLeft()}};
    };
    for (int n = 1; n <= 10; ++n) add(n, cd[n]);
    for (int n = 1; n <= 4; ++n) add(10 + n, cdClerk[n]);
    add(20, CDReward);
    sink.field("countDowns", running);
    nlohmann::json open = nlohmann::json::array();
    auto popUp = [&open](const char* field, const rt::DisplayObjectPtr& p) {
        if (p) open.push_back(field);
    };
    popUp("winSpeedUp", winSpeedUp);
    popUp("winNotEnoughCoin", winNotEnoughCoin);
    popUp("windowCoin", windowCoin);
    popUp("windowCoinPopUp", windowCoinPopUp);
    popUp("windowReward", ui::Global::windowReward);
    sink.field("popUps", open);
    sink.object("winSpeedUp", winSpeedUp.get());
    sink.object("winNotEnoughCoin", winNotEnoughCoin.get());
    sink.object("windowCoin", windowCoin.get());
    sink.object("windowCoinPopUp", windowCoinPopUp.get());
    sink.object("windowReward", ui::Global::windowReward.get());
    sink.object("tampungSpeedUp", tampungSpeedUp);
    sink.field("tampungHargaGem", tampungHargaGem);
    sink.field("tampungHargaUang", tampungHargaUang);
    sink.field("buyOpen", buyOpen());
    sink.field("buyBox", int(openBox_.box));
    sink.field("pilihTab", pickerTab_);
}

}  // namespace shop

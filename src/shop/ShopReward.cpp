// The daily gem on the shop: the count-down to the end of the reward period
// (slot 20), and the pop-up that shows the gem once a shop has faded in.
#include "shop/Shop.h"

#include "shop/CountDown.h"
#include "shop/DailyReward.h"
#include "shop/Deliveries.h"
#include "shop/ShopParts.h"
#include "ui/Global.h"
#include "ui/PopUp.h"

namespace shop {

using data::DataGame;
using namespace parts;

void Shop::startReward() {
    const std::int64_t end = DailyReward::onShopBuilt();
    CDReward = std::make_shared<CountDown>();
    CDReward->addEventListener(CountDownEvent::UPDATE, this, &Shop::_updateDisplay);
    CDReward->init(end, Deliveries::kRewardSlot);
}

void Shop::onRewardTick(CountDownEvent& e) {
    if (e.millisecondsLeft >= 1000 || !CDReward) return;
    // The same count-down goes on to the next period's end.
    CDReward->init(DailyReward::onPeriodEnded(), Deliveries::kRewardSlot);
    showBalances();
}

void Shop::showDailyReward() {
    if (ui::Global::windowReward) return;
    ui::Global::windowReward = openPopUp("WINDOWREWARDGEMDAILY", "windowReward");
    // The gem was stored with its period; the balance shows it now.
    setText(tGem.get(), num(DataGame::num("totalGem")));
    ui::PopUp::closeOnClick(ui::PopUp::part(ui::Global::windowReward, "bOkGetReward"), [this] { closeDailyReward(); });
}

void Shop::closeDailyReward() { closePopUp(ui::Global::windowReward); }

}  // namespace shop

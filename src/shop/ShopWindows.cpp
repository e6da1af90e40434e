/*
 * Hands the shop to layers that cannot name it, as a registered class and as callbacks; a due
 * reward runs from the main loop through Global::addWindowReward to the shop.
 */
#include "shop/ShopWindows.h"

#include "data/DataGame.h"
#include "runtime/Library.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "shop/Shop.h"
#include "shop/ShopRouting.h"
#include "ui/Global.h"

namespace shop {

void registerShopClasses() {
    rt::Library::registerClass<Shop>("Shop");
    // Without their drawings the map opens the days directly.
    for (const char* name : {"Shop1", "Shop2", "Shop3"}) shell::WindowRegistry::instance().addDrawn(name);
    // The shop is looked up at each call, so nothing happens while none exists.
    ui::Global::rewardOnShop = [] {
        if (Shop* s = Shop::GetInstance()) s->showDailyReward();
    };
    registerShopRoutes();
}

void installRewardCheck(shell::Main& root) {
    root.isRewardDue = [] { return data::DataGame::isTodayReward; };
    root.showReward = [] {
        ui::Global::addWindowReward();
        data::DataGame::isTodayReward = false;
    };
}

}  // namespace shop

/*
 * Swaps gems for gold at a fixed rate per offer, testing the offer number and the gem balance
 * before it changes either balance.
 */
#include "shop/GoldExchange.h"

#include "data/DataGame.h"

namespace shop {

using data::DataGame;

bool GoldExchange::exchange(int offer) {
    if (offer < 1 || offer > 4) return false;
    const Offer& o = kOffers[offer];
    const std::int64_t gems = DataGame::num("totalGem");
    if (gems < o.gems) return false;
    DataGame::setNum("totalGem", gems - o.gems);
    DataGame::setNum("totalUang", DataGame::num("totalUang") + o.gold);
    return true;
}

}  // namespace shop

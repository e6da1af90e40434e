/*
 * Turns an offer number into one gold purchase priced in gems.
 */
#include "shop/GoldExchange.h"

#include "data/Actions.h"

namespace shop {

bool GoldExchange::exchange(int offer) {
    // Keeps the kOffers index in range and refuses the empty entry 0.
    if (offer < 1 || offer > 4) return false;
    const Offer& o = kOffers[offer];
    return data::Actions::buyGold(o.gold, data::Price::gems(o.gems)).done();
}

}  // namespace shop

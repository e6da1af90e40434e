#pragma once
// The shop's rows of the click routing table: the buy panel's and boxes'
// buttons, the count-down's speed-up and the shop tutorial's pages.
namespace shop {

void registerShopRoutes();

}  // namespace shop

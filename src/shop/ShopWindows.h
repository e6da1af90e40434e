#pragma once
// Makes the shop known to the symbol library, the window manager and the
// click routing, and lets the main loop show the daily gem.
namespace shell {
class Main;
}

namespace shop {

void registerShopClasses();
// The main loop's per-frame check: a due gem shows once a shop has faded in.
void installRewardCheck(shell::Main& root);

}  // namespace shop

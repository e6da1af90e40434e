#include "app/ScreenBackdrop.h"

#include "data/DataGame.h"
#include "shell/Main.h"

namespace app {

namespace {

// Wall colours of the three salons (ART.md), for the day, the tutorial and
// the shop of that salon.
constexpr std::uint32_t kSalonWall[] = {0xFBE3E8, 0xDDF3EE, 0xE9E1F5};
constexpr std::uint32_t kMap = 0xBFE3F0;
constexpr std::uint32_t kMenu = 0xFBE3E8;

std::uint32_t salonWall() {
    int salon = data::DataGame::stageNow;
    return kSalonWall[salon >= 1 && salon <= 3 ? salon - 1 : 0];
}

}  // namespace

std::uint32_t screenBackdrop(const shell::Main& root) {
    // The window beneath a fade is the one being left until the cover is
    // opaque; the bars follow whichever screen is drawn.
    if (root.windowOf("GameStep3") || root.windowOf("Tutorial")) return salonWall();
    for (const char* shop : {"Shop1", "Shop2", "Shop3"})
        if (root.windowOf(shop)) return salonWall();
    if (root.windowOf("Task")) return kMap;
    return kMenu;
}

}  // namespace app

#include "app/ScreenBackdrop.h"

#include "data/DataGame.h"
#include "shell/Main.h"

namespace app {

namespace {

// The mean colour of each screen's left and right edges, so that the bars
// continue the picture: the salon's wall and floor (for its day, tutorial and
// shop), the map's paper, the menu's pink stripes.
constexpr std::uint32_t kSalonEdge[] = {0xF5E4D8, 0xE8F0F0, 0xE0D7E2};
constexpr std::uint32_t kMap = 0xF9E6EA;
constexpr std::uint32_t kMenu = 0xFAE0E5;

std::uint32_t salonWall() {
    int salon = data::DataGame::stageNow;
    return kSalonEdge[salon >= 1 && salon <= 3 ? salon - 1 : 0];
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

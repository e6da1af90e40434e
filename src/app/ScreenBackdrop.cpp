#include "app/ScreenBackdrop.h"

#include <algorithm>
#include <cmath>

#include "data/DataGame.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "ui/PopUp.h"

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

std::uint32_t screenColour(const shell::Main& root, rt::DisplayObjectPtr& screen) {
    // The window beneath a fade is the one being left until the cover is
    // opaque; the bars follow whichever screen is drawn.
    for (const char* salon : {"GameStep3", "Tutorial", "Shop1", "Shop2", "Shop3"})
        if ((screen = root.windowOf(salon))) return salonWall();
    if ((screen = root.windowOf("Task"))) return kMap;
    screen = root.windowOf("MainMenu");
    return kMenu;
}

// `base` seen through the window's cover (its bottom child, a shape of one
// fill over the whole stage), or as it is when the window has none.
std::uint32_t throughCover(std::uint32_t base, const rt::DisplayObject* shown) {
    auto* window = dynamic_cast<const rt::DisplayObjectContainer*>(shown);
    if (!window || !window->visible() || window->numChildren() == 0) return base;
    auto* cover = dynamic_cast<rt::Shape*>(window->getChildAt(0).get());
    std::uint32_t rgb = 0;
    double alpha = 0;
    if (!cover || !cover->visible() || !cover->graphics.singleFill(rgb, alpha)) return base;
    // Drawn over the whole stage in the window's own space.
    const rt::Rectangle area = cover->getBounds(window);
    if (area.width < rt::Stage::kWidth || area.height < rt::Stage::kHeight) return base;
    const double a = std::clamp(alpha * cover->alpha() * window->alpha(), 0.0, 1.0);
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double b = (base >> shift) & 0xFF, c = (rgb >> shift) & 0xFF;
        out |= std::uint32_t(std::lround(b + (c - b) * a)) << shift;
    }
    return out;
}

}  // namespace

std::uint32_t underCover(std::uint32_t base, const rt::DisplayObjectContainer& screen) {
    return throughCover(base, ui::PopUp::top(screen).get());
}

std::uint32_t screenBackdrop(const shell::Main& root) {
    rt::DisplayObjectPtr screen;
    std::uint32_t colour = screenColour(root, screen);
    auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(screen.get());
    if (!holder) return colour;
    colour = underCover(colour, *holder);
    // The windows that open over any screen (the exit confirmation, the
    // options and its import question) dim the picture again; the fade
    // between screens is left out, the bars follow the screen it shows.
    const rt::DisplayObjectPtr fade = root.windowOf("Transisi");
    for (int i = root.getChildIndex(holder) + 1; i < root.numChildren(); ++i) {
        const rt::DisplayObjectPtr over = root.getChildAt(i);
        if (over != fade) colour = throughCover(colour, over.get());
    }
    return colour;
}

}  // namespace app

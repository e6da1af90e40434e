#pragma once
// The player's larger HUD: the day's own HUD (the drawings and texts in its
// band along the top left, not the pause button) grown about the band's
// corner. Only drawing changes: the texts keep their values and the day
// reads nothing of where they stand. The parts found when a day is set up
// are kept (weakly), so a change in the options window while the day is
// paused beneath it shows at once.
#include <memory>
#include <vector>

#include "runtime/DisplayObjectContainer.h"

namespace day {

class HudScale {
public:
    HudScale() = delete;

    // The band the HUD lies in, in the day's space at its own size: a child
    // wholly inside it is part of the HUD.
    static constexpr double kLeft = 0, kTop = 0, kRight = 440, kBottom = 56;
    // The point the HUD grows from: its upper left corner.
    static constexpr double kOriginX = 6, kOriginY = 4;

    // The band the HUD covers now, at the scale it shows, in the day's space.
    static rt::Rectangle bandNow();

    // At a day's set-up: finds its HUD and shows it at scale.
    static void apply(rt::DisplayObjectContainer& day, double scale);
    // Shows the HUD found last at a new scale (nothing when its day is gone).
    static void set(double scale);

private:
    struct Part {
        std::weak_ptr<rt::DisplayObject> part;
        double x, y, scaleX, scaleY;
    };
    static std::vector<Part>& parts();
    static double& scaleNow();
};

}  // namespace day

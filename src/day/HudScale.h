#pragma once
// The player's larger HUD: the day's own HUD (the drawings and texts in its
// band along the top left, not the pause button) grown about the band's
// corner. Only drawing changes: the texts keep their values and the day
// reads nothing of where they stand.
#include "runtime/DisplayObjectContainer.h"

namespace day {

class HudScale {
public:
    HudScale() = delete;

    // The band the HUD lies in, in the day's space: a child wholly inside
    // it is part of the HUD.
    static constexpr double kLeft = 0, kTop = 0, kRight = 440, kBottom = 56;
    // The point the HUD grows from: its upper left corner.
    static constexpr double kOriginX = 6, kOriginY = 4;

    static void apply(rt::DisplayObjectContainer& day, double scale);
};

}  // namespace day

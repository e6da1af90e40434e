/*
 * Records the place and scale of each HUD child when the day applies the setting, then always
 * rescales from that record, so later changes through the options hook replace one another instead
 * of compounding.
 */
#include "day/HudScale.h"

#include "ui/PlayerOptions.h"

namespace day {

std::vector<HudScale::Part>& HudScale::parts() {
    static std::vector<Part> found;
    return found;
}

void HudScale::apply(rt::DisplayObjectContainer& day, double scale) {
    auto& found = parts();
    found.clear();
    for (int i = 0; i < day.numChildren(); ++i) {
        auto part = day.getChildAt(i);
        if (!part || part->name == "bPause") continue;
        rt::Rectangle b = part->getBounds(&day);
        if (b.isEmpty() || b.left() < kLeft || b.top() < kTop || b.right() > kRight || b.bottom() > kBottom) continue;
        found.push_back({part, part->x(), part->y(), part->scaleX(), part->scaleY()});
    }
    ui::PlayerOptions::setHudHook(&HudScale::set);
    if (scale != 1) set(scale);
}

void HudScale::set(double scale) {
    for (const auto& p : parts()) {
        auto part = p.part.lock();
        if (!part) continue;
        // Distances from the origin are scaled: at 1.5, a part recorded at x 106 goes to 6 + 100 *
        // 1.5 = 156.
        part->setX(kOriginX + (p.x - kOriginX) * scale);
        part->setY(kOriginY + (p.y - kOriginY) * scale);
        part->setScaleX(p.scaleX * scale);
        part->setScaleY(p.scaleY * scale);
    }
}

}  // namespace day

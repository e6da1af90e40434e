/*
 * Grows the HUD by rewriting the position and scale of the day's own children. apply() picks the
 * children drawn wholly inside the band and records their placement, then set() computes every new
 * placement from those records, so repeated scale changes don't add up. The records and the
 * current scale are shared statics: each apply() replaces the last day's, and the hook it
 * registers with the player options works on whatever was found last.
 */
#include "day/effects/HudScale.h"

#include "ui/PlayerOptions.h"

namespace day {

namespace {

// What a part draws now, in space: a hidden child (a cue that pops up below
// the band now and then) does not make the part bigger than it looks.
rt::Rectangle drawnBounds(const rt::DisplayObject& part, const rt::DisplayObject& space) {
    auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&part);
    // A container without children is measured itself; one whose children are all hidden comes out
    // empty, and apply() skips it.
    if (!box || box->numChildren() == 0) return part.getBounds(&space);
    rt::Rectangle all;
    for (int i = 0; i < box->numChildren(); ++i) {
        auto child = box->getChildAt(i);
        if (!child || !child->visible()) continue;
        rt::Rectangle b = drawnBounds(*child, space);
        if (!b.isEmpty()) all = all.isEmpty() ? b : all.united(b);
    }
    return all;
}

}  // namespace

double& HudScale::scaleNow() {
    static double scale = 1;
    return scale;
}

rt::Rectangle HudScale::bandNow() {
    const double s = scaleNow();
    // At scale 1.5 the right edge is 6 + 434 * 1.5 = 657 and the bottom 4 + 52 * 1.5 = 82.
    return {kLeft, kTop, kOriginX + (kRight - kOriginX) * s - kLeft, kOriginY + (kBottom - kOriginY) * s - kTop};
}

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
        rt::Rectangle b = drawnBounds(*part, day);
        if (b.isEmpty() || b.left() < kLeft || b.top() < kTop || b.right() > kRight || b.bottom() > kBottom) continue;
        found.push_back({part, part->x(), part->y(), part->scaleX(), part->scaleY()});
    }
    ui::PlayerOptions::setHudHook(&HudScale::set);
    scaleNow() = 1;
    if (scale != 1) set(scale);
}

void HudScale::set(double scale) {
    scaleNow() = scale;
    for (const auto& p : parts()) {
        auto part = p.part.lock();
        if (!part) continue;
        // A part recorded at x 106 goes to 6 + 100 * 1.5 = 156 at scale 1.5.
        part->setX(kOriginX + (p.x - kOriginX) * scale);
        part->setY(kOriginY + (p.y - kOriginY) * scale);
        part->setScaleX(p.scaleX * scale);
        part->setScaleY(p.scaleY * scale);
    }
}

}  // namespace day

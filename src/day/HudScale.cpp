#include "day/HudScale.h"

namespace day {

void HudScale::apply(rt::DisplayObjectContainer& day, double scale) {
    if (scale == 1) return;
    for (int i = 0; i < day.numChildren(); ++i) {
        auto part = day.getChildAt(i);
        if (!part || part->name == "bPause") continue;
        rt::Rectangle b = part->getBounds(&day);
        if (b.isEmpty() || b.left() < kLeft || b.top() < kTop || b.right() > kRight || b.bottom() > kBottom) continue;
        part->setX(kOriginX + (part->x() - kOriginX) * scale);
        part->setY(kOriginY + (part->y() - kOriginY) * scale);
        part->setScaleX(part->scaleX() * scale);
        part->setScaleY(part->scaleY() * scale);
    }
}

}  // namespace day

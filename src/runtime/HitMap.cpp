/*
 * Collects the hit areas below a root once, then answers each point by walking that list.
 */
#include "runtime/HitMap.h"

#include "runtime/DisplayObjectContainer.h"

namespace rt {

HitMap::HitMap(DisplayObjectContainer& root, const Rectangle& area) {
    root.collectHitAreas(areas_);
    // Areas that only touch the edge of area stay, as the comparisons are strict.
    std::erase_if(areas_, [&](const Area& a) {
        return a.box.right() < area.left() || a.box.left() > area.right() || a.box.bottom() < area.top() ||
               a.box.top() > area.bottom();
    });
}

bool HitMap::hits(const Area& a, double x, double y) const {
    // The cheap box test comes first and spares most misses the transform and the content test.
    if (!a.box.contains(x, y)) return false;
    const Point local = a.fromStage.apply({x, y});
    if (a.ownDrawing) return static_cast<const DisplayObjectContainer*>(a.drawn)->hitOwnContent(local.x, local.y, true);
    return a.drawn->hitContent(local.x, local.y, true);
}

DisplayObject* HitMap::targetAt(double x, double y) const {
    // The list runs front to back, so the first area hit is the one on top.
    for (const Area& a : areas_)
        if (hits(a, x, y)) return a.taker;
    return nullptr;
}

std::vector<Rectangle> HitMap::boxesTakenInside(const DisplayObject& object) const {
    std::vector<Rectangle> boxes;
    for (const Area& a : areas_)
        for (const DisplayObject* o = a.taker; o; o = o->parent())
            if (o == &object) {
                boxes.push_back(a.box);
                break;
            }
    return boxes;
}

}  // namespace rt

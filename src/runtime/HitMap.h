#pragma once
// A still picture of which object takes the pointer where: the same answer as
// mouseTargetAt for every point, read from a flat list of the hit areas (in
// front-to-back order, with their stage-space boxes and inverse transforms)
// made once, for many questions asked while the display list does not change
// (the automation's search for a point to tap).
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class DisplayObject;
class DisplayObjectContainer;

class HitMap {
public:
    // The hit areas of root that can take a hit inside area (stage space);
    // a point outside area may get a wrong answer.
    HitMap(DisplayObjectContainer& root, const Rectangle& area);

    // What root.mouseTargetAt(x, y) answers, for a point inside the area.
    DisplayObject* targetAt(double x, double y) const;
    // The boxes of the hit areas whose taker is object or inside it: no hit
    // outside all of them lands there.
    std::vector<Rectangle> boxesTakenInside(const DisplayObject& object) const;

    // One hit area: a drawing (or a whole container that takes its children's
    // hits) or a container's own drawing, and who takes the hits it gets.
    struct Area {
        const DisplayObject* drawn = nullptr;
        bool ownDrawing = false;  // a container's drawing without its children
        Matrix fromStage;         // stage space to drawn's local space
        Rectangle box;            // stage space, a little larger than the drawing
        DisplayObject* taker = nullptr;
    };

private:
    friend class DisplayObjectContainer;
    bool hits(const Area& a, double x, double y) const;
    std::vector<Area> areas_;
};

}  // namespace rt

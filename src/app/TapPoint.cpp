/*
 * Finds a stage pixel where a tap lands on a given object, or says why there is none. The cheap
 * refusals come first: wrong stage, hidden, nothing within the stage. Then the pixel at the centre
 * is tried, and only if that fails are all pixels of the clipped bounds tried, nearest first. Both
 * searches ask reaches, which compares the stage's own hit target with the object.
 */
#include "app/TapPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/DisplayPath.h"
#include "runtime/Stage.h"

namespace app {

namespace {

// An object counts as inside itself; a null start gives false.
bool isInside(const rt::DisplayObject* o, const rt::DisplayObject& of) {
    for (; o; o = o->parent())
        if (o == &of) return true;
    return false;
}

}  // namespace

bool TapPoint::reaches(rt::Stage& stage, rt::DisplayObject& object, double x, double y) {
    rt::DisplayObject* t = stage.mouseTargetAt(x, y);
    if (!t) return false;
    if (isInside(t, object)) return true;
    // A plain drawing never takes a hit itself: its container does, where the
    // drawing is under the point, unless a container between them lets hits
    // pass through.
    if (object.isInteractive() || !isInside(&object, *t) || !object.hitTestPoint(x, y, true)) return false;
    for (const rt::DisplayObject* o = object.parent(); o && o != t; o = o->parent())
        if (!o->mouseEnabled()) return false;
    return true;
}

std::optional<rt::Point> TapPoint::find(rt::Stage& stage, const rt::DisplayObjectContainer& root,
                                        rt::DisplayObject& object, const std::string& label, std::string& error) {
    if (object.stage() != &stage) {
        error = "'" + label + "' is not on the stage";
        return std::nullopt;
    }
    // A hidden ancestor hides the object too, but the message still names the object asked for.
    for (const rt::DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) {
            error = "'" + label + "' is invisible";
            return std::nullopt;
        }
    rt::Rectangle b = object.getBounds(&stage);
    double l = std::max(0.0, b.left()), t = std::max(0.0, b.top());
    double r = std::min(double(rt::Stage::kWidth), b.right()), bt = std::min(double(rt::Stage::kHeight), b.bottom());
    if (r <= l || bt <= t) {
        error = "'" + label + "' has no area on the stage";
        return std::nullopt;
    }
    // The centre is that of the unclipped bounds: an object from x -40 to 20 has its centre at
    // -10, which the clamp below moves to pixel 0.
    const double cx = (b.left() + b.right()) / 2, cy = (b.top() + b.bottom()) / 2;
    // The right and bottom edges are left out: bounds from 10.2 to 13 give pixels 11 and 12.
    int x0 = int(std::ceil(l)), y0 = int(std::ceil(t));
    int x1 = int(std::ceil(r)) - 1, y1 = int(std::ceil(bt)) - 1;
    int rcx = std::clamp(int(std::lround(cx)), x0, x1), rcy = std::clamp(int(std::lround(cy)), y0, y1);
    if (reaches(stage, object, rcx, rcy)) return rt::Point{double(rcx), double(rcy)};

    std::vector<std::pair<double, rt::Point>> points;
    points.reserve(size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) points.push_back({(x - cx) * (x - cx) + (y - cy) * (y - cy), {double(x), double(y)}});
    // Squared distances sort the same as real ones, and the stable sort keeps ties in row order,
    // upper then left, so the answer is repeatable.
    std::stable_sort(points.begin(), points.end(), [](auto& a, auto& c) { return a.first < c.first; });
    for (auto& [d, p] : points)
        if (reaches(stage, object, p.x, p.y)) return p;

    // Every pixel has failed by now; the message describes only the one nearest the centre.
    rt::DisplayObject* cover = stage.mouseTargetAt(rcx, rcy);
    std::string at = " at (" + std::to_string(rcx) + ", " + std::to_string(rcy) + ")";
    if (!cover) {
        error = "'" + label + "' takes no pointer input" + at;
        return std::nullopt;
    }
    std::string coverName;
    std::string path;
    if (DisplayPath::pathOf(root, cover, path))
        coverName = "'" + path + "'";
    else if (cover == &stage)
        coverName = "the stage";
    else
        coverName = "a " + cover->className() + " outside the root";
    error = "'" + label + "' is covered by " + coverName + at;
    return std::nullopt;
}

}  // namespace app

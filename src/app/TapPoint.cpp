#include "app/TapPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/DisplayPath.h"
#include "runtime/HitMap.h"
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

bool TapPoint::reachedBy(rt::DisplayObject* t, rt::DisplayObject& object, double x, double y) {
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

namespace {

// The pixels of a rectangle of the stage from the nearest to a point outwards:
// by distance, then row, then column (the order of sorting them all, stably,
// from top left). Each row walks out from the column nearest the point to
// both sides; the rows take turns by their next pixel's distance.
class PixelsByDistance {
public:
    PixelsByDistance(int x0, int y0, int x1, int y1, double cx, double cy) : x0_(x0), x1_(x1), cx_(cx), cy_(cy) {
        const int start = std::clamp(int(std::floor(cx)), x0, x1);
        for (int y = y0; y <= y1; ++y) {
            rows_.push_back({y, start, start + 1});
            push(rows_.size() - 1);
        }
    }
    // The next pixel, or false when all were given.
    bool next(int& x, int& y) {
        if (heap_.empty()) return false;
        std::pop_heap(heap_.begin(), heap_.end(), later);
        const Front f = heap_.back();
        heap_.pop_back();
        Row& r = rows_[f.row];
        x = f.x, y = r.y;
        if (f.x == r.lo) --r.lo; else ++r.hi;
        push(f.row);
        return true;
    }

private:
    struct Row {
        int y, lo, hi;  // the next columns to give on the left and on the right
    };
    struct Front {
        double d;
        int y, x;
        size_t row;
    };
    static bool later(const Front& a, const Front& b) {
        if (a.d != b.d) return a.d > b.d;
        if (a.y != b.y) return a.y > b.y;
        return a.x > b.x;
    }
    double distance(int x, int y) const { return (x - cx_) * (x - cx_) + (y - cy_) * (y - cy_); }
    void push(size_t row) {
        const Row& r = rows_[row];
        const bool left = r.lo >= x0_, right = r.hi <= x1_;
        if (!left && !right) return;
        int x = left ? r.lo : r.hi;
        if (left && right && distance(r.hi, r.y) < distance(r.lo, r.y)) x = r.hi;
        heap_.push_back({distance(x, r.y), r.y, x, row});
        std::push_heap(heap_.begin(), heap_.end(), later);
    }

    int x0_, x1_;
    double cx_, cy_;
    std::vector<Row> rows_;
    std::vector<Front> heap_;
};

}  // namespace

std::optional<rt::Point> TapPoint::find(rt::Stage& stage, const rt::DisplayObjectContainer& root,
                                        rt::DisplayObject& object, const std::string& label, std::string& error) {
    if (object.stage() != &stage) {
        error = "'" + label + "' is not on the stage";
        return std::nullopt;
    }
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
    const double cx = (b.left() + b.right()) / 2, cy = (b.top() + b.bottom()) / 2;
    int x0 = int(std::ceil(l)), y0 = int(std::ceil(t));
    int x1 = int(std::ceil(r)) - 1, y1 = int(std::ceil(bt)) - 1;
    int rcx = std::clamp(int(std::lround(cx)), x0, x1), rcy = std::clamp(int(std::lround(cy)), y0, y1);
    if (reachedBy(stage.mouseTargetAt(rcx, rcy), object, rcx, rcy)) return rt::Point{double(rcx), double(rcy)};

    const rt::HitMap hits(stage, {double(x0), double(y0), double(x1 - x0), double(y1 - y0)});
    auto reachesAt = [&](int x, int y) { return reachedBy(hits.targetAt(x, y), object, x, y); };

    // The pixels nearest the centre first; only where a hit area taken by the
    // object or inside it lies (or, for a plain drawing, which its container
    // takes, anywhere in its bounds) can a tap reach it.
    std::vector<rt::Rectangle> boxes = hits.boxesTakenInside(object);
    if (!object.isInteractive()) boxes.push_back({double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)});
    rt::Rectangle all;
    for (const rt::Rectangle& box : boxes) all = all.united(box);
    const int ux0 = std::max(x0, int(std::floor(all.left()))), uy0 = std::max(y0, int(std::floor(all.top())));
    const int ux1 = std::min(x1, int(std::ceil(all.right()))), uy1 = std::min(y1, int(std::ceil(all.bottom())));
    if (!boxes.empty() && ux0 <= ux1 && uy0 <= uy1) {
        PixelsByDistance pixels(ux0, uy0, ux1, uy1, cx, cy);
        for (int x, y; pixels.next(x, y);) {
            bool inBox = false;
            for (const rt::Rectangle& box : boxes) inBox = inBox || box.contains(x, y);
            if (inBox && reachesAt(x, y)) return rt::Point{double(x), double(y)};
        }
    }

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

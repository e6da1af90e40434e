/*
 * Reduces each drawing call to a hash of its kind and arguments plus the box it covers, kept in
 * call order. changedAreas() then compares two such lists position by position and gathers the old
 * and new boxes of the calls whose hashes differ. Because nothing is removed from a record, each
 * frame needs a fresh one.
 */
#include "runtime/FrameRecord.h"

#include <algorithm>
#include <cmath>

#include "runtime/BitmapData.h"

namespace rt {

namespace {

// Mixed in first, so calls of different kinds with equal argument bytes still hash apart.
enum Kind : std::uint8_t { kClear = 1, kImage, kTriangles, kPush, kPop };

struct Hash {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    // Works on raw bytes, so a struct with padding must not be passed whole; callers mix single
    // fields or packed arrays.
    void mix(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void mix(const T& v) {
        mix(&v, sizeof v);
    }
};

// Linear filtering reaches a pixel past a drawing's edge.
constexpr double kMargin = 2;

// Rounds outwards after adding the margin: x 10.4 with width 5 becomes 8 to 18, a width of 10.
Rectangle grown(const Rectangle& r) {
    double l = std::floor(r.x - kMargin), t = std::floor(r.y - kMargin);
    double rr = std::ceil(r.right() + kMargin), b = std::ceil(r.bottom() + kMargin);
    return {l, t, rr - l, b - t};
}

Rectangle unite(const Rectangle& a, const Rectangle& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

}  // namespace

void FrameRecord::add(std::uint64_t hash, const Rectangle& bounds, bool whole) { calls_.push_back({hash, bounds, whole}); }

void FrameRecord::clear(std::uint32_t argb) {
    Hash h;
    h.mix(kClear);
    h.mix(argb);
    // The bounds stay empty because the whole flag alone forces a full redraw when the colour
    // changes.
    add(h.h, {}, true);
}

void FrameRecord::drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) {
    Hash h;
    h.mix(kImage);
    h.mix(image.id());
    h.mix(image.version());
    const double v[7] = {m.a, m.b, m.c, m.d, m.tx, m.ty, alpha};
    h.mix(v, sizeof v);
    h.mix(smooth);
    // The box ignores any clip in force, so it can be larger than what shows but not smaller.
    add(h.h, m.transform({0, 0, image.width(), image.height()}));
}

void FrameRecord::drawTriangles(const std::vector<Vertex>& vertices) {
    Hash h;
    h.mix(kTriangles);
    Rectangle box;
    bool first = true;
    for (const Vertex& v : vertices) {
        h.mix(v.x);
        h.mix(v.y);
        const std::uint8_t rgba[4] = {v.r, v.g, v.b, v.a};
        h.mix(rgba, sizeof rgba);
        // A point has no size and unite() would drop it as empty, so the box is extended by hand
        // below.
        Rectangle point{v.x, v.y, 0, 0};
        if (first) {
            box = point;
            first = false;
        } else {
            double l = std::min(box.x, point.x), t = std::min(box.y, point.y);
            box = {l, t, std::max(box.right(), point.x) - l, std::max(box.bottom(), point.y) - t};
        }
    }
    add(h.h, box);
}

void FrameRecord::pushClip(const Rectangle& rect) {
    Hash h;
    h.mix(kPush);
    const double r[4] = {rect.x, rect.y, rect.width, rect.height};
    h.mix(r, sizeof r);
    // Calls inside a moved clip keep their hashes, yet show differently. Reporting the old and new
    // clip rectangles covers them.
    add(h.h, rect);
}

void FrameRecord::popClip() {
    Hash h;
    h.mix(kPop);
    add(h.h, {});
}

std::optional<std::vector<Rectangle>> FrameRecord::changedAreas(const FrameRecord& before, const FrameRecord& after) {
    // Calls are paired by index alone, so one inserted call would shift every later pair.
    if (before.calls_.size() != after.calls_.size()) return std::nullopt;
    std::vector<Rectangle> areas;
    // Edges that merely meet count: 0 to 10 and 10 to 20 become one area.
    auto overlaps = [](const Rectangle& a, const Rectangle& b) {
        return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
    };
    auto addArea = [&](Rectangle r) {
        // Swallow every area it touches, until it touches none.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < areas.size(); ++i)
                if (overlaps(areas[i], r)) {
                    r = unite(r, areas[i]);
                    areas.erase(areas.begin() + long(i));
                    merged = true;
                    // The larger r may now reach areas already passed over, and the erase has
                    // shifted the indices, so the scan starts again from the first.
                    break;
                }
        }
        areas.push_back(r);
    };
    for (size_t i = 0; i < after.calls_.size(); ++i) {
        const Call& a = before.calls_[i];
        const Call& b = after.calls_[i];
        if (a.hash == b.hash) continue;
        if (a.whole || b.whole) return std::nullopt;
        // Where the drawing was and where it is now.
        for (const Rectangle* r : {&a.bounds, &b.bounds})
            if (r->width > 0 && r->height > 0) addArea(grown(*r));
    }
    // Past the limit a single enclosing box replaces the list, at the price of redrawing unchanged
    // space between the areas.
    if (areas.size() > kMaxAreas) {
        Rectangle all = areas.front();
        for (const Rectangle& r : areas) all = unite(all, r);
        areas = {all};
    }
    return areas;
}

}  // namespace rt

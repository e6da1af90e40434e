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

void FrameRecord::add(std::uint64_t hash, const Rectangle& bounds, bool whole, bool clip) {
    calls_.push_back({hash, bounds, whole, clip});
}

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
    add(h.h, rect, false, true);
}

void FrameRecord::popClip() {
    Hash h;
    h.mix(kPop);
    add(h.h, {}, false, true);
}

namespace {

// The calls of `a` and `b` that a shortest edit script from one to the other
// leaves out (Myers' difference), marked in `goneA` and `newB`: the calls
// kept are the same drawings in the same order. False when more than
// `limit` calls differ, which is not worth the search.
template <class Same>
bool unmatched(size_t n, size_t m, Same same, int limit, std::vector<bool>& goneA, std::vector<bool>& newB) {
    goneA.assign(n, true);
    newB.assign(m, true);
    const int N = int(n), M = int(m);
    const int most = std::min(N + M, limit);
    const int off = most + 1;
    std::vector<int> v(size_t(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;
    for (int d = 0; d <= most; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[size_t(off + k - 1)] < v[size_t(off + k + 1)])) ? v[size_t(off + k + 1)]
                                                                                                : v[size_t(off + k - 1)] + 1;
            int y = x - k;
            while (x < N && y < M && same(size_t(x), size_t(y))) ++x, ++y;
            v[size_t(off + k)] = x;
            if (x < N || y < M) continue;
            // Walk back along the path, marking the diagonals' calls kept.
            for (int e = d; e >= 0; --e) {
                const std::vector<int>& w = trace[size_t(e)];
                const int kk = x - y;
                int prevK = kk;
                if (e > 0)
                    prevK = (kk == -e || (kk != e && w[size_t(off + kk - 1)] < w[size_t(off + kk + 1)])) ? kk + 1
                                                                                                         : kk - 1;
                const int prevX = e > 0 ? w[size_t(off + prevK)] : 0;
                const int prevY = prevX - prevK;
                while (x > prevX && y > prevY) {
                    --x, --y;
                    goneA[size_t(x)] = false;
                    newB[size_t(y)] = false;
                }
                x = prevX, y = prevY;
            }
            return true;
        }
    }
    return false;
}

// Merges the two areas whose union adds the least until at most `most` are left.
void mergeDown(std::vector<Rectangle>& areas, size_t most) {
    auto size = [](const Rectangle& r) { return r.width * r.height; };
    while (areas.size() > most) {
        size_t bi = 0, bj = 1;
        double best = -1;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const double grows = size(unite(areas[i], areas[j])) - size(areas[i]) - size(areas[j]);
                if (best < 0 || grows < best) best = grows, bi = i, bj = j;
            }
        areas[bi] = unite(areas[bi], areas[bj]);
        areas.erase(areas.begin() + long(bj));
    }
}

}  // namespace

std::optional<std::vector<Rectangle>> FrameRecord::changedAreas(const FrameRecord& before, const FrameRecord& after) {
    const std::vector<Call>& a = before.calls_;
    const std::vector<Call>& b = after.calls_;
    // What lies before the first change and after the last stays as it is;
    // the calls between are matched up, so that a drawing come, gone or
    // changed redraws its own place and no more.
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head].hash == b[head].hash) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail].hash == b[b.size() - 1 - tail].hash)
        ++tail;
    const size_t n = a.size() - head - tail, m = b.size() - head - tail;
    std::vector<bool> goneA, newB;
    if (!unmatched(n, m, [&](size_t i, size_t j) { return a[head + i].hash == b[head + j].hash; }, kMaxEdits, goneA,
                   newB))
        return std::nullopt;
    std::vector<Rectangle> areas;
    auto overlaps = [](const Rectangle& p, const Rectangle& q) {
        return p.x <= q.right() && q.x <= p.right() && p.y <= q.bottom() && q.y <= p.bottom();
    };
    auto size = [](const Rectangle& r) { return r.width * r.height; };
    auto addArea = [&](Rectangle r) {
        // Swallow every area it touches whose box together with it is no
        // larger than the two apart, until there is none. Two that overlap
        // only a little stay apart: drawing their overlap twice costs less
        // than the corners of a box around both (each part is drawn whole,
        // so the order does not matter).
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < areas.size(); ++i)
                if (overlaps(areas[i], r) && size(unite(r, areas[i])) <= size(r) + size(areas[i])) {
                    r = unite(r, areas[i]);
                    areas.erase(areas.begin() + long(i));
                    merged = true;
                    break;
                }
        }
        areas.push_back(r);
    };
    // A clip come or gone changes what the drawings after it show wherever
    // they are, and a clear is the whole target: all of it is drawn.
    auto add = [&](const Call& c) {
        if (c.whole || c.clip) return false;
        if (c.bounds.width > 0 && c.bounds.height > 0) addArea(grown(c.bounds));
        return true;
    };
    for (size_t i = 0; i < n; ++i)
        if (goneA[i] && !add(a[head + i])) return std::nullopt;
    for (size_t j = 0; j < m; ++j)
        if (newB[j] && !add(b[head + j])) return std::nullopt;
    mergeDown(areas, kMaxAreas);
    return areas;
}

}  // namespace rt

#pragma once
// Points, rectangles and 2D affine matrices in the display-list convention:
// y grows downwards, rotation is in degrees clockwise.
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
};

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    bool intersects(const Rectangle& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() &&
               y < o.bottom();
    }
    // Union that ignores empty rectangles, as bounds of a container do.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this * o: applies o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
                b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    bool isAxisAligned() const { return b == 0 && c == 0; }

    // Bounding box of a rectangle after this transform.
    Rectangle transform(const Rectangle& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace rt

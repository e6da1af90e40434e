/*
 * Stores shapes as they are drawn and works on the stored list later. Each draw call copies the
 * current fill and line settings into its item, so a changed setting affects only shapes added
 * afterwards. The bounds and the hit test grow each stored rectangle by half the line, while
 * rendering turns the items into one triangle list, each fill before its line.
 */
#include "runtime/Graphics.h"

#include <algorithm>
#include <cmath>

#include "runtime/Renderer.h"

namespace rt {

namespace {

constexpr int kArcSegments = 10;  // per quarter circle

Vertex vertex(Point p, std::uint32_t rgb, double alpha) {
    // The product of two alphas may leave the range 0 to 1, so it is clamped first; 0.5 becomes
    // 127.5 and rounds to 128.
    auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return {float(p.x), float(p.y), std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), a};
}

// Makes one triangle per ring edge, from the centre to two neighbouring points; the modulo closes
// the ring.
void appendFan(std::vector<Vertex>& out, const std::vector<Point>& ring, Point centre, const Matrix& m,
               std::uint32_t rgb, double alpha) {
    Point c = m.apply(centre);
    for (size_t i = 0; i < ring.size(); ++i) {
        out.push_back(vertex(c, rgb, alpha));
        out.push_back(vertex(m.apply(ring[i]), rgb, alpha));
        out.push_back(vertex(m.apply(ring[(i + 1) % ring.size()]), rgb, alpha));
    }
}

// Pairs the rings point by point, so both need the same number of points; outline gives one kind
// the same number for every inset.
void appendBand(std::vector<Vertex>& out, const std::vector<Point>& outer, const std::vector<Point>& inner,
                const Matrix& m, std::uint32_t rgb, double alpha) {
    for (size_t i = 0; i < outer.size(); ++i) {
        size_t j = (i + 1) % outer.size();
        Point o1 = m.apply(outer[i]), o2 = m.apply(outer[j]), i1 = m.apply(inner[i]), i2 = m.apply(inner[j]);
        out.push_back(vertex(o1, rgb, alpha));
        out.push_back(vertex(o2, rgb, alpha));
        out.push_back(vertex(i1, rgb, alpha));
        out.push_back(vertex(i1, rgb, alpha));
        out.push_back(vertex(o2, rgb, alpha));
        out.push_back(vertex(i2, rgb, alpha));
    }
}

}  // namespace

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    filling_ = true;
    fill_ = rgb;
    fillAlpha_ = alpha;
}

void Graphics::endFill() { filling_ = false; }

bool Graphics::singleFill(std::uint32_t& rgb, double& alpha) const {
    if (shapes_.size() != 1 || !shapes_[0].filled) return false;
    rgb = shapes_[0].fill;
    alpha = shapes_[0].fillAlpha;
    return true;
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    line_ = thickness;
    lineColour_ = rgb;
    lineAlpha_ = alpha;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    shapes_.push_back({Item::Rect, {x, y, w, h}, 0, fill_, fillAlpha_, filling_, line_, lineColour_, lineAlpha_});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipse) {
    // ellipse is a diameter, cut so that corners cannot overlap: 100 by 20 with ellipse 30 gives
    // min(15, 50, 10) = 10.
    double r = std::min({ellipse / 2, w / 2, h / 2});
    shapes_.push_back({Item::RoundRect, {x, y, w, h}, r, fill_, fillAlpha_, filling_, line_, lineColour_, lineAlpha_});
}

void Graphics::drawCircle(double cx, double cy, double r) {
    shapes_.push_back(
        {Item::Circle, {cx - r, cy - r, 2 * r, 2 * r}, r, fill_, fillAlpha_, filling_, line_, lineColour_, lineAlpha_});
}

void Graphics::clear() {
    shapes_.clear();
    filling_ = false;
    line_ = 0;
}

Rectangle Graphics::bounds() const {
    Rectangle b;
    for (auto& s : shapes_) {
        double half = s.line / 2;
        b = b.united({s.r.x - half, s.r.y - half, s.r.width + s.line, s.r.height + s.line});
    }
    return b;
}

bool Graphics::hit(double lx, double ly) const {
    for (auto& s : shapes_) {
        double half = s.line / 2;
        Rectangle r{s.r.x - half, s.r.y - half, s.r.width + s.line, s.r.height + s.line};
        if (!r.contains(lx, ly)) continue;
        if (s.kind == Item::Rect) return true;
        double rad = s.radius + half;
        // Distance to the inner rectangle whose rounded grow makes the shape.
        double dx = std::max({r.x + rad - lx, 0.0, lx - (r.right() - rad)});
        double dy = std::max({r.y + rad - ly, 0.0, ly - (r.bottom() - rad)});
        // A circle of radius 10 around 0,0 without a line shrinks to one inner point, so 6,8 gives
        // 36 + 64 = 100 and still hits.
        if (dx * dx + dy * dy <= rad * rad) return true;
    }
    return false;
}

std::vector<Point> Graphics::outline(const Item& it, double inset) const {
    Rectangle r{it.r.x + inset, it.r.y + inset, it.r.width - 2 * inset, it.r.height - 2 * inset};
    std::vector<Point> pts;
    if (it.kind == Item::Rect) {
        pts = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
        return pts;
    }
    // The radius shrinks with the inset, which keeps the corner centres in place; an inset beyond
    // the radius leaves square corners.
    double rad = std::max(0.0, it.radius - inset);
    Point centres[4] = {{r.right() - rad, r.y + rad}, {r.right() - rad, r.bottom() - rad},
                        {r.x + rad, r.bottom() - rad}, {r.x + rad, r.y + rad}};
    for (int q = 0; q < 4; ++q) {
        for (int i = 0; i <= kArcSegments; ++i) {
            // Quarter q starts at the angle that fits centres[q]: q 1 with i 5 gives 45 degrees,
            // the middle of the bottom right corner. Both ends are included, so a ring has 4 * 11
            // = 44 points.
            double ang = (-90 + q * 90 + 90.0 * i / kArcSegments) * M_PI / 180;
            pts.push_back({centres[q].x + rad * std::cos(ang), centres[q].y + rad * std::sin(ang)});
        }
    }
    return pts;
}

void Graphics::render(Renderer& renderer, const Matrix& toTarget, double alpha) const {
    std::vector<Vertex> tris;
    for (auto& s : shapes_) {
        Point centre{s.r.x + s.r.width / 2, s.r.y + s.r.height / 2};
        double half = s.line / 2;
        // With a line of 4 the band runs from 2 outside the edge to 2 inside, and the fill stops
        // where the band begins, so a translucent line does not blend with it.
        if (s.filled) appendFan(tris, outline(s, s.line > 0 ? half : 0), centre, toTarget, s.fill, s.fillAlpha * alpha);
        if (s.line > 0) appendBand(tris, outline(s, -half), outline(s, half), toTarget, s.lineColour, s.lineAlpha * alpha);
    }
    if (!tris.empty()) renderer.drawTriangles(tris);
}

}  // namespace rt

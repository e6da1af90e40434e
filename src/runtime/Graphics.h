#pragma once
// Vector drawing of a Shape or Sprite: filled rectangles, rounded rectangles
// and circles, each with an optional outline. Drawn as triangles.
#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class Renderer;

class Graphics {
public:
    // Colours are 0xRRGGBB with a separate alpha, as in the display-list API.
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    void endFill();
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1.0);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipse);
    void drawCircle(double cx, double cy, double r);
    void clear();

    bool empty() const { return shapes_.empty(); }
    // The fill of a drawing made of one filled shape (a plain cover), if it is one.
    bool singleFill(std::uint32_t& rgb, double& alpha) const;
    Rectangle bounds() const;
    bool hit(double lx, double ly) const;
    void render(Renderer& renderer, const Matrix& toTarget, double alpha) const;

private:
    struct Item {
        enum Kind { Rect, RoundRect, Circle } kind;
        Rectangle r;
        double radius;
        std::uint32_t fill;
        double fillAlpha;
        bool filled;
        double line;
        std::uint32_t lineColour;
        double lineAlpha;
    };
    std::vector<Point> outline(const Item& it, double inset) const;

    std::vector<Item> shapes_;
    bool filling_ = false;
    std::uint32_t fill_ = 0;
    double fillAlpha_ = 1;
    double line_ = 0;
    std::uint32_t lineColour_ = 0;
    double lineAlpha_ = 1;
};

}  // namespace rt

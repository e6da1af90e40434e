#pragma once
// The one drawing interface of the display list. Back ends: SdlRenderer, for
// the window (accelerated) and for headless runs and snapshots (software).
#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class BitmapData;

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // 0xAARRGGBB. Fills the whole target, or only the pushed clip if any.
    virtual void clear(std::uint32_t argb) = 0;
    // Draws the image so that its logical rectangle (0, 0, width, height)
    // maps through m onto the target.
    virtual void drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) = 0;
    // Untextured triangles, three vertices each, in target coordinates.
    virtual void drawTriangles(const std::vector<Vertex>& vertices) = 0;
    // Clips drawing to the rectangle (target coordinates) until popped.
    virtual void pushClip(const Rectangle& rect) = 0;
    virtual void popClip() = 0;
};

}  // namespace rt

#pragma once
// A display object that shows vector graphics and has no children.
#include "runtime/DisplayObject.h"
#include "runtime/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Graphics graphics;

    std::string className() const override { return "Shape"; }
    Rectangle contentBounds() const override { return graphics.bounds(); }
    bool hitContent(double lx, double ly, bool shapeFlag) const override;

protected:
    void renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) override;
};

}  // namespace rt

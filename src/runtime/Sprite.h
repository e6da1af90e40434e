#pragma once
// A container with its own vector graphics beneath its children, and drags.
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    Graphics graphics;
    bool buttonMode = false;  // shows the hand cursor over the sprite

    std::string className() const override { return "Sprite"; }
    Rectangle contentBounds() const override { return graphics.bounds(); }

    // The sprite follows the pointer (at the display rate) until stopDrag.
    void startDrag(bool lockCenter = false);
    void stopDrag();

protected:
    void renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) override;
    bool hitOwnContent(double lx, double ly, bool shapeFlag) const override;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt

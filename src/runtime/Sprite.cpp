/*
 * Hands drags to the stage, so off it both calls do nothing, and draws and hit-tests the sprite's
 * own graphics.
 */
#include "runtime/Sprite.h"

#include "runtime/Stage.h"

namespace rt {

void Sprite::startDrag(bool lockCenter) {
    if (Stage* s = stage()) s->startDrag(this, lockCenter);
}

void Sprite::stopDrag() {
    // A drag of some other object goes on.
    if (Stage* s = stage(); s && s->dragged() == this) s->stopDrag();
}

void Sprite::renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) {
    graphics.render(renderer, toTarget, alpha);
    renderChildren(renderer, toTarget, alpha);
}

bool Sprite::hitOwnContent(double lx, double ly, bool shapeFlag) const {
    return shapeFlag ? graphics.hit(lx, ly) : graphics.bounds().contains(lx, ly);
}

}  // namespace rt

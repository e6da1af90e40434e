/*
 * Passes drawing and hit tests to its graphics; without shapeFlag the bounding box alone decides a
 * hit.
 */
#include "runtime/Shape.h"

namespace rt {

bool Shape::hitContent(double lx, double ly, bool shapeFlag) const {
    return shapeFlag ? graphics.hit(lx, ly) : graphics.bounds().contains(lx, ly);
}

void Shape::renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) {
    graphics.render(renderer, toTarget, alpha);
}

}  // namespace rt

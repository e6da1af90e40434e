#include "runtime/Bitmap.h"

#include "runtime/Renderer.h"

namespace rt {

Rectangle Bitmap::contentBounds() const {
    if (!bitmapData) return {};
    return {0, 0, bitmapData->width(), bitmapData->height()};
}

bool Bitmap::hitContent(double lx, double ly, bool shapeFlag) const {
    // The pixels' own rectangle: a library bitmap has already taken its
    // offset off the point, so its (offset) content bounds would not do.
    if (!bitmapData || !Rectangle{0, 0, bitmapData->width(), bitmapData->height()}.contains(lx, ly)) return false;
    return !shapeFlag || bitmapData->alphaAt(lx, ly) > 0;
}

void Bitmap::renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) {
    if (bitmapData) renderer.drawImage(*bitmapData, toTarget, alpha, smoothing);
}

}  // namespace rt

/*
 * Moves a bitmap by one fixed offset: its bounds and drawing are shifted by it, while a point to
 * hit-test has it subtracted before the bitmap looks.
 */
#include "runtime/LibraryBitmap.h"

namespace rt {

Rectangle LibraryBitmap::contentBounds() const {
    Rectangle r = Bitmap::contentBounds();
    r.x += offsetX_;
    r.y += offsetY_;
    return r;
}

bool LibraryBitmap::hitContent(double lx, double ly, bool shapeFlag) const {
    return Bitmap::hitContent(lx - offsetX_, ly - offsetY_, shapeFlag);
}

void LibraryBitmap::renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) {
    Bitmap::renderContent(renderer, toTarget * Matrix::translation(offsetX_, offsetY_), alpha);
}

}  // namespace rt

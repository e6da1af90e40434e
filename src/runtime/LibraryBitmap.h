#pragma once
// The instance of an image symbol: a bitmap drawn at an offset, so that the
// instance's origin is the symbol's registration point (the art's top-left
// corner sits at the symbol's x, y).
#include "runtime/Bitmap.h"

namespace rt {

class LibraryBitmap : public Bitmap {
public:
    LibraryBitmap(BitmapDataPtr data, double offsetX, double offsetY)
        : Bitmap(std::move(data)), offsetX_(offsetX), offsetY_(offsetY) {}

    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }

    Rectangle contentBounds() const override;
    bool hitContent(double lx, double ly, bool shapeFlag) const override;

protected:
    void renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) override;

private:
    double offsetX_, offsetY_;
};

}  // namespace rt

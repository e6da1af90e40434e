#pragma once
// Shows a BitmapData, drawn with linear filtering (art is baked at 2x).
// Hit tests with shapeFlag read the alpha of the drawn pixel.
#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr) : bitmapData(std::move(data)) {}

    BitmapDataPtr bitmapData;
    bool smoothing = true;

    std::string className() const override { return "Bitmap"; }
    Rectangle contentBounds() const override;
    bool hitContent(double lx, double ly, bool shapeFlag) const override;

protected:
    void renderContent(Renderer& renderer, const Matrix& toTarget, double alpha) override;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt

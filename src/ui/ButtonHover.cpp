#include "ui/ButtonHover.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kDensity = 2;  // the art's own density, so the edge follows the drawing
}

void ButtonHover::snapshot(rt::MovieClip& button) {
    rt::Rectangle b = button.getBounds(&button);
    int w = std::max(1, int(std::ceil(std::max(0.0, b.right()) * kDensity)));
    int h = std::max(1, int(std::ceil(std::max(0.0, b.bottom()) * kDensity)));
    pixels_ = std::make_shared<rt::BitmapData>(w, h, true, 0, kDensity);
    pixels_->draw(button, rt::Matrix::scaling(kDensity, kDensity));
}

bool ButtonHover::isOn(double localX, double localY) const {
    // Pixel tests read the alpha: outside the snapshot (left of or above the
    // origin too) nothing is drawn.
    return pixels_ && localX >= 0 && localY >= 0 && pixels_->alphaAt(localX, localY) > THRESHOLD;
}

}  // namespace ui

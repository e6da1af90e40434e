#include "runtime/SoundTransform.h"

#include <algorithm>

namespace rt {

namespace {
double clampedPan(double pan) { return std::clamp(pan, -1.0, 1.0); }
}  // namespace

double SoundTransform::leftGain() const {
    double p = clampedPan(pan);
    return std::max(0.0, volume) * (p > 0 ? 1.0 - p : 1.0);
}

double SoundTransform::rightGain() const {
    double p = clampedPan(pan);
    return std::max(0.0, volume) * (p < 0 ? 1.0 + p : 1.0);
}

}  // namespace rt

#include "runtime/SoundTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
double clampedPan(double pan) { return std::isfinite(pan) ? std::clamp(pan, -1.0, 1.0) : 0.0; }
// A volume that is not a finite number silences rather than poisoning the mix.
double safeVolume(double v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; }
}  // namespace

double SoundTransform::leftGain() const {
    double p = clampedPan(pan);
    return safeVolume(volume) * (p > 0 ? 1.0 - p : 1.0);
}

double SoundTransform::rightGain() const {
    double p = clampedPan(pan);
    return safeVolume(volume) * (p < 0 ? 1.0 + p : 1.0);
}

}  // namespace rt

/*
 * Subtracts the instant of construction from the steady clock, so wall-clock changes never reach
 * nowMs().
 */
#include "runtime/SteadyTimeSource.h"

namespace rt {

SteadyTimeSource::SteadyTimeSource() : start_(std::chrono::steady_clock::now()) {}

double SteadyTimeSource::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace rt

// The requests by the balloon's frames and labels.
#include "actors/Request.h"

#include <array>

namespace actors {

namespace {

const std::array<std::string, 13>& requestLabels() {
    // The index is the balloon frame, so the order must follow the enum's values.
    static const std::array<std::string, 13> labels = {
        "", "Bath", "Cut", "Blow", "Mani", "Cream", "Cream", "Bath1", "Cut1", "Cut2", "Blow1", "Cream1", "Mani1"};
    return labels;
}

}  // namespace

Request requestAtFrame(int frame) {
    return frame >= 1 && frame <= frameOf(Request::ManiAtStation) ? static_cast<Request>(frame) : Request::None;
}

const std::string& labelOf(Request r) {
    const int f = frameOf(r);
    // A value cast from outside the enum falls back to entry 0, the empty label.
    return requestLabels()[f >= 0 && f < 13 ? size_t(f) : 0];
}

Request requestNamed(const std::string& label) {
    if (label.empty()) return Request::None;
    const auto& labels = requestLabels();
    // The first match wins: "Cream" stands at 5 and 6 and gives Cream, not Pay.
    for (size_t f = 1; f < labels.size(); ++f)
        if (labels[f] == label) return static_cast<Request>(f);
    return Request::None;
}

}  // namespace actors

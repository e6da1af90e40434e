#pragma once
// An image drawn turned or skewed, resampled with bilinear filtering into an
// upright block of target pixels. SDL's software renderer samples the nearest
// texel when it fills a textured triangle, so its turned drawings come out
// stair-stepped beside the smooth upright ones; it blits this block instead.
#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

struct TurnedImage {
    int x = 0, y = 0, width = 0, height = 0;  // the block's place on the target
    std::vector<std::uint32_t> pixels;        // 0xAARRGGBB rows, straight alpha
};

// src holds w x h pixels (0xAARRGGBB, straight alpha); m maps a source
// pixel's coordinates to the target's. Only the part inside the target
// (targetW x targetH) is made; an empty block when nothing of it is there.
// smooth false samples the nearest pixel (art drawn without smoothing).
TurnedImage turnImage(const std::uint32_t* src, int w, int h, const Matrix& m, int targetW, int targetH,
                      bool smooth);

}  // namespace rt

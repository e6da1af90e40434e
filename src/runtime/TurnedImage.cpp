/*
 * Works backwards from the target: the image's transformed bounds, clipped to the target, give the
 * block, and the inverse matrix takes each block pixel to a place in the source. There the nearest
 * pixel is copied, or four neighbours are blended premultiplied and packed back to straight alpha.
 * Block pixels that land off the source stay 0, fully transparent.
 */
#include "runtime/TurnedImage.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// One source pixel, premultiplied so that transparent neighbours add no colour.
struct Premul {
    double a = 0, r = 0, g = 0, b = 0;
};

Premul at(const std::uint32_t* src, int w, int h, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return {};
    const std::uint32_t p = src[size_t(y) * w + x];
    const double a = (p >> 24) / 255.0;
    return {a, ((p >> 16) & 0xFF) * a, ((p >> 8) & 0xFF) * a, (p & 0xFF) * a};
}

// Dividing by alpha restores the straight colour; zero alpha leaves first. Opaque red blended half
// with nothing has a 0.5 and r 127.5, and packs to 0x80FF0000.
std::uint32_t pack(const Premul& p) {
    if (p.a <= 0) return 0;
    auto channel = [&](double v) { return std::uint32_t(std::clamp(std::lround(v / p.a), 0L, 255L)); };
    const auto a = std::uint32_t(std::clamp(std::lround(p.a * 255), 0L, 255L));
    return a << 24 | channel(p.r) << 16 | channel(p.g) << 8 | channel(p.b);
}

}  // namespace

TurnedImage turnImage(const std::uint32_t* src, int w, int h, const Matrix& m, int targetW, int targetH,
                      bool smooth) {
    TurnedImage out;
    if (!src || w <= 0 || h <= 0) return out;
    const Rectangle box = m.transform({0, 0, double(w), double(h)});
    // A pixel more each side: the filtered edge fades out past the corners.
    const int left = std::max(0, int(std::floor(box.x)) - 1), top = std::max(0, int(std::floor(box.y)) - 1);
    // Right and bottom are exclusive: a box from 10.2 to 20.5 gives columns 9 to 21.
    const int right = std::min(targetW, int(std::ceil(box.right())) + 1);
    const int bottom = std::min(targetH, int(std::ceil(box.bottom())) + 1);
    if (right <= left || bottom <= top) return out;
    const Matrix back = m.inverted();
    // With no linear part, every target pixel would map to one source point.
    if (back.a == 0 && back.b == 0 && back.c == 0 && back.d == 0) return out;
    out.x = left, out.y = top, out.width = right - left, out.height = bottom - top;
    out.pixels.assign(size_t(out.width) * out.height, 0);
    for (int ty = top; ty < bottom; ++ty)
        for (int tx = left; tx < right; ++tx) {
            // The target pixel's centre in the source, where texel centres lie at +0.5.
            const Point s = back.apply({tx + 0.5, ty + 0.5});
            std::uint32_t& dst = out.pixels[size_t(ty - top) * out.width + (tx - left)];
            if (!smooth) {
                const int sx = int(std::floor(s.x)), sy = int(std::floor(s.y));
                if (sx >= 0 && sy >= 0 && sx < w && sy < h) dst = src[size_t(sy) * w + sx];
                continue;
            }
            // Moves texel centres to whole numbers: s.x 3.25 gives x0 2 and u 0.75, a quarter of
            // pixel 2 and three quarters of pixel 3.
            const double fx = s.x - 0.5, fy = s.y - 0.5;
            const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
            // -1 is let through because its right or lower neighbour is still in the image.
            if (x0 < -1 || y0 < -1 || x0 >= w || y0 >= h) continue;
            const double u = fx - x0, v = fy - y0;
            const Premul p00 = at(src, w, h, x0, y0), p10 = at(src, w, h, x0 + 1, y0);
            const Premul p01 = at(src, w, h, x0, y0 + 1), p11 = at(src, w, h, x0 + 1, y0 + 1);
            auto mix = [&](double Premul::*c) {
                return (p00.*c * (1 - u) + p10.*c * u) * (1 - v) + (p01.*c * (1 - u) + p11.*c * u) * v;
            };
            dst = pack({mix(&Premul::a), mix(&Premul::r), mix(&Premul::g), mix(&Premul::b)});
        }
    return out;
}

}  // namespace rt

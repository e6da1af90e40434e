/*
 * Folds the calls of a frame, in order, into one running 64-bit hash. Each call mixes a kind byte
 * and then its arguments, so both the order and the kind of calls affect the result. The hash is
 * not reset, not even by clear(), so each frame starts with a new object.
 */
#include "runtime/FrameSignature.h"

#include "runtime/BitmapData.h"

namespace rt {

namespace {
enum Call : std::uint8_t { kClear = 1, kImage, kTriangles, kPush, kPop, kValue };
}

void FrameSignature::mix(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // The multiplication is meant to wrap at 64 bits.
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;  // FNV-1a prime
    }
}

void FrameSignature::mix(const Matrix& m) {
    const double v[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    mix(v, sizeof v);
}

void FrameSignature::clear(std::uint32_t argb) {
    const std::uint8_t call = kClear;
    mix(&call, 1);
    mix(&argb, sizeof argb);
}

void FrameSignature::drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) {
    const std::uint8_t call = kImage;
    // An edit that leaves the image in place is noticed only through its version.
    const std::uint64_t id = image.id(), version = image.version();
    mix(&call, 1);
    mix(&id, sizeof id);
    mix(&version, sizeof version);
    mix(m);
    mix(alpha);
    mix(&smooth, sizeof smooth);
}

void FrameSignature::drawTriangles(const std::vector<Vertex>& vertices) {
    const std::uint8_t call = kTriangles;
    mix(&call, 1);
    for (const Vertex& v : vertices) {
        // Fields are mixed singly to keep any padding in Vertex out of the hash.
        mix(&v.x, sizeof v.x);
        mix(&v.y, sizeof v.y);
        const std::uint8_t rgba[4] = {v.r, v.g, v.b, v.a};
        mix(rgba, sizeof rgba);
    }
}

void FrameSignature::pushClip(const Rectangle& rect) {
    const std::uint8_t call = kPush;
    mix(&call, 1);
    const double r[4] = {rect.x, rect.y, rect.width, rect.height};
    mix(r, sizeof r);
}

void FrameSignature::popClip() {
    const std::uint8_t call = kPop;
    mix(&call, 1);
}

// Has its own kind byte, and the position among the other calls counts too.
void FrameSignature::add(std::uint64_t value) {
    const std::uint8_t call = kValue;
    mix(&call, 1);
    mix(&value, sizeof value);
}

}  // namespace rt

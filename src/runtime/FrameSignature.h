#pragma once
// A Renderer that draws nothing and keeps a hash of every call it is given:
// two frames with the same signature put the same pixels on the target, so
// the window can skip drawing and presenting a screen on which nothing
// changed. Images count by identity and version (their pixels' edits), so
// a frame costs one walk of the display list and no pixel work.
//
//   rt::FrameSignature sig;
//   stage.render(sig, placement, 1.0);
//   if (sig.value() != lastPresented) { draw and present; }
#include <cstdint>

#include "runtime/Renderer.h"

namespace rt {

class FrameSignature : public Renderer {
public:
    void clear(std::uint32_t argb) override;
    void drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) override;
    void drawTriangles(const std::vector<Vertex>& vertices) override;
    void pushClip(const Rectangle& rect) override;
    void popClip() override;

    // Mixes in anything else the frame depends on (the target's size, the
    // bars' colour).
    void add(std::uint64_t value);
    std::uint64_t value() const { return hash_; }

private:
    void mix(const void* data, std::size_t size);
    void mix(double v) { mix(&v, sizeof v); }
    void mix(const Matrix& m);

    std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a offset basis
};

}  // namespace rt

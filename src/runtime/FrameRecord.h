#pragma once
// A Renderer that draws nothing and records each call it is given as a hash
// and the target rectangle it touches. Two records of the same tree tell
// which parts of the target may look different: none (a still screen is
// not drawn again), a few rectangles (only those are drawn again), or all of
// it when the calls no longer line up (something came or went). Images count
// by identity and version, so a record costs one walk of the display list
// and no pixel work.
//
//   rt::FrameRecord now;
//   stage.renderInto(now, w, h, background);
//   auto areas = rt::FrameRecord::changedAreas(shown, now);  // nullopt: all
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/Renderer.h"

namespace rt {

class FrameRecord : public Renderer {
public:
    struct Call {
        std::uint64_t hash;
        Rectangle bounds;  // in target pixels
        bool whole;        // touches the whole target (a clear)
        bool clip;         // a clip begun or ended
    };

    void clear(std::uint32_t argb) override;
    void drawImage(BitmapData& image, const Matrix& m, double alpha, bool smooth) override;
    void drawTriangles(const std::vector<Vertex>& vertices) override;
    void pushClip(const Rectangle& rect) override;
    void popClip() override;

    const std::vector<Call>& calls() const { return calls_; }

    // The parts of the target whose pixels may differ between the two
    // frames, in whole pixels with a margin for filtering, overlapping ones
    // merged and at most kMaxAreas (the closest merged): empty when none
    // may; nullopt when all must be drawn (a clip or a clear came or went,
    // or more than kMaxEdits calls differ). A drawing that came, went or
    // changed counts with its own place, wherever it lies in the list.
    static std::optional<std::vector<Rectangle>> changedAreas(const FrameRecord& before, const FrameRecord& after);
    static constexpr size_t kMaxAreas = 8;
    static constexpr int kMaxEdits = 160;

private:
    void add(std::uint64_t hash, const Rectangle& bounds, bool whole = false, bool clip = false);

    std::vector<Call> calls_;
};

}  // namespace rt

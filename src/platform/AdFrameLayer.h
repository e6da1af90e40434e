#pragma once
// The outlines of the advertising placements that would show now (with the
// showAdFrames setting), for the desktop window to lay over the stage: a
// translucent box with a border per placement, taking no pointer input. Call
// update() once per tick. Each frame's placement name is in frameNames(), for
// a label drawn by text once the window has a font.
#include <string>
#include <vector>

#include "runtime/Shape.h"

namespace platform {

class Advertising;

class AdFrameLayer : public rt::Shape {
public:
    AdFrameLayer();
    std::string className() const override { return "AdFrameLayer"; }

    void update(const Advertising& ads);
    const std::vector<std::string>& frameNames() const { return names_; }

private:
    std::vector<std::string> names_;
};

}  // namespace platform

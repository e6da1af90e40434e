/*
 * Turns the frames that Advertising reports into outlines, and redraws when their list of names
 * differs from the last one drawn.
 */
#include "platform/AdFrameLayer.h"

#include "platform/Advertising.h"

namespace platform {

AdFrameLayer::AdFrameLayer() {
    name = "adFrames";
    setMouseEnabled(false);
}

void AdFrameLayer::update(const Advertising& ads) {
    auto frames = ads.frames();
    std::vector<std::string> names;
    for (const auto& f : frames) names.push_back(f.name);
    if (names == names_) return;
    names_ = std::move(names);
    graphics.clear();
    for (const auto& f : frames) {
        graphics.lineStyle(2, 0xff00ff, 0.9);
        graphics.beginFill(0xff00ff, 0.12);
        // Inset by half the line width, so the border stays inside the frame: 320x50 at (240,430)
        // becomes 318x48 at (241,431).
        graphics.drawRect(f.x + 1, f.y + 1, f.w - 2, f.h - 2);
        graphics.endFill();
    }
}

}  // namespace platform

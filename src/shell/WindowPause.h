#pragma once
// The pause window of the salon day and the tutorial day: it plays its
// opening and rests on frame 7; played on from frame 8 it closes, and on
// frame 14 it stops and lets the running day continue.
#include "runtime/MovieClip.h"

namespace shell {

class WindowPause : public rt::MovieClip {
public:
    WindowPause();
    std::string className() const override { return "WindowPause"; }

    static constexpr int kRestFrame = 7;
    static constexpr int kCloseFrame = 8;
    static constexpr int kClosedFrame = 14;
    // The options gear (routed as "bOptions"), top-left in the panel's own
    // space, whose origin is the panel's centre.
    static constexpr const char* kOptionsGear = "BTN_OPTIONS";
    // Level with the sound button, the pair centred on the panel.
    static constexpr double kOptionsGearX = 8, kOptionsGearY = 32;
};

}  // namespace shell

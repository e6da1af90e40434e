#pragma once
// The small base of the day's overlay animations and choice boxes: a
// BaseClip that moves by the root's update broadcast, one frame per update,
// never by its own timeline. Created subscribed and stopped; a frame script
// that holds its frame leaves the broadcast (hold), and the day screen shows
// a frame and subscribes it again to play on.
#include "shell/BaseClip.h"

namespace actors {

class CAnim : public shell::BaseClip {
public:
    CAnim();

    // One frame on, staying on the last frame; entering a frame runs its script.
    void Update() override;

protected:
    // Stop and leave the broadcast: the clip holds its frame.
    void hold();
};

}  // namespace actors

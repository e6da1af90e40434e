#pragma once
// The start-up screen: its intro plays, then it waits on frame 178 for its
// play button; the closing run shows the main menu beneath it (frame 194) and
// removes the start-up screen (frame 203). The publisher's logo opens the
// more-games page.
#include "runtime/MovieClip.h"

namespace frontend {

class Preloader : public rt::MovieClip {
public:
    Preloader();
    std::string className() const override { return "Preloader"; }

    static constexpr int kWaitFrame = 178, kClosingFrame = 179, kMenuFrame = 194, kLastFrame = 203;

    // A press on the play button: the closing run from its start.
    void playGame();

private:
    void waitForPlay();
    bool hooked_ = false;
    rt::ListenerHandle over_, out_;
};

}  // namespace frontend

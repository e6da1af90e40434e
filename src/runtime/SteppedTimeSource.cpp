/*
 * Advances time by whole frames or plain milliseconds, never backwards.
 */
#include "runtime/SteppedTimeSource.h"

namespace rt {

void SteppedTimeSource::advanceFrame(int fps) {
    if (fps <= 0) fps = 20;
    if (fps != fps_) {
        // Read before fps_ changes: 10 frames at 20 fps become 500 ms.
        baseMs_ = nowMs();
        frames_ = 0;
        fps_ = fps;
    }
    ++frames_;
}

void SteppedTimeSource::advanceMs(double ms) {
    if (ms > 0) baseMs_ += ms;
}

}  // namespace rt

#include "app/FramePacer.h"

namespace app {

FramePacer::FramePacer(double periodSeconds, bool vsyncClaimed)
    : period_(periodSeconds > 0 ? periodSeconds : 1.0 / 60), lead_(vsyncClaimed ? kVsyncLead : 0) {}

void FramePacer::setPeriod(double periodSeconds) {
    if (periodSeconds > 0) period_ = periodSeconds;
}

double FramePacer::finishFrame(double now) {
    // The beat moves by whole periods, so passes average one per period even
    // when a sleep ends late or early.
    next_ = next_ < 0 ? now + period_ : next_ + period_;
    // After a stall (a slow frame, a dragged window), start a fresh beat
    // instead of racing through the missed ones.
    if (next_ < now) next_ = now + period_;
    double wait = next_ - lead_ - now;
    return wait > 0 ? wait : 0;
}

}  // namespace app

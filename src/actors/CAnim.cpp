/*
 * Subscribes while stopped, so Update() alone moves the clip until hold() unsubscribes it.
 */
#include "actors/CAnim.h"

namespace actors {

CAnim::CAnim() : BaseClip("update") {
    stop();
    AddDispatcher();
}

void CAnim::Update() {
    if (currentFrame() < totalFrames()) nextFrame();
}

void CAnim::hold() {
    stop();
    RemoveDispatcher();
}

}  // namespace actors

/*
 * Steps between the frames of a pair as the pointer enters and leaves the area snapshotted from
 * frame 1.
 */
#include "ui/BmpButton.h"

namespace ui {

BmpButton::BmpButton() {
    setMouseChildren(false);
    gotoAndStop(1);
    hover_.snapshot(*this);
    addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &BmpButton::onMove);
    addEventListener(rt::MouseEvent::MOUSE_OUT, this, &BmpButton::onOut);
}

void BmpButton::onMove(rt::MouseEvent& e) {
    rt::Point p = globalToLocal({e.stageX, e.stageY});
    bool on = hover_.isOn(p.x, p.y);
    buttonMode = on;
    if (!bolCek) return;
    bool odd = currentFrame() % 2 == 1;
    // With four frames, entering on 3 shows 4 and leaving returns to 3; an odd last frame has no
    // partner and stays.
    if (on && odd && currentFrame() < totalFrames())
        gotoAndStop(currentFrame() + 1);
    else if (!on && !odd)
        gotoAndStop(currentFrame() - 1);
}

void BmpButton::onOut(rt::MouseEvent&) {
    buttonMode = false;
    if (bolCek && currentFrame() % 2 == 0) gotoAndStop(currentFrame() - 1);
}

}  // namespace ui

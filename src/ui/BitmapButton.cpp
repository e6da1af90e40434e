/*
 * Turns pointer events into a hover look and a routed click. The constructor takes the hover
 * snapshot and hooks the events; moves are tested against it, and a click passes its digit-free
 * name to the routing table.
 */
#include "ui/BitmapButton.h"

#include "ui/ClickRouting.h"
#include "ui/Global.h"

namespace ui {

BitmapButton::BitmapButton() {
    setMouseChildren(false);
    gotoAndStop(1);
    // Taken after the jump to frame 1, so the hover area stays that of the normal look.
    hover_.snapshot(*this);
    addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &BitmapButton::onDown);
    addEventListener(rt::MouseEvent::CLICK, this, &BitmapButton::onClick);
    addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &BitmapButton::onMove);
    addEventListener(rt::MouseEvent::MOUSE_OUT, this, &BitmapButton::onOut);
}

void BitmapButton::onDown(rt::MouseEvent&) { key_ = Global::getString(name); }

void BitmapButton::onClick(rt::MouseEvent&) {
    key_ = Global::getString(name);
    ClickRouting::route(key_, *this);
}

void BitmapButton::onMove(rt::MouseEvent& e) {
    rt::Point p = globalToLocal({e.stageX, e.stageY});
    showHover(hover_.isOn(p.x, p.y));
}

void BitmapButton::onOut(rt::MouseEvent&) { showHover(false); }

void BitmapButton::showHover(bool on) {
    buttonMode = on;
    if (totalFrames() >= 2) gotoAndStop(on ? 2 : 1);
}

}  // namespace ui

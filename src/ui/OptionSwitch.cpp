/*
 * Passes its clicks to the routing table without flipping itself; the routed action's owner sets
 * the frame through show().
 */
#include "ui/OptionSwitch.h"

#include "ui/ClickRouting.h"
#include "ui/Global.h"

namespace ui {

OptionSwitch::OptionSwitch() {
    buttonMode = true;
    setMouseChildren(false);
    gotoAndStop(1);
    addEventListener(rt::MouseEvent::CLICK, this, &OptionSwitch::onClick);
}

void OptionSwitch::onClick(rt::MouseEvent&) { ClickRouting::route(Global::getString(name), *this); }

}  // namespace ui

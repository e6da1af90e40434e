#pragma once
// An on/off switch of the options window: frame 1 off, frame 2 on, the hand
// cursor over it, and its click routed through the click routing table by
// its instance name, like a button's.
#include "runtime/MovieClip.h"

namespace ui {

class OptionSwitch : public rt::MovieClip {
public:
    OptionSwitch();
    std::string className() const override { return "OptionSwitch"; }

    void show(bool on) { gotoAndStop(on ? 2 : 1); }
    bool on() const { return currentFrame() == 2; }

private:
    void onClick(rt::MouseEvent& e);
};

}  // namespace ui

#include "shell/WindowPause.h"

#include "runtime/Library.h"
#include "shell/DayScreen.h"

namespace shell {

WindowPause::WindowPause() {
    // The options gear beside the sound button; it pops in with the panel.
    auto panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("oPanel"));
    const auto& library = rt::Library::current();
    if (panel && library && library->find(kOptionsGear)) {
        auto gear = rt::Library::create(kOptionsGear);
        gear->name = "bOptions";
        gear->setPosition(kOptionsGearX, kOptionsGearY);
        panel->addChild(gear);
    }
    addFrameScript(kRestFrame, [this] { stop(); });
    addFrameScript(kClosedFrame, [this] {
        stop();
        if (DayScreen* day = DayScreen::current()) day->onContinue();
    });
}

}  // namespace shell

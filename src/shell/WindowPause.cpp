#include "shell/WindowPause.h"

#include "shell/DayScreen.h"

namespace shell {

WindowPause::WindowPause() {
    addFrameScript(kRestFrame, [this] { stop(); });
    addFrameScript(kClosedFrame, [this] {
        stop();
        if (DayScreen* day = DayScreen::current()) day->onContinue();
    });
}

}  // namespace shell

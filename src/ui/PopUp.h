#pragma once
// Pop-ups of the screens: made on demand at (0, 0) on top of their screen,
// their own close buttons (outside the routing table) playing the click sound.
//
//   auto w = PopUp::open(*this, "WINDOWREWARDGEM", "winRewardGemMuncul");
//   PopUp::closeOnClick(PopUp::part(w, "bOkGetReward"), [this] { ... });
#include <functional>
#include <string>

#include "runtime/DisplayObjectContainer.h"

namespace rt {
class MovieClip;
}

namespace ui {

class PopUp {
public:
    PopUp() = delete;

    // The symbol made, named and added on top of the screen; null when the
    // library has no such symbol.
    static rt::DisplayObjectPtr open(rt::DisplayObjectContainer& screen, const std::string& symbol,
                                     const std::string& name);
    // A named clip inside the pop-up (one level down), or null.
    static rt::MovieClip* part(const rt::DisplayObjectPtr& popUp, const std::string& name);
    // Takes the pop-up off its screen and forgets it.
    static void close(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& popUp);

    // One window at a time: a window put on its screen (open() does it for
    // its pop-ups; screens call it for windows they make themselves) hides
    // the window beneath it while it is there, and that one shows again when
    // the upper one is taken off. Only what this hid is shown again.
    static void stack(rt::DisplayObjectContainer& screen, const rt::DisplayObjectPtr& window);
    // The window that shows on top of the screen, or null.
    static rt::DisplayObjectPtr top(const rt::DisplayObjectContainer& screen);
    static void closeOnClick(rt::MovieClip* button, std::function<void()> action);

    // The share pop-ups of the day and the map, held in the screen's field
    // `slot` while open: the connection pop-up of a failed share (none opens
    // over an open one) and the reward showing the gems granted.
    static void openShareFailed(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& slot);
    static void openGemReward(rt::DisplayObjectContainer& screen, rt::DisplayObjectPtr& slot, int gems);
};

}  // namespace ui

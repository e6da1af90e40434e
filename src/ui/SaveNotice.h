#pragma once
// The notice that tells the player their progress is not being stored (or
// that their saved file could not be read, or that storing works again): a
// small banner that slides in at the top of whatever screen is showing, on the
// root's overlay above every window and fade, takes no touches, and slides
// out by itself, so the game goes on beneath it. While stores keep failing it
// comes back at the next failed store a minute or more later. Its art is the
// layout symbol SAVENOTICE (tools/art/notice.py).
//
//   SaveNotice::install();  // once, at start-up: listens to data::SaveStatus
#include <memory>
#include <string>

#include "data/SaveStatus.h"
#include "runtime/EventDispatcher.h"

namespace rt {
class MovieClip;
}

namespace ui {

class SaveNotice {
public:
    SaveNotice() = delete;

    // Frames a notice stays fully in view, and frames of its slide.
    static constexpr int kHoldFrames = 100;
    static constexpr int kSlideFrames = 6;
    static constexpr double kTopY = 8;
    // While stores keep failing, the notice comes back at most this often.
    static constexpr int kRepeatFrames = 1200;

    static void install();
    // Shows the notice of an event now (on the root's overlay).
    static void show(data::SaveStatus::Event event);
    // The notice on screen, or null.
    static rt::MovieClip* current();
    // The words of an event: title and line beneath it; and the third line
    // of a damaged record's notice, the name it is kept as ("" for others).
    static std::pair<std::string, std::string> words(data::SaveStatus::Event event);
    static std::string keptLine(data::SaveStatus::Event event);
};

}  // namespace ui

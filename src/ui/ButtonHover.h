#pragma once
// The hover test the game's buttons share: a snapshot of the button's own
// drawing taken once, when it is made, covering its width and height from its
// origin; the pointer is on the button where anything at all is drawn.
#include <memory>

#include "runtime/BitmapData.h"
#include "runtime/MovieClip.h"

namespace ui {

class ButtonHover {
public:
    static constexpr int THRESHOLD = 0;

    // Draws the clip as it looks now into the snapshot.
    void snapshot(rt::MovieClip& button);
    // Whether the local point lies on the snapshot's drawn pixels.
    bool isOn(double localX, double localY) const;

private:
    std::shared_ptr<rt::BitmapData> pixels_;
};

}  // namespace ui

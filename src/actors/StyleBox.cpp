#include "actors/StyleBox.h"

namespace actors {

StyleBox::StyleBox() {
    addFrameScript(kOpenFrame, [this] { hold(); });
    for (int end : {kSuksesEnd, kBiasaEnd, kGagalEnd}) addFrameScript(end, [this] { endOfReaction(); });
    addFrameScript(kLastFrame, [this] { hold(); });
}

void StyleBox::endOfReaction() {
    hold();
    if (closed_) return;
    closed_ = true;
    // The close may destroy this box: take the callback out first.
    auto callback = close;
    if (callback) callback();
}

}  // namespace actors

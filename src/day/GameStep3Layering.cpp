// Drawing order of the salon: figures lower on the screen in front, all of
// them beneath the pause button; the overlays above everything.
#include <algorithm>

#include "day/GameStep3.h"

namespace day {

namespace {

// Moves a child of the screen to the place just beneath the anchor.
void beneath(rt::DisplayObjectContainer& screen, const rt::DisplayObject& object, const rt::DisplayObject& anchor) {
    const int from = screen.getChildIndex(&object);
    const int at = screen.getChildIndex(&anchor);
    if (from < 0 || at < 0) return;
    screen.setChildIndex(&object, from < at ? at - 1 : at);
}

template <class Key>
void layerBeneathPause(GameStep3& screen, std::vector<rt::DisplayObjectPtr> figures, Key key) {
    std::stable_sort(figures.begin(), figures.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    for (const auto& f : figures) {
        if (f->parent() != &screen) continue;
        if (screen.bPause) beneath(screen, *f, *screen.bPause);
        else screen.setChildIndex(f.get(), screen.numChildren() - 1);
    }
}

}  // namespace

void GameStep3::putOnTop(const rt::DisplayObjectPtr& object) {
    if (object && object->parent() == this) setChildIndex(object.get(), numChildren() - 1);
}

void GameStep3::sortChildIndex() {
    // Seated customers join the order by their feet too: in salons 2 and 3
    // the waiting chairs stand just in front of a station, whose desk would
    // otherwise cover the customer's head. Among themselves they keep their
    // order from left to right.
    std::vector<rt::DisplayObjectPtr> figures = arrCustomerKursiTunggu;
    std::stable_sort(figures.begin(), figures.end(), [](const auto& a, const auto& b) { return a->x() < b->x(); });
    figures.insert(figures.end(), arrSetChildIdx.begin(), arrSetChildIdx.end());
    layerBeneathPause(*this, figures, [](const rt::DisplayObject& o) { return o.y(); });
    putOnTop(oStart);
    putOnTop(oBox);
    putOnTop(oCoin);
    // The employee tip over everything, its tired employee above it.
    putOnTop(windowTutor);
    putOnTop(tampungtutor);
    afterLayering();
}

void GameStep3::sortChildKursiTunggu() {
    layerBeneathPause(*this, arrCustomerKursiTunggu, [](const rt::DisplayObject& o) { return o.x(); });
    putOnTop(oStart);
    putOnTop(oBox);
    putOnTop(windowTutor);
    putOnTop(tampungtutor);
    afterLayering();
}

}  // namespace day

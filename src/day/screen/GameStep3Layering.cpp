// Drawing order of the salon: figures lower on the screen in front, all of
// them beneath the pause button; the overlays above everything.
#include <algorithm>
#include <string>

#include "day/screen/GameStep3.h"

#include "day/effects/HudScale.h"

namespace day {

namespace {

template <class Key>
void layerBeneathPause(GameStep3& screen, std::vector<rt::DisplayObjectPtr> figures, Key key) {
    std::stable_sort(figures.begin(), figures.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    for (const auto& f : figures) {
        if (f->parent() != &screen) continue;
        if (screen.layout().bPause) screen.setChildBeneath(f.get(), screen.layout().bPause.get());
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
    std::vector<rt::DisplayObjectPtr> figures = arrCustomerKursiTunggu_;
    std::stable_sort(figures.begin(), figures.end(), [](const auto& a, const auto& b) { return a->x() < b->x(); });
    figures.insert(figures.end(), arrSetChildIdx_.begin(), arrSetChildIdx_.end());
    layerBeneathPause(*this, figures, [](const rt::DisplayObject& o) { return o.y(); });
    putOnTop(layout_.oStart);
    putOnTop(oBox);
    putOnTop(layout_.oCoin);
    // The employee tip over everything, its tired employee above it.
    putOnTop(layout_.windowTutor);
    putOnTop(tampungtutor_);
    afterLayering();
}

void GameStep3::sortChildKursiTunggu() {
    layerBeneathPause(*this, arrCustomerKursiTunggu_, [](const rt::DisplayObject& o) { return o.x(); });
    putOnTop(layout_.oStart);
    putOnTop(oBox);
    putOnTop(layout_.windowTutor);
    putOnTop(tampungtutor_);
    afterLayering();
}

namespace {

// Shifts the cues over a figure (its balloon, its hearts) down just far
// enough that the balloon clears the band; back to no shift when clear.
void nudgeBelow(rt::DisplayObjectContainer& day, rt::DisplayObjectContainer& figure, const rt::Rectangle& band) {
    auto balloon = figure.getChildByName("oBalon");
    if (!balloon) return;
    double down = 0;
    if (balloon->visible() && figure.visible()) {
        const rt::Rectangle b = balloon->getBounds(&day);
        const bool under = b.left() < band.right() && b.right() > band.left() && b.top() < band.bottom();
        if (under && !b.isEmpty()) down = band.bottom() + 2 - b.top();
    }
    for (const char* cue : {"oBalon", "oHati", "oHatiPecah"})
        if (auto c = figure.getChildByName(cue)) c->setDisplayOffset(0, down);
}

}  // namespace

void GameStep3::keepBalloonsOffHud() {
    const rt::Rectangle band = HudScale::bandNow();
    for (const auto& c : arrCustomer_)
        if (auto* figure = dynamic_cast<rt::DisplayObjectContainer*>(c.get()); figure && c->parent() == this)
            nudgeBelow(*this, *figure, band);
    for (int e = 1; e <= 4; ++e)
        if (auto clerk = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("oClerk" + std::to_string(e))))
            nudgeBelow(*this, *clerk, band);
}

}  // namespace day

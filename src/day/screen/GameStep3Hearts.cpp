// Hearts won and lost by a style choice, and the heart-spreading looks'
// immediate loss for everyone else in the salon.
#include <algorithm>

#include "actors/Customer.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"

namespace day {

namespace {

rt::MovieClip* heart(actors::Customer& c, int h) {
    auto* row = dynamic_cast<rt::DisplayObjectContainer*>(c.getChildByName("oHati").get());
    return row ? dynamic_cast<rt::MovieClip*>(row->getChildByName("oHati" + num(h)).get()) : nullptr;
}

}  // namespace

void GameStep3::tambahHati(actors::Customer& c) {
    if (c.hatiNow < 5) ++c.hatiNow;
    c.counterIdle = 0;
    c.bolHati = false;
    c.drawHearts();
    c.showFace(actors::Customer::faceFrame(c.hatiNow));
}

void GameStep3::kurangHati(actors::Customer& c) {
    const bool took = c.hatiNow >= 1;
    if (took) {
        if (auto* top = heart(c, c.hatiNow)) top->gotoAndStop(2);
        --c.hatiNow;
    }
    c.counterIdle = 0;
    c.drawHearts();
    c.showFace(actors::Customer::faceFrame(c.hatiNow));
    if (took && c.hatiNow == 1 && c.heartSpreader() && !c.bolHati) {
        spreadHeartsNow(c);
        c.bolHati = true;
    }
}

void GameStep3::spreadHeartsNow(const actors::Customer& from) {
    for (size_t i = 0; i < arrCustomer_.size(); ++i) {
        auto* other = asCustomer(arrCustomer_[i]);
        if (int(i) == from.indexCust || !other || other == &from) continue;
        // Those that have gone (paid or walked out) are out of reach.
        if (other->hasLeft() || other->parent() != this || other->hatiNow < 1) continue;
        if (auto* top = heart(*other, other->hatiNow)) top->gotoAndStop(2);
        if (auto* pop = dynamic_cast<rt::MovieClip*>(other->getChildByName("oHatiPecah").get())) {
            pop->setVisible(true);
            pop->gotoAndPlay(1);
        }
        --other->hatiNow;
        if (other->hatiNow > 0) {
            if (auto* top = heart(*other, other->hatiNow)) top->gotoAndStop(3);
        } else {
            // Leaves two frames after its clock next runs.
            other->counterIdle = std::max(0, other->durasiHati - 2);
        }
        other->showFace(actors::Customer::faceFrame(other->hatiNow));
    }
}

}  // namespace day

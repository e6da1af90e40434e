// The end of a service: the bill grows, the customer asks for its next
// service (or to pay) and the worker moves on.
#include <algorithm>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "day/screen/GameStep3.h"
#include "ui/SoundGame.h"
#include "platform/Services.h"

namespace day {

namespace {

// Balloon frames of the requests.
constexpr int kCut = 2, kBlow = 3, kMani = 4, kCream = 5, kPay = 6, kCutAfterColour = 8;

int anyOf(const std::vector<int>& list) { return platform::Services::get().random.pick(list); }
bool oneIn(int k, int chances) { return platform::Services::get().random.oneTo(k) <= chances; }

actors::Customer& asCustomer(rt::MovieClip& clip) { return dynamic_cast<actors::Customer&>(clip); }

}  // namespace

int GameStep3::nextAfterCut(const actors::Customer& c) const {
    const bool spa = stations_.shown(7) || stations_.shown(8), mani = stations_.shown(9) || stations_.shown(10);
    const bool boy = c.isCowok();
    if (spa && mani) return boy ? anyOf({kBlow, kCream}) : anyOf({kBlow, kCream, kMani});
    if (spa) return boy ? kBlow : anyOf({kBlow, kCream});
    return boy ? (oneIn(3, 2) ? kBlow : kPay) : (oneIn(4, 3) ? kBlow : kPay);
}

int GameStep3::nextAfterBlow(const actors::Customer& c) const {
    const bool spa = stations_.shown(7) || stations_.shown(8), mani = stations_.shown(9) || stations_.shown(10);
    if (spa && mani && !c.isCowok()) return anyOf({kCream, kPay, kMani});
    if (spa) return anyOf({kCream, kPay});
    return kPay;
}

int GameStep3::nextAfterCream(const actors::Customer& c) const {
    const bool mani = stations_.shown(9) || stations_.shown(10);
    return mani && !c.isCowok() ? anyOf({kMani, kPay}) : kPay;
}

void GameStep3::randomBalonBath(rt::MovieClip& c) { endService(asCustomer(c), kCut, true, false); }
void GameStep3::randomBalonPotong(rt::MovieClip& c) {
    endService(asCustomer(c), nextAfterCut(asCustomer(c)), false, true);
}
void GameStep3::randomBalonCat(rt::MovieClip& c) { endService(asCustomer(c), kCutAfterColour, false, true); }
void GameStep3::randomBalonBlow(rt::MovieClip& c) {
    endService(asCustomer(c), nextAfterBlow(asCustomer(c)), true, false);
}
void GameStep3::randomBalonCream(rt::MovieClip& c) {
    endService(asCustomer(c), nextAfterCream(asCustomer(c)), false, false);
}
void GameStep3::randomBalonMani(rt::MovieClip& c) { endService(asCustomer(c), kPay, false, true); }

void GameStep3::endService(actors::Customer& c, int next, bool loopSound, bool chosen) {
    const int place = stationOf(c.tempatCust);
    // The loop of the customer's own station, not of one it happens to touch.
    if (loopSound && place) {
        const std::string id = (place <= 2 ? "SOUNDBATH" : "SOUNDBLOW") + std::to_string(place);
        if (ui::SoundGame::SFX.soundIsPlaying(id)) ui::SoundGame::stopSFXLoop(id);
    }
    auto* balloon = dynamic_cast<rt::MovieClip*>(c.getChildByName("oBalon").get());
    if (balloon) c.ask(actors::requestAtFrame(next));
    c.nextFrame();
    c.tappable = false;
    if (c.bolClicked) owner_.setFromCashier(false);
    c.jumKasir += tambahUang_;
    if (next <= kCream) {
        c.draggable = true;
    } else if (next == kPay) {
        if (balloon) c.showRequest(false);
        c.draggable = false;
        // A customer that lost its last heart in a choice walks out instead.
        if (!chosen || c.hatiNow >= 1) joinPayQueue(c);
    }
    // Who served: the owner's slot, or an employee's (1-3). Only the
    // employee whose customer this was is done.
    const int worker = services_.workerOf(&c);
    if (worker >= 0) services_.release(worker);
    if (worker >= 1) employeeServed(worker, c);
    const bool owners = worker == 0 || c.bolClicked;
    if (owners) {
        owner_.startFadeOut(c.shared_from_this());
    }
    if (chosen && c.hatiNow == 0) leaveWithoutHearts(c);
    onServiceEnded(c);
}

void GameStep3::leaveWithoutHearts(actors::Customer& c) {
    const int place = stationOf(c.tempatCust);
    if (place != 3 && place != 4 && place != 9 && place != 10) return;
    // Once: a customer already gone keeps its count and its station freed.
    if (c.hasLeft()) return;
    stations_.release(place);
    c.markLeft();
    c.draggable = c.tappable = false;
    if (c.parent() == this) removeChild(&c);
    arrivals_.wentOut();
    ++data::DataGame::lost;
}

void GameStep3::joinPayQueue(actors::Customer& c) { tambahAntrian(c); }

}  // namespace day

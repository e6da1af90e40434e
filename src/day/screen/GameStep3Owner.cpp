// The owner's work list: her fade to the first order, the services she and
// the employees run, the fades between orders and the service timers.
#include <cmath>

#include "actors/Clerk.h"
#include "actors/Customer.h"
#include "actors/Station.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "day/screen/StationLoops.h"
#include "ui/SoundGame.h"
#include "runtime/TextField.h"

namespace day {

using data::DataGame;

int GameStep3::servicePrice(int plusMoney) const { return DataGame::service().baseMoney + plusMoney; }

void GameStep3::startOwnerMove(int place) {
    if (place == 11) {
        // To the desk, drawn just above it; the move's target is the desk.
        if (!layout_.oKasir || !layout_.oChar) return;
        owner_.startMove(layout_.oKasir, {layout_.oKasir->x() + StationsBoard::arrPosisiChar(11).x, layout_.oKasir->y() + StationsBoard::arrPosisiChar(11).y});
        const int from = getChildIndex(layout_.oChar.get()), to = getChildIndex(layout_.oKasir.get());
        if (from >= 0 && to >= 0) setChildIndex(layout_.oChar.get(), from < to ? to : to + 1);
        return;
    }
    auto station = getChildByName("oStation" + num(place));
    if (!station || !layout_.oChar) return;
    const rt::Point at = StationsBoard::arrPosisiChar(place);
    owner_.startMove(workList_.empty() ? nullptr : workList_.first().customer,
                     {station->x() + at.x, station->y() + at.y});
    const int from = getChildIndex(layout_.oChar.get()), to = getChildIndex(station.get());
    if (from >= 0 && to >= 0) setChildIndex(layout_.oChar.get(), from < to ? to - 1 : to);
}

void GameStep3::setOwnerAt(int place) {
    if (!layout_.oChar) return;
    const rt::Point at = StationsBoard::arrPosisiChar(place);
    if (place == 11) {
        if (!layout_.oKasir) return;
        layout_.oChar->setPosition(layout_.oKasir->x() + at.x, layout_.oKasir->y() + at.y);
        const int from = getChildIndex(layout_.oChar.get()), to = getChildIndex(layout_.oKasir.get());
        if (from >= 0 && to >= 0) setChildIndex(layout_.oChar.get(), from < to ? to : to + 1);
        return;
    }
    auto station = getChildByName("oStation" + num(place));
    if (!station) return;
    layout_.oChar->setPosition(station->x() + at.x, station->y() + at.y);
    const int from = getChildIndex(layout_.oChar.get()), to = getChildIndex(station.get());
    if (from >= 0 && to >= 0) setChildIndex(layout_.oChar.get(), from < to ? to - 1 : to);
}

void GameStep3::stepOwner() {
    if (!layout_.oChar) return;
    // The fade-in runs first, so the fade-out's last frame shows her gone.
    if (owner_.fadeIn().running) {
        if (owner_.stepFadeIn() <= 4) layout_.oChar->setAlpha(layout_.oChar->alpha() + 0.2);
        else {
            layout_.oChar->setAlpha(1);
            owner_.endFadeIn();
            // The finished order's customer first: a cashier order that
            // cannot start sets up the next fade-out, which this must keep.
            if (auto* c = asCustomer(owner_.fadedFor())) {
                rt::MovieClip* balloon = balloonOf(*c);
                using actors::Request;
                if (balloon && (c->request() == Request::CutAtStation || c->request() == Request::ColourAtStation))
                    c->tappable = true;
                if (!owner_.fromCashier()) c->bolClicked = false;
            }
            owner_.setFromCashier(false);
            urutanCustFade();
        }
    }
    if (owner_.fadeOut().running) {
        if (owner_.stepFadeOut() <= 4) layout_.oChar->setAlpha(layout_.oChar->alpha() - 0.2);
        else {
            layout_.oChar->setAlpha(0);
            owner_.endFadeOut();
            cekUrutanCust(owner_.fadedFor());
        }
    }
}

void GameStep3::stepServiceTimers() {
    for (int s = 0; s < ServiceTimers::kSlots; ++s) {
        if (!services_.step(s)) continue;
        const ServiceTimer& done = services_.slot(s);
        if (auto* c = asCustomer(done.customer)) {
            c->gotoAndStop(done.endLabel);
            c->AddDispatcher();
        }
    }
    // The owner's arrival at the desk, then her move to her first order.
    stepCashierArrival();
    if (!owner_.move().running || owner_.fadeIn().running || !layout_.oChar) return;
    const int frame = owner_.stepMove();
    if (frame <= OwnerMoves::kPlaceFrame) layout_.oChar->setAlpha(layout_.oChar->alpha() - 0.2);
    if (frame == OwnerMoves::kPlaceFrame) layout_.oChar->setPosition(owner_.move().to.x, owner_.move().to.y);
    if (frame > OwnerMoves::kPlaceFrame && frame < OwnerMoves::kMoveFrames) layout_.oChar->setAlpha(layout_.oChar->alpha() + 0.2);
    if (frame < OwnerMoves::kMoveFrames) return;
    layout_.oChar->setAlpha(1);
    owner_.endMove();
    // At the desk the payment starts on the next frame.
    if (owner_.move().target && owner_.move().target == layout_.oKasir) bolAnimHilangCustomer_ = true;
    else urutanCustFade();
}

void GameStep3::urutanCustFade() {
    // The first order starts once: a later fade-in finds it running.
    if (!workList_.start()) return;
    // A cashier order that cannot start (nobody left to pay, the cash
    // animation busy, the cashier employee at work) ends at once.
    if (workList_.first().station == WorkList::kCashier) {
        if (cashierAtWork() || !cekKasir()) leaveCashier();
        return;
    }
    cekKerja(workList_.first().customer);
}

void GameStep3::showOrderNumbers() {
    for (const WorkList::Order& order : workList_.orders()) {
        auto* mark = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("oCheck" + num(order.station)).get());
        auto* text = mark ? dynamic_cast<rt::TextField*>(mark->getChildByName("oUrutan").get()) : nullptr;
        if (text) text->setText(num(workList_.numberOf(order.station)));
    }
}

void GameStep3::cekUrutanCust(const rt::DisplayObjectPtr& customer) {
    sortChildIndex();
    owner_.startFadeIn();
    if (workList_.empty()) return;
    if (auto mark = getChildByName("oCheck" + num(workList_.first().station))) mark->setVisible(false);
    workList_.finishFirst();
    if (!workList_.empty()) {
        setOwnerAt(workList_.first().station);
        showOrderNumbers();
        return;
    }
    // Nothing left: her rest spot by the cashier desk, drawn in front of the
    // desk or behind it as she stands (behind it, away from the pay line).
    if (layout_.oChar && layout_.oKasir) {
        layout_.oChar->setPosition(ownerRest_.x, ownerRest_.y);
        const int from = getChildIndex(layout_.oChar.get()), to = getChildIndex(layout_.oKasir.get());
        const bool behind = ownerRest_.y < layout_.oKasir->y();
        if (from >= 0 && to >= 0)
            setChildIndex(layout_.oChar.get(), behind ? (from < to ? to - 1 : to) : (from < to ? to : to + 1));
    }
    if (auto* c = asCustomer(customer)) c->bolClicked = false;
}

void GameStep3::cekKerja(const rt::DisplayObjectPtr& customer) {
    auto* c = asCustomer(customer);
    // A customer that walked out is never served.
    rt::MovieClip* balloon = c && !c->hasLeft() ? balloonOf(*c) : nullptr;
    if (!balloon) return;
    const std::string label = c->requestLabel();
    const int p = StationsBoard::stationOf(c->tempatCust);
    // Washes, blow-dries and spa treatments start at once.
    const DataGame::StationPlace& at = DataGame::stationPlace(p);
    if (!at.animationStem.empty() && label == at.balloon) return cekAnimasiBathBlow(customer, p, at.animationStem, 0);
    // Cuts, colours and manicures first ask the customer for a style; the
    // service starts as the choice box closes.
    if (label == "Cut1" || label == "Cut2") {
        c->showRequest(false);
        cekCutCat_ = label == "Cut1" ? "Cut" : "Cat";
        boxes_.addBoxPilih(customer);
    } else if (label == "Mani1") {
        c->showRequest(false);
        cekCutCat_ = "Cut";
        boxes_.addBoxManicure(customer);
    }
}

void GameStep3::cekAnimasiBathBlow(const rt::DisplayObjectPtr& customer, int place, const std::string& stem,
                                   int worker) {
    auto* c = asCustomer(customer);
    auto* station = dynamic_cast<actors::Station*>(getChildByName("oStation" + num(place)).get());
    if (!c || !station || worker < 0 || worker >= ServiceTimers::kSlots) return;
    tambahUang_ = servicePrice(int(station->plusMoney));
    std::string end = stem + "done";
    if (place == 7 || place == 8) {
        const bool second = station->currentFrame() <= 3;
        c->gotoAndStop(stem + (second ? "on2" : "on"));
        if (second) end += "2";
    } else {
        const std::string& id = DataGame::stationPlace(place).loopSound;
        if (!id.empty() && !ui::SoundGame::SFX.soundIsPlaying(id)) playLoopOfPlace(place);
        c->gotoAndStop(stem + "on");
    }
    c->AddDispatcher();
    if (balloonOf(*c)) c->showRequest(false);
    // The owner takes the station's whole time; an improved employee saves
    // its share of it.
    double share = 1;
    if (worker >= 1)
        if (auto* employee = dynamic_cast<actors::Clerk*>(clerk(worker).get())) share = 1 - employee->waktuAnim;
    services_.start(worker, customer, int(std::lround(station->waktuAnim * 20 * share)), end);
}

}  // namespace day

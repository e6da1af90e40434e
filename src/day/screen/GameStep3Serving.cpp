// Customers dragged from their chairs onto a free station of the kind they
// ask for, and tapped there to give the owner an order.
#include <algorithm>
#include <cmath>

#include "actors/Customer.h"
#include "actors/Station.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "platform/Services.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace day {

using data::DataGame;

rt::Point GameStep3::arrPosisiChar(int place) {
    if (place == 11) return {30, 77};
    // The owner is registered at her feet like the customers: she stands
    // behind the station's right side, a little further back than the
    // customer in it, so the furniture hides her legs.
    constexpr double kOwnerFeet = kFootBelowSpot - 12;
    if (place == 7 || place == 8) return {70, -1 + kOwnerFeet};
    return {80, -1 + kOwnerFeet};
}

void GameStep3::hookCustomer(const rt::DisplayObjectPtr& customer) {
    std::weak_ptr<rt::DisplayObject> weak = customer;
    customer->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, weak](rt::Event& e) {
        auto c = weak.lock();
        auto* m = dynamic_cast<rt::MouseEvent*>(&e);
        if (c && m && customersTakeInput() && asCustomer(c)->draggable) onDragCustomer(c, m->stageX, m->stageY);
    });
    customer->addEventListener(rt::MouseEvent::CLICK, [this, weak](rt::Event&) {
        auto c = weak.lock();
        if (c && customersTakeInput() && asCustomer(c)->tappable) onClickCustomer(c);
    });
    if (touchHooked_) return;
    touchHooked_ = true;
    addEventListener(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event&) { onMouseMove(); });
    addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { onMouseUp(); });
}

void GameStep3::onDragCustomer(const rt::DisplayObjectPtr& customer, double stageX, double stageY) {
    // One customer at a time: a second finger never takes another one.
    if (touch_.carrying()) return;
    auto* c = asCustomer(customer);
    touch_.touch(customer);
    const rt::Point at = globalToLocal({stageX, stageY});
    const double fromX = c->x(), fromY = c->y();
    c->setPosition(at.x, at.y);
    // Under the finger now; only its drawing eases there over a few frames.
    c->glideFrom(fromX - at.x, fromY - at.y, kPickGlideMs);
    // The drag holds the clock: an open box closing must not start it.
    c->idle = false;
    c->bolBox = false;
    // On top of the salon, but beneath an open choice box.
    const int box = oBox ? getChildIndex(oBox.get()) : -1;
    if (box >= 0) {
        const int from = getChildIndex(c);
        setChildIndex(c, from < box ? box - 1 : box);
    } else {
        setChildIndex(c, numChildren() - 1);
    }
    if (rt::Stage* s = rt::DisplayObject::stage()) s->startDrag(c, true);
    touch_.pickUp();
}

void GameStep3::onMouseMove() {
    if (!touch_.carrying() || oBox || !touch_.touched()) return;
    setChildIndex(touch_.touched().get(), numChildren() - 1);
}

void GameStep3::onMouseUp() {
    if (!touch_.letGo()) return;
    if (rt::Stage* s = rt::DisplayObject::stage()) s->stopDrag();
    const rt::DisplayObjectPtr customer = touch_.touched();
    auto* c = asCustomer(customer);
    if (!c) return;
    const double droppedX = c->x(), droppedY = c->y();
    placeCustomer(customer);
    c->idle = true;
    cekTempat(*c);
    // The customer is on its spot at once; its drawing travels there from
    // where the finger let go.
    c->glideFrom(droppedX - c->x(), droppedY - c->y(), kDropGlideMs);
}

bool GameStep3::placeCustomer(const rt::DisplayObjectPtr& customer) {
    auto* c = asCustomer(customer);
    rt::MovieClip* balloon = balloonOf(*c);
    if (!balloon || !c->asking()) return false;
    // The station under the finger first; the hit area is wider than the gap
    // between two stations, so otherwise the one it covers most, and only
    // that one.
    const int p = stations_.dropPlace(c->getChildByName("oHit").get(), {c->x(), c->y()}, c->requestLabel());
    if (!p) return false;
    // Leave the old place.
    if (c->tempatCust.rfind("tunggu", 0) == 0) {
        const int chair = ui::Global::getNumber(c->tempatCust);
        c->tunggu = false;
        stations_.releaseChair(chair);
        std::erase(arrCustomerKursiTunggu_, customer);
        if (!arrivals_.arrivalWaiting() && !arrivals_.closed()) scheduleArrival();
    } else if (const int old = stationOf(c->tempatCust)) {
        stations_.release(old);
    }
    tingkatSabar(p, *c);
    const DataGame::StationPlace& kind = DataGame::stationPlace(p);
    c->tempatCust = requestLabel(p) + num(p);
    stations_.take(p);
    c->gotoAndStop(kind.idleLabel);
    c->AddDispatcher();
    if (std::find(arrSetChildIdx_.begin(), arrSetChildIdx_.end(), customer) == arrSetChildIdx_.end())
        arrSetChildIdx_.push_back(customer);
    sortChildIndex();
    if (kind.kind == "cut")
        c->ask(!colourAtCutStation() || platform::Services::get().random.oneTo(10) <= 3
                   ? actors::Request::CutAtStation
                   : actors::Request::ColourAtStation);
    else c->ask(actors::requestNamed(kind.balloon));
    // The kind's employee at work takes wash, blow-dry and spa customers;
    // otherwise the owner does, on a tap.
    if (!joinEmployeeQueue(customer, p)) {
        touch_.tapNextFrame(customer);
    }
    c->draggable = false;
    onPlaced(*c);
    return true;
}

void GameStep3::cekTempat(actors::Customer& c) {
    if (c.tempatCust.rfind("tunggu", 0) == 0) {
        const rt::Point seat = stations_.seatPoint(ui::Global::getNumber(c.tempatCust));
        c.setPosition(seat.x, seat.y);
        sortChildKursiTunggu();
        sortChildIndex();
        return;
    }
    const int p = stationOf(c.tempatCust);
    auto station = p ? getChildByName("oStation" + num(p)) : nullptr;
    if (!station) return;
    const rt::Point off = p <= 2 ? rt::Point{30, 10} : p <= 4 ? rt::Point{32, 8} : rt::Point{32, 10};
    c.setPosition(station->x() + off.x, station->y() + off.y + kFootBelowSpot);
    // Just above its station.
    const int from = getChildIndex(&c), at = getChildIndex(station.get());
    if (from >= 0 && at >= 0) setChildIndex(&c, from < at ? at : at + 1);
}

void GameStep3::tingkatSabar(int place, actors::Customer& c) {
    c.counterIdle = 0;
    const int base = DataGame::look(c.salon(), c.frameNow).heartFrames;
    auto* station = dynamic_cast<actors::Station*>(getChildByName("oStation" + num(place)).get());
    // Whole frames: the bonus share is a whole percentage.
    const int percent = station ? int(std::lround(station->plusPatience * 100)) : 0;
    c.durasiHati = base * (100 + percent) / 100;
}

void GameStep3::stepAddClick() {
    // The tap belongs to the customers placed, not to whoever was touched
    // since (a quick finger picks up another one within the frame).
    for (const auto& weak : touch_.tick())
        if (auto* c = asCustomer(weak.lock())) c->tappable = true;
}

void GameStep3::onClickCustomer(const rt::DisplayObjectPtr& customer) {
    auto* c = asCustomer(customer);
    touch_.touch(customer);
    rt::MovieClip* balloon = balloonOf(*c);
    if (!balloon || !c->asking()) {
        c->tappable = false;
        return;
    }
    const int p = stationOf(c->tempatCust);
    auto* mark = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("oCheck" + num(p)).get());
    if (!p || !mark || workList_.numberOf(p)) return;
    // A full list ignores the tap; the customer stays tappable.
    if (workList_.full()) return;
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    const bool first = workList_.empty();
    const int number = workList_.add(p, customer);
    mark->setVisible(true);
    if (auto* text = dynamic_cast<rt::TextField*>(mark->getChildByName("oUrutan").get())) text->setText(num(number));
    c->bolClicked = true;
    c->tappable = false;
    onOrdered(*c);
    if (first) startOwnerMove(p);
}

}  // namespace day

// The salon's employees: the wash, blow-dry and hair-spa employees serve the
// customers placed at their stations by themselves, the cashier employee takes
// the payments; each tires after a number of customers and rests, one at a
// time, when the player taps it. The first tiredness shows the employee tip.
#include <algorithm>
#include <cmath>

#include "actors/Clerk.h"
#include "actors/ClerkCashier.h"
#include "actors/Customer.h"
#include "actors/tandaistirahat.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "day/screen/StationLoops.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"
#include "runtime/FieldSink.h"
#include <nlohmann/json.hpp>
#include "runtime/Library.h"
#include "shell/Main.h"

namespace day {

using data::DataGame;
using ui::SoundGame;

namespace {

// What station employee k gives, as her stations' table says: the balloon
// of the service and the customer's animation stem.
const DataGame::StationPlace& workOf(int k) { return DataGame::stationPlace(DataGame::firstPlaceOf(k)); }

}  // namespace

int GameStep3::employeeFor(int place) { return Employees::forStation(place); }

std::shared_ptr<rt::MovieClip> GameStep3::clerk(int k) const { return clip("oClerk" + num(k)); }

bool GameStep3::employeeTired(int k) const {
    auto figure = clerk(k);
    return figure && figure->visible() && employees_.at(k).tired;
}

bool GameStep3::employeeAtWork(int k) const {
    auto figure = clerk(k);
    return figure && figure->visible() && !employeeTired(k);
}

int GameStep3::employeeLimit(int k) { return DataGame::employeeServes(k); }

void GameStep3::setUpEmployees() {
    for (int k = 1; k <= 4; ++k) {
        auto figure = clerk(k);
        if (!figure) continue;
        // A tired employee takes taps; at work it lets them through to the
        // customers behind it.
        ui::Global::setMouseEnabled(figure.get(), false);
        figure->addEventListener(rt::MouseEvent::CLICK, [this, k](rt::Event&) { onClickClerk(k); });
    }
    if (auto* sign = dynamic_cast<actors::tandaistirahat*>(oRest_.get())) sign->finishRest = [this] { finishRest(); };
}

bool GameStep3::joinEmployeeQueue(const rt::DisplayObjectPtr& customer, int place) {
    const int k = employeeFor(place);
    if (!k || !employeeAtWork(k) || employees_.at(k).served >= employeeLimit(k)) return false;
    employees_.join(k, customer, place);
    return true;
}

void GameStep3::handOverToEmployee(rt::MovieClip& figure) {
    if (auto* c = dynamic_cast<actors::Customer*>(&figure)) handOver(*c);
}

bool GameStep3::handOver(actors::Customer& c) {
    if (!c.tappable || c.hasLeft() || c.lunas) return false;
    const int place = stationOf(c.tempatCust);
    const int k = employeeFor(place);
    if (!k || !DataGame::employeeWorksIn(k, stage_) || !employeeAtWork(k)) return false;
    if (workList_.numberOf(place)) return false;
    c.tappable = false;
    // Only this customer's pending tap: another one placed in the same frame
    // keeps its own.
    touch_.cancelTap(c);
    employees_.join(k, c.shared_from_this(), place);
    return true;
}

void GameStep3::cekClerkBath() { stepEmployee(1); }
void GameStep3::cekClerkBlow() { stepEmployee(2); }
void GameStep3::cekClerkCream() { stepEmployee(3); }

void GameStep3::stepEmployee(int k) {
    const Employee& e = employees_.at(k);
    if (e.customers.empty() || e.busy) return;
    employees_.setBusy(k, true);
    // A copy: serving may change the queue.
    const rt::DisplayObjectPtr first = e.customers.front();
    startEmployeeService(k, first);
}

void GameStep3::cekKerjaClerkBath(const rt::DisplayObjectPtr& customer) { startEmployeeService(1, customer); }
void GameStep3::cekKerjaClerkBlow(const rt::DisplayObjectPtr& customer) { startEmployeeService(2, customer); }
void GameStep3::cekKerjaClerkCream(const rt::DisplayObjectPtr& customer) { startEmployeeService(3, customer); }

void GameStep3::startEmployeeService(int k, const rt::DisplayObjectPtr& customer) {
    auto* c = asCustomer(customer);
    rt::MovieClip* balloon = c && !c->hasLeft() ? balloonOf(*c) : nullptr;
    const int place = c ? stationOf(c->tempatCust) : 0;
    auto station = place ? getChildByName("oStation" + num(place)) : nullptr;
    if (!balloon || !station || employeeFor(place) != k || c->requestLabel() != workOf(k).balloon) {
        // Nothing to serve here any more: the employee must not stand busy
        // for ever over a queue that cannot move.
        employees_.drop(k, customer.get());
        employees_.setBusy(k, false);
        return;
    }
    cekAnimasiBathBlow(customer, place, workOf(k).animationStem, k);
    if (auto figure = clerk(k)) {
        const rt::Point at = arrPosisiChar(place);
        figure->setPosition(station->x() + at.x, station->y() + at.y);
    }
    sortChildIndex();
}

void GameStep3::sendEmployeeHome(int k) {
    auto figure = clerk(k);
    if (!figure || size_t(k) >= arrPosClerk_.size()) return;
    const rt::Point home = arrPosClerk_[size_t(k)];
    if (figure->x() == home.x && figure->y() == home.y) return;
    figure->setPosition(arrPosClerk_[size_t(k)].x, arrPosClerk_[size_t(k)].y);
    sortChildIndex();
}

void GameStep3::employeeServed(int k, actors::Customer& c) {
    employees_.drop(k, &c);
    const bool tiredNow = employees_.countServed(k, employeeLimit(k));
    if (tiredNow) {
        employees_.resetServed(k);
        // Tired, it gives its queue up.
        employeeGetsTired(k);
        hookEmployeeCustomers(k);
    }
    employees_.setBusy(k, false);
    if (employees_.at(k).customers.empty() && !c.bolClicked) sendEmployeeHome(k);
    // The tip points at the employee where it now stands.
    if (tiredNow) munculTutorClerk(clerk(k));
}

void GameStep3::employeeGetsTired(int k) {
    employees_.tire(k);
    auto figure = clerk(k);
    if (!figure) return;
    if (auto balloon = figure->getChildByName("oBalon")) balloon->setVisible(true);
    ui::Global::setMouseEnabled(figure.get(), true);
    figure->buttonMode = true;
}

void GameStep3::addEventtoCustBath() { hookEmployeeCustomers(1); }
void GameStep3::addEventtoCustBlow() { hookEmployeeCustomers(2); }
void GameStep3::addEventtoCustCream() { hookEmployeeCustomers(3); }

void GameStep3::hookEmployeeCustomers(int k) {
    for (const auto& object : arrCustomer_) {
        auto* c = asCustomer(object);
        if (!c || c->hasLeft() || c->parent() != this || !c->visible()) continue;
        const int place = stationOf(c->tempatCust);
        // Only an order in the owner's list keeps a customer from her tap.
        // Her mark on the customer she has just served lasts until her
        // fade-in ends: a customer dropped here meanwhile joined the
        // employee's queue, which has just gone.
        if (employeeFor(place) != k || workList_.numberOf(place)) continue;
        rt::MovieClip* balloon = balloonOf(*c);
        if (balloon && c->asking() && c->requestLabel() == workOf(k).balloon) c->tappable = true;
    }
}

void GameStep3::cekClerkCashier() {
    auto figure = clerk(4);
    const bool pending = workList_.numberOf(WorkList::kCashier) > 0;
    // The desk is the owner's whenever no cashier employee works it (none
    // hired, resting or tired), except while her cashier order is pending.
    if (oKasir_) {
        if (employeeAtWork(4)) ui::Global::setMouseEnabled(oKasir_.get(), false);
        else if (!pending) ui::Global::setMouseEnabled(oKasir_.get(), true);
    }
    if (!figure || !figure->visible()) return;
    const int limit = employeeLimit(4);
    if (!payQueue_.empty() && !pending) {
        if (employees_.at(4).busy) return;
        if (employees_.at(4).served < limit && !employeeTired(4)) {
            // A payment waits while the cash animation still plays the last.
            if (!coinAtRest() || payQueue_.paying() || !oKasir_) return;
            figure->setPosition(oKasir_->x() + arrPosisiChar(11).x, oKasir_->y() + arrPosisiChar(11).y);
            sortChildIndex();
            auto* cashier = dynamic_cast<actors::ClerkCashier*>(figure.get());
            const int tips = cashier ? int(std::lround(cashier->tips)) : 0;
            if (cekKasir(tips, true)) employees_.setBusy(4, true);
            return;
        }
        cashierGetsTired();
        return;
    }
    if (employees_.at(4).served >= limit) cashierGetsTired();
    if (!employees_.at(4).busy) sendEmployeeHome(4);
}

void GameStep3::cashierGetsTired() {
    // Once: a tired employee stays tired until it rests.
    employees_.resetServed(4);
    if (employeeTired(4)) return;
    if (oKasir_) ui::Global::setMouseEnabled(oKasir_.get(), true);
    employeeGetsTired(4);
    sendEmployeeHome(4);
    munculTutorClerk(clerk(4));
}

void GameStep3::cashierPaid() {
    employees_.setBusy(4, false);
    const bool limitReached = employees_.countServed(4, employeeLimit(4));
    // Tired now, it leaves the desk to the owner.
    if (oKasir_) ui::Global::setMouseEnabled(oKasir_.get(), !employeeAtWork(4) || limitReached);
}

void GameStep3::onClickClerk(int k) {
    auto figure = clerk(k);
    if (!figure || !employeeTired(k) || !oRest_) return;
    // One employee rests at a time.
    if (oRest_->currentLabel() != "stg " + num(stage_) + " rest idle") return;
    SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    if (k == 4 && oKasir_) ui::Global::setMouseEnabled(oKasir_.get(), true);
    tampClerk_ = figure;
    figure->setVisible(false);
    ui::Global::setMouseEnabled(figure.get(), false);
    figure->buttonMode = false;
    if (auto* sign = dynamic_cast<actors::tandaistirahat*>(oRest_.get())) sign->resting = k;
    oRest_->gotoAndPlay("stg " + num(stage_) + " rest dipake");
    if (auto* sign = dynamic_cast<shell::BaseClip*>(oRest_.get())) sign->AddDispatcher();
    if (windowTutor_) closeEmployeeTip();
}

void GameStep3::employeeRested(int k) {
    employees_.rest(k);
    auto figure = clerk(k);
    if (!figure) return;
    if (auto balloon = figure->getChildByName("oBalon")) balloon->setVisible(false);
    ui::Global::setMouseEnabled(figure.get(), false);
}

void GameStep3::finishRest() {
    for (int k = Employees::kFirst; k <= Employees::kLast; ++k) {
        auto figure = clerk(k);
        if (!figure || figure != tampClerk_) continue;
        figure->setVisible(true);
        employeeRested(k);
    }
    tampClerk_.reset();
    if (oRest_) oRest_->nextFrame();
}

void GameStep3::munculTutorClerk(const rt::DisplayObjectPtr& figure) {
    if (!figure || !DataGame::flag("bolClerkBaru") || windowTutor_) return;
    if (oBox) oBox->setVisible(false);
    windowTutor_ = rt::Library::create("CLICKEMPLOYEE");
    if (!windowTutor_) return;
    windowTutor_->name = "windowTutor";
    windowTutor_->setPosition(0, 0);
    addChild(windowTutor_);
    tampungtutor_ = figure;
    // The arrow of the tip points down at the tired employee; the card
    // stands on the other half of the salon.
    if (auto* tip = dynamic_cast<rt::DisplayObjectContainer*>(windowTutor_.get())) {
        if (auto arrow = tip->getChildByName("oArrow")) {
            // Beside its chest, pointing in from the salon's side: above it
            // would hide its balloon or the employee above.
            const bool left = figure->x() < 400;
            arrow->setPosition(figure->x() + (left ? kArrowBeside : -kArrowBeside), figure->y() - kEmployeeChest);
            arrow->setRotation(left ? 90 : -90);
        }
        if (auto card = tip->getChildByName("oPanel")) card->setX(figure->x() < 400 ? 560 : 240);
    }
    sortChildIndex();
    // The rest of this frame may still lay figures out (a customer joining
    // the pay queue); on the tip's next frame the salon stands still, and
    // the tip and its employee go on top for good.
    if (auto* tip = dynamic_cast<rt::MovieClip*>(windowTutor_.get()))
        tip->addFrameScript(2, [this] {
            putOnTop(windowTutor_);
            putOnTop(tampungtutor_);
        });
    if (shell::Main* main = shell::Main::GetInstance()) main->state = shell::Main::STATE_PAUSED;
    DataGame::setFlag("bolClerkBaru", false);
    DataGame::store();
    SoundGame::pauseSFX();
    for (int i = 1; i <= 4; ++i) {
        bolSoundLoop_[size_t(i)] = SoundGame::SFX.soundIsPlaying(loopSoundOf(i));
        if (bolSoundLoop_[size_t(i)]) SoundGame::stopSFXLoop(loopSoundOf(i));
    }
}

void GameStep3::closeEmployeeTip() {
    if (oBox) oBox->setVisible(true);
    if (windowTutor_ && windowTutor_->parent() == this) removeChild(windowTutor_.get());
    windowTutor_.reset();
    tampungtutor_.reset();
    sortChildIndex();
    resumePausedPlay();
}

void GameStep3::describeEmployees(rt::FieldSink& sink) const {
    employees_.describe(sink);
    sink.object("tampClerk", tampClerk_.get());
    sink.object("windowTutor", windowTutor_.get());
}

}  // namespace day

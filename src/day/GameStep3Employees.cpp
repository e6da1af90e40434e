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
#include "day/DayParts.h"
#include "day/GameStep3.h"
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

// The station employees by number: their two stations, the balloon label of
// the service they give and the figure's animation stem.
struct Work {
    int first, second;
    const char* label;
    const char* stem;
};
constexpr Work kWork[4] = {{0, 0, "", ""}, {1, 2, "Bath1", "keramas "}, {5, 6, "Blow1", "dryer "},
                           {7, 8, "Cream1", "creambath "}};

}  // namespace

int GameStep3::clerkFor(int place) {
    for (int k = 1; k <= 3; ++k)
        if (place == kWork[k].first || place == kWork[k].second) return k;
    return 0;
}

std::shared_ptr<rt::MovieClip> GameStep3::clerk(int k) const { return clip("oClerk" + num(k)); }

bool GameStep3::clerkTired(int k) const {
    auto figure = clerk(k);
    auto balloon = figure ? figure->getChildByName("oBalon") : nullptr;
    return figure && figure->visible() && balloon && balloon->visible();
}

bool GameStep3::clerkAtWork(int k) const {
    auto figure = clerk(k);
    return figure && figure->visible() && !clerkTired(k);
}

std::vector<rt::DisplayObjectPtr>& GameStep3::clerkQueue(int k) {
    return k == 1 ? arrSimpanBath : k == 2 ? arrSimpanBlow : arrSimpanCream;
}

std::vector<int>& GameStep3::clerkStations(int k) {
    return k == 1 ? arrUrutanBath : k == 2 ? arrUrutanBlow : arrUrutanCream;
}

int GameStep3::clerkLimit(int k) { return DataGame::tableAt("durasiClerk", k); }

void GameStep3::setUpClerks() {
    for (int k = 1; k <= 4; ++k) {
        auto figure = clerk(k);
        if (!figure) continue;
        // A tired employee takes taps; at work it lets them through to the
        // customers behind it.
        ui::Global::setMouseEnabled(figure.get(), false);
        figure->addEventListener(rt::MouseEvent::CLICK, [this, k](rt::Event&) { onClickClerk(k); });
    }
    if (auto* sign = dynamic_cast<actors::tandaistirahat*>(oRest.get())) sign->finishRest = [this] { finishRest(); };
}

bool GameStep3::joinClerkQueue(const rt::DisplayObjectPtr& customer, int place) {
    const int k = clerkFor(place);
    if (!k || !clerkAtWork(k) || jumClerk[size_t(k)] >= clerkLimit(k)) return false;
    clerkQueue(k).push_back(customer);
    clerkStations(k).push_back(place);
    return true;
}

void GameStep3::handOverToEmployee(rt::MovieClip& figure) {
    if (auto* c = dynamic_cast<actors::Customer*>(&figure)) handOver(*c);
}

bool GameStep3::handOver(actors::Customer& c) {
    if (!c.tappable || c.hasLeft() || c.lunas) return false;
    const int place = stationOf(c.tempatCust);
    const int k = clerkFor(place);
    if (!k || (k == 3 && stage == 1) || !clerkAtWork(k)) return false;
    auto mark = getChildByName("oCheck" + num(place));
    if (mark && mark->visible()) return false;
    c.tappable = false;
    // Only this customer's pending tap: another one placed in the same frame
    // keeps its own.
    cancelAddClick(c);
    clerkQueue(k).push_back(c.shared_from_this());
    clerkStations(k).push_back(place);
    return true;
}

void GameStep3::cekClerkBath() { stepClerk(1); }
void GameStep3::cekClerkBlow() { stepClerk(2); }
void GameStep3::cekClerkCream() { stepClerk(3); }

void GameStep3::stepClerk(int k) {
    auto& queue = clerkQueue(k);
    if (queue.empty() || bolClerk[size_t(k)]) return;
    bolClerk[size_t(k)] = true;
    cekKerjaClerk(k, queue.front());
}

void GameStep3::cekKerjaClerkBath(const rt::DisplayObjectPtr& customer) { cekKerjaClerk(1, customer); }
void GameStep3::cekKerjaClerkBlow(const rt::DisplayObjectPtr& customer) { cekKerjaClerk(2, customer); }
void GameStep3::cekKerjaClerkCream(const rt::DisplayObjectPtr& customer) { cekKerjaClerk(3, customer); }

void GameStep3::cekKerjaClerk(int k, const rt::DisplayObjectPtr& customer) {
    auto* c = asCustomer(customer);
    rt::MovieClip* balloon = c && !c->hasLeft() ? balloonOf(*c) : nullptr;
    const int place = c ? stationOf(c->tempatCust) : 0;
    auto station = place ? getChildByName("oStation" + num(place)) : nullptr;
    if (!balloon || !station || clerkFor(place) != k || balloon->currentLabel() != kWork[k].label) {
        // Nothing to serve here any more: the employee must not stand busy
        // for ever over a queue that cannot move.
        dropFromClerkQueue(k, customer.get());
        bolClerk[size_t(k)] = false;
        return;
    }
    cekAnimasiBathBlow(customer, place, kWork[k].stem, k);
    if (auto figure = clerk(k)) {
        const rt::Point at = arrPosisiChar(place);
        figure->setPosition(station->x() + at.x, station->y() + at.y);
    }
    sortChildIndex();
}

void GameStep3::dropFromClerkQueue(int k, const rt::DisplayObject* customer) {
    auto& queue = clerkQueue(k);
    auto& stations = clerkStations(k);
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].get() != customer) continue;
        queue.erase(queue.begin() + long(i));
        if (i < stations.size()) stations.erase(stations.begin() + long(i));
        return;
    }
}

void GameStep3::sendClerkHome(int k) {
    auto figure = clerk(k);
    if (!figure || size_t(k) >= arrPosClerk.size()) return;
    const rt::Point home = arrPosClerk[size_t(k)];
    if (figure->x() == home.x && figure->y() == home.y) return;
    figure->setPosition(arrPosClerk[size_t(k)].x, arrPosClerk[size_t(k)].y);
    sortChildIndex();
}

void GameStep3::clerkServed(int k, actors::Customer& c) {
    dropFromClerkQueue(k, &c);
    const bool tiredNow = ++jumClerk[size_t(k)] >= clerkLimit(k);
    if (tiredNow) {
        jumClerk[size_t(k)] = 0;
        clerkQueue(k).clear();
        clerkStations(k).clear();
        clerkGetsTired(k);
        addEventtoCust(k);
    }
    bolClerk[size_t(k)] = false;
    if (clerkQueue(k).empty() && !c.bolClicked) sendClerkHome(k);
    // The tip points at the employee where it now stands.
    if (tiredNow) munculTutorClerk(clerk(k));
}

void GameStep3::clerkGetsTired(int k) {
    auto figure = clerk(k);
    if (!figure) return;
    if (auto balloon = figure->getChildByName("oBalon")) balloon->setVisible(true);
    ui::Global::setMouseEnabled(figure.get(), true);
    figure->buttonMode = true;
}

void GameStep3::addEventtoCustBath() { addEventtoCust(1); }
void GameStep3::addEventtoCustBlow() { addEventtoCust(2); }
void GameStep3::addEventtoCustCream() { addEventtoCust(3); }

void GameStep3::addEventtoCust(int k) {
    for (const auto& object : arrCustomer) {
        auto* c = asCustomer(object);
        if (!c || c->hasLeft() || c->parent() != this || !c->visible() || c->bolClicked) continue;
        if (clerkFor(stationOf(c->tempatCust)) != k) continue;
        rt::MovieClip* balloon = balloonOf(*c);
        if (balloon && balloon->visible() && balloon->currentLabel() == kWork[k].label) c->tappable = true;
    }
}

void GameStep3::cekClerkCashier() {
    auto figure = clerk(4);
    auto check = getChildByName("oCheck11");
    const bool pending = check && check->visible();
    // The desk is the owner's whenever no cashier employee works it (none
    // hired, resting or tired), except while her cashier order is pending.
    if (oKasir) {
        if (clerkAtWork(4)) ui::Global::setMouseEnabled(oKasir.get(), false);
        else if (!pending) ui::Global::setMouseEnabled(oKasir.get(), true);
    }
    if (!figure || !figure->visible()) return;
    const int limit = clerkLimit(4);
    if (!payQueue_.empty() && !pending) {
        if (bolClerk[4]) return;
        if (jumClerk[4] < limit && !clerkTired(4)) {
            // A payment waits while the cash animation still plays the last.
            if (!coinAtRest() || payQueue_.paying() || !oKasir) return;
            figure->setPosition(oKasir->x() + arrPosisiChar(11).x, oKasir->y() + arrPosisiChar(11).y);
            sortChildIndex();
            auto* cashier = dynamic_cast<actors::ClerkCashier*>(figure.get());
            const int tips = cashier ? int(std::lround(cashier->tips)) : 0;
            if (cekKasir(tips, true)) bolClerk[4] = true;
            return;
        }
        cashierGetsTired();
        return;
    }
    if (jumClerk[4] >= limit) cashierGetsTired();
    if (!bolClerk[4]) sendClerkHome(4);
}

void GameStep3::cashierGetsTired() {
    // Once: a tired employee stays tired until it rests.
    jumClerk[4] = 0;
    if (clerkTired(4)) return;
    if (oKasir) ui::Global::setMouseEnabled(oKasir.get(), true);
    clerkGetsTired(4);
    sendClerkHome(4);
    munculTutorClerk(clerk(4));
}

void GameStep3::cashierPaid() {
    bolClerk[4] = false;
    ++jumClerk[4];
    // Tired now, it leaves the desk to the owner.
    if (oKasir) ui::Global::setMouseEnabled(oKasir.get(), !clerkAtWork(4) || jumClerk[4] >= clerkLimit(4));
}

void GameStep3::onClickClerk(int k) {
    auto figure = clerk(k);
    if (!figure || !clerkTired(k) || !oRest) return;
    // One employee rests at a time.
    if (oRest->currentLabel() != "stg " + num(stage) + " rest idle") return;
    SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    if (k == 4 && oKasir) ui::Global::setMouseEnabled(oKasir.get(), true);
    tampClerk = figure;
    figure->setVisible(false);
    ui::Global::setMouseEnabled(figure.get(), false);
    figure->buttonMode = false;
    oRest->gotoAndPlay("stg " + num(stage) + " rest dipake");
    if (auto* sign = dynamic_cast<shell::BaseClip*>(oRest.get())) sign->AddDispatcher();
    if (windowTutor) closeTutorClerk();
}

void GameStep3::finishRest() {
    if (auto figure = std::dynamic_pointer_cast<rt::MovieClip>(tampClerk)) {
        figure->setVisible(true);
        if (auto balloon = figure->getChildByName("oBalon")) balloon->setVisible(false);
        ui::Global::setMouseEnabled(figure.get(), false);
    }
    tampClerk.reset();
    if (oRest) oRest->nextFrame();
}

void GameStep3::munculTutorClerk(const rt::DisplayObjectPtr& figure) {
    if (!figure || !DataGame::flag("bolClerkBaru") || windowTutor) return;
    if (oBox) oBox->setVisible(false);
    windowTutor = rt::Library::create("CLICKEMPLOYEE");
    if (!windowTutor) return;
    windowTutor->name = "windowTutor";
    windowTutor->setPosition(0, 0);
    addChild(windowTutor);
    tampungtutor = figure;
    // The arrow of the tip points down at the tired employee; the card
    // stands on the other half of the salon.
    if (auto* tip = dynamic_cast<rt::DisplayObjectContainer*>(windowTutor.get())) {
        if (auto arrow = tip->getChildByName("oArrow")) {
            // Beside its chest, pointing in from the salon's side: above it
            // would hide its balloon or the employee above.
            const bool left = figure->x() < 400;
            arrow->setPosition(figure->x() + (left ? kArrowBeside : -kArrowBeside), figure->y() - kClerkChest);
            arrow->setRotation(left ? 90 : -90);
        }
        if (auto card = tip->getChildByName("oPanel")) card->setX(figure->x() < 400 ? 560 : 240);
    }
    sortChildIndex();
    // The rest of this frame may still lay figures out (a customer joining
    // the pay queue); on the tip's next frame the salon stands still, and
    // the tip and its employee go on top for good.
    if (auto* tip = dynamic_cast<rt::MovieClip*>(windowTutor.get()))
        tip->addFrameScript(2, [this] {
            putOnTop(windowTutor);
            putOnTop(tampungtutor);
        });
    if (shell::Main* main = shell::Main::GetInstance()) main->state = shell::Main::STATE_PAUSED;
    DataGame::setFlag("bolClerkBaru", false);
    DataGame::store();
    SoundGame::pauseSFX();
    for (int i = 1; i <= 4; ++i) {
        bolSoundLoop[size_t(i)] = SoundGame::SFX.soundIsPlaying(kStationLoops[i]);
        if (bolSoundLoop[size_t(i)]) SoundGame::stopSFXLoop(kStationLoops[i]);
    }
}

void GameStep3::closeTutorClerk() {
    if (oBox) oBox->setVisible(true);
    if (windowTutor && windowTutor->parent() == this) removeChild(windowTutor.get());
    windowTutor.reset();
    tampungtutor.reset();
    sortChildIndex();
    resumePausedPlay();
}

void GameStep3::describeClerks(rt::FieldSink& sink) const {
    auto paths = [&](const char* name, const std::vector<rt::DisplayObjectPtr>& list) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& o : list) out.push_back(o ? o->name : std::string());
        sink.field(name, out);
    };
    sink.field("bolClerk", std::vector<int>(bolClerk.begin(), bolClerk.end()));
    sink.field("jumClerk", jumClerk);
    paths("arrSimpanBath", arrSimpanBath);
    paths("arrSimpanBlow", arrSimpanBlow);
    paths("arrSimpanCream", arrSimpanCream);
    sink.field("arrUrutanBath", arrUrutanBath);
    sink.field("arrUrutanBlow", arrUrutanBlow);
    sink.field("arrUrutanCream", arrUrutanCream);
    sink.object("tampClerk", tampClerk.get());
    sink.object("windowTutor", windowTutor.get());
}

}  // namespace day

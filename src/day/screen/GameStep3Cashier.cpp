// The cashier desk: taps on the desk, payments, the cash animation's digits,
// the day's takings and the goal caption.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "actors/Customer.h"
#include "actors/kachinganim.h"
#include "data/DataGame.h"
#include "day/screen/DayParts.h"
#include "day/screen/GameStep3.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"
#include "runtime/FieldSink.h"
#include "runtime/TextField.h"

namespace day {

using data::DataGame;

namespace {

// Frames 1 to 10 show the digits 0 to 9, so the blank comes right after them.
constexpr int kBlankDigit = 11;

}  // namespace

// The coin clip calls back into hilangCustomer, which finishes the payment that cekKasir started.
void GameStep3::setUpCashier() {
    if (oKasir_) oKasir_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickKasir(); });
    if (auto* coin = dynamic_cast<actors::kachinganim*>(oCoin_.get()))
        coin->hilangCustomer = [this](actors::kachinganim* a) { hilangCustomer(a); };
}

int GameStep3::billFor(int salon, int hearts, int bill, int tip) { return DataGame::payment(salon, hearts, bill, tip); }

// Picks the start frame of the cash animation: the third segment for 5 hearts or more, the second
// for 4, the first for fewer.
int GameStep3::cashSegment(int hearts) {
    const auto& s = actors::kachinganim::kSegments;
    return hearts >= 5 ? s[2].first : hearts == 4 ? s[1].first : s[0].first;
}

// True only on the listed frames. Without a coin clip it is false, so cekKasir then takes no
// payment.
bool GameStep3::coinAtRest() const {
    if (!oCoin_) return false;
    const int f = oCoin_->currentFrame();
    return f == 1 || f == 11 || f == 12 || f == 25 || f == 26 || f == 41 || f == 42;
}

// The desk's mouseEnabled flag doubles as its state: the code switches it off while an order or a
// payment is under way.
bool GameStep3::cashierTakesTaps() const { return oKasir_ && oKasir_->mouseEnabled(); }

void GameStep3::onClickKasir() {
    if (!cashierTakesTaps() || cashierAtWork()) return;
    auto check = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getChildByName("oCheck11"));
    // One cashier order at a time: a pending one, an empty pay queue or a full work list all
    // refuse the tap.
    if (!check || workList_.numberOf(WorkList::kCashier) || payQueue_.empty() || workList_.full()) return;
    // Read before add below, which would make the list non-empty. Only the first order sets the
    // owner moving; later ones wait their turn.
    const bool first = workList_.empty();
    // The tutorial's desk is silent behind orders already given.
    if (!isTutorial() || first) ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
    // The desk's order keeps the customer last dragged beside it.
    const int number = workList_.add(WorkList::kCashier, touch_.touched());
    check->setVisible(true);
    if (auto* text = dynamic_cast<rt::TextField*>(check->getChildByName("oUrutan").get())) text->setText(num(number));
    if (first) startOwnerMove(11);
    ui::Global::setMouseEnabled(oKasir_.get(), false);
}

void GameStep3::stepCashierArrival() {
    if (!bolAnimHilangCustomer_) return;
    // Cleared first, so one arrival is handled once although the step may run again.
    bolAnimHilangCustomer_ = false;
    if (coinAtRest() && !cashierAtWork() && oKasir_) ui::Global::setMouseEnabled(oKasir_.get(), true);
    // The order that cannot start ends in urutanCustFade: she never stalls.
    urutanCustFade();
}

// Starts one payment and returns true only if it did. The customer stays in the salon until
// hilangCustomer runs at the end of the cash animation.
bool GameStep3::cekKasir(int tips, bool byEmployee) {
    // A customer that has left is never paid.
    if (payQueue_.dropIf([this](const auto& c) { return !c || c->parent() != this; })) tataAntrian();
    if (payQueue_.empty() || !coinAtRest() || payQueue_.paying()) return false;
    auto* c = asCustomer(payQueue_.front());
    if (!c) return false;
    const int tip = DataGame::look(stage_, c->frameNow).tip;
    // Overwrites the bill with the full payment, so it must run once per customer; the paying()
    // check above keeps a second call out while the animation plays. The employee's tips go into
    // amount only.
    c->jumKasir = payment(c->hatiNow, c->jumKasir, tip);
    const int amount = c->jumKasir + tips;
    takings_.add(amount);
    if (countsTakings()) {
        if (tMoney_) tMoney_->setText(num(takings_.total()));
        ++DataGame::served;
    }
    // Paid: its patience no longer runs, and it leaves only by this payment.
    c->lunas = true;
    c->idle = false;
    // byEmployee is stored with the payment and comes back from endPaying, where it decides who is
    // released afterwards.
    payQueue_.startPaying(payQueue_.front(), byEmployee);
    oCoin_->gotoAndStop(cashSegment(c->hatiNow));
    if (auto* coin = dynamic_cast<shell::BaseClip*>(oCoin_.get())) coin->AddDispatcher();
    gantiTulisanUang(amount);
    simpanOrangSelesai(*c);
    if (oKasir_) ui::Global::setMouseEnabled(oKasir_.get(), false);
    return true;
}

// Digits are filled from the left: 75 puts frame 8 on oAngka1, frame 6 on oAngka2 and the blank on
// oAngka3. Amounts outside 0 to 999 leave the digits unchanged.
void GameStep3::gantiTulisanUang(int amount) {
    const std::string digits = num(amount);
    if (amount < 0 || digits.size() > 3 || !oCoin_) return;
    auto uang = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(oCoin_->getChildByName("oUang"));
    if (!uang) return;
    for (size_t i = 0; i < 3; ++i) {
        auto* d = dynamic_cast<rt::MovieClip*>(uang->getChildByName("oAngka" + num(int(i) + 1)).get());
        if (d) d->gotoAndStop(i < digits.size() ? digits[i] - '0' + 1 : kBlankDigit);
    }
}

void GameStep3::simpanOrangSelesai(const actors::Customer& c) {
    takings_.addPayer({c.isCowok() ? "cowok" : "cewek", c.frameHair, c.frameNow});
}

void GameStep3::hilangCustomer(rt::MovieClip* coin) {
    onPaymentSegmentEnded();
    // Onto the frame after the segment, which returns it to rest.
    if (coin) coin->nextFrame();
    const auto [paid, byEmployee] = payQueue_.endPaying();
    if (!paid) return;
    // The customer who paid goes, whoever stands first by now; once.
    if (payQueue_.leave(paid.get())) {
        auto* c = asCustomer(paid);
        if (c) {
            // stationOf gives 0 when the customer's place is no station, and then there is nothing
            // to release.
            if (const int place = stationOf(c->tempatCust)) stations_.release(place);
            c->idle = false;
        }
        if (paid->parent() == this) removeChild(paid.get());
        std::erase(arrSetChildIdx_, paid);
        arrivals_.wentOut();
        tataAntrian();
    }
    if (byEmployee) return cashierPaid();
    // The owner can take several payments in one visit. If cekKasir starts the next one she stays,
    // and this method runs again when that animation ends; otherwise the visit closes and she
    // leaves.
    if (payQueue_.countVisitPayment() && !payQueue_.empty() && cekKasir()) return;
    payQueue_.endVisit();
    leaveCashier();
}

void GameStep3::leaveCashier() {
    owner_.startFadeOut(touch_.touched());
    owner_.setFromCashier(true);
}

void GameStep3::stepGoal() {
    if (!tGoal_) return;
    // The goal must be exceeded, not just met: with a goal of 200, takings of 200 change nothing
    // and 201 switches the caption to the expert goal.
    if (takings_.total() <= DataGame::day(stage_, level_).goal) return;
    if (oGoalText_ && oGoalText_->currentFrame() != 2) oGoalText_->gotoAndStop(2);
    const std::string expert = num(DataGame::day(stage_, level_).expertGoal);
    // Runs every frame, so the text is set only when it differs.
    if (tGoal_->text() != expert) tGoal_->setText(expert);
}

}  // namespace day

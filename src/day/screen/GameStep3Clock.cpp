// The salon day's per-frame step: the clock and the closing; the other steps
// (employees, serving, seating, arrivals, cashier) join in their order.
#include "day/screen/GameStep3.h"

#include <nlohmann/json.hpp>
#include "ui/Global.h"
#include "runtime/FieldSink.h"
#include "runtime/TextField.h"
#include "shell/Main.h"

namespace day {

namespace {
constexpr int kCloseFrom = 33;  // oClose: where its closing starts
}

void GameStep3::Update() {
    stepGoal();
    if (!arrivals_.closed()) {
        if (dayRunning()) arrivals_.tickClock();
    } else if (!isTutorial()) {
        // The tutorial has no clock: it never closes.
        if (layout_.oClose && layout_.oClose->currentFrame() == 1) layout_.oClose->gotoAndPlay(kCloseFrom);
        arrivals_.dropArrival();
        if (arrivals_.inside() == 0) end_.endOfDay();
    }
    showClock();
    // Employees before the delayed click of a placed customer.
    cekClerkBlow();
    cekClerkBath();
    cekClerkCream();
    cekClerkCashier();
    stepAddClick();
    stepSeating();
    stepArrivalTimer();
    // The owner's fades, the service timers, the owner at the cashier and
    // the owner's move to her first order.
    stepOwner();
    stepServiceTimers();
    keepBalloonsOffHud();
}

void GameStep3::dispose() { shell::BaseClip::dispose(); }

void GameStep3::describe(rt::FieldSink& sink) const {
    sink.field("stage", stage_);
    sink.field("level", level_);
    sink.field("totalLevelSkr", totalLevelSkr_);
    sink.field("arrAcakUrutanCust", arrAcakUrutanCust_);
    sink.field("arrAcakUrutanCustCowok", arrAcakUrutanCustCowok_);
    nlohmann::json clerks = nlohmann::json::array();
    for (const auto& p : arrPosClerk_) clerks.push_back({p.x, p.y});
    sink.field("arrPosClerk", clerks);
    sink.objects("arrSetChildIdx", arrSetChildIdx_);
    sink.objects("arrCustomerKursiTunggu", arrCustomerKursiTunggu_);
    sink.field("openedWithNotice", openedWithNotice_);
    arrivals_.describe(sink);
    sink.field("bolEndOfDay", end_.dayEnded());
    stations_.describe(sink);
    workList_.describe(sink);
    sink.field("tambahUang", tambahUang_);
    touch_.describe(sink);
    payQueue_.describe(sink);
    services_.describe(sink);
    owner_.describe(sink);
    sink.field("cekCutCat", cekCutCat_);
    sink.objects("arrCustomer", arrCustomer_);
    sink.object("PauseScreen", layout_.PauseScreen.get());
    sink.field("bolAnimHilangCustomer", bolAnimHilangCustomer_);
    takings_.describe(sink);
    boxes_.describe(sink);
    describeEmployees(sink);
    sink.field("bolSoundLoop", std::vector<int>(bolSoundLoop_.begin(), bolSoundLoop_.end()));
    end_.describe(sink);
}

}  // namespace day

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
    if (counterTime > 0) {
        if (dayRunning()) --counterTime;
    } else if (!isTutorial()) {
        // The tutorial has no clock: it never closes.
        if (oClose && oClose->currentFrame() == 1) oClose->gotoAndPlay(kCloseFrom);
        bolCust = false;
        if (arrPanjangCustomer.empty()) endOfDay();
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
    sink.field("stage", stage);
    sink.field("level", level);
    sink.field("totalLevelSkr", totalLevelSkr);
    sink.field("arrAcakUrutanCust", arrAcakUrutanCust);
    sink.field("arrAcakUrutanCustCowok", arrAcakUrutanCustCowok);
    sink.field("arrGabunganOrang", arrGabunganOrang);
    sink.field("jedaCustomer", jedaCustomer);
    sink.field("counterTime", counterTime);
    nlohmann::json clerks = nlohmann::json::array();
    for (const auto& p : arrPosClerk) clerks.push_back({p.x, p.y});
    sink.field("arrPosClerk", clerks);
    sink.objects("arrSetChildIdx", arrSetChildIdx);
    sink.objects("arrCustomerKursiTunggu", arrCustomerKursiTunggu);
    sink.field("openedWithNotice", openedWithNotice);
    sink.field("bolCust", bolCust);
    sink.field("counterRand", counterRand);
    sink.field("randCustomer", randCustomer);
    sink.field("bolPindah", bolPindah);
    sink.field("counterPindah", counterPindah);
    sink.field("pindahCust", pindahCust);
    sink.field("arrPanjangCustomer", arrPanjangCustomer);
    sink.field("bolEndOfDay", bolEndOfDay);
    stations_.describe(sink);
    workList_.describe(sink);
    sink.field("addclick", addclick);
    sink.field("tambahUang", tambahUang);
    sink.field("bolDrag", bolDrag);
    sink.object("tampungCust", tampungCust.get());
    payQueue_.describe(sink);
    services_.describe(sink);
    owner_.describe(sink);
    sink.field("cekCutCat", cekCutCat);
    sink.objects("arrCustomer", arrCustomer);
    sink.object("addCust", addCust.get());
    sink.object("PauseScreen", PauseScreen.get());
    sink.field("bolAnimHilangCustomer", bolAnimHilangCustomer);
    takings_.describe(sink);
    describeBoxes(sink);
    describeClerks(sink);
    describeResults(sink);
}

}  // namespace day

/*
 * Shows the cashier by Clerk's label and upgrade rules, then sets its tips and tired face on each
 * update.
 */
#include "actors/ClerkCashier.h"

#include <nlohmann/json.hpp>

#include "actors/Clerk.h"
#include "data/DataGame.h"
#include "runtime/FieldSink.h"

namespace actors {

ClerkCashier::ClerkCashier() {
    AddDispatcher();
    stop();
}

void ClerkCashier::show(int salon, bool upgraded) {
    improved_ = Clerk::improvedAt(salon, upgraded);
    gotoAndPlay(Clerk::placeLabel(salon, upgraded));
}

// `tips` stays 0 until the first update after show() picks an improved cashier.
void ClerkCashier::Update() {
    tips = improved_ ? data::DataGame::service().improvedCashierTips : 0;
    Clerk::showTiredLook(*this);
}

void ClerkCashier::describe(rt::FieldSink& sink) const { sink.field("tips", tips); }

}  // namespace actors

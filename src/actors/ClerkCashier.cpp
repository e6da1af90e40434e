/*
 * Borrows Clerk's label test and tired face, and recomputes the tips at each update: they return
 * to 0 once the label stops matching.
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

void ClerkCashier::Update() {
    tips = Clerk::improved(currentLabel()) ? data::DataGame::service().improvedCashierTips : 0;
    Clerk::showTiredLook(*this);
}

void ClerkCashier::describe(rt::FieldSink& sink) const { sink.field("tips", tips); }

}  // namespace actors

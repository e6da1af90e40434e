/*
 * Starts an employee at the label for its salon and upgrade, then refreshes its saving and tired
 * face on each update.
 */
#include "actors/Clerk.h"

#include <nlohmann/json.hpp>

#include "data/DataGame.h"
#include "runtime/FieldSink.h"

namespace actors {

Clerk::Clerk() {
    AddDispatcher();
    stop();
}

// A figure with a face but no balloon has the face hidden.
void Clerk::showTiredLook(const rt::DisplayObjectContainer& clerk) {
    auto face = clerk.getChildByName("oLelah");
    if (!face) return;
    auto balloon = clerk.getChildByName("oBalon");
    face->setVisible(balloon && balloon->visible());
}

std::string Clerk::placeLabel(int salon, bool upgraded) {
    return (upgraded ? "placeIM" : "place") + std::to_string(salon);
}

void Clerk::show(int salon, bool upgraded) {
    improved_ = improvedAt(salon, upgraded);
    gotoAndPlay(placeLabel(salon, upgraded));
}

// show() only stores the upgrade, so `waktuAnim` keeps its old value until the next update.
void Clerk::Update() {
    waktuAnim = improved_ ? data::DataGame::service().improvedSaving : 0;
    showTiredLook(*this);
}

void Clerk::describe(rt::FieldSink& sink) const { sink.field("waktuAnim", waktuAnim); }

}  // namespace actors

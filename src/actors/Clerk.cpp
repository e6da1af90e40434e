/*
 * Derives the saving from the current label at every update, so a label change counts from the
 * next broadcast.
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

bool Clerk::improved(const std::string& label) {
    return label == "placeIM1" || label == "placeIM2" || label == "placeIM3";
}

// A missing balloon counts as hidden and hides the face too; a figure without the face is left
// alone.
void Clerk::showTiredLook(const rt::DisplayObjectContainer& clerk) {
    auto face = clerk.getChildByName("oLelah");
    if (!face) return;
    auto balloon = clerk.getChildByName("oBalon");
    face->setVisible(balloon && balloon->visible());
}

void Clerk::Update() {
    waktuAnim = improved(currentLabel()) ? data::DataGame::service().improvedSaving : 0;
    showTiredLook(*this);
}

void Clerk::describe(rt::FieldSink& sink) const { sink.field("waktuAnim", waktuAnim); }

}  // namespace actors

#include "actors/Clerk.h"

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

void Clerk::Update() { waktuAnim = improved(currentLabel()) ? data::DataGame::CLERK_SAVING : 0; }

void Clerk::describe(rt::FieldSink& sink) const { sink.field("waktuAnim", waktuAnim); }

}  // namespace actors

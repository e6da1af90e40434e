/*
 * Ties a clip's Update to an event of the root, with subscribed_ recording the state; destruction,
 * dispose and leaving the display list all end in RemoveDispatcher. Coming back to the display
 * list does not subscribe again: AddDispatcher has to be called.
 */
#include "shell/BaseClip.h"

#include "shell/Main.h"

namespace shell {

BaseClip::BaseClip(std::string eventType) : EventType(std::move(eventType)) {
    addEventListener(rt::Event::REMOVED, this, &BaseClip::onLeftDisplayList);
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &BaseClip::onLeftDisplayList);
}

BaseClip::~BaseClip() { RemoveDispatcher(); }

void BaseClip::AddDispatcher() {
    Main* root = Main::GetInstance();
    if (!root) return;
    root->addEventListener(EventType, this, &BaseClip::onBroadcast);
    subscribed_ = true;
}

void BaseClip::RemoveDispatcher() {
    if (!subscribed_) return;
    subscribed_ = false;
    // The removal goes by the current EventType, so that must not change while subscribed.
    if (Main* root = Main::GetInstance()) root->removeEventListener(EventType, this, &BaseClip::onBroadcast);
}

void BaseClip::dispose() { RemoveDispatcher(); }

void BaseClip::onBroadcast(rt::Event&) { Update(); }

void BaseClip::onLeftDisplayList(rt::Event& e) {
    // "removed" bubbles: only this object's own removal counts here; an
    // ancestor leaving the stage arrives as removedFromStage.
    if (e.type() == rt::Event::REMOVED && e.target() != this) return;
    RemoveDispatcher();
}

}  // namespace shell

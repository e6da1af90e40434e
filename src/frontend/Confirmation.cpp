/*
 * Wires the exit and keep buttons, and ties the hiding of other screens' more-games buttons to
 * this window's time on the stage.
 */
#include "frontend/Confirmation.h"

#include "ui/MobileMain.h"
#include "runtime/Event.h"

namespace frontend {

Confirmation::Confirmation() {
    if (auto exit = getChildByName("bExit"))
        exit->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { ui::MobileMain::quitGame(); });
    // The visible way back to the game: what the Back key does here.
    if (auto keep = getChildByName("bKeep"))
        keep->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { ui::MobileMain::onBack(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
        // The target test keeps an event meant for another object from triggering the hiding.
        if (e.target() == this) hideOthersMoreGames();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event& e) {
        if (e.target() == this) showOthersMoreGames();
    });
}

void Confirmation::hideOthersMoreGames() {
    auto* root = parent();
    if (!root) return;
    for (int i = 0; i < root->numChildren(); ++i) {
        auto screen = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root->getChildAt(i));
        if (!screen || screen.get() == this) continue;
        auto button = screen->getChildByName("bMoreGames");
        // Only buttons visible now are recorded, so one that its screen had already hidden stays
        // hidden afterwards.
        if (!button || !button->visible()) continue;
        button->setVisible(false);
        hidden_.push_back(button);
    }
}

void Confirmation::showOthersMoreGames() {
    // The pointers are weak: a button destroyed while this window was open is skipped.
    for (const auto& b : hidden_)
        if (auto button = b.lock()) button->setVisible(true);
    hidden_.clear();
}

}  // namespace frontend

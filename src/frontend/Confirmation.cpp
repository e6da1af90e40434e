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
}

}  // namespace frontend

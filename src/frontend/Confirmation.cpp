#include "frontend/Confirmation.h"

#include "ui/MobileMain.h"
#include "runtime/Event.h"

namespace frontend {

Confirmation::Confirmation() {
    if (auto exit = getChildByName("bExit"))
        exit->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { ui::MobileMain::quitGame(); });
}

}  // namespace frontend

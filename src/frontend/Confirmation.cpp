#include "frontend/Confirmation.h"

#include "frontend/MobileMain.h"
#include "runtime/Event.h"

namespace frontend {

Confirmation::Confirmation() {
    if (auto exit = getChildByName("bExit"))
        exit->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { MobileMain::quitGame(); });
}

}  // namespace frontend

#include "frontend/MainMenu.h"

#include "data/DataGame.h"
#include "frontend/Global.h"
#include "frontend/MobileMain.h"
#include "frontend/NotificationMain.h"
#include "frontend/SoundGame.h"
#include "runtime/Event.h"

namespace frontend {

using data::DataGame;

MainMenu::MainMenu() {
    MobileMain::showBannerHomepage();
    SoundGame::playBGM("BGMUSIC", DataGame::MENU, DataGame::MENUVOL);
    DataGame::LOAD();
    if (DataGame::flag("repeatNotif")) {
        NotificationMain::repeatNotification();
        DataGame::setFlag("repeatNotif", false);
        DataGame::store();
    }
    if (auto store = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("oStore"))) {
        store->buttonMode = true;
        store->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { Global::androidGames(); });
    }
    if (auto publisher = getChildByName("oPublisher"))
        publisher->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { Global::moreGames(); });
}

}  // namespace frontend

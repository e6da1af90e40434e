/*
 * The constructor does all the work, and its order matters: the saved record has to be loaded
 * before the reminder flag is read from it.
 */
#include "frontend/MainMenu.h"

#include "data/DataGame.h"
#include "ui/Global.h"
#include "ui/MobileMain.h"
#include "ui/NotificationMain.h"
#include "ui/OptionsWindow.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"

namespace frontend {

using data::DataGame;

MainMenu::MainMenu() {
    ui::MobileMain::showBannerHomepage();
    ui::SoundGame::playBGM("BGMUSIC", DataGame::MENU, DataGame::MENUVOL);
    DataGame::LOAD();
    // The flag is cleared and stored straight after scheduling, so a later menu that loads this
    // record skips the block.
    if (DataGame::flag("repeatNotif")) {
        ui::NotificationMain::repeatNotification();
        DataGame::setFlag("repeatNotif", false);
        DataGame::store();
    }
    // buttonMode needs a MovieClip, so a missing or differently typed child is passed over.
    if (auto store = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName("oStore"))) {
        store->buttonMode = true;
        store->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { ui::Global::androidGames(); });
    }
    if (auto publisher = getChildByName("oPublisher"))
        publisher->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) { ui::Global::moreGames(); });
    // The player's options, in the sky's free upper left corner.
    ui::OptionsWindow::addGear(*this, 16, 14);
}

}  // namespace frontend

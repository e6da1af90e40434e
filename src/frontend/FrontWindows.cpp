#include "frontend/FrontWindows.h"

#include "frontend/Confirmation.h"
#include "frontend/MainMenu.h"
#include "frontend/Preloader.h"
#include "runtime/Library.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "ui/ClickRouting.h"
#include "ui/Global.h"
#include "ui/MobileMain.h"

namespace frontend {

namespace {

using ui::ClickRouting;

// The main menu's play: the home banner goes before the click sounds.
void playFromMenu(rt::MovieClip&) {
    ui::MobileMain::removeBannerHomepage();
    ClickRouting::clickSound();
    if (shell::Main* main = shell::Main::GetInstance()) main->changeWindowFromTo("MainMenu", "Task");
}

void addFrontClicks() {
    ClickRouting::add("bPlay", playFromMenu, ClickRouting::OwnSound);
    ClickRouting::add("bMoreGames", [](rt::MovieClip&) { ui::Global::moreGames(); });
}

}  // namespace

void registerFrontClasses() {
    rt::Library::registerClass<Preloader>("Preloader");
    rt::Library::registerClass<MainMenu>("MainMenu");
    rt::Library::registerClass<Confirmation>("Confirmation");
    // Without their drawing the game starts on the day map instead.
    for (const char* name : {"Preloader", "MainMenu", "Confirmation"}) shell::WindowRegistry::instance().addDrawn(name);
    addFrontClicks();
}

}  // namespace frontend

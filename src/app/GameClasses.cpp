/*
 * Calls the registration function of each module whose classes layouts may name, holding no state
 * of its own. A class added to a listed module belongs in that module's function; a new module
 * needs a call here.
 */
#include "app/GameClasses.h"

#include "actors/BoxFigures.h"
#include "actors/CustomerFigures.h"
#include "actors/OverlayClasses.h"
#include "day/screen/DayWindows.h"
#include "frontend/FrontWindows.h"
#include "map/MapWindows.h"
#include "shell/ShellWindows.h"
#include "shop/ShopWindows.h"
#include "tutorial/TutorialWindows.h"
#include "ui/UiClasses.h"

namespace app {

void registerGameClasses() {
    shell::registerShellClasses();
    ui::registerUiClasses();
    actors::registerOverlayClasses();
    day::registerDayClasses();
    daymap::registerMapClasses();
    frontend::registerFrontClasses();
    tutorial::registerTutorialClasses();
    shop::registerShopClasses();
}

}  // namespace app

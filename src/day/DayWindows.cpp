/*
 * Links the names used in the salon day's drawings to the C++ classes that run them, and adds the
 * factory that builds the day's window. The factory creates its screen through the same library,
 * so registerDayClasses() has to run before the window is first opened.
 */
#include "day/DayWindows.h"

#include <string>

#include "actors/BathStation.h"
#include "actors/BlowStation.h"
#include "actors/Clerk.h"
#include "actors/ClerkCashier.h"
#include "actors/CreamStation.h"
#include "actors/CustomerFigures.h"
#include "actors/CutStation.h"
#include "actors/NailStation.h"
#include "data/DataGame.h"
#include "day/DayEffects.h"
#include "day/GameStep3.h"
#include "day/TakingsBar.h"
#include "runtime/Library.h"
#include "shell/WindowRegistry.h"

namespace day {

void registerDayClasses() {
    rt::Library::registerClass<GameStep3>("GameStep3");
    rt::Library::registerClass<actors::BathStation>("BathStation");
    rt::Library::registerClass<actors::CutStation>("CutStation");
    rt::Library::registerClass<actors::BlowStation>("BlowStation");
    rt::Library::registerClass<actors::CreamStation>("CreamStation");
    rt::Library::registerClass<actors::NailStation>("NailStation");
    rt::Library::registerClass<actors::Clerk>("Clerk");
    rt::Library::registerClass<actors::ClerkCashier>("ClerkCashier");
    rt::Library::registerClass<TakingsBar>("TakingsBar");
    rt::Library::registerClass<DayEffects>("DayEffects");
    actors::registerCustomerClasses();
    // One drawing per salon: "GameStep31" .. "GameStep33".
    shell::WindowRegistry::instance().add("GameStep3", [] {
        // Read each time the window is built, not at registration, so one entry serves every
        // salon. A stageNow outside 1 to SALONS, such as 0, falls back to "GameStep31".
        const int salon = data::DataGame::stageNow >= 1 && data::DataGame::stageNow <= data::DataGame::SALONS
                              ? data::DataGame::stageNow
                              : 1;
        auto screen = rt::Library::create("GameStep3" + std::to_string(salon));
        screen->name = "GameStep3";  // paths name a window by its window name
        return screen;
    });
}

}  // namespace day

#include "day/screen/DayWindows.h"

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
#include "day/effects/DayEffects.h"
#include "day/screen/GameStep3.h"
#include "day/effects/TakingsBar.h"
#include "runtime/Library.h"
#include "shell/WindowRegistry.h"
#include "ui/ClickRouting.h"
#include "ui/Global.h"
#include "ui/FacebookMain.h"

namespace day {

namespace {

using ui::ClickRouting;

// The buttons of the salon day's windows call the running salon day; one
// pressed after the day has gone does nothing beyond the click.
template <typename F>
ClickRouting::Action onSalonDay(F f) {
    return [f](rt::MovieClip& button) {
        if (GameStep3* day = GameStep3::GetInstance()) f(*day, button);
    };
}

// A choice box's pick button takes no second tap: the pick runs once.
template <typename F>
ClickRouting::Action pickOnce(F f) {
    return [f](rt::MovieClip& button) {
        ui::Global::setMouseEnabled(&button, false);
        if (GameStep3* day = GameStep3::GetInstance()) f(*day);
    };
}

void addDayClicks() {
    ClickRouting::add("oContCust", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.continueBoxCustomer(); }));
    // The tutorial day is a salon day too: its cut box confirms through here.
    ClickRouting::add("oChoose", pickOnce([](GameStep3& d) { d.boxes().pilihModelRambut(); }));
    ClickRouting::add("oChooseCut", pickOnce([](GameStep3& d) { d.boxes().pilihModelRambut(); }));
    ClickRouting::add("oPaint", pickOnce([](GameStep3& d) { d.boxes().pilihManicure(); }));
    // The result windows, the pause window's way out and the leave-day warning.
    ClickRouting::add("bTryAgain", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.end().tryAgain(); }));
    ClickRouting::add("bContinue", onSalonDay([](GameStep3& d, rt::MovieClip& b) { d.end().continueToMap(&b); }));
    ClickRouting::add("bBacktoMap", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.end().addPopUpWarning(); }));
    ClickRouting::add("bYesWarning", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.end().leaveDay(); }));
    ClickRouting::add("bNoWarning", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.end().removePopUpWarning(); }));
    ClickRouting::add("bShareOne", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.end().shareDay(1); }));
    ClickRouting::add("bShareTwo", onSalonDay([](GameStep3& d, rt::MovieClip&) { d.end().shareDay(2); }));
}

}  // namespace

void registerDayClasses() {
    rt::Library::registerClass<GameStep3>("GameStep3");
    rt::Library::registerClass<actors::BathStation>("BathStation");
    rt::Library::registerClass<actors::CutStation>("CutStation");
    rt::Library::registerClass<actors::BlowStation>("BlowStation");
    rt::Library::registerClass<actors::CreamStation>("CreamStation");
    rt::Library::registerClass<actors::NailStation>("NailStation");
    rt::Library::registerClass<actors::Clerk>("Clerk");
    rt::Library::registerClass<actors::ClerkCashier>("ClerkCashier");
    // The login window the win window's share buttons open.
    ui::FacebookMain::registerClass();
    rt::Library::registerClass<TakingsBar>("TakingsBar");
    rt::Library::registerClass<DayEffects>("DayEffects");
    actors::registerCustomerClasses();
    addDayClicks();
    // One drawing per salon: "GameStep31" .. "GameStep33".
    auto drawing = [] {
        const int salon = data::DataGame::stageNow >= 1 && data::DataGame::stageNow <= data::DataGame::SALONS
                              ? data::DataGame::stageNow
                              : 1;
        return "GameStep3" + std::to_string(salon);
    };
    shell::WindowRegistry::instance().add(
        "GameStep3",
        [drawing] {
            auto screen = rt::Library::create(drawing());
            screen->name = "GameStep3";  // paths name a window by its window name
            return screen;
        },
        drawing);
}

}  // namespace day

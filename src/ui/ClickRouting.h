#pragma once
// The click routing table: the actions of the layouts' buttons, keyed by the
// button's instance name without its digits ("oChoose2" routes as "oChoose").
// An action first plays the click sound unless its row says otherwise; a key
// that is not in the table does nothing, not even the click sound.
//
// The table knows no screen: each screen adds its own rows from its
// registration function (registerDayClasses in day/screen/DayWindows.cpp,
// registerMapClasses in map/MapWindows.cpp, registerFrontClasses in
// frontend/FrontWindows.cpp, ...), which the game calls once at start-up.
// A new screen adds its rows in its own registration file the same way:
//
//   ui::ClickRouting::add("bNextStage", [](rt::MovieClip&) { ... });
//   ui::ClickRouting::add("bPlay", playFromMenu, ui::ClickRouting::OwnSound);
//
// A key added twice keeps its last row, so registering again is harmless.
#include <functional>
#include <string>

namespace rt {
class MovieClip;
}

namespace ui {

class ClickRouting {
public:
    using Action = std::function<void(rt::MovieClip& button)>;
    enum Sound {
        ClickFirst,  // the click sound plays, then the action
        OwnSound,    // the action plays the click itself, or none
    };

    static void add(const std::string& key, Action action, Sound sound = ClickFirst);
    // Runs the row of key; false when the table has none.
    static bool route(const std::string& key, rt::MovieClip& button);
    static bool has(const std::string& key);
    // "SOUNDCLICK" at its volume, for actions that play it themselves.
    static void clickSound();
};

}  // namespace ui

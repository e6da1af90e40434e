#pragma once
// The main menu: the home banner, the menu music, the saved record loaded
// with its defaults (before any other screen reads it) and, on a fresh
// record, the daily reminder scheduled once. Its buttons are routed by name
// ("bPlay", "bMoreGames", and the options gear "bOptions"); the store and publisher logos open the more-games
// page.
#include "runtime/MovieClip.h"

namespace frontend {

class MainMenu : public rt::MovieClip {
public:
    MainMenu();
    std::string className() const override { return "MainMenu"; }
};

}  // namespace frontend

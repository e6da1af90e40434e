#pragma once
// Makes the start-up screen, the main menu and the exit confirmation known to
// the symbol library and the window manager, and the main menu's buttons to
// the click routing table.
namespace frontend {

void registerFrontClasses();

}  // namespace frontend

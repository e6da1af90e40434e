#pragma once
// Makes the start-up screen, the main menu and the exit confirmation known to
// the symbol library and the window manager.
namespace frontend {

void registerFrontClasses();

}  // namespace frontend

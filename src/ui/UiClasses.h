#pragma once
// Registers the button classes every screen's layouts use with the symbol
// library, and the pause window's resume row with the click routing table
// (the pause window is the shell's; its button's action needs ui's sound).
namespace ui {

void registerUiClasses();

}  // namespace ui

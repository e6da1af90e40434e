#pragma once
// Registers the application shell's clip classes (the pause window) with the
// symbol library and its windows (the fade cover) with the window registry.
// The buttons those windows carry are ui's (ui::registerUiClasses).
namespace shell {

void registerShellClasses();

}  // namespace shell

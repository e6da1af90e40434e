#pragma once
// Registers the application shell's clip classes with the symbol library and
// its windows (the fade cover) with the window registry.
namespace shell {

void registerShellClasses();

}  // namespace shell

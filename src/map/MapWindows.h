#pragma once
// Makes the day map known to the symbol library and the window manager.
namespace daymap {

void registerMapClasses();

}  // namespace daymap

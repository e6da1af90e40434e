#pragma once
// Makes the tutorial day known to the symbol library and the window manager.
namespace tutorial {

void registerTutorialClasses();

}  // namespace tutorial

#include "tutorial/TutorialWindows.h"

#include "runtime/Library.h"
#include "shell/WindowRegistry.h"
#include "tutorial/Tutorial.h"

namespace tutorial {

void registerTutorialClasses() {
    rt::Library::registerClass<Tutorial>("Tutorial");
    // Without its drawing the map opens day 1 itself.
    shell::WindowRegistry::instance().addDrawn("Tutorial");
}

}  // namespace tutorial

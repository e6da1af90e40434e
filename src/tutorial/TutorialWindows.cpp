#include "tutorial/TutorialWindows.h"

#include "runtime/Library.h"
#include "shell/WindowRegistry.h"
#include "tutorial/Tutorial.h"

namespace tutorial {

void registerTutorialClasses() {
    rt::Library::registerClass<Tutorial>("Tutorial");
    // Registered only with its drawing: without it the map opens day 1 itself.
    if (!rt::Library::current() || !rt::Library::current()->find("Tutorial")) return;
    shell::WindowRegistry::instance().add("Tutorial", []() -> rt::DisplayObjectPtr {
        auto screen = rt::Library::create("Tutorial");
        if (screen) screen->name = "Tutorial";
        return screen;
    });
}

}  // namespace tutorial

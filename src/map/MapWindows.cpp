#include "map/MapWindows.h"

#include "map/Task.h"
#include "runtime/Library.h"
#include "shell/WindowRegistry.h"

namespace daymap {

void registerMapClasses() {
    rt::Library::registerClass<Task>("Task");
    shell::WindowRegistry::instance().add("Task", []() -> rt::DisplayObjectPtr {
        // An install without the map's drawing shows nothing rather than stop.
        if (!rt::Library::current() || !rt::Library::current()->find("Task")) return nullptr;
        auto screen = rt::Library::create("Task");
        if (screen) screen->name = "Task";
        return screen;
    });
}

}  // namespace daymap

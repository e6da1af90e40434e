#include "map/MapWindows.h"

#include "map/Task.h"
#include "runtime/Library.h"
#include "shell/WindowRegistry.h"

namespace daymap {

void registerMapClasses() {
    rt::Library::registerClass<Task>("Task");
    shell::WindowRegistry::instance().addDrawn("Task");
}

}  // namespace daymap

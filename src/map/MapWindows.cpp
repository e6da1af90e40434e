#include "map/MapWindows.h"

#include "map/Task.h"
#include "runtime/Library.h"
#include "ui/FacebookMain.h"
#include "shell/WindowRegistry.h"

namespace daymap {

void registerMapClasses() {
    rt::Library::registerClass<Task>("Task");
    // The login window its share button opens.
    ui::FacebookMain::registerClass();
    shell::WindowRegistry::instance().addDrawn("Task");
}

}  // namespace daymap

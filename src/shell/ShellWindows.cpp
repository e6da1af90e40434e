/*
 * Makes WindowPause known to the library by class name and gives the registry a factory for
 * "Transisi".
 */
#include "shell/ShellWindows.h"

#include "runtime/Library.h"
#include "shell/WindowPause.h"
#include "shell/WindowRegistry.h"

namespace shell {

void registerShellClasses() {
    rt::Library::registerClass<WindowPause>("WindowPause");
    WindowRegistry::instance().add("Transisi", [] { return rt::Library::create("Transisi"); });
}

}  // namespace shell

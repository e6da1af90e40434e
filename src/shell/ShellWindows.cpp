#include "shell/ShellWindows.h"

#include "frontend/SoundButton.h"
#include "runtime/Library.h"
#include "shell/WindowPause.h"
#include "shell/WindowRegistry.h"

namespace shell {

void registerShellClasses() {
    rt::Library::registerClass<WindowPause>("WindowPause");
    rt::Library::registerClass<frontend::SoundButton>("SoundButton");
    WindowRegistry::instance().add("Transisi", [] { return rt::Library::create("Transisi"); });
}

}  // namespace shell

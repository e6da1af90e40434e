#include "shell/ShellWindows.h"

#include "frontend/BitmapButton.h"
#include "frontend/BmpButton.h"
#include "frontend/SoundButton.h"
#include "runtime/Library.h"
#include "shell/WindowPause.h"
#include "shell/WindowRegistry.h"

namespace shell {

void registerShellClasses() {
    rt::Library::registerClass<WindowPause>("WindowPause");
    rt::Library::registerClass<frontend::SoundButton>("SoundButton");
    rt::Library::registerClass<frontend::BitmapButton>("BitmapButton");
    rt::Library::registerClass<frontend::BmpButton>("BmpButton");
    WindowRegistry::instance().add("Transisi", [] { return rt::Library::create("Transisi"); });
}

}  // namespace shell

#include "shell/ShellWindows.h"

#include "ui/BitmapButton.h"
#include "ui/BmpButton.h"
#include "ui/SoundButton.h"
#include "runtime/Library.h"
#include "shell/WindowPause.h"
#include "shell/WindowRegistry.h"

namespace shell {

void registerShellClasses() {
    rt::Library::registerClass<WindowPause>("WindowPause");
    rt::Library::registerClass<ui::SoundButton>("SoundButton");
    rt::Library::registerClass<ui::BitmapButton>("BitmapButton");
    rt::Library::registerClass<ui::BmpButton>("BmpButton");
    WindowRegistry::instance().add("Transisi", [] { return rt::Library::create("Transisi"); });
}

}  // namespace shell

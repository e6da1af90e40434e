#include "frontend/FrontWindows.h"

#include "frontend/Confirmation.h"
#include "frontend/MainMenu.h"
#include "frontend/Preloader.h"
#include "runtime/Library.h"
#include "shell/WindowRegistry.h"

namespace frontend {

void registerFrontClasses() {
    rt::Library::registerClass<Preloader>("Preloader");
    rt::Library::registerClass<MainMenu>("MainMenu");
    rt::Library::registerClass<Confirmation>("Confirmation");
    for (const char* name : {"Preloader", "MainMenu", "Confirmation"}) {
        // Registered only with their drawing: an install without it starts
        // on the day map instead.
        if (!rt::Library::current() || !rt::Library::current()->find(name)) continue;
        shell::WindowRegistry::instance().add(name, [name]() -> rt::DisplayObjectPtr {
            auto screen = rt::Library::create(name);
            if (screen) screen->name = name;
            return screen;
        });
    }
}

}  // namespace frontend

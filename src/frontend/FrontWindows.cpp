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
    // Without their drawing the game starts on the day map instead.
    for (const char* name : {"Preloader", "MainMenu", "Confirmation"}) shell::WindowRegistry::instance().addDrawn(name);
}

}  // namespace frontend

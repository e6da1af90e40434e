/*
 * Maps each window name to a factory that builds its screen and, optionally, to a function naming
 * the layout symbol that screen would use. Registration through add or addDrawn has to come first;
 * create then runs the factory on every call and keeps no reference to the result. Both maps live
 * in the single shared instance.
 */
#include "shell/WindowRegistry.h"

#include <algorithm>
#include <cstdio>

#include "runtime/Library.h"

namespace shell {

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

const std::vector<std::string>& WindowRegistry::windowNames() {
    static const std::vector<std::string> names{"Preloader", "MainMenu", "Transisi", "Confirmation", "Task",
                                                "Tutorial",  "Shop1",    "Shop2",    "Shop3",        "GameStep3"};
    return names;
}

bool WindowRegistry::isWindowName(const std::string& name) {
    const auto& n = windowNames();
    return std::find(n.begin(), n.end(), name) != n.end();
}

void WindowRegistry::add(const std::string& name, Factory factory, SymbolOf symbol) {
    factories_[name] = std::move(factory);
    // Registering a name again without a symbol function drops the old one, so symbolOf never
    // describes a replaced factory.
    if (symbol)
        symbols_[name] = std::move(symbol);
    else
        symbols_.erase(name);
}

void WindowRegistry::addDrawn(const std::string& name) {
    // Checked once, at registration: a library made current later does not add the window by
    // itself.
    if (!rt::Library::current() || !rt::Library::current()->find(name)) return;
    add(
        name,
        [name]() -> rt::DisplayObjectPtr {
            auto screen = rt::Library::create(name);
            if (screen) screen->name = name;
            return screen;
        },
        [name] { return name; });
}

bool WindowRegistry::has(const std::string& name) const { return factories_.count(name) != 0; }

rt::DisplayObjectPtr WindowRegistry::create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        std::fprintf(stderr, "window \"%s\" has no screen yet; its slot stays empty\n", name.c_str());
        return nullptr;
    }
    rt::DisplayObjectPtr window = it->second();
    // The registered name overrides whatever name the factory gave the screen.
    if (window) window->name = name;
    return window;
}

std::string WindowRegistry::symbolOf(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? std::string() : it->second();
}

}  // namespace shell

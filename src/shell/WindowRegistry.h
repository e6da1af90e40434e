#pragma once
// The one place where screens are registered under their window names.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace shell {

class WindowRegistry {
public:
    using Factory = std::function<rt::DisplayObjectPtr()>;
    // The layout symbol the window would be made of now, without making it.
    using SymbolOf = std::function<std::string()>;

    static WindowRegistry& instance();

    // The window names the game uses.
    static const std::vector<std::string>& windowNames();
    static bool isWindowName(const std::string& name);

    void add(const std::string& name, Factory factory, SymbolOf symbol = {});
    // A window that is its own layout symbol of that name, made and named
    // by the current library; registered only when the library draws it, so
    // an install without the drawing has no such window rather than an
    // empty one.
    void addDrawn(const std::string& name);
    bool has(const std::string& name) const;
    // The new screen, or nullptr (with one debug line) for a name that has no
    // screen yet.
    rt::DisplayObjectPtr create(const std::string& name) const;
    // The symbol create(name) would make now; empty when it cannot be told.
    std::string symbolOf(const std::string& name) const;

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, SymbolOf> symbols_;
};

}  // namespace shell

#pragma once
// The one place where the automation protocol's commands are registered. The
// headless driver registers the runtime's commands; later layers (platform
// services, the game) add theirs at start-up. A handler returns the fields to
// add to its {"ok":true,"frame":F} reply, or throws CommandError, whose text
// becomes the reply's "error".
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using CommandHandler = std::function<nlohmann::json(const nlohmann::json& command)>;

class CommandRegistry {
public:
    static CommandRegistry& instance();

    // Replaces any handler registered under the same name.
    void add(const std::string& name, CommandHandler handler);
    void remove(const std::string& name);
    const CommandHandler* find(const std::string& name) const;

private:
    std::map<std::string, CommandHandler> handlers_;
};

}  // namespace app

/*
 * Keeps one process-wide map from command name to handler. The pointer find returns points into
 * that map, so it dies once its entry is removed.
 */
#include "app/CommandRegistry.h"

namespace app {

CommandRegistry& CommandRegistry::instance() {
    static CommandRegistry registry;
    return registry;
}

void CommandRegistry::add(const std::string& name, CommandHandler handler) { handlers_[name] = std::move(handler); }

void CommandRegistry::remove(const std::string& name) { handlers_.erase(name); }

const CommandHandler* CommandRegistry::find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace app

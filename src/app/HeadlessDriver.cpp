#include "app/HeadlessDriver.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandRegistry.h"
#include "app/JsonLine.h"
#include "app/RuntimeCommands.h"

namespace app {

using json = nlohmann::json;

std::string HeadlessDriver::reply(bool ok, const std::string& rest) {
    std::string s = std::string("{\"ok\":") + (ok ? "true" : "false") +
                    ",\"frame\":" + std::to_string(app_.stage().tickCount());
    if (ok)
        s += rest;
    else
        s += ",\"error\":" + JsonLine::dump(rest);
    return s + "}";
}

std::string HeadlessDriver::handle(const std::string& line) {
    json command;
    try {
        command = json::parse(line);
    } catch (const json::parse_error& e) {
        return reply(false, std::string("malformed JSON: ") + e.what());
    }
    if (!command.is_object()) return reply(false, "a command must be a JSON object such as {\"cmd\":\"step\"}");
    auto cmd = command.find("cmd");
    if (cmd == command.end()) return reply(false, "missing field 'cmd'");
    if (!cmd->is_string()) return reply(false, "'cmd' must be a text");
    const std::string name = cmd->get<std::string>();
    const CommandHandler* handler = CommandRegistry::instance().find(name);
    if (!handler) {
        const auto& later = RuntimeCommands::laterCommands();
        if (std::find(later.begin(), later.end(), name) != later.end())
            return reply(false, "'" + name + "' is not available yet");
        return reply(false, "unknown command '" + name + "'");
    }
    try {
        json result = (*handler)(command);
        std::string fields;
        if (result.is_object())
            for (auto it = result.begin(); it != result.end(); ++it) {
                if (it.key() == "ok" || it.key() == "frame") continue;
                fields += "," + JsonLine::dump(it.key()) + ":" + JsonLine::dump(it.value());
            }
        return reply(true, fields);
    } catch (const CommandError& e) {
        return reply(false, e.what());
    } catch (const json::exception& e) {
        return reply(false, std::string("bad command: ") + e.what());
    } catch (const std::exception& e) {
        return reply(false, std::string("'") + name + "' failed: " + e.what());
    }
}

int HeadlessDriver::run(std::istream& in, std::ostream& out) {
    RuntimeCommands commands(app_);
    std::string line;
    while (!app_.quitRequested() && std::getline(in, line)) {
        if (std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); })) continue;
        out << handle(line) << '\n';
        out.flush();
    }
    app_.notice("exiting");
    return 0;
}

}  // namespace app

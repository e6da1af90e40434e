/*
 * Turns lines of JSON commands into reply lines. run reads a line, skips blank ones and passes the
 * rest to handle, which checks size, nesting and shape, finds the named handler in CommandRegistry
 * and calls it. Results and failures alike go through reply, so each line handled yields one line
 * of output, flushed before the next line is read.
 */
#include "app/HeadlessDriver.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandRegistry.h"
#include "app/JsonLine.h"
#include "app/RuntimeCommands.h"
#include "runtime/JsonDepth.h"

namespace app {

using json = nlohmann::json;

// On success rest is ready-made JSON that begins with a comma; on failure it is plain text, quoted
// and escaped here. The tick count is read when the reply is built, so it includes ticks the
// command itself ran.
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
    if (line.size() > kMaxLineBytes)
        return reply(false, "a command line must be shorter than " + std::to_string(kMaxLineBytes) + " bytes");
    json command;
    try {
        // Too deep a nesting is refused before parsing: the parser's result is
        // taken apart recursively and could exhaust the stack.
        if (rt::JsonDepth::of(line) > kMaxDepth)
            return reply(false, "malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels");
        command = json::parse(line);
    } catch (const json::exception& e) {
        // Parse errors, and numbers beyond the range of a double (1e400).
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
        // The fields are also built inside the try, so a failure while writing them becomes an
        // error reply and the half-built text is dropped. A result that is not an object adds no
        // fields.
        json result = (*handler)(command);
        std::string fields;
        if (result.is_object())
            for (auto it = result.begin(); it != result.end(); ++it) {
                // reply writes these two itself; a handler's own would appear twice in the object.
                if (it.key() == "ok" || it.key() == "frame") continue;
                fields += "," + JsonLine::dump(it.key()) + ":" + JsonLine::dump(it.value());
            }
        return reply(true, fields);
    } catch (const CommandError& e) {
        return reply(false, e.what());
    } catch (const json::exception& e) {
        // json::exception is itself a std::exception, so this clause must stand before the general
        // one. It catches a handler reading a field of the wrong type.
        return reply(false, std::string("bad command: ") + e.what());
    } catch (const std::exception& e) {
        return reply(false, std::string("'") + name + "' failed: " + e.what());
    } catch (...) {
        return reply(false, std::string("'") + name + "' failed");
    }
}

namespace {
// One line of input, keeping at most limit + 1 bytes of it, so that a line
// without end cannot fill the memory. False at the end of input.
bool readLine(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    // Reading the buffer directly lets its exceptions reach run; the stream's own read functions
    // would turn them into a state flag.
    auto* buf = in.rdbuf();
    if (!buf) return false;
    bool any = false;
    for (;;) {
        int c = buf->sbumpc();
        // A last line without a newline still counts as a line.
        if (c == std::char_traits<char>::eof()) return any;
        any = true;
        if (c == '\n') return true;
        // Excess bytes are consumed but not kept, so the next call starts at the next command. The
        // one byte past the limit lets handle see that the line was too long.
        if (line.size() <= limit) line.push_back(char(c));
    }
}
}  // namespace

int HeadlessDriver::run(std::istream& in, std::ostream& out) {
    RuntimeCommands commands(app_);
    std::string line;
    int status = 0;
    try {
        // The quit test comes first, so after a quit the loop does not wait for another line.
        while (!app_.quitRequested() && readLine(in, line, kMaxLineBytes)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); })) continue;
            out << handle(line) << '\n';
            out.flush();
        }
    } catch (const std::exception& e) {
        // The input itself failed (a folder given as the script): its end.
        std::fprintf(stderr, "salon: the commands cannot be read: %s\n", e.what());
        status = 1;
    }
    // Reached after a quit, the end of input and a failed read alike.
    app_.notice("exiting");
    return status;
}

}  // namespace app

/*
 * Handles three automation commands that read or change the services held by platform::Services.
 * The clock and Facebook handlers need the scripted implementation, look for it with a
 * dynamic_cast on each call and throw CommandError when another one is installed. Both check the
 * whole command before the first setter runs and build the reply from the state after the change.
 * The services handler instead takes its reply before it clears the log.
 */
#include "app/PlatformCommands.h"

#include <cmath>
#include <limits>

#include "platform/ScriptedClock.h"
#include "platform/ScriptedFacebookClient.h"
#include "platform/Services.h"

namespace app {

namespace {

using nlohmann::json;

// Near 9e15 a double still holds whole numbers exactly (up to 2^53, about 9.007e15), so the checks
// in double lose nothing.
constexpr double kClockLimitMs = double(platform::Clock::kLimitMs);

// The key must be present, because operator[] on a const json does not allow a missing one;
// callers test contains first. 5 and 5.0 pass, 5.5 is refused.
std::int64_t wholeNumber(const json& command, const char* key) {
    const json& v = command[key];
    if (!v.is_number()) throw CommandError(std::string("\"") + key + "\" must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kClockLimitMs || d != std::floor(d))
        throw CommandError(std::string("\"") + key + "\" must be a whole number of milliseconds or minutes");
    // The cast is in range because the limit was checked above.
    return v.is_number_integer() ? v.get<std::int64_t>() : std::int64_t(d);
}

json clockCommand(const json& command) {
    auto* clock = dynamic_cast<platform::ScriptedClock*>(platform::Services::get().clock.get());
    if (!clock) throw CommandError("the wall clock is the system's in a window; \"clock\" works headless");
    // Check everything before changing anything, so a bad command changes nothing.
    std::int64_t setMs = 0, advanceMs = 0, tzMin = 0, fromMs = 0;
    bool hasSet = command.contains("set_ms"), hasAdvance = command.contains("advance_ms"),
         hasTz = command.contains("tz_min"), hasFrom = command.contains("tz_from_ms");
    // tz_from_ms alone does not count: it only says from when a tz_min holds.
    if (!hasSet && !hasAdvance && !hasTz) throw CommandError("\"clock\" needs set_ms, advance_ms or tz_min");
    if (hasSet) setMs = wholeNumber(command, "set_ms");
    if (hasAdvance) advanceMs = wholeNumber(command, "advance_ms");
    if (hasTz) {
        tzMin = wholeNumber(command, "tz_min");
        if (std::llabs(tzMin) > 24 * 60) throw CommandError("\"tz_min\" must lie within a day (-1440..1440)");
    }
    if (hasFrom) {
        if (!hasTz) throw CommandError("\"tz_from_ms\" needs \"tz_min\"");
        fromMs = wholeNumber(command, "tz_from_ms");
    }
    // The clock stays within what a command may set, so no step of it can
    // overflow and every reply reads back as a number.
    std::int64_t after = hasSet ? setMs : clock->nowUtcMs();
    // Each number may pass alone and the sum still fail: set_ms 8e15 with advance_ms 2e15 would
    // reach 1e16. Adding as doubles avoids integer overflow.
    if (hasAdvance && std::fabs(double(after) + double(advanceMs)) > kClockLimitMs)
        throw CommandError("\"advance_ms\" would move the wall clock beyond 9e15 ms from 1970");
    if (hasSet) clock->setUtcMs(setMs);
    if (hasAdvance) clock->advanceMs(advanceMs);
    if (hasTz && hasFrom) clock->setTimezoneOffsetMinFrom(int(tzMin), fromMs);
    if (hasTz && !hasFrom) clock->setTimezoneOffsetMin(int(tzMin));
    return {{"utc_ms", clock->nowUtcMs()}, {"tz_min", clock->timezoneOffsetMin()}};
}

json servicesCommand(const json& command) {
    auto& log = platform::Services::get().log;
    json reply = {{"calls", log.calls()}};
    if (log.dropped() > 0) reply["dropped"] = log.dropped();
    if (command.value("clear", false)) log.clear();
    return reply;
}

json facebookCommand(const json& command) {
    auto* fb = dynamic_cast<platform::ScriptedFacebookClient*>(platform::Services::get().facebook.get());
    if (!fb) throw CommandError("the Facebook client is scripted only in headless runs");
    // Starting from the present result lets a command without "result" set the same one again and
    // change only "logged_in".
    platform::FacebookClient::Result result = fb->result();
    if (command.contains("result")) {
        const json& r = command["result"];
        if (!r.is_string() || !platform::FacebookClient::parseResult(r.get<std::string>(), result))
            throw CommandError("\"result\" must be \"finished\", \"cancelled\" or \"failed\"");
    }
    if (command.contains("logged_in") && !command["logged_in"].is_boolean())
        throw CommandError("\"logged_in\" must be true or false");
    fb->setResult(result);
    if (command.contains("logged_in")) fb->setLoggedIn(command["logged_in"].get<bool>());
    return {{"result", platform::FacebookClient::resultName(fb->result())}, {"logged_in", fb->loggedInNow()}};
}

}  // namespace

// Puts the handlers under the names the protocol's "cmd" field uses.
void registerPlatformCommands(CommandRegistry& registry) {
    registry.add("clock", clockCommand);
    registry.add("services", servicesCommand);
    registry.add("facebook", facebookCommand);
}

}  // namespace app

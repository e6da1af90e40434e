/*
 * Checks the parsed lines of a recording: checkStart the first one, checkStep a later one. Both
 * return an empty string when the line can be played and otherwise the first reason found, worded
 * to follow a mention of the line. Unknown fields are refused, not skipped. No state is kept
 * between calls, so the caller hands checkStep the tick of the line before.
 */
#include "app/ReplayCheck.h"

#include <cmath>
#include <cstdlib>

#include "app/CommandFields.h"
#include "app/ReplayFormat.h"
#include "runtime/SharedObject.h"

namespace app::replay {

using nlohmann::json;

namespace {

// True for a JSON integer from min to max; 5.0 is stored as a float and fails. Unsigned values are
// compared as unsigned, so 2^63 is refused and not read as a negative number. The min <= 0 test
// keeps a negative min from being cast to a huge one.
bool whole(const json& v, std::int64_t min, std::int64_t max) {
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        return max >= 0 && u <= std::uint64_t(max) && (min <= 0 || u >= std::uint64_t(min));
    }
    return v.is_number_integer() && v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
}

std::string inQuotes(const std::string& key) { return "\"" + key + "\""; }

// The reason a clock object cannot be played, or empty.
std::string checkClock(const json& clock, bool start) {
    if (!clock.is_object()) return "its \"clock\" is not an object";
    for (auto it = clock.begin(); it != clock.end(); ++it) {
        const std::string& k = it.key();
        if (k == "utc_ms") {
            if (!whole(*it, -kMaxClockMs, kMaxClockMs))
                return "its clock's \"utc_ms\" is not a whole number within 9e15 ms of 1970";
        } else if (k == "tz_min") {
            if (!whole(*it, -kMaxTzMin, kMaxTzMin))
                return "its clock's \"tz_min\" is not a whole number from -1440 to 1440";
        } else if (k == "ticked" && start) {
            // Only the start may say "ticked"; in a later clock step it falls through to the
            // unknown fields.
            if (!it->is_boolean()) return "its clock's \"ticked\" is not true or false";
        } else {
            return "its clock holds an unknown field " + inQuotes(k);
        }
    }
    // The loop sees only fields that exist, so missing ones need this test. "ticked" may be
    // absent.
    if (!clock.contains("utc_ms") || !clock.contains("tz_min")) return "its clock lacks \"utc_ms\" or \"tz_min\"";
    return "";
}

// Each entry must map a plain file name to its text. The size limit is the one the recorder uses
// when it picks files.
std::string checkFiles(const json& files) {
    if (!files.is_object()) return "its \"files\" is not an object of file names and texts";
    for (auto it = files.begin(); it != files.end(); ++it) {
        // The recording names files of one folder, nothing else.
        if (!rt::SharedObject::validName(it.key())) return "it names a file " + inQuotes(it.key()) + " it may not";
        if (!it->is_string()) return "its file " + inQuotes(it.key()) + " is not text";
        if (it->get_ref<const std::string&>().size() > kMaxFileBytes)
            return "its file " + inQuotes(it.key()) + " is larger than 4 MB";
    }
    return "";
}

}  // namespace

std::string checkStart(const json& start) {
    if (!start.is_object()) return "it is not an object";
    // These three are required; the other known fields are checked only when present.
    for (const char* k : {"seed", "fps", "clock"})
        if (!start.contains(k)) return "it has no " + inQuotes(k);
    for (auto it = start.begin(); it != start.end(); ++it) {
        const std::string& k = it.key();
        const json& v = *it;
        std::string why;
        if (k == "salon_replay") {
            // With min and max equal, exactly this format number passes.
            if (!whole(v, kFormat, kFormat)) why = "its \"salon_replay\" is not " + std::to_string(kFormat);
        } else if (k == "version") {
            if (!v.is_string()) why = "its \"version\" is not text";
        } else if (k == "seed") {
            // The first test lets the full unsigned 64-bit range through: a seed of 2^63 is valid,
            // though whole would refuse it against INT64_MAX.
            if (!v.is_number_unsigned() && !whole(v, 0, INT64_MAX)) why = "its \"seed\" is not a whole number >= 0";
        } else if (k == "fps") {
            if (!whole(v, 1, 1000)) why = "its \"fps\" is not a whole number from 1 to 1000";
        } else if (k == "frames") {
            if (!whole(v, -1, INT64_MAX)) why = "its \"frames\" is not -1 or a whole number >= 0";
        } else if (k == "showcase" || k == "headless") {
            if (!v.is_boolean()) why = "its " + inQuotes(k) + " is not true or false";
        } else if (k == "day") {
            // The size is tested before the elements are read. [2, 5] passes, [4, 5] does not.
            if (!v.is_null() && !(v.is_array() && v.size() == 2 && whole(v[0], 1, 3) && whole(v[1], 1, 15)))
                why = "its \"day\" is neither null nor [salon 1-3, day 1-15]";
        } else if (k == "clock") {
            why = checkClock(v, true);
        } else if (k == "files") {
            why = checkFiles(v);
        } else {
            why = "it holds an unknown field " + inQuotes(k);
        }
        if (!why.empty()) return why;
    }
    return "";
}

std::string checkStep(const json& step, std::uint64_t previousT) {
    if (!step.is_object()) return "it is not an object";
    auto t = step.find("t");
    if (t == step.end()) return "it has no \"t\"";
    // Must come before the reads below: it rules out negative numbers and other types, so the
    // conversion to unsigned is exact.
    if (!whole(*t, 0, std::int64_t(kMaxTick)))
        return "its \"t\" is not a whole number of ticks from 0 to " + std::to_string(kMaxTick);
    // Equal ticks pass, since several inputs can come after the same tick: 7 after 7 is fine, 6
    // after 7 is not.
    if (t->get<std::uint64_t>() < previousT)
        return "its \"t\" " + std::to_string(t->get<std::uint64_t>()) + " comes before the tick of the line before (" +
               std::to_string(previousT) + ")";
    // Exactly one kind of step, with its own fields and no others.
    std::string kind;
    for (const char* k : {"pointer", "key", "deliver", "notice", "clock", "command", "end"})
        if (step.contains(k)) {
            // A line with both "key" and "end" stops here, because kind already holds "key" when
            // "end" is found.
            if (!kind.empty()) return "it is both a " + inQuotes(kind) + " and a " + inQuotes(k) + " step";
            kind = k;
        }
    if (kind.empty()) return "it is no step a recording holds";
    for (auto it = step.begin(); it != step.end(); ++it) {
        const std::string& k = it.key();
        // "x" and "y" belong to a pointer step alone; a key step that carries one is refused.
        if (k != "t" && k != kind && !(kind == "pointer" && (k == "x" || k == "y")))
            return "it holds an unknown field " + inQuotes(k);
    }
    // kind was found in step above, so this lookup on a const object is valid.
    const json& v = step[kind];
    if (kind == "pointer") {
        if (!v.is_string() || (v != "down" && v != "move" && v != "up"))
            return "its \"pointer\" is not \"down\", \"move\" or \"up\"";
        for (const char* axis : {"x", "y"}) {
            auto c = step.find(axis);
            // Presence and type are tested before the value is read, as get would throw on text.
            if (c == step.end() || !c->is_number() || !std::isfinite(c->get<double>()) ||
                std::fabs(c->get<double>()) > CommandFields::kMaxCoordinate)
                return std::string("its \"") + axis + "\" is not a stage coordinate from -1000000 to 1000000";
        }
    } else if (kind == "key") {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) return "its \"key\" is not a key's name";
    } else if (kind == "deliver" || kind == "end") {
        // Compared as JSON, so the number 1 is not equal to true and is refused.
        if (v != true) return "its " + inQuotes(kind) + " is not true";
    } else if (kind == "notice") {
        if (v != "activate" && v != "deactivate" && v != "exiting")
            return "its \"notice\" is not \"activate\", \"deactivate\" or \"exiting\"";
    } else if (kind == "clock") {
        return checkClock(v, false);
    } else if (kind == "command") {
        if (!v.is_object() || !v.contains("cmd") || !v["cmd"].is_string()) return "its \"command\" has no \"cmd\"";
        // Only the command's name is checked here; its other fields pass unread.
        if (!isRecordedCommand(v["cmd"].get<std::string>()))
            return "its command " + inQuotes(v["cmd"].get<std::string>()) + " is none a recording holds";
    }
    return "";
}

}  // namespace app::replay

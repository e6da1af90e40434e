/*
 * Holds pending notices in a map by id, logs requests to ServiceLog, and converts notices to and
 * from JSON. scheduleOnce() and scheduleDaily() both go through schedule(), and the virtual
 * changed() runs after the map has been altered, so an override sees the new state.
 */
#include "platform/NotificationScheduler.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/ServiceLog.h"

namespace platform {

nlohmann::json NotificationScheduler::Notice::toJson() const {
    return {{"id", id}, {"due_ms", dueUtcMs}, {"title", title}, {"text", text}, {"repeat", daily ? "daily" : "once"}};
}

// out is written after the last check, so a rejected notice leaves it untouched.
std::string NotificationScheduler::Notice::fromJson(const nlohmann::json& j, Notice& out) {
    if (!j.is_object()) return "it is not an object";
    auto id = j.find("id");
    if (id == j.end()) return "it has no id";
    // The unsigned case is compared as unsigned, so a huge value cannot turn negative on
    // conversion. Without the range test 4294967297 would narrow to the id 1.
    if (!id->is_number_integer() || (id->is_number_unsigned() && id->get<std::uint64_t>() > INT_MAX) ||
        (!id->is_number_unsigned() && (id->get<std::int64_t>() < INT_MIN || id->get<std::int64_t>() > INT_MAX)))
        return "its id is not a whole number within an int";
    auto due = j.find("due_ms");
    if (due == j.end()) return "it has no due_ms";
    // Whole floating-point numbers are read as whole ones when the record loads.
    if (!due->is_number_integer() || (due->is_number_unsigned() && due->get<std::uint64_t>() > std::uint64_t(kMaxDueMs)))
        return "its due_ms is not a whole number of milliseconds";
    // Cannot wrap: an unsigned value above kMaxDueMs has already been refused.
    const std::int64_t dueMs = due->get<std::int64_t>();
    if (dueMs < kMinDueMs || dueMs > kMaxDueMs) return "its due_ms is outside the years 1 to 9999";
    // A missing text is allowed and gets its default below; one of another type must be refused
    // here, because value() would throw on it.
    for (const char* text : {"title", "text", "repeat"}) {
        auto f = j.find(text);
        if (f != j.end() && !f->is_string()) return std::string("its ") + text + " is not text";
    }
    const std::string repeat = j.value("repeat", "once");
    if (repeat != "once" && repeat != "daily") return "its repeat is neither \"once\" nor \"daily\"";
    out.id = id->get<int>();
    out.dueUtcMs = dueMs;
    out.title = j.value("title", "");
    out.text = j.value("text", "");
    out.daily = repeat == "daily";
    return "";
}

bool NotificationScheduler::supported() {
    log_.add("notifications", "supported", {{"answer", true}});
    return true;
}

void NotificationScheduler::schedule(const Notice& n) {
    log_.add("notifications", n.daily ? "scheduleDaily" : "scheduleOnce", n.toJson());
    pending_[n.id] = n;
    changed();
}

void NotificationScheduler::scheduleOnce(int id, std::int64_t dueUtcMs, const std::string& title,
                                         const std::string& text) {
    schedule({id, dueUtcMs, title, text, false});
}

void NotificationScheduler::scheduleDaily(int id, std::int64_t firstDueUtcMs, const std::string& title,
                                          const std::string& text) {
    schedule({id, firstDueUtcMs, title, text, true});
}

void NotificationScheduler::cancel(int id) {
    bool had = pending_.erase(id) > 0;
    log_.add("notifications", "cancel", {{"id", id}, {"pending", had}});
    // An unknown id alters nothing, so changed(), and with it the desktop's file write, is
    // skipped.
    if (had) changed();
}

}  // namespace platform

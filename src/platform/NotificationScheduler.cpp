/*
 * Keeps the pending notices in a map by id, and converts a notice to and from JSON for the log and
 * for storage. Both schedule calls meet in schedule(); it and cancel() update the map first and
 * then call changed(), so an override sees the new state.
 */
#include "platform/NotificationScheduler.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceLog.h"

namespace platform {

nlohmann::json NotificationScheduler::Notice::toJson() const {
    return {{"id", id}, {"due_ms", dueUtcMs}, {"title", title}, {"text", text}, {"repeat", daily ? "daily" : "once"}};
}

bool NotificationScheduler::Notice::fromJson(const nlohmann::json& j, Notice& out) {
    // A missing key yields a null value, which fails the number test, so id and due time are both
    // required. The tests come before any assignment, so a notice refused here leaves out
    // untouched.
    if (!j.is_object() || !j.value("id", nlohmann::json()).is_number_integer() ||
        !j.value("due_ms", nlohmann::json()).is_number())
        return false;
    out.id = j["id"].get<int>();
    // The due time may be any JSON number; a fraction is cut off, so 1500.7 becomes 1500.
    out.dueUtcMs = j["due_ms"].get<std::int64_t>();
    out.title = j.value("title", "");
    out.text = j.value("text", "");
    // A missing "repeat", or a string other than "daily", makes a one-shot notice.
    out.daily = j.value("repeat", "once") == "daily";
    return true;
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
    // Cancelling an id that is not pending changes nothing, so there is nothing to store.
    if (had) changed();
}

}  // namespace platform

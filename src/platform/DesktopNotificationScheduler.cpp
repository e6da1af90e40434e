/*
 * Keeps pending notices in a SharedObject record and, at construction, picks out those whose time
 * has passed. readPending() fills the base class's pending_ map, then listDue() copies overdue
 * notices to dueAtStart_ and erases or advances them. Later edits come from the base class, which
 * calls changed() to write the whole map back.
 */
#include "platform/DesktopNotificationScheduler.h"

#include <algorithm>
#include <cstdio>

#include "platform/ServiceLog.h"
#include "runtime/SharedObject.h"

namespace platform {

DesktopNotificationScheduler::DesktopNotificationScheduler(ServiceLog& log, std::int64_t nowUtcMs)
    : NotificationScheduler(log), store_(rt::SharedObject::getLocal(kRecordName)) {
    // A file that holds something but nothing usable is set aside (kept,
    // as a damaged saved game is) and the backup taken; when the backup is
    // no better, the notices start afresh.
    if (!readPending() && store_->setAsideRecord()) readPending();
    listDue(nowUtcMs);
}

bool DesktopNotificationScheduler::readPending() {
    pending_.clear();
    const nlohmann::json& data = store_->data;
    if (data.empty()) return true;
    auto list = data.find("pending");
    if (list == data.end() || !list->is_array()) {
        std::fprintf(stderr, "notifications: %s holds no list of pending notices\n", store_->path().c_str());
        return false;
    }
    std::size_t index = 0;
    for (const auto& j : *list) {
        Notice n;
        std::string why = Notice::fromJson(j, n);
        if (why.empty())
            pending_[n.id] = n;
        else
            std::fprintf(stderr, "notifications: notice %zu of %s is dropped: %s\n", index, store_->path().c_str(),
                         why.c_str());
        ++index;
    }
    // An empty list is a valid state; a list whose entries were all dropped is not. One good
    // notice among three is enough for true.
    return list->empty() || !pending_.empty();
}

DesktopNotificationScheduler::~DesktopNotificationScheduler() = default;

void DesktopNotificationScheduler::listDue(std::int64_t nowUtcMs) {
    // Within the due times' range, a daily notice's next time cannot overflow.
    nowUtcMs = std::clamp(nowUtcMs, kMinDueMs, kMaxDueMs);
    bool moved = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        Notice& n = it->second;
        if (n.dueUtcMs > nowUtcMs) {
            ++it;
            continue;
        }
        // Copied before the due time moves, so dueAtStart_ keeps the time that was missed.
        dueAtStart_.push_back(n);
        std::fprintf(stderr, "notification due while the game was closed: [%d] %s: %s\n", n.id, n.title.c_str(),
                     n.text.c_str());
        log_.add("notifications", "dueAtStart", n.toJson());
        moved = true;
        if (n.daily) {
            // Adds whole days until the time lies after now: due at 0 with now at 2.5 days gives 2
            // + 1 = 3 days, and due exactly now gives one day. A daily notice missed several times
            // is thus listed once.
            n.dueUtcMs += ((nowUtcMs - n.dueUtcMs) / kDayMs + 1) * kDayMs;
            ++it;
        } else {
            it = pending_.erase(it);
        }
    }
    if (moved) changed();
}

void DesktopNotificationScheduler::changed() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, n] : pending_) list.push_back(n.toJson());
    store_->data = {{"pending", list}};
    // A failed write is only reported; pending_ keeps the notices for this run.
    if (!store_->flush()) std::fprintf(stderr, "notifications not stored: %s\n", store_->lastError().c_str());
}

}  // namespace platform

/*
 * Restores the pending notices from the stored record, then sorts out those that fell due by the
 * given start time. After that the base class changes pending_ and calls changed(), which writes
 * the whole list back.
 */
#include "platform/DesktopNotificationScheduler.h"

#include <cstdio>

#include "platform/ServiceLog.h"
#include "runtime/SharedObject.h"

namespace platform {

DesktopNotificationScheduler::DesktopNotificationScheduler(ServiceLog& log, std::int64_t nowUtcMs)
    : NotificationScheduler(log), store_(rt::SharedObject::getLocal(kRecordName)) {
    const auto& list = store_->data.value("pending", nlohmann::json::array());
    if (list.is_array())
        for (const auto& j : list) {
            Notice n;
            // Malformed entries are skipped, and of two with the same id the later one wins.
            if (Notice::fromJson(j, n)) pending_[n.id] = n;
        }
    listDue(nowUtcMs);
}

DesktopNotificationScheduler::~DesktopNotificationScheduler() = default;

void DesktopNotificationScheduler::listDue(std::int64_t nowUtcMs) {
    bool moved = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        Notice& n = it->second;
        if (n.dueUtcMs > nowUtcMs) {
            ++it;
            continue;
        }
        // Copied before the due time moves, so dueAtStart() and the log show the time that was
        // missed.
        dueAtStart_.push_back(n);
        std::fprintf(stderr, "notification due while the game was closed: [%d] %s: %s\n", n.id, n.title.c_str(),
                     n.text.c_str());
        log_.add("notifications", "dueAtStart", n.toJson());
        moved = true;
        if (n.daily) {
            // Moves by whole days to the first due time after now, keeping the time of day. If 2.5
            // days have passed, 2 + 1 = 3 days are added and it is due in half a day; if it is due
            // exactly now, one day is added.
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
    if (!store_->flush()) std::fprintf(stderr, "notifications not stored: %s\n", store_->lastError().c_str());
}

}  // namespace platform

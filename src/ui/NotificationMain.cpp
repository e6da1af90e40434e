/*
 * Turns reminder requests into absolute UTC due times in milliseconds and hands them to the
 * platform's scheduler. Requests go through scheduler(), which gives null until init() has found a
 * supported one, so calls made earlier do nothing.
 */
#include "ui/NotificationMain.h"

#include <algorithm>
#include <cmath>

#include "platform/Services.h"

namespace ui {

namespace {

bool found = false;

platform::NotificationScheduler* scheduler() {
    // The flag is a snapshot taken by init(), so the services are checked again before get() is
    // used.
    if (!found || !platform::Services::installed()) return nullptr;
    return platform::Services::get().notifications.get();
}

}  // namespace

void NotificationMain::init() {
    found = platform::Services::installed() && platform::Services::get().notifications &&
            platform::Services::get().notifications->supported();
}

bool NotificationMain::available() { return scheduler() != nullptr; }

void NotificationMain::repeatNotification() {
    platform::NotificationScheduler* s = scheduler();
    if (!s) return;
    const std::int64_t now = platform::Services::get().clock->nowUtcMs();
    s->scheduleDaily(REPEATING_NOTIFICATION_ID, now + platform::NotificationScheduler::kDayMs, kTitle,
                     kRepeatingText);
}

void NotificationMain::pushLocalNotifications(int id, double seconds, const std::string& text) {
    platform::NotificationScheduler* s = scheduler();
    // A delay that is not a number would schedule at a nonsense time.
    if (!s || !std::isfinite(seconds)) return;
    const std::int64_t now = platform::Services::get().clock->nowUtcMs();
    // A negative delay counts as zero and is due now; 1.5 seconds becomes 1500 ms, rounded to the
    // nearest millisecond.
    s->scheduleOnce(id, now + std::llround(std::max(0.0, seconds) * 1000), kTitle, text);
}

void NotificationMain::cancel(int id) {
    if (platform::NotificationScheduler* s = scheduler()) s->cancel(id);
}

}  // namespace ui

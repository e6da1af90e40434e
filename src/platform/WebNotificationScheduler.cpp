/*
 * Keeps one chain of page timers for each pending notice. Whenever the pending notices change, the
 * old timers are all cancelled and new ones are set from the current time, so no notice is timed
 * twice. The timer ids live on the Module object, shared by the two scripts.
 */
#include "platform/WebNotificationScheduler.h"

#include <emscripten.h>

#include "platform/Clock.h"

namespace platform {

namespace {

EM_JS(void, salon_notices_clear, (), {
    var timers = Module["salonNoticeTimers"] || [];
    timers.forEach(function(t) { clearTimeout(t); });
    Module["salonNoticeTimers"] = [];
});

// Timers longer than a browser's limit (about 24 days) wait in steps.
EM_JS(void, salon_notice_add, (double inMs, const char* title, const char* text, int daily), {
    var heading = UTF8ToString(title), body = UTF8ToString(text);
    var limit = 2147483647, day = 86400000;
    var arm = function(wait) {
        var t = setTimeout(function() {
            // A 30-day wait of 2592000000 ms first sleeps 2147483647 ms, then arms again for the
            // remaining 444516353 ms.
            if (wait > limit) { arm(wait - limit); return; }
            console.info("salon notice: " + heading + ": " + body);
            if (typeof Notification !== "undefined" && Notification.permission === "granted") {
                try { new Notification(heading, {body: body, icon: "icon.png"}); } catch (e) {}
            }
            if (daily) arm(day);
        }, Math.max(0, Math.min(wait, limit)));
        Module["salonNoticeTimers"].push(t);
    };
    arm(inMs);
});

}  // namespace

// Without this, timers would still fire for a scheduler that is gone.
WebNotificationScheduler::~WebNotificationScheduler() { salon_notices_clear(); }

void WebNotificationScheduler::changed() {
    salon_notices_clear();
    const std::int64_t now = clock_.nowUtcMs();
    for (const auto& [id, n] : pending_) {
        // A one-off notice already past gives a negative delay, which the script raises to 0.
        std::int64_t due = n.dueUtcMs;
        // A daily notice already past shows at its next time of day.
        while (n.daily && due < now) due += kDayMs;
        salon_notice_add(double(due - now), n.title.c_str(), n.text.c_str(), n.daily ? 1 : 0);
    }
}

}  // namespace platform

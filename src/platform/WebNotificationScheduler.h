#pragma once
// Notices in the browser: a page cannot wake a closed tab, so notices are
// timed in the page and only while it is open. A due one shows as a system
// notification when the player has allowed the site's notifications (the
// game never asks), and is written to the page's console either way. Kept in
// memory only: what a closed page missed is not shown later.
#include "platform/NotificationScheduler.h"

namespace platform {

class Clock;

class WebNotificationScheduler : public NotificationScheduler {
public:
    WebNotificationScheduler(ServiceLog& log, Clock& clock) : NotificationScheduler(log), clock_(clock) {}
    ~WebNotificationScheduler() override;

protected:
    void changed() override;

private:
    Clock& clock_;
};

}  // namespace platform

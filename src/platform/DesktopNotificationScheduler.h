#pragma once
// Notifications on the desktop: kept in the data folder (the record
// "notifications", stored as safely as the saved game), and the ones that fell
// due while the game was closed are listed at the next start (on standard
// error, and in dueAtStart()). Listed one-shot notices are dropped; a daily
// one moves on to its next due time. A stored notice with any field wrong is
// dropped (one line on standard error); a file with nothing usable is set
// aside, so that no file in the folder stops the game from starting.
#include <vector>

#include "platform/NotificationScheduler.h"

namespace rt {
class SharedObject;
}

namespace platform {

class DesktopNotificationScheduler : public NotificationScheduler {
public:
    static constexpr const char* kRecordName = "notifications";

    // The record folder must be set (rt::SharedObject::setDataDir) first.
    DesktopNotificationScheduler(ServiceLog& log, std::int64_t nowUtcMs);
    ~DesktopNotificationScheduler() override;

    const std::vector<Notice>& dueAtStart() const { return dueAtStart_; }

protected:
    void changed() override;

private:
    // Takes the stored notices, dropping each unusable one with a line on
    // standard error. False when the record holds something but no usable
    // notice.
    bool readPending();
    void listDue(std::int64_t nowUtcMs);

    std::shared_ptr<rt::SharedObject> store_;
    std::vector<Notice> dueAtStart_;
};

}  // namespace platform

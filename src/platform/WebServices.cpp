#include "platform/DesktopClock.h"
#include "platform/Services.h"
#include "platform/WebBrowser.h"
#include "platform/WebFacebookClient.h"
#include "platform/WebNotificationScheduler.h"

namespace platform {

std::unique_ptr<Services> Services::web(const std::string& dataDir, std::uint64_t seed) {
    // The settings beside the record, in the browser's storage; the ad
    // frames follow the same setting as on the desktop.
    auto s = common(dataDir, seed, dataDir, true, std::make_unique<DesktopClock>());
    s->facebook = std::make_unique<WebFacebookClient>(s->log, s->results);
    s->notifications = std::make_unique<WebNotificationScheduler>(s->log, *s->clock);
    s->browser = std::make_unique<WebBrowser>(s->log);
    s->device = std::make_unique<Device>(s->log, s->results);
    s->memory = std::make_unique<MemoryRelease>(s->log);
    return s;
}

}  // namespace platform

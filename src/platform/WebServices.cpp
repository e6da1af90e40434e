#include "platform/DesktopClock.h"
#include "platform/Services.h"
#include "platform/WebBrowser.h"
#include "platform/WebFacebookClient.h"
#include "platform/WebNotificationScheduler.h"
#include "runtime/SharedObject.h"

namespace platform {

std::unique_ptr<Services> Services::web(const std::string& dataDir, std::uint64_t seed) {
    rt::SharedObject::setDataDir(dataDir);
    std::unique_ptr<Services> s(new Services);
    s->settingsDir = dataDir;
    s->settings = Settings::load(s->settingsDir, true);
    s->player = PlayerSettings::load(s->settingsDir);
    s->dataDir = dataDir;
    s->random.setSeed(seed);
    s->clock = std::make_unique<DesktopClock>();
    // Ad frames follow the same setting as on the desktop.
    s->advertising = std::make_unique<Advertising>(s->log, s->settings.showAdFrames);
    s->facebook = std::make_unique<WebFacebookClient>(s->log, s->results);
    s->notifications = std::make_unique<WebNotificationScheduler>(s->log, *s->clock);
    s->browser = std::make_unique<WebBrowser>(s->log);
    s->device = std::make_unique<Device>(s->log, s->results);
    s->memory = std::make_unique<MemoryRelease>(s->log);
    return s;
}

}  // namespace platform

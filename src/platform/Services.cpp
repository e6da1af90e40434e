/*
 * Builds a set of platform services and holds the one in use for the whole program. desktop() and
 * scripted() both start from common(), then add the services that differ; install() takes
 * ownership of the result and get() hands it out. The services are built on the set's own log and
 * results, so they belong to that set and are replaced together with it.
 */
#include "platform/Services.h"

#include <stdexcept>

#include "platform/DesktopBrowser.h"
#include "platform/DesktopClock.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopFacebookClient.h"
#include "platform/DesktopNotificationScheduler.h"
#include "platform/ScriptedClock.h"
#include "platform/ScriptedFacebookClient.h"
#include "runtime/SharedObject.h"
#include "runtime/Stage.h"

namespace platform {

namespace {
// Created on first use, so it does not depend on the order in which other files' statics are set
// up.
std::unique_ptr<Services>& current() {
    static std::unique_ptr<Services> services;
    return services;
}
}  // namespace

std::unique_ptr<Services> Services::common(const std::string& dataDir, std::uint64_t seed,
                                          const std::string& settingsDir, bool writeDefaults,
                                          std::unique_ptr<Clock> clock) {
    // Comes first because DesktopNotificationScheduler opens its record as soon as it is built.
    rt::SharedObject::setDataDir(dataDir);
    // make_unique cannot reach the private constructor.
    std::unique_ptr<Services> s(new Services);
    s->settingsDir = settingsDir.empty() ? dataDir : settingsDir;
    s->settings = Settings::load(s->settingsDir, writeDefaults);
    s->player = PlayerSettings::load(s->settingsDir);
    s->dataDir = dataDir;
    s->random.setSeed(seed);
    s->clock = std::move(clock);
    s->advertising = std::make_unique<Advertising>(s->log, s->settings.showAdFrames);
    return s;
}

std::unique_ptr<Services> Services::desktop(const std::string& dataDir, std::uint64_t seed,
                                           const std::string& settingsDir) {
    auto s = common(dataDir, seed, settingsDir, true, std::make_unique<DesktopClock>());
    s->facebook = std::make_unique<DesktopFacebookClient>(s->log, s->results);
    // Needs the clock that common() has set: notices due by this moment are listed during
    // construction.
    s->notifications = std::make_unique<DesktopNotificationScheduler>(s->log, s->clock->nowUtcMs());
    s->browser = std::make_unique<DesktopBrowser>(s->log);
    s->device = std::make_unique<DesktopDevice>(s->log, s->results);
    s->memory = std::make_unique<MemoryRelease>(s->log);
    return s;
}

std::unique_ptr<Services> Services::scripted(const std::string& dataDir, std::uint64_t seed,
                                           const std::string& settingsDir) {
    auto s = common(dataDir, seed, settingsDir, false, std::make_unique<ScriptedClock>());
    s->scripted_ = true;
    s->facebook = std::make_unique<ScriptedFacebookClient>(s->log, s->results);
    s->notifications = std::make_unique<NotificationScheduler>(s->log);
    s->browser = std::make_unique<Browser>(s->log);
    s->device = std::make_unique<Device>(s->log, s->results);
    s->memory = std::make_unique<MemoryRelease>(s->log);
    return s;
}

// Destroys the set held before, so a reference obtained from get() must not be used past this
// call.
void Services::install(std::unique_ptr<Services> services) { current() = std::move(services); }
void Services::uninstall() { current().reset(); }
bool Services::installed() { return current() != nullptr; }

void Services::installOn(rt::Stage& stage) {
    // The set is looked up at delivery and not captured; the installed() test keeps get() from
    // throwing between uninstall() and the next install().
    stage.addPhase0Source([] {
        if (installed()) get().results.deliver();
    });
}

Services& Services::get() {
    if (!current()) throw std::logic_error("no platform services installed");
    return *current();
}

}  // namespace platform

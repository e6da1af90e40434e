#pragma once
// Every platform service the game uses, created once by the application as
// the desktop set (a window), the web set (a browser) or the scripted set (headless runs and tests),
// and reached by the game through Services::get(). Results of services are
// delivered in phase 0 of the tick once installOn(stage) has run.
//
//   auto& s = platform::Services::get();
//   s.notifications->scheduleOnce(6000, s.clock->nowUtcMs() + 3 * 3600000, "Zelvora", text);
//   s.browser->open(s.settings.moreGamesAddress());
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Advertising.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FacebookClient.h"
#include "platform/MemoryRelease.h"
#include "platform/NotificationScheduler.h"
#include "platform/PlayerSettings.h"
#include "platform/Random.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceResults.h"
#include "platform/Settings.h"

namespace rt {
class Stage;
}

namespace platform {

class Services {
public:
    // Both set the record folder (rt::SharedObject::setDataDir) to dataDir and
    // read the settings in settingsDir (empty: dataDir too). The desktop set
    // writes a settings file with the defaults when there is none.
    static std::unique_ptr<Services> desktop(const std::string& dataDir, std::uint64_t seed,
                                             const std::string& settingsDir = "");
    static std::unique_ptr<Services> scripted(const std::string& dataDir, std::uint64_t seed,
                                              const std::string& settingsDir = "");
    // The browser's set (the web build only, WebServices.cpp): new tabs,
    // the clipboard, notices while the page is open; the settings beside the
    // record.
    static std::unique_ptr<Services> web(const std::string& dataDir, std::uint64_t seed);

    // The set in use; get() throws std::logic_error when none is installed.
    static void install(std::unique_ptr<Services> services);
    static void uninstall();
    static bool installed();
    static Services& get();

    // Adds the delivery of service results to the stage's phase 0: the
    // results of whichever set is installed at the time, so a set may be
    // replaced while the stage lives. Call it after the Timer and sound
    // sources, so phase 0 runs in the agreed order.
    static void installOn(rt::Stage& stage);

    bool scripted() const { return scripted_; }

    ServiceLog log;
    ServiceResults results;
    Settings settings;
    // The player's options, read from the same file, which lives in
    // settingsDir; the saved record lives in dataDir.
    PlayerSettings player;
    std::string dataDir;
    std::string settingsDir;
    Random random;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<FacebookClient> facebook;
    std::unique_ptr<NotificationScheduler> notifications;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Device> device;
    std::unique_ptr<MemoryRelease> memory;

private:
    Services() = default;
    // What every set shares: the record's folder, the settings read from
    // settingsDir (empty: dataDir; their defaults written when asked), the
    // seeded random, the clock given and the ad placements. The caller adds
    // the services that differ.
    static std::unique_ptr<Services> common(const std::string& dataDir, std::uint64_t seed,
                                            const std::string& settingsDir, bool writeDefaults,
                                            std::unique_ptr<Clock> clock);
    bool scripted_ = false;
};

}  // namespace platform

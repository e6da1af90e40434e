// The game's advertising placements and local notifications as the platform
// services receive them.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ScriptedServicesFixture.h"
#include "ui/MobileMain.h"
#include "ui/NotificationMain.h"
#include "platform/ScriptedClock.h"
#include "platform/Services.h"

namespace {

using platform::Advertising;

// The tests call the static wrappers in ui::MobileMain and ui::NotificationMain and read back what
// the scripted advertising and notification services recorded. The fixture installs new services
// for each test, so the lists start empty, and it is used without a saved record.
class ServiceWrappers : public servicestest::ScriptedServices {};

TEST_F(ServiceWrappers, StartUpCreatesTheFourFullScreenPlacementsAndBannersComeAndGo) {
    ui::MobileMain::init();
    // Refers to the service's live map, so the checks further down see the effect of later calls.
    const auto& placements = services().advertising->placements();
    ASSERT_EQ(placements.size(), 4u);
    for (const char* name : ui::MobileMain::kFullscreen) {
        ASSERT_TRUE(placements.count(name)) << name;
        EXPECT_EQ(placements.at(name).kind, Advertising::Kind::Fullscreen);
        EXPECT_TRUE(placements.at(name).reloading);
    }
    ui::MobileMain::showInterstitial("ZelvoraFullscreenInterlevel");
    EXPECT_EQ(placements.at("ZelvoraFullscreenInterlevel").shows, 1);

    ui::MobileMain::showBannerHomepage();
    ui::MobileMain::showBannerInGame();
    EXPECT_TRUE(placements.at("ZelvoraBannerHomepage").wouldShow);
    ui::MobileMain::removeBannerHomepage();
    // A removed banner keeps its entry and only stops showing; at() would throw if the entry were
    // gone.
    EXPECT_FALSE(placements.at("ZelvoraBannerHomepage").wouldShow);
    EXPECT_TRUE(placements.at("ZelvoraBannerInGame").wouldShow) << "the in-game banner stays";
}

TEST_F(ServiceWrappers, NoticesAreTitledAndDueFromNow) {
    ui::NotificationMain::init();
    // The scripted clock stands at a fixed start, so due times can be compared exactly.
    const std::int64_t now = services().clock->nowUtcMs();
    ui::NotificationMain::repeatNotification();
    ui::NotificationMain::pushLocalNotifications(6003, 3 * 3600, "Your chair has arrived!");
    // A delay that is not a number schedules nothing, hence two pending notices and not three.
    ui::NotificationMain::pushLocalNotifications(6004, std::numeric_limits<double>::quiet_NaN(), "never");
    const auto& pending = services().notifications->pending();
    ASSERT_EQ(pending.size(), 2u);
    const auto& daily = pending.at(6020);
    EXPECT_TRUE(daily.daily);
    EXPECT_EQ(daily.dueUtcMs, now + 86400000);
    EXPECT_EQ(daily.title, "Zelvora");
    EXPECT_EQ(daily.text, "Login now and get a Free Gems!");
    const auto& once = pending.at(6003);
    EXPECT_FALSE(once.daily);
    // The delay is given in seconds and stored in milliseconds: 3 * 3600 = 10800 seconds become
    // 10800000.
    EXPECT_EQ(once.dueUtcMs, now + 3 * 3600 * 1000);
    EXPECT_EQ(once.title, "Zelvora");
    ui::NotificationMain::cancel(6003);
    EXPECT_FALSE(services().notifications->pending().count(6003));
}

}  // namespace

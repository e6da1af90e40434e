// The protocol commands of the platform services, called through the registry.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/PlatformCommands.h"
#include "platform/ScriptedFacebookClient.h"
#include "platform/Services.h"
#include "runtime/SteppedTimeSource.h"
#include "runtime/Timer.h"
#include "runtime/TimerScheduler.h"
#include "runtime/SharedObject.h"

using nlohmann::json;
using platform::Services;

namespace {

// Gives each test its own folder and a fresh set of scripted services, and takes both away
// afterwards. Commands go through the registry, as they do when they come from the protocol.
class PlatformCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/salon-commands-XXXXXX";
        dir = mkdtemp(tmpl);
        Services::install(Services::scripted(dir, 1));
        app::registerPlatformCommands(registry);
    }
    void TearDown() override {
        Services::uninstall();
        std::filesystem::remove_all(dir);
    }
    json run(const json& command) {
        const app::CommandHandler* h = registry.find(command.at("cmd").get<std::string>());
        if (!h) throw std::runtime_error("not registered");
        return (*h)(command);
    }
    // Returns the message of a refused command, or an empty string when it was accepted. Only
    // CommandError is caught, so a command that is not registered fails the test instead of
    // passing for a refusal.
    std::string errorOf(const json& command) {
        try {
            run(command);
        } catch (const app::CommandError& e) {
            return e.what();
        }
        return "";
    }
    std::string dir;
    app::CommandRegistry registry;
};

TEST_F(PlatformCommandsTest, ClockSetsAdvancesAndTakesAnOffset) {
    json r = run({{"cmd", "clock"}, {"set_ms", 36000000}});
    EXPECT_EQ(r, json({{"utc_ms", 36000000}, {"tz_min", 0}}));
    // The clock stood at 36000000, so advancing by 1000 gives 36001000. A whole number written as
    // 1000.0 is accepted.
    r = run({{"cmd", "clock"}, {"advance_ms", 1000.0}, {"tz_min", -420}});
    EXPECT_EQ(r, json({{"utc_ms", 36001000}, {"tz_min", -420}}));
    // The new offset holds from the given instant on: one millisecond earlier still has -420.
    run({{"cmd", "clock"}, {"tz_min", -480}, {"tz_from_ms", 40000000}});
    auto& clock = *Services::get().clock;
    EXPECT_EQ(clock.timezoneOffsetMin(39999999), -420);
    EXPECT_EQ(clock.timezoneOffsetMin(40000000), -480);
}

TEST_F(PlatformCommandsTest, MovingTheWallClockNeverFiresTimers) {
    auto time = std::make_shared<rt::SteppedTimeSource>();
    rt::TimerScheduler::instance().setTimeSource(time);
    rt::Timer ticker(1000);
    ticker.start();
    // The wall clock jumps a whole day, yet the one-second timer must not fire, because the
    // scheduler reads the stepped time source instead.
    run({{"cmd", "clock"}, {"advance_ms", 86400000}});
    rt::TimerScheduler::instance().deliverDue();
    EXPECT_EQ(ticker.currentCount(), 0);
    time->advanceMs(1000);
    rt::TimerScheduler::instance().deliverDue();
    EXPECT_EQ(ticker.currentCount(), 1);
    // The scheduler is shared by the whole process, so the stepped source is taken out again for
    // the tests that follow.
    rt::TimerScheduler::instance().setTimeSource(nullptr);
}

TEST_F(PlatformCommandsTest, BadClockCommandsChangeNothing) {
    // The third case pairs a good set_ms with a bad advance_ms: the whole command must be refused
    // before its good half is applied. An offset start without an offset is refused too, as is a
    // time too large for whole milliseconds.
    const json bad[] = {
        {{"cmd", "clock"}},
        {{"cmd", "clock"}, {"set_ms", "soon"}},
        {{"cmd", "clock"}, {"set_ms", 1}, {"advance_ms", 1.5}},
        {{"cmd", "clock"}, {"tz_min", 5000}},
        {{"cmd", "clock"}, {"tz_from_ms", 5}},
        {{"cmd", "clock"}, {"set_ms", 1e300}},
    };
    auto before = Services::get().clock->nowUtcMs();
    for (const json& c : bad) EXPECT_NE(errorOf(c), "") << c.dump();
    EXPECT_EQ(Services::get().clock->nowUtcMs(), before);
}

TEST_F(PlatformCommandsTest, ServicesRepliesWithTheCallLog) {
    Services::get().browser->open("https://example.com/zelvora/more-games?girls");
    json r = run({{"cmd", "services"}});
    ASSERT_EQ(r["calls"].size(), 1u);
    EXPECT_EQ(r["calls"][0]["service"], "browser");
    EXPECT_EQ(r["calls"][0]["call"], "open");
    EXPECT_EQ(r["calls"][0]["args"]["address"], "https://example.com/zelvora/more-games?girls");
    // The log is emptied on request, so a script can look at the calls of one stretch alone.
    run({{"cmd", "services"}, {"clear", true}});
    EXPECT_TRUE(run({{"cmd", "services"}})["calls"].empty());
}

TEST_F(PlatformCommandsTest, FacebookSetsWhatTheScriptedClientAnswers) {
    json r = run({{"cmd", "facebook"}, {"result", "cancelled"}, {"logged_in", true}});
    EXPECT_EQ(r, json({{"result", "cancelled"}, {"logged_in", true}}));
    auto& fb = *Services::get().facebook;
    EXPECT_TRUE(fb.loggedIn());
    // Starts at a value other than the expected one, so a callback that never ran would show.
    platform::FacebookClient::Result got = platform::FacebookClient::Result::Finished;
    fb.feedDialog({}, [&](platform::FacebookClient::Result x) { got = x; });
    // Results are delivered before got is read.
    Services::get().results.deliver();
    EXPECT_EQ(got, platform::FacebookClient::Result::Cancelled);

    EXPECT_NE(errorOf({{"cmd", "facebook"}, {"result", "posted"}}), "");
    EXPECT_NE(errorOf({{"cmd", "facebook"}, {"logged_in", "yes"}}), "");
    EXPECT_EQ(run({{"cmd", "facebook"}})["result"], "cancelled") << "a bad command changed nothing";
}

}  // namespace

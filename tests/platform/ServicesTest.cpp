// The platform services: what they log, what they answer, and results that
// arrive in phase 0 of a later tick.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/AdFrameLayer.h"
#include "platform/DesktopBrowser.h"
#include "platform/DesktopFacebookClient.h"
#include "platform/DesktopNotificationScheduler.h"
#include "platform/ScriptedFacebookClient.h"
#include "platform/Services.h"
#include "runtime/SharedObject.h"
#include "runtime/Stage.h"

namespace fs = std::filesystem;
using nlohmann::json;
using platform::FacebookClient;
using platform::Services;

namespace {

// Gives each test a fresh folder, a scripted service set installed globally, and a stage whose
// ticks deliver that set's results. The pointer s refers to the set installed in SetUp, so it must
// not be used once a test installs another set or uninstalls this one.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/salon-services-XXXXXX";
        dir = mkdtemp(tmpl);
        Services::install(Services::scripted(dir.string(), 1));
        s = &Services::get();
        stage = std::make_shared<rt::Stage>();
        // Without this link a tick of the stage would deliver no service results, and the tests
        // that wait for one would see nothing.
        Services::installOn(*stage);
    }
    void TearDown() override {
        // The set was given this folder, so it is taken down before the folder is deleted.
        Services::uninstall();
        fs::remove_all(dir);
    }
    // Needs at least one logged call, since back() of an empty log is undefined. The entry is
    // returned by value, so later calls do not change it.
    json lastCall() const { return s->log.calls().back(); }
    fs::path dir;
    Services* s = nullptr;
    std::shared_ptr<rt::Stage> stage;
};

TEST_F(ServicesTest, EveryCallIsLoggedWithItsArguments) {
    s->advertising->create("ZelvoraFullscreenInterlevel", platform::Advertising::Kind::Fullscreen);
    s->notifications->scheduleDaily(6020, 86400000, "Zelvora", "Login now and get a Free Gems!");
    s->memory->release();
    s->device->keepScreenAwake(true);
    json calls = s->log.calls();
    // Asserted rather than expected, because the checks below index into the log.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], json({{"service", "advertising"},
                              {"call", "create"},
                              {"args", {{"placement", "ZelvoraFullscreenInterlevel"}, {"kind", "fullscreen"}}}}));
    EXPECT_EQ(calls[1]["call"], "scheduleDaily");
    EXPECT_EQ(calls[1]["args"]["repeat"], "daily");
    // A call without arguments logs an empty object rather than null, so readers can always look
    // into args.
    EXPECT_EQ(calls[2], json({{"service", "memory"}, {"call", "release"}, {"args", json::object()}}));
    EXPECT_EQ(calls[3]["args"]["on"], true);
}

TEST_F(ServicesTest, LogIsBounded) {
    // Five calls past the limit must push out exactly five entries, one for each call that finds
    // the log full.
    for (std::size_t i = 0; i < platform::ServiceLog::kMaxEntries + 5; ++i) s->memory->release();
    EXPECT_EQ(s->log.size(), platform::ServiceLog::kMaxEntries);
    EXPECT_EQ(s->log.dropped(), 5u);
    EXPECT_LE(s->log.bytes(), platform::ServiceLog::kMaxBytes);
}

// Large arguments count by their size: the ring stays within its bytes and
// keeps the newest calls whole.
TEST_F(ServicesTest, LogKeepsItsBytesBoundedWithLargeArguments) {
    // 200 entries of 10000 characters come to about 2 MB of text. More than 150 dropped means that
    // fewer than 50 fit, so here the byte limit decides and not the entry count.
    for (int i = 0; i < 200; ++i) s->log.add("test", "big", {{"i", i}, {"text", std::string(10000, 'x')}});
    EXPECT_LE(s->log.bytes(), platform::ServiceLog::kMaxBytes);
    EXPECT_GT(s->log.dropped(), 150u);
    json calls = s->log.calls();
    ASSERT_FALSE(calls.empty());
    // The last entry is number 199 with its text at full length: room is made by dropping older
    // entries, not by cutting the new one short.
    EXPECT_EQ(calls.back()["args"]["i"], 199);
    EXPECT_EQ(calls.back()["args"]["text"].get<std::string>().size(), 10000u);
}

TEST_F(ServicesTest, AdvertisingIsOfflineAndFramesShowOnlyWithTheSetting) {
    auto& ads = *s->advertising;
    ads.create("ZelvoraBannerHomepage", platform::Advertising::Kind::Banner);
    ads.reload("ZelvoraBannerHomepage");
    // With the frame setting off, the reload only records that the banner would show; no frame is
    // made for it.
    EXPECT_TRUE(ads.frames().empty());
    EXPECT_TRUE(ads.placements().at("ZelvoraBannerHomepage").wouldShow);
    ads.show("ZelvoraFullscreenNewGame");  // never created: logged, nothing else
    EXPECT_EQ(lastCall()["args"]["created"], false);
    EXPECT_EQ(lastCall()["args"]["loaded"], false);

    platform::ServiceLog log;
    // The second argument turns the frames on. This instance has its own log, so its calls do not
    // mix with those of the fixture.
    platform::Advertising framed(log, true);
    framed.create("ZelvoraBannerInGame", platform::Advertising::Kind::Banner);
    framed.create("ZelvoraFullscreenInterlevel", platform::Advertising::Kind::Fullscreen);
    // The banner is brought up by a reload and the fullscreen placement by a show, and each ends
    // up with one frame. Removing the banner then takes away only its own.
    framed.reload("ZelvoraBannerInGame");
    framed.show("ZelvoraFullscreenInterlevel");
    EXPECT_EQ(framed.frames().size(), 2u);
    framed.remove("ZelvoraBannerInGame");
    ASSERT_EQ(framed.frames().size(), 1u);
    EXPECT_EQ(framed.frames()[0].w, 800);

    platform::AdFrameLayer layer;
    // The layer takes its frames from the advertising service when update is called. It has mouse
    // input off, so the frames do not take presses meant for the game.
    layer.update(framed);
    EXPECT_EQ(layer.frameNames(), (std::vector<std::string>{"ZelvoraFullscreenInterlevel"}));
    EXPECT_FALSE(layer.mouseEnabled());
}

TEST_F(ServicesTest, FeedDialogResultArrivesInPhaseZeroOfTheNextTick) {
    // The cast is to a reference, so a set with another kind of client throws std::bad_cast here
    // instead of going on with a null pointer.
    auto& fb = dynamic_cast<platform::ScriptedFacebookClient&>(*s->facebook);
    std::vector<std::string> got;
    for (auto r : {FacebookClient::Result::Finished, FacebookClient::Result::Cancelled,
                   FacebookClient::Result::Failed}) {
        // The result is set before each dialog and must stick to that dialog. If it were read at
        // delivery, all three callbacks would report the last one, failed.
        fb.setResult(r);
        fb.feedDialog({"Zelvora", "site", "This is a message", "Congratulations!", "more", "pic"},
                      [&](FacebookClient::Result got1) { got.push_back(FacebookClient::resultName(got1)); });
    }
    EXPECT_TRUE(got.empty()) << "never inside the call";
    // One tick delivers all three waiting results, in the order of the calls.
    stage->tick();
    EXPECT_EQ(got, (std::vector<std::string>{"finished", "cancelled", "failed"}));
}

TEST_F(ServicesTest, ScriptedLoginSucceedsOnlyWhenTheResultIsFinished) {
    auto& fb = dynamic_cast<platform::ScriptedFacebookClient&>(*s->facebook);
    int notices = 0;
    fb.addEventListener(FacebookClient::LOGGED_IN, [&](rt::Event&) { ++notices; });
    EXPECT_FALSE(fb.loggedIn());
    // A cancelled login produces no notice and leaves the state logged out, even after the tick
    // that would have delivered it.
    fb.setResult(FacebookClient::Result::Cancelled);
    fb.login({"public_profile"});
    stage->tick();
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(fb.loggedIn());
    fb.setResult(FacebookClient::Result::Finished);
    fb.login({"public_profile"});
    // A login that will succeed also waits for the tick, so callers can't count on a notice inside
    // login().
    EXPECT_EQ(notices, 0);
    stage->tick();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(fb.loggedIn());
}

TEST_F(ServicesTest, DesktopShareCopiesThePostsTextAndLink) {
    FacebookClient::FeedPost post{"Zelvora", "https://example.com/zelvora", "This is a message",
                                  "Congratulations! You have cleared day 22.", "https://example.com/more?girls",
                                  "https://example.com/day.png"};
    // The text is built from the first, fourth and fifth fields of the post. The second, the
    // message and the picture are left out.
    EXPECT_EQ(platform::DesktopFacebookClient::clipboardText(post),
              "Zelvora: Congratulations! You have cleared day 22.\nhttps://example.com/more?girls");
}

TEST_F(ServicesTest, DeviceNoticesArriveInPhaseZero) {
    std::vector<std::string> got;
    // The name is captured by value because n changes with each pass of the loop, while got is
    // shared by all three listeners.
    for (const char* n : {platform::Device::ACTIVATE, platform::Device::DEACTIVATE, platform::Device::EXITING})
        s->device->addEventListener(n, [&got, n](rt::Event&) { got.push_back(n); });
    EXPECT_TRUE(s->device->post("deactivate"));
    EXPECT_TRUE(s->device->post("activate"));
    // An unknown name is refused through the return value and queues nothing, which is why only
    // two notices arrive after the tick.
    EXPECT_FALSE(s->device->post("explode"));
    EXPECT_TRUE(got.empty());
    stage->tick();
    EXPECT_EQ(got, (std::vector<std::string>{"deactivate", "activate"}));
    s->device->quit();
    // The quit request can be read at once, unlike the notices, which wait for a tick.
    EXPECT_TRUE(s->device->quitRequested());
}

TEST_F(ServicesTest, BrowserOpensOnlyWebAddresses) {
    // The scheme is matched without regard to case and must be http or https, a host must follow
    // it, and a space or line break anywhere refuses the address. A leading dash fails too, as a
    // command could take it for an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/zelvora/more-games?girls", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-n https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"https://", false},
        {"https:///path", false},
        {"", false},
    };
    for (auto [address, ok] : cases) {
        // The static check, the result of open() and the log must agree. A refused address is
        // still logged as given, and the "refused" key is present only then.
        EXPECT_EQ(platform::Browser::allowedAddress(address), ok) << address;
        EXPECT_EQ(s->browser->open(address), ok) << address;
        EXPECT_EQ(lastCall()["args"]["address"], address);
        EXPECT_EQ(lastCall()["args"].contains("refused"), !ok);
    }
}

TEST_F(ServicesTest, DesktopBrowserStartsTheOpenerWithoutAShell) {
    platform::ServiceLog log;
    // The standard command true ignores its arguments and exits with success, so it stands in for
    // a real opener without bringing up a browser.
    platform::DesktopBrowser browser(log, "true");
    // Handed over as one argument: a shell would have run the part after ';'.
    EXPECT_TRUE(browser.open("https://example.com/;false"));
    platform::DesktopBrowser refused(log, "true");
    // The opener would have succeeded with this address as well, so the false can only come from
    // the address check.
    EXPECT_FALSE(refused.open("ftp://example.com"));
}

TEST_F(ServicesTest, SchedulingAnIdAgainReplacesItAndCancelRemovesIt) {
    auto& n = *s->notifications;
    n.scheduleOnce(6000, 1000, "Zelvora", "a");
    // Pending notices are keyed by id, so the second 6000 overwrites the first: three calls leave
    // two entries, and 6000 carries the text "b".
    n.scheduleOnce(6000, 2000, "Zelvora", "b");
    n.scheduleOnce(6010, 3000, "Zelvora", "c");
    ASSERT_EQ(n.pending().size(), 2u);
    EXPECT_EQ(n.pending().at(6000).text, "b");
    n.cancel(6000);
    // Cancelling an id that is not scheduled changes nothing but is still logged, with pending
    // false. Only 6010 remains afterwards.
    n.cancel(6001);
    EXPECT_EQ(lastCall()["args"]["pending"], false);
    EXPECT_EQ(n.pending().size(), 1u);
}

TEST_F(ServicesTest, DesktopNotificationsPersistAndDueOnesAreListedAtTheNextStart) {
    // The schedulers below are given no folder of their own, so the shared data folder must be set
    // before the first one is made.
    rt::SharedObject::setDataDir(dir.string());
    const std::int64_t day = platform::NotificationScheduler::kDayMs;
    {
        // The inner scope ends the first scheduler before the next one is built, which plays the
        // part of closing and restarting the game.
        platform::ServiceLog log;
        platform::DesktopNotificationScheduler first(log, 0);
        first.scheduleOnce(6000, 1000, "Zelvora", "Your new hair spa station has come. Let's open the salon.");
        first.scheduleOnce(6001, 10 * day, "Zelvora", "later");
        first.scheduleDaily(6020, day, "Zelvora", "Login now and get a Free Gems!");
    }
    platform::ServiceLog log;
    // At day 3 plus 5 ms, 6000 (due at 1 s) and 6020 (first due on day 1) are overdue, and 6001
    // (day 10) is not. The daily notice is listed once although several of its times have passed,
    // and moves to day 4, the first one still ahead.
    platform::DesktopNotificationScheduler next(log, 3 * day + 5);
    ASSERT_EQ(next.dueAtStart().size(), 2u);
    EXPECT_EQ(next.dueAtStart()[0].id, 6000);
    EXPECT_EQ(next.dueAtStart()[1].id, 6020);
    EXPECT_EQ(next.pending().count(6000), 0u);
    EXPECT_EQ(next.pending().at(6020).dueUtcMs, 4 * day) << "a daily notice moves on to its next time";
    EXPECT_EQ(next.pending().at(6001).dueUtcMs, 10 * day);

    // This one starts 1 ms later while next is still alive, so the removal of 6000 and the new
    // time of 6020 must already have been stored when next was constructed.
    platform::DesktopNotificationScheduler third(log, 3 * day + 6);
    EXPECT_TRUE(third.dueAtStart().empty()) << "listed once";
}

TEST_F(ServicesTest, SettingsComeFromTheDataFolderWithDefaults) {
    auto defaults = platform::Settings::load(dir.string(), true);
    EXPECT_EQ(defaults.facebookAppId, "salon-desktop");
    EXPECT_EQ(defaults.moreGamesAddress(), "https://example.com/zelvora/more-games?girls");
    EXPECT_TRUE(fs::exists(dir / "settings.json"));

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before load reads it.
    std::ofstream(dir / "settings.json") << R"({"facebookAppId":"123","moreGamesPage":"https://x.test/p?a=1",
                                               "showAdFrames":"yes"})";
    auto read = platform::Settings::load(dir.string(), true);
    EXPECT_EQ(read.facebookAppId, "123");
    // The page already has a query, so the marker is joined with & here, where the default page
    // gets it after a ?.
    EXPECT_EQ(read.moreGamesAddress(), "https://x.test/p?a=1&girls");
    EXPECT_FALSE(read.showAdFrames) << "wrong type keeps the default";
    EXPECT_EQ(read.publisherSite, defaults.publisherSite);
}

TEST_F(ServicesTest, PhaseZeroDeliversTheResultsOfTheSetInstalledThen) {
    // This notice waits in the first set's queue. Installing another set discards it, so the count
    // below comes from the second post alone.
    s->device->post("activate");  // dropped with its set
    Services::install(Services::scripted(dir.string(), 2));
    int activated = 0;
    Services::get().device->addEventListener(platform::Device::ACTIVATE, [&](rt::Event&) { ++activated; });
    Services::get().device->post("activate");
    stage->tick();
    EXPECT_EQ(activated, 1);
    Services::uninstall();
    // The stage looks up the installed set at each tick rather than keeping the one it was linked
    // with, so ticking without a set is allowed.
    stage->tick();  // no set: nothing to deliver, nothing dangling
}

TEST(ServicesGlobalTest, GetWithoutAnInstalledSetIsAClearError) {
    // Uninstalling with nothing installed must be harmless: this test does not depend on what ran
    // before it, and the fixture's TearDown can also follow an uninstall made by a test.
    Services::uninstall();
    EXPECT_FALSE(Services::installed());
    EXPECT_THROW(Services::get(), std::logic_error);
}

}  // namespace

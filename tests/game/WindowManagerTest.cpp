/*
 * Runs shell::Main on a real stage with small stub screens and checks which windows exist, in what
 * order they lie and when they are updated. The tests ask for a change and then tick the stage,
 * because a window change is spread over many frames. Main's state decides what a tick does:
 * screens are updated in the game state, but not while paused or during a fade. The factories log
 * their names in a shared list, which shows when a screen is really made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "runtime/LayoutFixture.h"
#include "runtime/Stage.h"
#include "shell/BaseClip.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"

namespace {

// A stand-in screen that counts its updates.
struct CountingScreen : shell::BaseClip {
    CountingScreen() { AddDispatcher(); }
    void Update() override { ++updates; }
    int updates = 0;
};

// The registry is one object for the whole process, so the fixture copies it, swaps in its own
// entries and puts the copy back afterwards.
class WindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the screens registered here: other tests in this process
        // register the game's, which would fill slots this one leaves empty.
        auto& reg = shell::WindowRegistry::instance();
        saved_ = reg;
        reg = shell::WindowRegistry();
        // The fade looks up its cover under this name, and a bare sprite is enough because the
        // tests read its alpha and its place.
        reg.add("Transisi", [] { return std::make_shared<rt::Sprite>(); });
        reg.add("Task", [this] {
            auto s = std::make_shared<CountingScreen>();
            created.push_back("Task");
            return s;
        });
        reg.add("Shop1", [this] {
            auto s = std::make_shared<CountingScreen>();
            created.push_back("Shop1");
            return s;
        });
        stage = std::make_shared<rt::Stage>();
        main = std::make_shared<shell::Main>();
        stage->addChild(main);
        main->start("Task");
        // Set by hand so that the first tick of a test already updates the open screen.
        main->state = shell::Main::STATE_GAME;
    }
    // Gives null when the slot is empty or holds something other than a counting screen, so
    // callers use it for a window they know is open.
    CountingScreen* screen(const std::string& name) {
        return dynamic_cast<CountingScreen*>(main->windowOf(name).get());
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> main;
    void TearDown() override {
        if (main && main->parent()) main->parent()->removeChild(main.get());
        main.reset();
        // The factories above capture this fixture, so they must be out of the registry before it
        // is destroyed.
        shell::WindowRegistry::instance() = saved_;
    }
    std::vector<std::string> created;
    shell::WindowRegistry saved_;
};

}  // namespace

TEST_F(WindowManager, ShowingAFilledSlotChangesNothingAndKillingAnEmptyOneIsIgnored) {
    auto first = main->windowOf("Task");
    ASSERT_TRUE(first);
    main->ShowWindow("Task", 0);
    EXPECT_EQ(main->windowOf("Task"), first);
    EXPECT_EQ(main->numChildren(), 2);  // the window and the overlay
    // The one entry comes from SetUp: showing the filled slot did not run the factory again.
    EXPECT_EQ(created.size(), 1u);
    main->KillWindow("Shop1");
    EXPECT_EQ(main->numChildren(), 2);  // the window and the overlay
}

TEST_F(WindowManager, ANameWithNoScreenLeavesTheSlotEmpty) {
    main->ShowWindow("GameStep3");
    EXPECT_EQ(main->windowOf("GameStep3"), nullptr);
    main->ShowWindow("NoSuchWindow");
    EXPECT_EQ(main->numChildren(), 2);  // the window and the overlay
}

// The whole fade takes 21 ticks: ten to raise the cover, one to swap the windows, ten to lower it.
// The shop gets its first update on the tick after that.
TEST_F(WindowManager, FadeFromMapToShopFrameByFrame) {
    auto map = main->windowOf("Task");
    stage->tick();
    EXPECT_EQ(screen("Task")->updates, 1);
    main->changeWindowFromTo("Task", "Shop1");
    EXPECT_EQ(main->state, shell::Main::STATE_FADEIN);
    EXPECT_EQ(main->windowKe, "Shop1");
    EXPECT_EQ(main->windowDari, "Task");

    // The cover rises by 0.1 a frame above the frozen map.
    stage->tick();
    auto cover = main->windowOf("Transisi");
    ASSERT_TRUE(cover);
    EXPECT_EQ(main->getChildIndex(cover.get()), 1);
    // The stage keeps alpha in rounded steps, so the expected 0.1 goes through the same rounding.
    EXPECT_DOUBLE_EQ(cover->alpha(), rt::DisplayObject::quantizeAlpha(0.1));
    for (int frame = 2; frame <= 10; ++frame) stage->tick();
    EXPECT_EQ(cover->alpha(), 1.0);
    EXPECT_EQ(main->windowOf("Task"), map);
    EXPECT_EQ(screen("Task")->updates, 1);

    // The first frame that finds it opaque swaps the windows beneath it.
    stage->tick();
    EXPECT_EQ(main->windowOf("Task"), nullptr);
    ASSERT_TRUE(main->windowOf("Shop1"));
    EXPECT_EQ(main->getChildIndex(main->windowOf("Shop1").get()), 0);
    EXPECT_EQ(main->state, shell::Main::STATE_FADEOUT);
    EXPECT_EQ(map->parent(), nullptr);

    // Then it falls by 0.1 a frame and goes on the frame it reaches 0.
    for (int frame = 1; frame <= 9; ++frame) stage->tick();
    EXPECT_TRUE(main->windowOf("Transisi"));
    EXPECT_EQ(main->state, shell::Main::STATE_FADEOUT);
    stage->tick();
    EXPECT_EQ(main->windowOf("Transisi"), nullptr);
    EXPECT_EQ(main->state, shell::Main::STATE_GAME);
    EXPECT_EQ(screen("Shop1")->updates, 0);
    stage->tick();
    EXPECT_EQ(screen("Shop1")->updates, 1);
}

TEST_F(WindowManager, TheNextScreensArtDecodesWhileTheCoverRisesBeforeTheScreenIsMade) {
    std::string dir = fixture::tempDir("fade-ahead");
    std::filesystem::create_directories(dir + "/art");
    ASSERT_TRUE(rt::BitmapData(8, 6, true, 0xFF336699).savePng(dir + "/art/shop.png"));
    auto lib = fixture::library(R"({
      "SHOP_IMG": { "image": "art/shop.png" },
      "ShopArt": { "layers": [ { "name": "l", "spans": [ { "id": "i", "name": "oArt", "symbol": "SHOP_IMG", "from": 1, "to": 1 } ] } ] }
    })", dir);
    auto before = rt::Library::current();
    rt::Library::setCurrent(lib);
    // Registers the shop again, now with a function naming its art, so the library can learn what
    // to decode without making the screen.
    shell::WindowRegistry::instance().add(
        "Shop1", [this] { created.push_back("Shop1"); return std::make_shared<CountingScreen>(); },
        [] { return std::string("ShopArt"); });
    const rt::BitmapData& art = *lib->find("SHOP_IMG")->bitmap;
    main->changeWindowFromTo("Task", "Shop1");
    // The frames of the fade hand the decoded art over (the thread's pace is
    // the machine's, so the test waits for it between two frames).
    stage->tick();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Leaves when the queue is empty or after ten seconds, so a stuck decode fails the check below
    // instead of hanging the run.
    while (lib->aheadQueued() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lib->decodeAhead(1);
    }
    EXPECT_TRUE(art.decoded());
    // No screen holds the picture yet, but a release with a limit of 0 must still free nothing.
    EXPECT_EQ(lib->releaseUnheld(0), 0u) << "kept for the screen to come";
    EXPECT_EQ(std::count(created.begin(), created.end(), "Shop1"), 0) << "before the screen is made";
    // The first tick came before the wait, so these ten end on the eleventh, the frame that swaps
    // the windows.
    for (int frame = 2; frame <= 11; ++frame) stage->tick();
    EXPECT_TRUE(main->windowOf("Shop1"));
    rt::Library::setCurrent(before);
}

TEST_F(WindowManager, PausedBroadcastsNoUpdateWhileDelayedSoundsAdvance) {
    int soundSteps = 0;
    main->advanceDelayedSounds = [&] { ++soundSteps; };
    main->state = shell::Main::STATE_PAUSED;
    for (int i = 0; i < 5; ++i) stage->tick();
    EXPECT_EQ(screen("Task")->updates, 0);
    EXPECT_EQ(soundSteps, 5);
}

TEST_F(WindowManager, AScreenTakenOffTheListStopsUpdatingAtOnce) {
    auto map = main->windowOf("Task");
    // The local pointer keeps the removed screen alive, so its counter can still be read after the
    // tick.
    main->removeChild(map);
    stage->tick();
    EXPECT_EQ(static_cast<CountingScreen*>(map.get())->updates, 0);
}

TEST_F(WindowManager, SubscriptionsDoNotKeepScreensAlive) {
    // The pointer returned here is a temporary, so the test itself holds no share and the kill
    // must drop the last one.
    std::weak_ptr<rt::DisplayObject> weak = main->windowOf("Task");
    main->KillWindow("Task");
    EXPECT_TRUE(weak.expired());
    stage->tick();  // the broadcast must not reach the freed screen
}

TEST_F(WindowManager, RewardShowsInTheFrameTheFadeIntoAShopEnds) {
    bool due = true;
    int shown = 0;
    main->isRewardDue = [&] { return due; };
    main->showReward = [&] {
        ++shown;
        due = false;
    };
    main->changeWindowFromTo("Task", "Shop1");
    int frames = 0;
    while (main->state != shell::Main::STATE_GAME && frames < 100) {
        stage->tick();
        ++frames;
        // The tick that reaches the game state is left out, because the reward is due in that very
        // frame.
        if (main->state != shell::Main::STATE_GAME) {
            EXPECT_EQ(shown, 0);
        }
    }
    EXPECT_EQ(shown, 1);
    // The callback has cleared the due flag, so another tick must not show the reward twice.
    stage->tick();
    EXPECT_EQ(shown, 1);
}

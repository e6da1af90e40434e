// The start-up screen and the main menu: the wait for the play button, the
// menu made beneath the closing run, the record loaded there and the daily
// reminder scheduled once, and the way on to the day map.
#include <filesystem>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "ui/ClickRouting.h"
#include "ui/NotificationMain.h"
#include "frontend/Preloader.h"
#include "ui/SoundGame.h"
#include "platform/Services.h"
#include "shell/Main.h"

namespace {

namespace fs = std::filesystem;
using data::DataGame;
using shell::Main;

class StartUp : public gametest::GameFixture {
protected:
    // The record is the menu's to load.
    StartUp() : GameFixture(settings()) {}
    void SetUp() override {
        GameFixture::SetUp();
        ui::NotificationMain::init();
    }
    static gametest::HeadlessGame::Settings settings() {
        gametest::HeadlessGame::Settings s = seeded(3);
        s.loadRecord = false;
        s.firstWindow = "Preloader";
        return s;
    }
    frontend::Preloader* preloader() { return dynamic_cast<frontend::Preloader*>(main_->windowOf("Preloader").get()); }
    void pressPlay() {
        auto& play = dynamic_cast<rt::MovieClip&>(*preloader()->getChildByName("bPlay"));
        rt::MouseEvent click(rt::MouseEvent::CLICK, true, 0, 0);
        play.dispatchEvent(click);
    }
};

TEST_F(StartUp, ThePlayButtonRunsTheClosingOnceTheMenuBeneathAndTheMenuLoadsTheRecord) {
    ASSERT_TRUE(preloader());
    EXPECT_EQ(main_->state, Main::STATE_PRELOADER);
    ticks(200);
    EXPECT_EQ(preloader()->currentFrame(), frontend::Preloader::kWaitFrame) << "waits for the player";
    EXPECT_FALSE(main_->windowOf("MainMenu"));
    pressPlay();
    ticks(10);
    pressPlay();  // again before the end: the closing starts over
    EXPECT_EQ(preloader()->currentFrame(), frontend::Preloader::kClosingFrame);
    ticks(30);
    EXPECT_FALSE(main_->windowOf("Preloader")) << "gone at its last frame";
    auto menu = main_->windowOf("MainMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(main_->getChildIndex(menu.get()), 0);
    EXPECT_EQ(main_->state, Main::STATE_PRELOADER);
    // The menu filled the record in and scheduled the daily reminder once.
    auto& s = platform::Services::get();
    EXPECT_TRUE(s.notifications->pending().count(6020));
    EXPECT_FALSE(app::recordJson(true)["repeatNotif"]);
    EXPECT_TRUE(s.advertising->placements().at("ZelvoraBannerHomepage").wouldShow);
    EXPECT_TRUE(ui::SoundGame::BGM.soundIsPlaying("BGMUSIC"));
    // Play goes on to the map, the home banner taken off first.
    auto& play = dynamic_cast<rt::MovieClip&>(*dynamic_cast<rt::DisplayObjectContainer&>(*menu).getChildByName("bPlay"));
    ASSERT_TRUE(ui::ClickRouting::route("bPlay", play));
    EXPECT_FALSE(s.advertising->placements().at("ZelvoraBannerHomepage").wouldShow);
    EXPECT_EQ(main_->windowKe, "Task");
    ticks(40);
    EXPECT_TRUE(main_->windowOf("Task"));
    EXPECT_TRUE(s.advertising->placements().at("ZelvoraBannerInGame").wouldShow) << "from the menu, the in-game banner";
}

TEST_F(StartUp, ALaterRunDoesNotScheduleTheReminderAgain) {
    DataGame::LOAD();
    DataGame::setFlag("repeatNotif", false);
    DataGame::store();
    ticks(200);
    pressPlay();
    ticks(40);
    ASSERT_TRUE(main_->windowOf("MainMenu"));
    EXPECT_FALSE(platform::Services::get().notifications->pending().count(6020));
}

}  // namespace

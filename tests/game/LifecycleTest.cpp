// The device lifecycle and the Back key: the game pauses and falls silent in
// the background and comes back as it was; Back opens the exit confirmation
// over any screen and closes it again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "GameFixture.h"
#include "data/DataGame.h"
#include "day/screen/GameStep3.h"
#include "platform/Services.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "shell/Main.h"
#include "shell/WindowRegistry.h"
#include "ui/MobileMain.h"
#include "ui/SoundGame.h"

namespace {

using ui::MobileMain;
using ui::SoundGame;
using shell::Main;

// Drives the MobileMain handlers directly on a bare root: no game art, no device service and no
// ticks, so each expectation reads the state right after the call that changed it. The root is put
// in STATE_GAME by hand without starting a window, and a plain sprite registered as "Confirmation"
// stands for the dialog. The sound flags are static and outlive a test, hence the resets on both
// sides.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        SoundGame::reset();
        SoundGame::isMuted = false;
        MobileMain::forgetBackground();  // each test's root starts in the foreground
        // The confirmation's own drawing is not what these tests look at.
        shell::WindowRegistry::instance().add("Confirmation", [] { return std::make_shared<rt::Sprite>(); });
        main_ = std::make_shared<Main>();
        stage_ = std::make_shared<rt::Stage>();
        stage_->addChild(main_);
        main_->state = Main::STATE_GAME;
    }
    // One test turns the player's mute on; clearing the static flag here keeps it from reaching
    // whichever test runs next in the process.
    void TearDown() override {
        SoundGame::isMuted = false;
        SoundGame::reset();
    }
    bool confirmation() const { return main_->windowOf("Confirmation") != nullptr; }
    // True only when music and effects are both muted, so a single muted channel does not count as
    // silence here.
    bool silent() const { return SoundGame::BGM._isMuted && SoundGame::SFX._isMuted; }

    std::shared_ptr<rt::Stage> stage_;
    std::shared_ptr<Main> main_;
};

TEST_F(Lifecycle, BackOpensTheConfirmationOnTopAndBackAgainClosesIt) {
    // Both rounds share one root, so the second also shows that the first left no confirmation or
    // remembered state behind. Starting from STATE_PAUSED matters because the state does not
    // change on opening: closing must give back PAUSED, not fall through to GAME.
    for (int before : {Main::STATE_GAME, Main::STATE_PAUSED}) {
        SCOPED_TRACE(before);
        main_->state = before;  // the running map, or a day under its pause window
        MobileMain::onBack();
        ASSERT_TRUE(confirmation());
        // Children are drawn in index order, so the last index, numChildren() - 1, is the one on
        // top of every other window.
        EXPECT_EQ(main_->getChildIndex(main_->windowOf("Confirmation").get()), main_->numChildren() - 1);
        EXPECT_EQ(main_->state, Main::STATE_PAUSED);
        EXPECT_TRUE(silent());
        MobileMain::onBack();
        EXPECT_FALSE(confirmation());
        EXPECT_EQ(main_->state, before);
        EXPECT_FALSE(silent());
    }
}

TEST_F(Lifecycle, BackDuringAFadeDoesNothing) {
    main_->state = Main::STATE_FADEIN;
    MobileMain::onBack();
    EXPECT_FALSE(confirmation());
    EXPECT_EQ(main_->state, Main::STATE_FADEIN);
}

// Two remembered states are nested here: Back replaces GAME with PAUSED, then the background comes
// and goes over that PAUSED. Activating must give back PAUSED and leave the inner GAME untouched
// for the second Back to restore.
TEST_F(Lifecycle, TheBackgroundKeepsTheConfirmationAndTheStateBeforeIt) {
    MobileMain::onBack();
    MobileMain::onDeactivate();
    MobileMain::onActivate();
    EXPECT_TRUE(confirmation());
    EXPECT_EQ(main_->state, Main::STATE_PAUSED) << "still paused behind it";
    MobileMain::onBack();
    EXPECT_EQ(main_->state, Main::STATE_GAME) << "the state from before the confirmation";
}

TEST_F(Lifecycle, AFadeGoesOnAfterTheBackgroundAndAPlayersMuteStays) {
    main_->state = Main::STATE_FADEOUT;
    MobileMain::onDeactivate();
    EXPECT_EQ(main_->state, Main::STATE_PAUSED);
    EXPECT_TRUE(silent());
    MobileMain::onActivate();
    EXPECT_EQ(main_->state, Main::STATE_FADEOUT);
    EXPECT_FALSE(silent());

    // The same trip to the background as above, now with the player's mute on: coming back must
    // not switch the channels on as it did the first time.
    SoundGame::isMuted = true;
    SoundGame::muteSound();
    MobileMain::onDeactivate();
    MobileMain::onActivate();
    EXPECT_TRUE(silent()) << "the player's own mute";
}

TEST_F(Lifecycle, ExitingPausesAndSilencesWhateverTheMute) {
    // SetUp left isMuted false, so the silence seen here comes from the exit notice alone.
    MobileMain::onExiting();
    EXPECT_EQ(main_->state, Main::STATE_PAUSED);
    EXPECT_TRUE(silent());
}

// --- The notices on the real screens ----------------------------------------

enum class Screen { DayPlaying, DayPaused, DuringAFade, Menu, Map };

// The text becomes part of each generated test name, so it may hold only letters, digits and
// underscores, and must differ for each screen.
const char* nameOf(Screen s) {
    switch (s) {
        case Screen::DayPlaying: return "DayPlaying";
        case Screen::DayPaused: return "DayPaused";
        case Screen::DuringAFade: return "DuringAFade";
        case Screen::Menu: return "Menu";
        case Screen::Map: return "Map";
    }
    return "";
}

// Notices in the order the device sends them: d deactivate, a activate,
// x exiting.
const std::vector<std::string> kSequences = {"da", "dda", "a", "aa", "daa", "ada", "dxa", "xa", "ddaa", "dadda"};

// Sends the notices through the device service and the stage's tick instead of calling the
// handlers, over the real screens, once for each pair of screen and sequence.
class Notices : public gametest::GameFixture,
                public ::testing::WithParamInterface<std::tuple<Screen, std::string>> {
protected:
    Notices() : GameFixture(settings()) {}
    // The base SetUp must run first: stage_ is null until it has built the game.
    void SetUp() override {
        GameFixture::SetUp();
        MobileMain::installLifecycle(*stage_);
    }
    // Each case starts the root on the screen it looks at.
    static gametest::HeadlessGame::Settings settings() {
        gametest::HeadlessGame::Settings s = seeded(3);
        s.startRoot = false;
        return s;
    }
    // Looked up afresh on each call, and null while no day screen is open, so callers must have
    // entered a day first.
    day::GameStep3* day() { return dynamic_cast<day::GameStep3*>(main_->windowOf("GameStep3").get()); }
    void enter(Screen s) {
        data::DataGame::stageNow = 1;
        data::DataGame::levelNow = 2;
        switch (s) {
            case Screen::Menu:
                main_->start("MainMenu");
                ticks(2);
                return;
            case Screen::Map:
            case Screen::DuringAFade:
                main_->start("Task");
                main_->state = Main::STATE_GAME;
                ticks(2);
                if (s == Screen::DuringAFade) {
                    main_->changeWindowFromTo("Task", "GameStep3");
                    ticks(4);  // the cover half up
                }
                return;
            case Screen::DayPlaying:
            case Screen::DayPaused:
                main_->start("GameStep3");
                main_->state = Main::STATE_GAME;
                // Waits for the opening to finish; the limit of 200 ticks keeps a day that never
                // starts from hanging the test.
                for (int i = 0; i < 200 && !day()->dayRunning(); ++i) ticks(1);
                ticks(2);
                if (s == Screen::DayPaused) day()->onPause();
                ticks(2);
                return;
        }
    }
    // An ASSERT in a helper leaves only the helper: a refused post is reported and skips its tick,
    // but the calling test carries on.
    void send(char notice) {
        const char* name = notice == 'd' ? "deactivate" : notice == 'a' ? "activate" : "exiting";
        ASSERT_TRUE(platform::Services::get().device->post(name));
        ticks(1);  // delivered at the start of the next tick
    }
    // Either channel being muted counts, so a false answer means that both can be heard.
    bool silent() const { return SoundGame::BGM._isMuted || SoundGame::SFX._isMuted; }
};

TEST_P(Notices, LeaveTheGameAsItWasBeforeTheFirstDeactivate) {
    const auto& [screen, sequence] = GetParam();
    enter(screen);
    // Taken after enter(), so the expected state follows the screen: PAUSED for a paused day, for
    // instance. With "dda" the second deactivate already finds PAUSED and must not replace the
    // state kept by the first.
    const int state = main_->state;
    const bool mutedBefore = silent();
    // Every sequence ends in an activate, so the checks below look at a game in the foreground.
    for (char n : sequence) send(n);
    EXPECT_EQ(main_->state, state) << "the state from before";
    EXPECT_EQ(silent(), mutedBefore) << "the sound from before";
    switch (screen) {
        case Screen::DayPlaying: {
            // The arrivals clock counts down, so a smaller value after three ticks means the day
            // is moving.
            const int left = day()->arrivals().clock();
            ticks(3);
            EXPECT_LT(day()->arrivals().clock(), left) << "the day runs on";
            day()->onPause();
            EXPECT_TRUE(day()->PauseScreen()) << "and its pause button works";
            break;
        }
        case Screen::DayPaused: {
            const int left = day()->arrivals().clock();
            ticks(3);
            EXPECT_EQ(day()->arrivals().clock(), left) << "still paused";
            EXPECT_TRUE(day()->PauseScreen());
            break;
        }
        case Screen::DuringAFade:
            // At most nine ticks have passed since the fade began, four in enter() and one for
            // each of up to five notices, so it must still be under way.
            ASSERT_TRUE(main_->slot("windowTransisi")) << "the fade goes on from where it stood";
            ticks(40);
            EXPECT_TRUE(main_->windowOf("GameStep3")) << "the screen faded to";
            EXPECT_FALSE(main_->windowOf("Task"));
            EXPECT_FALSE(main_->slot("windowTransisi"));
            EXPECT_EQ(main_->state, Main::STATE_GAME);
            break;
        case Screen::Menu:
            EXPECT_TRUE(main_->windowOf("MainMenu"));
            break;
        case Screen::Map:
            EXPECT_TRUE(main_->windowOf("Task"));
            break;
    }
}

// A button pressed in the background (a fade from the map to a day begun
// while away): coming back, the fade goes on to its screen.
class NoticesOnTheMap : public Notices {};

// Has a class of its own because googletest does not let TEST_F and TEST_P share a suite; it takes
// no parameter, so GetParam() must not be called here.
TEST_F(NoticesOnTheMap, AFadeBegunInTheBackgroundGoesOnToItsScreen) {
    enter(Screen::Map);
    send('d');
    // The deactivate came while the map was running, so the state from before it knows of no fade;
    // the activate must still let this one run to its end.
    main_->changeWindowFromTo("Task", "GameStep3");
    send('a');
    ticks(40);
    EXPECT_TRUE(main_->windowOf("GameStep3")) << "the screen faded to";
    EXPECT_FALSE(main_->windowOf("Task"));
    EXPECT_FALSE(main_->slot("windowTransisi"));
    EXPECT_EQ(main_->state, Main::STATE_GAME);
}

// Five screens by ten sequences give fifty cases, named like "DayPaused_dxa"; a repeated sequence
// would produce a duplicate name, which googletest rejects.
INSTANTIATE_TEST_SUITE_P(Table, Notices,
                         ::testing::Combine(::testing::Values(Screen::DayPlaying, Screen::DayPaused,
                                                              Screen::DuringAFade, Screen::Menu, Screen::Map),
                                            ::testing::ValuesIn(kSequences)),
                         [](const auto& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param);
                         });

}  // namespace

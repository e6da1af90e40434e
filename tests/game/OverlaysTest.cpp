/*
 * Steps the day screen's animated overlays tick by tick and checks on which frame each one stops,
 * sounds or calls back. An overlay advances while it is subscribed: a test puts it on a frame,
 * calls AddDispatcher, and counts ticks up to the frame where it hands control back through a
 * callback. The tests set those callbacks in place of the day screen. Each test also runs on past
 * the end, to show that nothing fires twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "actors/NEWCUSTOMERBOX.h"
#include "actors/OverlayClasses.h"
#include "actors/animasistartendday.h"
#include "actors/kachinganim.h"
#include "actors/tandaistirahat.h"
#include "ui/SoundGame.h"
#include "runtime/Library.h"
#include "runtime/SoundMixer.h"
#include "runtime/Stage.h"
#include "shell/Main.h"

namespace {

using ui::SoundGame;

// The overlays on a stand-in day screen: the root broadcasts "update" on
// every tick, as in the game.
class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Library::setCurrent(rt::Library::load(SALON_ASSET_DIR));
        actors::registerOverlayClasses();
        SoundGame::reset();
        SoundGame::setAssetDir(SALON_ASSET_DIR "/sounds");
        stage = std::make_shared<rt::Stage>();
        rt::SoundMixer::install(*stage, true);
        main = std::make_shared<shell::Main>();
        stage->addChild(main);
        main->start("");
        main->state = shell::Main::STATE_GAME;
    }
    void TearDown() override {
        SoundGame::reset();
        rt::SoundMixer::uninstall();
    }
    template <class T>
    std::shared_ptr<T> place(const std::string& symbol) {
        // The typed create depends on registerOverlayClasses having run in SetUp. Once on the
        // root, the clip can receive its updates.
        auto clip = rt::Library::create<T>(symbol);
        main->addChild(clip);
        return clip;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }
    // Whether the effect started since the last look; forgets it, so that a
    // second start shows too.
    static bool sounded(const std::string& id) {
        const bool playing = SoundGame::SFX.soundIsPlaying(id);
        if (playing) SoundGame::SFX.stopSound(id);
        return playing;
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<shell::Main> main;
};

// Walks a path of names down the tree. For "oBox/oCust" the slash is at 4, so the first step takes
// "oBox" and the second starts at 5 and runs to the end at 10; start then becomes 11 and the loop
// ends. Null means that a name is missing, that a step in between holds no children, or that the
// last one is not a MovieClip. The tree keeps ownership.
rt::MovieClip* child(rt::DisplayObjectContainer& parent, const std::string& path) {
    rt::DisplayObjectContainer* at = &parent;
    rt::DisplayObject* found = nullptr;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        found = at ? at->getChildByName(path.substr(start, slash - start)).get() : nullptr;
        if (!found) return nullptr;
        at = dynamic_cast<rt::DisplayObjectContainer*>(found);
        start = slash + 1;
    }
    return dynamic_cast<rt::MovieClip*>(found);
}

}  // namespace

TEST_F(Overlays, NewCustomerBoxWaitsClosesAndTheSalonOpensWithTheBell) {
    // The first play of salon 1's day 3, as the day screen drives it.
    auto start = place<actors::animasistartendday>("animasistartendday");
    start->gotoAndStop("start day");
    // The opening animation is held on "start day", frame 31, for as long as the box is up.
    start->RemoveDispatcher();
    auto box = place<actors::NEWCUSTOMERBOX>("NEWCUSTOMERBOX");
    box->gotoAndStop(1);
    child(*box, "oBox/oCust")->gotoAndStop("1level3");
    child(*box, "oBox/oText")->gotoAndStop("1level3");
    ASSERT_TRUE(child(*box, "oBox/oContCust"));

    int removed = 0, started = 0;
    // This is the handover: the box removes itself from the screen and only then lets the opening
    // run. Without AddDispatcher the opening would stay on its first frame.
    box->removeBoxNewCustomer = [&] {
        ++removed;
        main->removeChild(box);
        start->gotoAndStop("start day");
        start->AddDispatcher();
    };
    start->startDay = [&] { ++started; };

    // Far more ticks than the box needs: it stops on 10 and unsubscribes, waiting for the player,
    // while the opening has not moved.
    ticks(30);
    EXPECT_EQ(box->currentFrame(), 10);
    EXPECT_FALSE(box->subscribed());
    EXPECT_EQ(start->currentFrame(), 31);

    box->gotoAndStop(11);  // the continue
    box->AddDispatcher();
    // Eight ticks lead from 11 to 19, and the ninth ends the box and calls back.
    ticks(8);
    EXPECT_EQ(box->currentFrame(), 19);
    EXPECT_EQ(removed, 0);
    ticks(1);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(box->subscribed());

    // The opening counts from 31, and the tick that subscribed it did not move it: six ticks give
    // 37, the seventh rings the bell, and 22 more reach 60, where startDay is called.
    ticks(6);
    EXPECT_EQ(start->currentFrame(), 37);
    EXPECT_FALSE(sounded("SOUNDGAMEBUKA"));
    ticks(1);
    EXPECT_TRUE(sounded("SOUNDGAMEBUKA"));
    ticks(21);
    EXPECT_EQ(start->currentFrame(), 59);
    EXPECT_EQ(started, 0);
    ticks(1);
    EXPECT_EQ(started, 1);
    ticks(40);  // it rests on 60 while the day runs
    EXPECT_EQ(start->currentFrame(), 60);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(sounded("SOUNDGAMEBUKA"));
}

TEST_F(Overlays, TwoNewcomerDaysHaveASecondPageWithItsOwnLabel) {
    auto box = place<actors::NEWCUSTOMERBOX>("NEWCUSTOMERBOX");
    for (const char* day : {"1level6", "2level6", "2level9", "2level12", "3level3", "3level6", "3level9", "3level12"}) {
        for (const char* part : {"oBox/oCust", "oBox/oText"}) {
            rt::MovieClip* page = child(*box, part);
            page->gotoAndStop(day);
            const int first = page->currentFrame();
            page->nextFrame();
            EXPECT_EQ(page->currentFrame(), first + 1) << day;
            // The day's own label, or none, on the next frame would mean that the day has no
            // second page of its own.
            EXPECT_NE(page->currentLabel(), day) << day;
            EXPECT_FALSE(page->currentLabel().empty()) << day;
        }
    }
}

TEST_F(Overlays, ClosingOfAWonDayChimesAndShowsTheResultsOnce) {
    auto start = place<actors::animasistartendday>("animasistartendday");
    int wins = 0;
    start->addWindowWin = [&] { ++wins; };
    // Frame 60 is where the opening rests during the day, so the closing starts from the same
    // place as in play.
    start->gotoAndStop(60);
    ticks(5);
    start->gotoAndStop(1);
    start->AddDispatcher();
    // From frame 1, eleven ticks reach 12 and the next one chimes on 13. Sixteen more reach 29,
    // and the last step to 30 shows the results.
    ticks(11);
    EXPECT_FALSE(sounded("SOUNDTRUE"));
    ticks(1);
    EXPECT_EQ(start->currentFrame(), 13);
    EXPECT_TRUE(sounded("SOUNDTRUE"));
    ticks(16);
    EXPECT_EQ(wins, 0);
    ticks(1);
    EXPECT_EQ(start->currentFrame(), 30);
    EXPECT_EQ(wins, 1);
    ticks(30);
    EXPECT_EQ(start->currentFrame(), 30);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(sounded("SOUNDTRUE"));
}

TEST_F(Overlays, EachCashSegmentRingsOnceHandsBackAndReturnsToRest) {
    auto coin = place<actors::kachinganim>("kachinganim");
    // child() gives null for anything but a MovieClip, so the next line asks by name to show that
    // the field does exist.
    ASSERT_TRUE(child(*coin, "tUang") == nullptr);  // a text field, not a clip
    ASSERT_TRUE(coin->getChildByName("tUang"));
    for (int i = 1; i <= 3; ++i) {
        rt::MovieClip* digit = child(*coin, "oUang/oAngka" + std::to_string(i));
        ASSERT_TRUE(digit);
        EXPECT_EQ(digit->totalFrames(), 11);
    }
    int calls = 0;
    actors::kachinganim* given = nullptr;
    coin->hilangCustomer = [&](actors::kachinganim* anim) {
        ++calls;
        given = anim;
        // The callback moves the clip itself, yet the clip must still end on frame 1. A clip that
        // trusted its frame after the call would rest in the wrong place.
        anim->nextFrame();  // the day screen moves it onto the frame after
    };
    ticks(3);
    EXPECT_EQ(coin->currentFrame(), 1);
    EXPECT_FALSE(coin->subscribed());

    // One clip plays all the segments in turn, so each must leave it at rest and ready for the
    // next.
    for (const auto& seg : actors::kachinganim::kSegments) {
        calls = 0;
        coin->gotoAndStop(seg.first);
        coin->AddDispatcher();
        // A digit stands on the frame one above its value, 6 on 7 and 4 on 5. Frame 11 serves the
        // unused third place.
        child(*coin, "oUang/oAngka1")->gotoAndStop(7);  // "64"
        child(*coin, "oUang/oAngka2")->gotoAndStop(5);
        child(*coin, "oUang/oAngka3")->gotoAndStop(11);
        EXPECT_TRUE(sounded("SOUNDCASH")) << seg.first;
        // Stops one frame short of the segment's end, so that the next tick alone accounts for the
        // callback.
        ticks(seg.last - seg.first - 1);
        EXPECT_EQ(coin->currentFrame(), seg.last - 1);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(child(*coin, "oUang/oAngka1")->currentFrame(), 7);  // the amount stays shown
        ticks(1);
        EXPECT_EQ(calls, 1) << seg.first;
        EXPECT_EQ(given, coin.get());
        EXPECT_EQ(coin->currentFrame(), 1);
        EXPECT_FALSE(coin->subscribed());
        ticks(20);
        EXPECT_EQ(coin->currentFrame(), 1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(sounded("SOUNDCASH")) << seg.first;
    }
}

TEST_F(Overlays, RestSignRestsOnItsIdleFrameUntilAnEmployeeRests) {
    // Salon 1's rest jumps from frame 17 onto "stg 1 rest over" in one update.
    struct Case {
        // The frames a salon's sign rests on and ends on, and how many frames it jumps over on the
        // way.
        int salon, idle, last, skipped;
    } cases[] = {{1, 1, 130, 1}, {2, 132, 263, 0}, {3, 265, 399, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salon);
        auto sign = place<actors::tandaistirahat>("tandaistirahat");
        int rests = 0;
        sign->finishRest = [&] {
            ++rests;
            sign->nextFrame();
        };
        const std::string stem = "stg " + std::to_string(c.salon) + " rest ";
        sign->gotoAndStop(stem + "idle");  // the day's set-up
        // A rest takes fewer than 135 ticks, so 300 would show a sign that ran without being
        // asked.
        ticks(300);
        EXPECT_EQ(sign->currentFrame(), c.idle);
        EXPECT_FALSE(sign->subscribed());
        EXPECT_EQ(rests, 0);

        for (int rest = 1; rest <= 2; ++rest) {  // ready for the next tired employee
            sign->gotoAndStop(stem + "dipake");
            sign->AddDispatcher();
            // The rest starts one frame after idle. For salon 1 that is frame 2, and 130 - 1 - 2 -
            // 1 = 126 ticks plus the one skipped frame lead to 129, just before the end.
            ticks(c.last - c.idle - 2 - c.skipped);
            EXPECT_EQ(sign->currentFrame(), c.last - 1);
            EXPECT_EQ(rests, rest - 1);
            ticks(1);
            EXPECT_EQ(rests, rest);
            EXPECT_EQ(sign->currentFrame(), c.idle);
            EXPECT_EQ(sign->currentLabel(), stem + "idle");
            ticks(300);
            EXPECT_EQ(sign->currentFrame(), c.idle);
            EXPECT_EQ(rests, rest);
        }
        main->removeChild(sign);
    }
}

// With no finishRest set, the sign stops on its last frame and unsubscribes instead of going back
// to idle. The 200 ticks outlast salon 2's rest of 130.
TEST_F(Overlays, RestSignWithoutItsDayEndsTheRestAndHolds) {
    auto sign = place<actors::tandaistirahat>("tandaistirahat");
    sign->gotoAndStop("stg 2 rest dipake");
    sign->AddDispatcher();
    ticks(200);
    EXPECT_EQ(sign->currentFrame(), 263);
    EXPECT_FALSE(sign->subscribed());
}

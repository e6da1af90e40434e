/*
 * Drives clips built from small JSON timelines tick by tick and checks the playhead, the children
 * on stage and the order in which constructors, scripts and built-in actions run. A test usually
 * makes a clip from a fixture library, adds it to a local stage and calls ticks, which moves
 * playing clips on by a frame per tick. Children are matched by span id from frame to frame, so
 * several tests compare pointers to tell a kept object from a new one. The class registry and the
 * journal are shared between tests, and the test that uses them has to reset them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LayoutFixture.h"
#include "runtime/MovieClip.h"

using fixture::make;
using fixture::ticks;
using rt::MovieClip;

namespace {

// Six frames: a child "k" that continues over spans 1-2 and 3-4, a new one
// with the same id after a gap on 6, and a layer-wide instance.
const char* kPersist = R"({
  "KID": { "layers": [ { "name": "a", "spans": [ { "id": "x", "shape": { "w": 2, "h": 2 }, "from": 1, "to": 5 } ] } ] },
  "HOLDER": { "totalFrames": 6, "layers": [
    { "name": "back", "spans": [ { "id": "all", "name": "oAll", "symbol": "KID", "from": 1, "to": 6 } ] },
    { "name": "front", "spans": [
      { "id": "k", "name": "oKid", "symbol": "KID", "from": 1, "to": 2, "keys": [ { "frame": 1, "x": 10 } ] },
      { "id": "k", "name": "oKid", "symbol": "KID", "from": 3, "to": 4, "keys": [ { "frame": 3, "x": 30 } ] },
      { "id": "k", "name": "oKid", "symbol": "KID", "from": 6, "to": 6 } ] } ] }
})";

TEST(MovieClip, InstancePersistsOverConsecutiveSpansAndTheLoop) {
    auto lib = fixture::library(kPersist);
    rt::Stage stage;
    auto clip = make(lib, "HOLDER");
    stage.addChild(clip);
    auto kid = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("oKid"));
    auto all = std::dynamic_pointer_cast<MovieClip>(clip->getChildByName("oAll"));
    ASSERT_TRUE(kid && all);
    // Puts the child in a state the timeline would not give it, so that finding frame 4 again
    // later proves the object was kept, not rebuilt.
    kid->gotoAndStop(4);  // something code gave it
    kid->setY(99);
    all->gotoAndStop(2);

    ticks(stage, 2);  // frame 3: the next span of the same instance
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(clip->getChildByName("oKid"), kid);
    EXPECT_EQ(kid->currentFrame(), 4);
    EXPECT_EQ(kid->x(), 30);  // the new span writes its transform again
    // The key on frame 3 gives no y, so y returns to 0 and the 99 set by code is lost with the old
    // span.
    EXPECT_EQ(kid->y(), 0);

    ticks(stage, 2);  // frame 5: the instance has ended
    EXPECT_EQ(clip->getChildByName("oKid"), nullptr);
    EXPECT_EQ(kid->parent(), nullptr);

    ticks(stage, 1);  // frame 6: same id after a gap is a new object
    // The span on frame 6 shares its id with the earlier ones, but frame 5 lies empty between
    // them, so the old object is not brought back.
    auto again = clip->getChildByName("oKid");
    ASSERT_TRUE(again);
    EXPECT_NE(again, kid);

    ticks(stage, 1);  // the loop to frame 1: the layer-wide instance stays
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->getChildByName("oAll"), all);
    // Still on the frame where code stopped it; neither the span's length nor the wrap restarts
    // it.
    EXPECT_EQ(all->currentFrame(), 2);
    // Depth follows the layers: back below front.
    EXPECT_EQ(clip->getChildIndex(all.get()), 0);
    EXPECT_EQ(clip->getChildIndex(clip->getChildByName("oKid").get()), 1);
}

TEST(MovieClip, LayerHoldsSeveralInstancesDrawnInTheOrderOfTheirIds) {
    auto lib = fixture::library(R"({ "PANEL": { "layers": [
      { "name": "buttons", "spans": [
        { "id": "map", "name": "bMap", "shape": {}, "from": 1, "to": 2 },
        { "id": "resume", "name": "bResume", "shape": {}, "from": 1, "to": 1 },
        { "id": "resume", "name": "bResume", "shape": {}, "from": 2, "to": 2 } ] },
      { "name": "top", "spans": [ { "id": "cover", "name": "oCover", "shape": {}, "from": 1, "to": 2 } ] } ] } })");
    rt::Stage stage;
    auto panel = make(lib, "PANEL");
    stage.addChild(panel);
    auto resume = panel->getChildByName("bResume");
    std::vector<std::string> order;
    // Child order is drawing order, so the names come out from back to front.
    for (auto& c : panel->children()) order.push_back(c->name);
    EXPECT_EQ(order, (std::vector<std::string>{"bMap", "bResume", "oCover"}));
    ticks(stage, 1);
    // The spans 1-1 and 2-2 touch and share the id "resume", so the button stays the same object
    // and the count stays at three.
    EXPECT_EQ(panel->getChildByName("bResume"), resume);
    EXPECT_EQ(panel->numChildren(), 3);
}

// Records what ran, in order.
std::vector<std::string> journal;

class Kid : public MovieClip {
public:
    // Journals its own construction, so the place of this entry shows when the library built the
    // child.
    Kid() { journal.push_back("Kid constructed"); }
};

class Holder : public MovieClip {
public:
    // The lookup result depends on timing: oFirst is found only if the children of frame 1 exist
    // before this body runs. The script on frame 2 asks the same about oSecond, which is placed on
    // that frame.
    Holder() {
        journal.push_back(getChildByName("oFirst") ? "Holder finds oFirst" : "Holder misses oFirst");
        addFrameScript(2, [this] {
            journal.push_back(getChildByName("oSecond") ? "frame 2 finds oSecond" : "frame 2 misses oSecond");
        });
    }
};

TEST(MovieClip, ChildrenAreConstructedBeforeTheirHolderAndItsFrameScript) {
    auto lib = fixture::library(R"({
      "ORDER_KID": { "layers": [ { "name": "a", "spans": [ { "id": "x", "shape": { "w": 1, "h": 1 }, "from": 1, "to": 1 } ] } ] },
      "ORDER_HOLDER": { "class": "OrderHolder", "actions": { "2": "stop" }, "layers": [ { "name": "a", "spans": [
        { "id": "first", "name": "oFirst", "symbol": "ORDER_KID", "from": 1, "to": 1 },
        { "id": "second", "name": "oSecond", "symbol": "ORDER_KID", "from": 2, "to": 2 } ] } ] }
    })");
    // The layout gives ORDER_KID no "class", so its symbol name is the key. Both registrations
    // must come before make, which picks the classes.
    rt::Library::registerClass<Kid>("ORDER_KID");
    rt::Library::registerClass<Holder>("OrderHolder");
    // The journal lives at file scope, so entries from an earlier run would spoil the comparison.
    journal.clear();
    rt::Stage stage;
    auto holder = make<Holder>(lib, "ORDER_HOLDER");
    stage.addChild(holder);
    // This tick enters frame 2, which builds the second Kid and then runs the script; that gives
    // the last two journal entries.
    ticks(stage, 1);
    rt::Library::unregisterClass("ORDER_KID");
    rt::Library::unregisterClass("OrderHolder");
    EXPECT_EQ(journal, (std::vector<std::string>{"Kid constructed", "Holder finds oFirst", "Kid constructed",
                                                 "frame 2 finds oSecond"}));
    EXPECT_EQ(holder->className(), "OrderHolder");
    EXPECT_EQ(holder->currentFrame(), 2);
    EXPECT_TRUE(holder->isPlaying()) << "a code script replaces the built-in stop";
}

// Labels at 1, 5 and 12 of 20 leave stretches without a label of their own, where the earlier one
// must still count.
const char* kLabelled = R"({
  "LABELLED": { "totalFrames": 20, "labels": { "idle": 1, "walk": 5, "sit": 12 },
    "layers": [ { "name": "a", "spans": [ { "id": "x", "shape": { "w": 1, "h": 1 }, "from": 1, "to": 20 } ] } ] }
})";

TEST(MovieClip, CurrentLabelIsTheLastLabelAtOrBeforeThePlayhead) {
    auto lib = fixture::library(kLabelled);
    auto clip = make(lib, "LABELLED");
    struct Case {
        int frame;
        const char* label;
    };
    // Tests both sides of each change: 4 and 5, then 11 and 12, and the far end at 20. Naming the
    // type in the first entry is enough for the compiler to deduce the list.
    for (Case c : {Case{1, "idle"}, {4, "idle"}, {5, "walk"}, {11, "walk"}, {12, "sit"}, {20, "sit"}}) {
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.label) << "frame " << c.frame;
    }
    clip->gotoAndStop("sit");
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabels(), (std::vector<rt::FrameLabel>{{"idle", 1}, {"walk", 5}, {"sit", 12}}));
    EXPECT_EQ(clip->timelineProps(),
              (nlohmann::json{{"currentFrame", 12}, {"currentLabel", "sit"}, {"totalFrames", 20}, {"isPlaying", false}}));
    try {
        clip->gotoAndStop("run");
        FAIL() << "no such label";
    } catch (const std::out_of_range& e) {
        // The text names file, symbol, call and label, so a wrong label can be traced from the
        // message alone.
        EXPECT_STREQ(e.what(), "layouts/test.json: LABELLED: gotoAndStop: no label \"run\"");
    }
    // Frames count from 1 to totalFrames, so 21 is one too many here and 0 on the next line is one
    // too few.
    EXPECT_THROW(clip->gotoAndPlay(21), std::out_of_range);
    EXPECT_THROW(clip->addFrameScript(0, [] {}), std::out_of_range);
}

TEST(MovieClip, BuiltInActionsRunAsTheFramesAreEntered) {
    auto lib = fixture::library(R"({
      "ACTED": { "totalFrames": 8, "labels": { "loop": 3 },
        "actions": { "2": "gotoAndPlay:6", "7": "gotoAndPlay:loop", "5": "stop" },
        "layers": [] }
    })");
    rt::Stage stage;
    auto clip = make(lib, "ACTED");
    stage.addChild(clip);
    std::vector<int> seen;
    // Sees the frame a tick ends on, after the actions have run. The first tick enters 2 and jumps
    // on to 6, so 2 is never recorded; the second enters 7 and lands on the label at 3.
    stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { seen.push_back(clip->currentFrame()); });
    ticks(stage, 7);
    // 2 jumps to 6, 7 back to the label, 5 stops.
    EXPECT_EQ(seen, (std::vector<int>{6, 3, 4, 5, 5, 5, 5}));
    EXPECT_FALSE(clip->isPlaying());
}

TEST(MovieClip, NestedClipsPlayOnTheirOwnFromTheTickAfterTheirCreation) {
    auto lib = fixture::library(R"({
      "SPIN": { "totalFrames": 3, "layers": [] },
      "BOX": { "totalFrames": 4, "actions": { "1": "stop" }, "layers": [
        { "name": "a", "spans": [ { "id": "s", "name": "oSpin", "symbol": "SPIN", "from": 1, "to": 4 } ] },
        { "name": "b", "spans": [ { "id": "t", "name": "oLate", "symbol": "SPIN", "from": 2, "to": 4, "frame": 2 } ] },
        { "name": "c", "spans": [ { "id": "u", "name": "oStill", "symbol": "SPIN", "from": 1, "to": 4, "playing": false } ] } ] }
    })");
    rt::Stage stage;
    auto box = make(lib, "BOX");
    stage.addChild(box);
    auto spin = std::dynamic_pointer_cast<MovieClip>(box->getChildByName("oSpin"));
    auto still = std::dynamic_pointer_cast<MovieClip>(box->getChildByName("oStill"));
    // A stopped parent does not stop its children: box stays on 1 while oSpin moves on, and oStill
    // stands because its span says it is not playing.
    ticks(stage, 1);
    EXPECT_EQ(box->currentFrame(), 1) << "the stop on frame 1 holds";
    EXPECT_EQ(spin->currentFrame(), 2);
    EXPECT_EQ(still->currentFrame(), 1);
    ticks(stage, 2);
    // Three ticks in all take the three-frame clip from 1 through 2 and 3 back to 1.
    EXPECT_EQ(spin->currentFrame(), 1) << "looped";

    // Made between ticks, so the next tick already moves oLate on, from its starting frame 2 to 3.
    box->gotoAndStop(2);  // places oLate, on its own frame 2
    auto late = std::dynamic_pointer_cast<MovieClip>(box->getChildByName("oLate"));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->currentFrame(), 2);
    ticks(stage, 1);
    EXPECT_EQ(late->currentFrame(), 3);
}

TEST(MovieClip, ChildPlacedInATickFirstAdvancesTheTickAfter) {
    auto lib = fixture::library(R"({
      "SPIN": { "totalFrames": 3, "layers": [] },
      "SHOW": { "actions": { "2": "stop" }, "layers": [ { "name": "a", "spans": [
        { "id": "s", "name": "oSpin", "symbol": "SPIN", "from": 2, "to": 2 } ] } ] }
    })");
    rt::Stage stage;
    auto show = make(lib, "SHOW");
    stage.addChild(show);
    // Enters frame 2, which creates oSpin within the tick. The new clip must not also advance in
    // that tick, or it would show 2 below.
    ticks(stage, 1);
    auto spin = std::dynamic_pointer_cast<MovieClip>(show->getChildByName("oSpin"));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->currentFrame(), 1);
    // show has stopped on frame 2 by now, yet the child it placed moves on.
    ticks(stage, 1);
    EXPECT_EQ(spin->currentFrame(), 2);
}

// No children, labels or built-in actions, so whatever runs on these frames was added by the test.
const char* kFive = R"({ "FIVE": { "totalFrames": 5, "layers": [] } })";

TEST(MovieClip, GotoInsideAFrameScriptRunsTheTargetScriptAtOnce) {
    auto lib = fixture::library(kFive);
    rt::Stage stage;
    auto clip = make(lib, "FIVE");
    stage.addChild(clip);
    std::vector<std::string> log;
    clip->addFrameScript(3, [&] {
        log.push_back("3 begins");
        // The playhead moves at once, but the script of frame 1 waits until this one has finished:
        // the log has "3 ends on 1" before the second "1". Code after a goto in a script therefore
        // runs first, with currentFrame already changed.
        clip->gotoAndPlay(1);
        log.push_back("3 ends on " + std::to_string(clip->currentFrame()));
    });
    clip->addFrameScript(1, [&] { log.push_back("1"); });
    // Frame 1's script, due since creation, runs before the clip moves on
    // to 2; then 3 jumps back.
    ticks(stage, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"1", "3 begins", "3 ends on 1", "1"}));
    EXPECT_EQ(clip->currentFrame(), 1);
    // The jump was a gotoAndPlay, so the clip goes on from frame 1 in the next tick.
    ticks(stage, 1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST(MovieClip, StopOnTheLastFrameHoldsAtTheLoopPoint) {
    auto lib = fixture::library(R"({
      "ONCE": { "totalFrames": 4, "actions": { "4": "stop" }, "layers": [] },
      "ONCE_BY_CODE": { "totalFrames": 4, "layers": [] }
    })");
    // The same expectations hold for a stop from the layout and for one made by a script added in
    // code.
    for (const char* symbol : {"ONCE", "ONCE_BY_CODE"}) {
        rt::Stage stage;
        auto clip = make(lib, symbol);
        stage.addChild(clip);
        if (std::string(symbol) == "ONCE_BY_CODE") clip->addFrameScript(4, [&] { clip->stop(); });
        int firstFrameRuns = 0;
        clip->addFrameScript(1, [&] { ++firstFrameRuns; });
        // Three ticks reach frame 4 and the other seven must hold there; a wrap would count frame
        // 1's script again.
        ticks(stage, 10);
        EXPECT_EQ(clip->currentFrame(), 4) << symbol;
        EXPECT_FALSE(clip->isPlaying()) << symbol;
        EXPECT_EQ(firstFrameRuns, 1) << symbol << ": the playhead never wrapped";
        clip->play();
        ticks(stage, 1);
        EXPECT_EQ(clip->currentFrame(), 1) << symbol << ": play from the last frame loops";
        EXPECT_EQ(firstFrameRuns, 2) << symbol;
    }
}

TEST(MovieClip, CodeGotosRunTheEnteredScriptBeforeReturning) {
    auto lib = fixture::library(kFive);
    auto clip = make(lib, "FIVE");  // not on any stage: no tick runs scripts
    std::vector<int> ran;
    // f is captured by value, as its variable changes and ends with the loop; ran is captured by
    // reference to collect the results.
    for (int f = 1; f <= 5; ++f) clip->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    clip->gotoAndStop(4);
    // Frame 1's script is missing although the clip was made on that frame: without a tick it
    // never ran, and the goto went past it.
    EXPECT_EQ(ran, (std::vector<int>{4}));
    clip->nextFrame();
    clip->nextFrame();  // the last frame: stays, runs nothing
    clip->prevFrame();
    // Arriving on the current frame is no entry, so no script runs, but the clip is set playing
    // all the same.
    clip->gotoAndPlay(4);  // already there: not entered again
    // gotoAndStop gives 4, the first nextFrame 5, the second nothing, and prevFrame gives 4 again.
    EXPECT_EQ(ran, (std::vector<int>{4, 5, 4}));
    EXPECT_TRUE(clip->isPlaying());
    clip->nextFrame();
    EXPECT_FALSE(clip->isPlaying()) << "nextFrame stops";
}

TEST(MovieClip, OneFrameClipNeverReentersItsFrame) {
    auto lib = fixture::library(R"({ "ONE": { "layers": [] } })");
    rt::Stage stage;
    auto clip = make(lib, "ONE");
    stage.addChild(clip);
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    clip->play();
    // The clip is playing and loops, but from 1 to 1 is no change of frame, so after the first run
    // the script is not due again.
    ticks(stage, 5);
    EXPECT_EQ(runs, 1);
}

TEST(MovieClip, ClipMadeInTheFrameHandlerKeepsItsFirstFrameStop) {
    auto lib = fixture::library(
        R"({ "BUTTON": { "totalFrames": 2, "actions": { "1": "stop" }, "layers": [] } })");
    rt::Stage stage;
    std::shared_ptr<MovieClip> button;
    stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
        // The comma keeps both steps under the if, so the button is made and added once, in the
        // first tick, while the stage is dispatching the event.
        if (!button) button = make(lib, "BUTTON"), stage.addChild(button);
    });
    ticks(stage, 4);
    ASSERT_TRUE(button);
    // With two frames the clip would move if it advanced before the stop on frame 1 had run.
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());
}

// The first span tweens over four steps, from frame 1 to 5, so each frame adds 25 to x, 10 to y
// and takes 0.25 off alpha. The second span follows directly with the same id and so takes over
// the same object.
const char* kTweened = R"({
  "DOT": { "layers": [] },
  "TWEENED": { "totalFrames": 8, "layers": [ { "name": "a", "spans": [
    { "id": "d", "name": "oDot", "symbol": "DOT", "from": 1, "to": 5,
      "keys": [ { "frame": 1, "x": 0, "y": 0, "alpha": 1, "tween": true }, { "frame": 5, "x": 100, "y": 40, "alpha": 0 } ] },
    { "id": "d", "name": "oDot", "symbol": "DOT", "from": 6, "to": 8,
      "keys": [ { "frame": 6, "x": 200, "rotation": 270 }, { "frame": 8, "y": 5 } ] } ] } ] }
})";

TEST(MovieClip, CodeSetPropertiesWinOverTweensForTheRestOfTheSpan) {
    auto lib = fixture::library(kTweened);
    rt::Stage stage;
    auto clip = make(lib, "TWEENED");
    stage.addChild(clip);
    auto dot = clip->getChildByName("oDot");
    ticks(stage, 2);  // frame 3
    // Frame 3 is halfway: 2 of 4 steps give x 50, y 20 and alpha 0.5.
    EXPECT_DOUBLE_EQ(dot->x(), 50);
    EXPECT_DOUBLE_EQ(dot->y(), 20);
    EXPECT_DOUBLE_EQ(dot->alpha(), 0.5);
    dot->setX(7);
    dot->setVisible(false);
    ticks(stage, 1);  // frame 4
    // The tween alone would give 75 here. The override holds per property, so y, which code left
    // alone, goes on to 30.
    EXPECT_EQ(dot->x(), 7);
    EXPECT_DOUBLE_EQ(dot->y(), 30);
    ticks(stage, 2);  // frame 6: the next span of the same object takes x back
    EXPECT_EQ(clip->getChildByName("oDot"), dot);
    EXPECT_EQ(dot->x(), 200);
    // The first key of the new span has no y, so it starts from 0 and not from the 40 the old span
    // ended on.
    EXPECT_EQ(dot->y(), 0);
    // A rotation of 270 reads back as the same angle, 270 - 360 = -90.
    EXPECT_EQ(dot->rotation(), -90);
    EXPECT_FALSE(dot->visible()) << "the timeline never writes visible";
    ticks(stage, 2);
    EXPECT_EQ(dot->x(), 200) << "a key's missing properties keep the previous key's";
    EXPECT_EQ(dot->y(), 5);
}

TEST(MovieClip, ScriptThatRemovesItsClipEndsSafely) {
    auto lib = fixture::library(R"({
      "GONE": { "totalFrames": 2, "layers": [] },
      "STAYS": { "totalFrames": 2, "layers": [] }
    })");
    rt::Stage stage;
    // A clip made without a symbol serves as a plain container.
    auto holder = std::make_shared<MovieClip>();
    stage.addChild(holder);
    auto gone = make(lib, "GONE");
    auto stays = make(lib, "STAYS");
    holder->addChild(gone);
    holder->addChild(stays);
    gone->addFrameScript(2, [&] {
        // Takes the clip out of the child list while its own script is running; together with the
        // reset below, this leaves the tick to keep the clip alive until the script returns.
        holder->removeChild(gone.get());
        gone.reset();  // the last owner outside the tick
    });
    int staysRan = 0;
    // stays comes after gone in the same holder, so the removal shifts it down while the tick is
    // still under way; it must not be skipped.
    stays->addFrameScript(2, [&] { ++staysRan; });
    ticks(stage, 1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(staysRan, 1) << "its sibling's script still ran";
    EXPECT_EQ(holder->numChildren(), 1);
}

TEST(MovieClip, HeldTimelinesStandStillAndGoOnWhereTheyStood) {
    auto lib = fixture::library(R"({
      "SPIN": { "totalFrames": 3, "layers": [] },
      "BODY": { "totalFrames": 4, "layers": [
        { "name": "a", "spans": [ { "id": "s", "name": "oSpin", "symbol": "SPIN", "from": 1, "to": 4 } ] } ] }
    })");
    rt::Stage stage;
    auto body = make(lib, "BODY");
    auto beside = make(lib, "SPIN");
    stage.addChild(body);
    stage.addChild(beside);
    auto spin = std::dynamic_pointer_cast<MovieClip>(body->getChildByName("oSpin"));
    ASSERT_TRUE(spin);
    bool held = false;
    // The condition is captured by reference, so changing held takes effect without registering it
    // again.
    body->holdTimelinesWhile([&] { return held; });
    int scripts = 0;
    body->addFrameScript(3, [&] { ++scripts; });
    // Leaves body, its child and the clip beside it on frame 2, the starting point for the hold.
    ticks(stage, 1);
    EXPECT_EQ(body->currentFrame(), 2);

    held = true;
    ticks(stage, 5);
    EXPECT_EQ(body->currentFrame(), 2) << "the held clip stands";
    EXPECT_EQ(spin->currentFrame(), 2) << "and so does what it holds";
    // Five ticks from frame 2 of three run 3, 1, 2, 3, 1.
    EXPECT_EQ(beside->currentFrame(), 1) << "a clip beside it goes on";
    EXPECT_EQ(scripts, 0);

    body->gotoAndStop(3);  // code still moves it, and its script runs
    EXPECT_EQ(scripts, 1);
    // Playing and held are separate: play undoes the stop from the goto, but the two ticks that
    // follow still leave the clip on 3.
    body->play();
    ticks(stage, 2);
    EXPECT_EQ(body->currentFrame(), 3);

    held = false;
    // The first tick after the hold moves each clip by one frame, body from 3 to 4 and oSpin from
    // 2 to 3; the ticks spent held are not made up.
    ticks(stage, 1);
    EXPECT_EQ(body->currentFrame(), 4) << "on from the frame it stood on";
    EXPECT_EQ(spin->currentFrame(), 3);
}

}  // namespace

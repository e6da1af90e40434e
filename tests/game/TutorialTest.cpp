// The tutorial day: one customer taken through the whole script, the prompt
// moving only when the player has done what it asks, and both ways out.
#include <gtest/gtest.h>

#include <string>

#include "ServingFixture.h"
#include "app/DataGameJson.h"
#include "data/DataGame.h"
#include "runtime/TextField.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialWindows.h"

namespace {

using data::DataGame;

// The screen under test sits in the inherited day_ as a GameStep3, and tut() casts it back to a
// Tutorial. The script's position is read from the prompt itself: the step number is the current
// frame of oTutor.
class TutorialDay : public customertest::Serving {
protected:
    void SetUp() override {
        Serving::SetUp();
        tutorial::registerTutorialClasses();
    }
    // Makes the screen through the registry, so the name "Tutorial" must have been registered
    // first, which SetUp does. The other helpers here reach the screen through day_ and need this
    // call before them.
    tutorial::Tutorial& start() {
        day_ = std::dynamic_pointer_cast<day::GameStep3>(shell::WindowRegistry::instance().create("Tutorial"));
        EXPECT_TRUE(day_);
        main_->addChild(day_);
        return tut();
    }
    tutorial::Tutorial& tut() { return dynamic_cast<tutorial::Tutorial&>(*day_); }
    int step() { return tut().oTutor->currentFrame(); }
    bool prompt() { return tut().oTutor->visible(); }
    // Ticks until the condition holds, for at most the given number of ticks. The condition is
    // tested before the first tick, so one that already holds costs no time, and once more at the
    // end, so it should have no side effects. A failed ASSERT leaves this helper but not the test
    // that called it.
    template <class Done>
    void until(Done doneNow, int most = 400) {
        for (int i = 0; i < most && !doneNow(); ++i) ticks(1);
        ASSERT_TRUE(doneNow());
    }
};

TEST_F(TutorialDay, OneCustomerThroughTheWholeScriptThenTheFirstDay) {
    // Taken before the screen is made, so that the comparison at the end also covers what making
    // it might write.
    const auto before = app::recordJson(true);
    auto& t = start();
    EXPECT_TRUE(DataGame::WINTUTOR);
    EXPECT_EQ(DataGame::WINDOWNOW, "tutorial");
    EXPECT_TRUE(t.isTutorial());
    EXPECT_EQ(shell::DayScreen::current(), &t);
    EXPECT_EQ(step(), 1);
    EXPECT_TRUE(station(1).visible() && station(3).visible() && station(5).visible());
    EXPECT_FALSE(station(2).visible() || station(4).visible() || station(6).visible());
    ticks(30);
    EXPECT_TRUE(day_->arrCustomer().empty()) << "she waits for OK";
    t.onClickOKTutor();
    EXPECT_EQ(step(), 2);
    ASSERT_EQ(day_->arrCustomer().size(), 1u);
    auto& c = customer(0);
    until([&] { return step() == 3; }, 40);
    EXPECT_EQ(balloon(c).currentFrame(), 1) << "a hair wash first";
    // Noted before the refused drag, so the later comparison covers the refusal, the waiting and
    // the wash together.
    const int hearts = c.hatiNow;

    // A wrong station refuses her and the prompt stays.
    equip(3);
    drag(c, onStation(3));
    EXPECT_EQ(step(), 3);
    drag(c, onStation(1));
    EXPECT_EQ(step(), 4);
    ticks(1);
    day_->onClickCustomer(c.shared_from_this());
    // The prompt is hidden while the wash runs and comes back with step 5.
    EXPECT_FALSE(prompt());
    EXPECT_EQ(day_->workList().size(), 1);
    until([&] { return step() == 5; });
    EXPECT_TRUE(prompt());
    EXPECT_EQ(c.hatiNow, hearts) << "no patience is lost in the tutorial";

    drag(c, onStation(3));
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(balloon(c).currentLabel(), "Cut1") << "always a cut";
    ticks(1);
    day_->onClickCustomer(c.shared_from_this());
    until([&] { return day_->oBox != nullptr; }, 40);
    EXPECT_EQ(step(), 7);
    // A child with a higher index is drawn later, so prompt over box and skip button last means
    // the open box hides neither.
    EXPECT_GT(day_->getChildIndex(t.oTutor.get()), day_->getChildIndex(day_->oBox.get())) << "above the box";
    EXPECT_EQ(day_->getChildIndex(t.bSkip.get()), day_->numChildren() - 1) << "skip above both";
    EXPECT_EQ(day_->boxes().boxPart("oPick")->currentFrame(), 7);
    int taps = 0;
    // The pick button must stay hidden on each face that leaves the step at 7. The limit of 8 is
    // one more than the 7 taps allowed below: if step 8 came at the eighth tap, the loop would
    // still end and the count would fail.
    while (step() == 7 && taps < 8) {
        EXPECT_FALSE(day_->boxes().boxPart("oPilihBox")->visible()) << "never for a plain or unhappy face";
        day_->boxes().onClickRight();
        ++taps;
    }
    EXPECT_EQ(step(), 8);
    EXPECT_LE(taps, 7);
    // With a pleasing look found the arrows go, which leaves the player nothing to do but take it.
    EXPECT_TRUE(day_->boxes().boxPart("oPilihBox")->visible());
    EXPECT_FALSE(day_->boxes().boxPart("oLeft")->visible());
    EXPECT_FALSE(day_->boxes().boxPart("oRight")->visible());
    day_->boxes().pilihModelRambut();
    EXPECT_FALSE(prompt());
    until([&] { return step() == 9; });
    // The cut brings one heart more than she had on arrival.
    EXPECT_EQ(c.hatiNow, hearts + 1);
    EXPECT_EQ(balloon(c).currentFrame(), 3) << "a blow-dry next";

    drag(c, onStation(5));
    EXPECT_EQ(step(), 10);
    ticks(1);
    day_->onClickCustomer(c.shared_from_this());
    until([&] { return step() == 11; });
    ASSERT_EQ(day_->payQueue().line().size(), 1u);
    const int bill = c.jumKasir;
    // The desk: the owner takes her whole bill and the look's tip.
    auto box = day_->layout().oKasir->getBounds(stage_.get());
    // Bounds are asked for in stage coordinates because the pointer is queued in them. With x 100
    // and width 80 the press lands at 160.
    stage_->queuePointer(Action::Down, box.x + box.width * 0.75, box.y + box.height / 2);
    stage_->deliverInput();
    stage_->queuePointer(Action::Up, box.x + box.width * 0.75, box.y + box.height / 2);
    stage_->deliverInput();
    until([&] { return step() == 12; });
    const int tip = DataGame::tableAt("tips1", c.frameNow);
    // With a bill of 30 and a tip of 5 the day's money would be 34.
    EXPECT_EQ(day_->jumUang, bill + tip - 1) << "four hearts: the tip less one";
    EXPECT_EQ(DataGame::served, 0);
    // A hundred more ticks give the day time to bring in someone else or to open its win or lose
    // window.
    ticks(100);
    EXPECT_EQ(day_->arrCustomer().size(), 1u) << "no second customer";
    EXPECT_FALSE(day_->layout().windowWin || day_->layout().windowLose);

    // The OK button of the last step, pressed as the player does.
    auto& ok = dynamic_cast<rt::DisplayObjectContainer&>(*t.oTutor->getChildByName("bOKTutor"));
    rt::MouseEvent press(rt::MouseEvent::CLICK, true, 0, 0);
    ok.dispatchEvent(press);
    EXPECT_EQ(main_->windowKe, "GameStep3") << "a fresh record goes on into day 1";
    // Compared after the OK button has ended the tutorial, so that leaving it is covered too.
    EXPECT_EQ(app::recordJson(true), before) << "the tutorial stores nothing";
}

TEST_F(TutorialDay, ItsPauseOffersNoWayToTheMap) {
    start();
    day_->onPause();
    ASSERT_TRUE(day_->layout().PauseScreen);
    ticks(12);  // the pause window at rest
    auto& panel = dynamic_cast<rt::DisplayObjectContainer&>(
        *dynamic_cast<rt::DisplayObjectContainer&>(*day_->layout().PauseScreen).getChildByName("oPanel"));
    EXPECT_FALSE(panel.getChildByName("bBacktoMap")->visible()) << "the skip button is the tutorial's way out";
    // Measured in the panel's own coordinates, where 0 is its origin: a button from -60 to 60 has
    // its centre there.
    auto resume = panel.getChildByName("bResumeGame")->getBounds(&panel);
    EXPECT_NEAR(resume.x + resume.width / 2, 0, 1) << "the resume button alone, in the middle";
    day_->end().addPopUpWarning();
    EXPECT_FALSE(day_->layout().winWarning);
}

// The skip button takes a press through the screen on every step up to the
// cut, the box's steps included.
class SkipOnEveryStep : public TutorialDay, public ::testing::WithParamInterface<int> {
protected:
    // The press at the skip button's centre reaches the skip button.
    bool skipTakesPresses() {
        auto box = tut().bSkip->getBounds(stage_.get());
        rt::DisplayObject* target = stage_->mouseTargetAt(box.x + box.width / 2, box.y + box.height / 2);
        // The topmost object under the point may be a part inside the button, so the walk goes up
        // through the parents. A press that hits nothing gives a null target and returns false.
        for (; target; target = target->parent())
            if (target == tut().bSkip.get()) return true;
        return false;
    }
    // Goes through the stage's input instead of calling onSkipTutor(), so anything lying over the
    // button would take the press and fail the test.
    void pressSkip() {
        auto box = tut().bSkip->getBounds(stage_.get());
        stage_->queuePointer(Action::Down, box.x + box.width / 2, box.y + box.height / 2);
        stage_->deliverInput();
        stage_->queuePointer(Action::Up, box.x + box.width / 2, box.y + box.height / 2);
        stage_->deliverInput();
    }
    // Plays the script up to the step, checking the skip button on the way.
    void playTo(int last) {
        // Stops at steps 1, 3, 4, 7 and 8. Another number, such as 5, is no stopping place and
        // plays on to 8.
        auto& t = start();
        EXPECT_TRUE(skipTakesPresses()) << "step 1";
        if (last == 1) return;
        t.onClickOKTutor();
        auto& c = customer(0);
        until([&] { return step() == 3; }, 40);
        EXPECT_TRUE(skipTakesPresses()) << "step 3";
        if (last == 3) return;
        drag(c, onStation(1));
        ticks(1);
        EXPECT_TRUE(skipTakesPresses()) << "step 4";
        if (last == 4) return;
        day_->onClickCustomer(c.shared_from_this());
        until([&] { return step() == 5; });
        EXPECT_TRUE(skipTakesPresses()) << "step 5";
        drag(c, onStation(3));
        ticks(1);
        day_->onClickCustomer(c.shared_from_this());
        until([&] { return step() == 7; }, 40);
        ticks(1);
        EXPECT_TRUE(skipTakesPresses()) << "step 7, with the cut box open";
        if (last == 7) return;
        for (int taps = 0; step() == 7 && taps < 8; ++taps) {
            day_->boxes().onClickRight();
            ticks(1);
        }
        ASSERT_EQ(step(), 8);
        EXPECT_TRUE(skipTakesPresses()) << "step 8";
    }
};

TEST_P(SkipOnEveryStep, APressOnSkipEndsTheTutorial) {
    playTo(GetParam());
    // A fatal failure inside playTo() returns from that helper alone, so the step is checked again
    // before the press.
    ASSERT_EQ(step(), GetParam());
    pressSkip();
    EXPECT_EQ(main_->windowKe, "GameStep3") << "a fresh record goes on into day 1";
}

// Values here must be steps at which playTo() stops.
INSTANTIATE_TEST_SUITE_P(Steps, SkipOnEveryStep, ::testing::Values(1, 4, 7, 8));

TEST_F(TutorialDay, SkipGoesToTheFirstDayOrBackToTheMapWhenOpenedFromIt) {
    struct Case {
        bool fromButton;
        int stageBuka, levelBuka;
        // Day 1 follows just when the tutorial was not opened from its button and nothing beyond
        // stage 1, level 1 is open. In the third case level 4 is open, so skipping leads to the
        // map.
        const char* to;
    } cases[] = {{false, 1, 1, "GameStep3"}, {true, 1, 1, "Task"}, {false, 1, 4, "Task"}, {true, 2, 3, "Task"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.to);
        DataGame::setNum("stageBuka", k.stageBuka);
        DataGame::setNum("levelBuka", k.levelBuka);
        DataGame::DARIBUTTONTUTOR = k.fromButton;
        // Cleared because two neighbouring cases both expect "Task": a value left by the one
        // before could pass for the next.
        main_->windowKe.clear();
        auto& t = start();
        t.onSkipTutor();
        EXPECT_EQ(main_->windowKe, k.to);
        EXPECT_FALSE(DataGame::DARIBUTTONTUTOR);
        // The old screen leaves the display list and is let go before start() puts a new one in
        // day_.
        main_->removeChild(day_.get());
        day_.reset();
    }
}

}  // namespace

#include "tutorial/Tutorial.h"

#include <nlohmann/json.hpp>

#include "actors/Customer.h"
#include "data/DataGame.h"
#include "ui/Global.h"
#include "ui/SoundGame.h"
#include "runtime/Event.h"
#include "runtime/FieldSink.h"
#include "shell/Main.h"

namespace tutorial {

using data::DataGame;

namespace {

void clickSound() {
    ui::SoundGame::playSFX("SOUNDCLICK", DataGame::CLICKSOUND, DataGame::CLICKVOL);
}

}  // namespace

Tutorial::Tutorial() : GameStep3(TutorialDay{}) {
    // The figures go beneath the pause button; the prompt and skip above it.
    if (layout_.bPause) putOnTop(layout_.bPause);
    oTutor = clip("oTutor");
    bSkip = clip("bSkip");
    if (oTutor) {
        oTutor->gotoAndStop(1);
        oTutor->setVisible(true);
        putOnTop(oTutor);
        // Its OK button lives on frames 1 and 12 only: hooked as it appears.
        auto hookOK = [this] {
            if (auto ok = oTutor->getChildByName("bOKTutor"))
                ok->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onClickOKTutor(); });
        };
        hookOK();
        oTutor->addFrameScript(kSteps, [this, hookOK] {
            oTutor->stop();
            hookOK();
        });
    }
    if (bSkip) {
        putOnTop(bSkip);
        bSkip->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onSkipTutor(); });
    }
}

// The running day screen is the tutorial while it lives.
Tutorial* Tutorial::GetInstance() { return dynamic_cast<Tutorial*>(GameStep3::GetInstance()); }

void Tutorial::advance() {
    if (oTutor && oTutor->currentFrame() < kSteps) oTutor->nextFrame();
}

void Tutorial::showPrompt(bool shown) {
    if (oTutor) oTutor->setVisible(shown);
}

void Tutorial::onClickOKTutor() {
    if (step() == 1) {
        clickSound();
        advance();
        // The one customer of the tutorial comes in.
        tambahCustomer();
    } else if (step() == kSteps) {
        endTutorial();
    }
}

void Tutorial::onSkipTutor() { endTutorial(); }

void Tutorial::endTutorial() {
    if (ended_) return;
    ended_ = true;
    clickSound();
    showPrompt(false);
    shell::Main* main = shell::Main::GetInstance();
    if (!main) return;
    const bool firstDay = DataGame::num("stageBuka") == 1 && DataGame::num("levelBuka") == 1;
    if (firstDay && !DataGame::DARIBUTTONTUTOR) {
        // The real day 1 starts at once, with no shop visit.
        main->changeWindowFromTo("Tutorial", "GameStep3");
        return;
    }
    DataGame::DARIBUTTONTUTOR = false;
    main->changeWindowFromTo("Tutorial", "Task");
}

void Tutorial::onSeated(actors::Customer&) {
    if (step() == 2) advance();
}

void Tutorial::onPlaced(actors::Customer&) {
    if (step() == 3 || step() == 5 || step() == 9) advance();
}

void Tutorial::onOrdered(actors::Customer&) { showPrompt(false); }

void Tutorial::onServiceEnded(actors::Customer&) {
    if (step() == 4 || step() == 8 || step() == 10) {
        showPrompt(true);
        advance();
    }
}

void Tutorial::onBoxOpened() {
    if (step() != 6) return;
    putOnTop(oTutor);
    putOnTop(bSkip);
    showPrompt(true);
    advance();
}

void Tutorial::afterLayering() {
    // The prompt stays above an open box, and the skip button above both:
    // it takes presses on every step.
    if (oBox) putOnTop(oTutor);
    putOnTop(bSkip);
}

void Tutorial::afterHairArrow() {
    // The pick button shows only for a cut that makes her smile.
    cekSmile();
}

void Tutorial::cekSmile() {
    if (step() != 7 || boxes().shownFace() != 3) return;
    advance();
    if (auto* pilih = boxes().boxPart("oPilihBox")) {
        pilih->gotoAndStop(2);
        pilih->setVisible(true);
    }
    for (const char* arrow : {"oLeft", "oRight"}) {
        rt::MovieClip* a = boxes().boxPart(arrow);
        if (!a) continue;
        a->setVisible(false);
        ui::Global::setMouseEnabled(a, false);
    }
}

void Tutorial::onStylePicked() {
    if (step() == 8) showPrompt(false);
}

void Tutorial::onPaymentSegmentEnded() {
    if (layout_.oCoin)
        if (auto money = layout_.oCoin->getChildByName("tUang")) money->setY(175);
    if (step() == 11) advance();
}

void Tutorial::describe(rt::FieldSink& sink) const {
    GameStep3::describe(sink);
    sink.field("step", step());
}

}  // namespace tutorial
